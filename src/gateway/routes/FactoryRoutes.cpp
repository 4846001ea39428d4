/*
 * Runs the player's factory without a timer. The queue holds formula ids in order, the first
 * `finished` of them are done, and startTime is when work on the rest began. factoryAt brings both
 * values up to a given time, so addFormula and collectProducts call it before they look at the
 * queue.
 */
#include "game/model/factory/FactoryQueue.h"
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

/// Works through the queue up to that time.
Account::Factory& factoryAt(GatewayRequest& request, double time) {
    auto& factory = request.player.factory;
    const FactoryQueue timetable(factory.queue, factory.finished, factory.startTime, request.specs);
    // Moves forward only. The end of the last finished entry becomes the start of the next, so no
    // working time is lost between requests: with ends at 1060 and 1120, a call for 1130 sets
    // startTime to 1120, and the third entry has already run for 10.
    if (const int finished = timetable.finishedAt(time); finished > factory.finished) {
        factory.finished = finished;
        factory.startTime = timetable.entries()[finished - 1].endTime;
    }
    return factory;
}

// The form in which `unlocked` stores a formula: its distance from SPECIAL_FORMULAS, not its item
// id.
int specialNumber(const FormulaItemSpec& formula) {
    return formula.number() - Configrations::SPECIAL_FORMULAS;
}

bool knows(const Account::Factory& factory, const FormulaItemSpec& formula) {
    return !formula.isSpecial() || std::ranges::count(factory.unlocked, specialNumber(formula)) > 0;
}

Record addFormula(GatewayRequest& request) {
    auto& factory = factoryAt(request, request.now);
    const auto& formula = request.spec<FormulaItemSpec>(request.text("id"));
    refuseUnless(knows(factory, formula), "that formula is locked");
    // Finished products still count here and hold their slots until they are collected.
    refuseUnless(std::ssize(factory.queue) < Configrations::Factory_Tile + factory.extraSlots, "the queue is full");
    request.player.spendAll(parseItemList(formula.material));
    // With no work left, the new formula starts now and not at the end of the last one. This must
    // come before push_back, after which the two numbers would differ.
    if (factory.finished == std::ssize(factory.queue))
        factory.startTime = request.now;
    factory.queue.push_back(formula.item_id);
    return {{"formula", factoryRecord(factory)}};
}

Record collectProducts(GatewayRequest& request) {
    // Entries that end within CLOCK_LEAD from now count as finished already.
    auto& factory = factoryAt(request, request.now + GatewayRequest::CLOCK_LEAD);
    std::vector<OwnedItem> products;
    int exp = 0;
    // `finished` falls by one for each entry taken off the front, so the two stay in step.
    // Unfinished entries and their startTime are kept.
    for (; factory.finished > 0; --factory.finished) {
        const auto& formula = request.spec<FormulaItemSpec>(factory.queue.at(0));
        for (const auto& product : parseItemList(formula.product))
            addCount(products, product);
        exp += formula.exp;
        factory.queue.erase(factory.queue.begin());
    }
    request.player.gain({"exp", exp});
    request.player.gainAll(products);
    return {{"formula", factoryRecord(factory)}, {"exp", exp}, {"addItems", itemRecords(products)}};
}

Record addSlot(GatewayRequest& request) {
    request.buyExtension(Configrations::EXTEND_FACTORY, request.player.factory.extraSlots);
    return {};
}

Record unlockFormula(GatewayRequest& request) {
    auto& factory = request.player.factory;
    const auto& formula = request.spec<FormulaItemSpec>(request.text("id"));
    // Ordinary formulas are known from the start, so they are refused here too.
    refuseUnless(!knows(factory, formula), "that formula is not locked");
    request.payToUnlock(formula);
    factory.unlocked.push_back(specialNumber(formula));
    return {{"formula", factoryRecord(factory)}};
}

} // namespace

RouteTable factoryRoutes() {
    return {{Routes::ADD_FORMULA, addFormula},
            {Routes::HARVEST_FORMULA, collectProducts},
            {Routes::EXPAND_FACTORY_TILE, addSlot},
            {Routes::UNLOCK_FORMULA, unlockFormula}};
}

} // namespace tamblewick
