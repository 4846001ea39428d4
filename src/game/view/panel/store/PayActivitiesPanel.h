#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// The timed offer: the gem packs with the bonus that the server adds to them until the countdown ends.
class PayActivitiesPanel : public Dialog {
public:
    PayActivitiesPanel();

private:
    WidgetPtr build() override;
    WidgetPtr countdownTo(double end);
    void dismiss() override;
};

} // namespace tamblewick
