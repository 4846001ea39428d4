/*
 * Gives the widget tests a stage on which show() puts a widget and runs frames, so that layout is
 * done and bounds can be read when it returns.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Containers.h"
#include "engine/ui/Label.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tamblewick {

// Found by argument-dependent lookup, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

/// A bare stage for widgets that need no assets.
class KitFixture : public testing::Test, public TestStage, public Owner {
protected:
    template <class T>
    Ui<T> show(Ui<T> root) {
        stage().addChild<T>(root);
        frames();
        return root;
    }

    static Ui<> box(double width, double height) { return stack().size(width, height); }
    static Ui<Label> text(std::string words) { return make<Label>(std::move(words), TextFormat{.size = 20}); }
    static Point centreOf(const WidgetPtr& widget) { return widget->globalBounds().centre(); }
};

} // namespace tamblewick
