#include "engine/ui/ToggleSwitch.h"

namespace tamblewick {

ToggleSwitch::ToggleSwitch(Texture onTrack, Texture offTrack, WidgetPtr thumb, bool on)
    : Button(thumb, [this] { turn(); }), onTrack_(std::move(onTrack)), offTrack_(std::move(offTrack)),
      thumb_(std::move(thumb)) {
    setOn(on);
}

void ToggleSwitch::setOn(bool on) {
    on_ = on;
    setSkin(on ? onTrack_ : offTrack_);
    thumb_->editLayout().alignX = on ? Align::End : Align::Start;
}

void ToggleSwitch::turn() {
    const double from = thumb_->x();
    setOn(!on_);
    layoutNow();
    // The layout has put the thumb at its new end; its pivot lets it be seen sliding there.
    thumb_->stopTweens();
    thumb_->tween({.seconds = 0.12, .onUpdate = [thumb = thumb_.get(), way = thumb_->x() - from](double ratio) {
                       thumb->setPivot(way * (1 - ratio), 0);
                   }});
    changed.emit(on_);
}

} // namespace tamblewick
