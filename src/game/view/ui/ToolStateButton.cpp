/*
 * Builds the badge for a tool, keeps its count up to date and drops the tool on a touch. show
 * comes first: it stores the type that press reads and makes the tip that hideTip fades. Speed,
 * seed and field tools get a count, each tied to the player event that changes it; other types
 * show the icon and tip alone.
 */
#include "game/view/ui/ToolStateButton.h"

#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

void ToolStateButton::show(const std::string& type, const Texture& texture) {
    type_ = type;
    const double side = controlSide();
    const double tipHeight = 0.4 * side;
    setContent(iconOnSkin(Skins::ITEM_FRAME, side, make<Picture>(texture), 0.9));
    // The tip is aligned to the bottom edge and then moved down by its own height, so it hangs
    // just below the frame.
    append(framed(Skins::TIP, label(upperCaseString("click"), 0.3 * side))
               .padding(1, 0)
               .size(side, tipHeight)
               .floating(Align::Centre, Align::End)
               .offset(0, tipHeight)
               .as(tip_));

    PlayerChangeEvents& events = currentPlayer().events;
    // The player and the selected seed are looked up at each count, not fixed when the badge is
    // built.
    const auto owned = [](std::string_view id) { return currentPlayer().getOwnedItem(id).count; };
    if (type == UiController::TOOL_SPEED)
        showCount(events.ITEM_CHANGE, [=] { return owned(Configrations::SPEED_ITEMID); });
    else if (type == UiController::TOOL_SEED)
        showCount(events.ITEM_CHANGE, [=] { return owned(GameController::instance().selectSeed); });
    else if (type == UiController::TOOL_ADDFEILD)
        showCount(events.CROP_CHANGE, [] { return currentPlayer().leftFarmLand(); });

    scaleToView(*this);
    setPivot(side, 0);
}

// The listener captures copies of the label pointer and the count function, because the reference
// passed in does not outlive the call to show.
void ToolStateButton::showCount(Signal<>& changed, const std::function<int()>& count) {
    const auto text = label(timesText(count()), TextSize::LARGE, Colours::WHITE);
    append(text.height(controlSide() / 2).floating(Align::End, Align::End));
    listen(changed, [=] { text->setText(timesText(count())); });
}

void ToolStateButton::hideTip() {
    tip_->tween({.seconds = 0.5, .alpha = 0, .onComplete = guard([this] { tip_->removeFromParent(); })});
}

// For seeds the touch also calls showUiTools with the seed type, after the drop; for other tools
// it ends with the drop, the sound and the tutorial step.
void ToolStateButton::press() {
    GameController::instance().dropTool();
    if (type_ == UiController::TOOL_SEED)
        UiController::instance().showUiTools(UiController::TOOL_SEED);
    playButtonSound();
    TutorialController::instance().playNextStep();
}

} // namespace tamblewick
