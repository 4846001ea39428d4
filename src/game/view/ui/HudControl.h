#pragma once

#include "engine/ui/Ui.h"

namespace tamblewick {

/// A button, tile or badge of the HUD. Unlike a dialog's button it acts as soon as the finger comes down.
class HudControl : public Widget {
public:
    /// Leaves the HUD and stops listening, to touches and to anything else.
    void destroy() { dispose(); }

protected:
    HudControl();

    virtual void press() = 0;
};

/// The side of most HUD controls, in design pixels: a tenth of the view's height.
double controlSide();

/// The text of a language key, in upper case by the rules of the language the game shows, whatever the device's.
std::string upperCaseString(std::string_view key);

/// An icon that takes this share of a square skin.
Ui<> iconOnSkin(std::string_view skin, double side, const WidgetPtr& icon, double share);

} // namespace tamblewick
