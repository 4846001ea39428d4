/*
 * Supplies the base of the HUD's controls, which act as soon as a touch begins and not when it
 * ends, with helpers for their size, captions and framed icons.
 */
#include "game/view/ui/HudControl.h"

#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

HudControl::HudControl() {
    makeSolid();
    setTouchGroup(true);
    listen(touched, [this](const TouchEvent& event) {
        // press() is virtual and runs from the listener, after construction, so the derived
        // button's version is the one called.
        if (event.first(TouchPhase::Began))
            press();
    });
}

double controlSide() {
    return 0.1 * designView().height;
}

std::string upperCaseString(std::string_view key) {
    return toUpperCase(getString(key), Configrations::instance().Language);
}

Ui<> iconOnSkin(std::string_view skin, double side, const WidgetPtr& icon, double share) {
    // The share applies to both sides: 0.8 of a side of 100 makes the icon 80 by 80.
    return stack({Ui<>(icon).size(share * side, share * side)}).background(textureNamed(skin)).size(side, side);
}

} // namespace tamblewick
