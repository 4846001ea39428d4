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
    return product ? product->item_id : formulaId;
}

/// Counts down to the entry's end, and is blank unless the entry is being worked on.
Ui<CountdownLabel> countdownOf(const FactoryQueue::Entry& entry) {
    return make<CountdownLabel>(
        gameFont(TextSize::SMALL, Colours::WHITE), [entry] { return toInt(entry.endTime - SystemDate::systemTimeS()); },
        [entry](int left) {
            return entry.isWorkingAt(SystemDate::systemTimeS()) ? SystemDate::getTimeLeftString(left) : "";
        });
}

} // namespace

WidgetPtr WorkingRender::build() {
    const bool isFree = data().formulaId.empty();
    setBackground(textureNamed(isFree ? Skins::GREEN_TILE : Skins::BLUE_TILE));
    const auto number = stack({icon("expIcon", 36), label(std::to_string(index() + 1), TextSize::TINY).offset(0, 1)})
                            .floating(Align::Start, Align::Start)
                            .offset(0, -4);
    if (isFree)
        return stack({number});

    const auto tick = icon("okIcon", 40).padding(2).align(Align::End, Align::End);
    const auto showTick = [tick, entry = data()](int) {
        tick->setVisible(entry.isFinishedAt(SystemDate::systemTimeS()));
    };
    const auto countdown = countdownOf(data()).padding(6, 5).alignY(Align::End);
    countdown->listen(countdown->ticked, showTick);
    showTick(0);
    return stack({itemIcon(picturedItem(data().formulaId), 72), number, tick, countdown});
}

} // namespace tamblewick
