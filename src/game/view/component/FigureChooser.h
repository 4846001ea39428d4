#pragma once

#include "engine/ui/Containers.h"

namespace tamblewick {

/// The boy and the girl facing each other, with a tick on the one that was touched last.
class FigureChooser : public Line {
public:
    /// `CHARACTER_BOY`; any other figure is the girl.
    explicit FigureChooser(int sex);

    int sex() const { return sex_; }
    void choose(int sex);

private:
    WidgetPtr figure(const char* portrait, int sex);

    WidgetPtr tick_;
    WidgetPtr boy_;
    WidgetPtr girl_;
    int sex_ = 0;
};

} // namespace tamblewick
