#pragma once

#include "engine/ui/Ui.h"

// Widgets are sized in design pixels. Only a root widget is scaled by `ViewScale`, here.
namespace tamblewick {

/// The view in screen pixels.
Size viewSize();
/// Screen pixels to a design pixel.
double viewScale();
/// The view in design pixels: at least 1024 x 768, and exactly that on one side.
Size designView();

/// Readies a root widget for a layer that is measured in screen pixels, such as the HUD's.
void scaleToView(Widget& root);
/// Also makes it as large as the view.
void coverView(Widget& root);

template <class T>
Ui<T> scaledToView(Ui<T> root) {
    scaleToView(*root);
    return root;
}

} // namespace tamblewick
