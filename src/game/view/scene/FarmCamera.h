#pragma once

#include "engine/core/Geometry.h"

namespace tamblewick {

class DisplayObject;

/// Pans and zooms a scene, so that it always covers the whole view.
class FarmCamera {
public:
    FarmCamera(DisplayObject& scene, Size sceneSize) : scene_(scene), size_(sceneSize) {}

    /// In stage units.
    void panBy(Point delta);
    void centreOn(Point scenePoint);
    /// False when the scene would be too small at that zoom. It does not pan.
    bool setZoom(double zoom);
    /// Zooms about the centre of the scene.
    void pinch(double ratio);

private:
    DisplayObject& scene_;
    Size size_;
};

} // namespace tamblewick
