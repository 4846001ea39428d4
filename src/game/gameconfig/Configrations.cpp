/*
 * Computes levels, prices and totals from plain numbers, and looks up items and gem store packs.
 * Apart from the factory slot total, which is counted once and then kept, the results depend only
 * on the arguments and constants.
 */
#include "game/gameconfig/Configrations.h"

#include "engine/core/Numbers.h"
#include "game/model/gameSpec/SpecController.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

// Inverse of gradeToExp: 250 points give the root of 25, grade 5, and grade 5 gives back 250.
int Configrations::expToGrade(double exp) {
    return toInt(std::sqrt(exp / 10));
}

double Configrations::gradeToExp(int grade) {
    return 10.0 * grade * grade;
}

double Configrations::gradeToLove(int grade) {
    return 20.0 * grade + 10;
}

double Configrations::gradeToCoin(int grade) {
    return 1000 * (grade + 1.0);
}

// Each hour begun costs one gem, so 3601 seconds cost 2 and a full SKILL_CD of 28800 costs 8.
int Configrations::getSkillCDPrice(int left) {
    const int price = toInt(std::ceil(left / 3600.0));
    return price < 0 ? 8 : price;
}

int Configrations::getFacTotalTile() {
    // The first call fixes the total, so the "Extend" group must be loaded by then. Dividing by
    // 1000 matches the ids 42000 to 42999.
    if (!facTotalTile_) {
        const auto isSlot = [](const ItemSpec* step) { return step->number() / 1000 == EXTEND_FACTORY / 1000; };
        const auto steps = std::ranges::count_if(SpecController::instance().getGroup("Extend"), isSlot);
        facTotalTile_ = Factory_Tile + static_cast<int>(steps);
    }
    return *facTotalTile_;
}

std::string Configrations::getAchieveId(std::string_view id, std::string_view type) {
    if (type == "harvestCrop")
        return offsetId(id, 20000);
    if (type == "harvestAnimal")
        return offsetId(id, -45000);
    return {};
}

// Adds up the digits and skips other characters: "12,3" gives 6.
int Configrations::getTotalAchievePoint(std::string_view achieveStr) {
    int total = 0;
    for (const char digit : achieveStr)
        if (digit >= '0' && digit <= '9')
            total += digit - '0';
    return total;
}

bool Configrations::isPackaged(const ItemSpec& spec) {
    return spec.number() / 1000 == 25;
}

// The result points into the static table, so the caller must not delete it.
const Treasure* Configrations::findTreasure(std::string_view name) {
    const auto* pack = std::ranges::find(treasures, name, &Treasure::name);
    return pack == std::end(treasures) ? nullptr : pack;
}

} // namespace tamblewick
