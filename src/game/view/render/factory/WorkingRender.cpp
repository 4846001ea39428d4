/*
 * Draws one slot of the queue according to its entry's formula id. An empty id gives a green tile
 * with only its number; any other id adds the product's picture and a progress view. That view
 * stacks a countdown plate and a finished mark, and the countdown's signal decides again and again
 * which of them is visible.
 */
#include "game/view/render/factory/WorkingRender.h"

#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/CountdownLabel.h"
#include "game/view/component/ItemViews.h"

namespace tamblewick {
namespace {

/// The formula's first product, or else the formula itself.
std::string picturedItem(const std::string& formulaId) {
    const SpecController& specs = SpecController::instance();
    const auto* formula = specs.getItemSpec<FormulaItemSpec>(formulaId);
    const ItemSpec* product = formula ? specs.getItemSpec(firstProduct(*formula)) : nullptr;
    // A formula without a known spec or product falls back to its own id, so the slot still names
    // an item to picture.
    return product ? product->item_id : formulaId;
}

/// The countdown while the entry is being worked on, and the tick once it is finished.
WidgetPtr progressOf(const FactoryQueue::Entry& entry) {
    const auto secondsLeft = [entry] { return SystemDate::secondsUntil(entry.endTime); };
    const auto countdown = make<CountdownLabel>(gameFont(TextSize::SMALL), secondsLeft);
    const auto plate = framed(Skins::INPUT, countdown).padding(5, 0).height(26).align(Align::Fill, Align::End);
    const auto tick = icon("okIcon", 44).align(Align::End, Align::End);
    // progress keeps both widgets alive, so raw pointers are enough. An owning pointer to plate,
    // which contains the countdown, could form a cycle through the countdown's own signal.
    const auto checkState = [entry, plate = plate.get(), tick = tick.get()](int) {
        plate->setVisible(entry.isWorkingAt(SystemDate::systemTimeS()));
        tick->setVisible(entry.isFinishedAt(SystemDate::systemTimeS()));
    };
    auto progress = stack({plate, tick}).padding(2).fill();
    progress->listen(countdown->ticked, checkState);
    // Sets the state at once instead of waiting for the first signal. An entry that is neither
    // working nor finished shows neither the plate nor the mark.
    checkState(0);
    return progress;
}

} // namespace

WidgetPtr WorkingRender::build() {
    const bool isFree = data().formulaId.empty();
    setBackground(textureNamed(isFree ? Skins::GREEN_TILE : Skins::BLUE_TILE));
    // Indexes count from 0, so the first slot reads 1.
    const auto number = stack({icon("expIcon", 36), label(std::to_string(index() + 1), TextSize::TINY).offset(0, 1)})
                            .floating(Align::Start, Align::Start)
                            .offset(0, -4);
    if (isFree)
        return stack({number});

    return stack({itemIcon(picturedItem(data().formulaId), 72), number, progressOf(data())});
}

} // namespace tamblewick
