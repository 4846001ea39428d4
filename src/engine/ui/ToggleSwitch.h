#pragma once

#include "engine/ui/Button.h"

namespace tamblewick {

/// An on/off switch: a thumb at one end of a track, which a tap sends to the other.
class ToggleSwitch : public Button {
public:
    ToggleSwitch(Texture onTrack, Texture offTrack, WidgetPtr thumb, bool on);

    /// The player turned the switch.
    Signal<bool> changed;

    bool isOn() const { return on_; }
    /// Reports nothing.
    void setOn(bool on);

private:
    void turn();

    Texture onTrack_;
    Texture offTrack_;
    WidgetPtr thumb_;
    bool on_ = false;
};

} // namespace tamblewick
