/*
 * Fills the popup with either the seed list or a single action tile, chosen by the tool type. An
 * action tile may carry a sign above it, built from what detailOf() finds for the tool and entity.
 * Each show() replaces the content, lays it out and then places the origin anew.
 */
#include "game/view/ui/FarmToolUI.h"

#include "game/controller/UiController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/view/component/DesignView.h"
#include "game/view/component/Inputs.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/ui/SeedList.h"

namespace tamblewick {
namespace {

constexpr Size TILE{120, 140};

/// The design pixels that make so many screen pixels.
double onScreen(double pixels) {
    // At a view scale of 0.5, 10 screen pixels are 20 design pixels.
    return pixels / viewScale();
}

Ui<> seedPicker() {
    const auto list = make<SeedList>(Size{TILE.width, TILE.height - 20});
    // Three seeds ask for 360 plus the extra room, and the list is never wider than 80% of the
    // design width.
    const double width = std::min(0.8 * designView().width, list->count() * TILE.width + onScreen(100));
    return column({list.size(width, TILE.height), pageIndicator(list, onScreen(10))}).gap(0);
}

/// What the action is about: how long a crop still grows, or what digging an object up costs.
WidgetPtr detailOf(const std::string& type, const GameEntity* entity) {
    // The cast gives null for a null entity as well as for one that is no crop.
    if (const auto* crop = dynamic_cast<const CropEntity*>(entity); crop && type == UiController::TOOL_SPEED)
        return label(SystemDate::getTimeLeftString(crop->cropItem().remainTime()), TextSize::SMALL);
    if (entity && type == UiController::TOOL_EXCAVATE) {
        const EntityItem::Cost cost = entity->item->serchingCost();
        return iconCount(cost.type + "Icon", cost.price, 32);
    }
    return nullptr;
}

Ui<> actionTile(const std::string& type, GameEntity* entity) {
    WidgetPtr sign;
    // A detail exists only for a non-null entity, so the entity's name can be read here. Without a
    // detail the sign stays null and the tile stands alone.
    if (const auto detail = detailOf(type, entity))
        sign = framed(Skins::CARD, column({label(entity->item->cname(), TextSize::SMALL), detail}).gap(0))
                   .padding(14, 6)
                   .minWidth(TILE.width)
                   .untouchable();
    return column({sign, make<FarmToolsRender>(type, entity, TILE)}).gap(4);
}

} // namespace

FarmToolUI::FarmToolUI() {
    scaleToView(*this);
}

void FarmToolUI::show(const std::string& type, GameEntity* entity) {
    setContent(type == UiController::TOOL_SEED ? seedPicker() : actionTile(type, entity));
    layoutNow();
    // The pivot depends on the size, so it must follow the layout and be set again for each
    // content.
    alignPivot(0.5, 1);
}

} // namespace tamblewick
