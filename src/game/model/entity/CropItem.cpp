/*
 * Runs a field through planting, growth and harvest. The stage in growStep is computed from
 * plant_time and the spec's step lengths, so speeding up only moves plant_time, and the periodic
 * check in update then catches up.
 */
#include "game/model/entity/CropItem.h"

#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/player/GamePlayer.h"

namespace tamblewick {
namespace {

constexpr int UPDATES_A_GROWTH_CHECK = 22;

} // namespace

CropItem::CropItem(const Value& record) {
    static const FieldTable<CropItem> table{
        fields(),
        {
            {"output", &CropItem::output},
            {"plant_time", &CropItem::plant_time},
            {"growStep", &CropItem::growStep},
        },
    };
    table.apply(*this, record);
    lookUpSpec();
    if (cropSpec())
        checkStep();
}

bool CropItem::update() {
    if (++updates_ < UPDATES_A_GROWTH_CHECK)
        return false;
    updates_ = 0;
    // Empty and ripe fields skip the check, which also keeps checkStep from running without a
    // spec.
    return canSpeed() && checkStep();
}

// With steps of 1 and 2 minutes, 100 seconds after planting the first step leaves 40 and the
// second goes below zero: stage 1. Ripe is stage 2.
bool CropItem::checkStep() {
    double grown = SystemDate::systemTimeS() - plant_time;
    int step = 0;
    for (const auto& minutes : cropSpec()->growTimeArr) {
        grown -= toNumber(minutes) * 60;
        // Written as a negation so that NaN, from an unknown server time, stops at stage 0.
        if (!(grown >= 0))
            break;
        ++step;
    }
    // Stores the new stage and reports whether it differs from the old one.
    return std::exchange(growStep, step) != step;
}

std::string CropItem::cname() const {
    return itemspec ? itemspec->cname() : getString("field");
}

void CropItem::plant(const std::string& id) {
    player()->deleteItem({id, 1});
    item_id = id;
    lookUpSpec();
    restart();
}

void CropItem::speed(int minutes) {
    plant_time -= minutes * 60.0;
}

void CropItem::harvest() {
    // The yield must be read before the field is cleared, since it comes from the spec.
    player()->addItem({cropSpec()->harvestId(), cropSpec()->harvestCount()});
    if (isTree()) {
        restart();
    } else {
        item_id.clear();
        itemspec = nullptr;
        growStep = 0;
    }
}

void CropItem::restart() {
    growStep = 0;
    plant_time = SystemDate::systemTimeS();
}

// One more than the growth steps, as the freshly planted stage counts too.
int CropItem::totalStep() const {
    return cropSpec() ? static_cast<int>(cropSpec()->growTimeArr.size()) + 1 : 1;
}

double CropItem::remainTime() const {
    return cropSpec() ? cropSpec()->totleGrowTime - (SystemDate::systemTimeS() - plant_time) : 0;
}

} // namespace tamblewick
