/*
 * Shows two framed portraits that share one tick. A touch on a frame and a call from outside both
 * end in `choose`, which records the figure and appends the tick to its frame.
 */
#include "game/view/component/FigureChooser.h"

#include "game/gameconfig/Configrations.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

FigureChooser::FigureChooser(int sex)
    : Line(Axis::Horizontal, {}),
      tick_(icon("okIcon", 52).floating(Align::Centre, Align::End).offset(0, 20).untouchable()),
      boy_(figure("boyIcon", Configrations::CHARACTER_BOY)), girl_(figure("girlIcon", Configrations::CHARACTER_GIRL)) {
    editLayout().gap = 48;
    editLayout().padding.bottom = 18;
    append(boy_);
    append(girl_);
    choose(sex);
}

WidgetPtr FigureChooser::figure(const char* portrait, int sex) {
    const auto face = icon(portrait, 128).mirrored(sex == Configrations::CHARACTER_GIRL);
    auto frame = framed(Skins::PORTRAIT_FRAME, face).padding(9);
    listen(frame->touched, [this, sex](const TouchEvent& event) {
        // Only the start of a touch chooses; its other phases are ignored here.
        if (!event.first(TouchPhase::Began))
            return;
        event.stopPropagation();
        choose(sex);
    });
    return frame;
}

void FigureChooser::choose(int sex) {
    // The value is kept as given, even if it is neither constant and the tick goes to the girl.
    sex_ = sex;
    (sex == Configrations::CHARACTER_BOY ? boy_ : girl_)->append(tick_);
}

} // namespace tamblewick
