/*
 * Turns the player's stored list of formula ids into start and end times, and answers which slots,
 * unlocks and products the factory has. A queue is a snapshot: it is built from the player's
 * fields and does not follow later changes to them. Each unfinished entry starts when the one
 * before it ends.
 */
#include "game/model/factory/FactoryQueue.h"

#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/model/player/GamePlayer.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr double LONG_AGO = -std::numeric_limits<double>::infinity();
/// Far beyond what can be bought. It keeps a damaged record from filling the memory with slots.
constexpr int MOST_EXTRA_SLOTS = 500;

} // namespace

FactoryQueue::FactoryQueue(const std::vector<std::string>& formulaIds, int finished, double startTime,
                           const SpecController& specs) {
    for (const std::string& id : formulaIds) {
        // The length is also the index of the entry about to be added. An end of minus infinity
        // makes an entry finished at any time asked for.
        if (length() < finished) {
            entries_.push_back({id, LONG_AGO, LONG_AGO});
            continue;
        }
        const auto* formula = specs.getItemSpec<FormulaItemSpec>(id);
        entries_.push_back({id, startTime, startTime + (formula ? formula->workTime : 0)});
        // With a start at 1000 and work times of 120 and 60, the entries run from 1000 to 1120 and
        // from 1120 to 1180.
        startTime = entries_.back().endTime;
    }
}

FactoryQueue::FactoryQueue(const GamePlayer& player)
    : FactoryQueue(split(player.formulas, ':'), player.workTimeIndex, player.workTime, SpecController::instance()) {}

int FactoryQueue::finishedAt(double now) const {
    const auto unfinished = [now](const Entry& entry) { return !entry.isFinishedAt(now); };
    // If every entry is done, the search ends at end() and the result is the whole length.
    return static_cast<int>(std::ranges::find_if(entries_, unfinished) - entries_.begin());
}

int factoryCapacity(const GamePlayer& player) {
    // A negative expansion counts as none.
    return Configrations::Factory_Tile + std::clamp(player.factory_expand, 0, MOST_EXTRA_SLOTS);
}

bool isOwned(const GamePlayer& player, const FormulaItemSpec& formula) {
    // The owned formulas are stored as numbers less the SPECIAL_FORMULAS offset, joined by colons.
    return !formula.isSpecial() || std::ranges::any_of(split(player.ownedFormulas, ':'), [&](const auto& number) {
        return toInt(number) == formula.number() - Configrations::SPECIAL_FORMULAS;
    });
}

std::string firstProduct(const FormulaItemSpec& formula) {
    const auto products = parseItemList(formula.product);
    return products.empty() ? "" : products.front().itemid;
}

std::vector<const FormulaItemSpec*> formulasMaking(std::string_view itemId) {
    auto formulas = SpecController::instance().getGroup<FormulaItemSpec>("Formula");
    std::erase_if(formulas, [&](const FormulaItemSpec* formula) { return firstProduct(*formula) != itemId; });
    return formulas;
}

} // namespace tamblewick
