/*
 * Moves and scales a scene inside the view. Changes of position all end in panBy(), which clamps
 * them, while setZoom() refuses a scale that would not cover the view.
 */
#include "game/view/scene/FarmCamera.h"

#include "engine/display/DisplayObject.h"
#include "game/view/component/DesignView.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr double LEAST_ZOOM = 0.5;
constexpr double MOST_ZOOM = 2;

} // namespace

void FarmCamera::panBy(Point delta) {
    const Size shown = size_ * scene_.scaleX();
    const Point wanted = scene_.position() + delta;
    // A scene shown 1000 wide in a view of 800 may have x from -200 to 0. The scene must be at
    // least as large as the view, or the bounds would cross.
    scene_.setPosition(std::clamp(wanted.x, viewSize().width - shown.width, 0.0),
                       std::clamp(wanted.y, viewSize().height - shown.height, 0.0));
}

void FarmCamera::centreOn(Point scenePoint) {
    panBy(Point{viewSize().width, viewSize().height} * 0.5 - scene_.transform().apply(scenePoint));
}

bool FarmCamera::setZoom(double zoom) {
    const bool covers = size_.width * zoom > viewSize().width && size_.height * zoom > viewSize().height;
    if (covers)
        scene_.setScale(zoom);
    return covers;
}

void FarmCamera::pinch(double ratio) {
    const double before = scene_.scaleX();
    const double zoom = std::clamp(before * ratio, LEAST_ZOOM, MOST_ZOOM);
    // Scaling leaves the origin in place, so half the growth is taken back: from 1 to 1.5 at width
    // 1000 the pan is -250.
    if (setZoom(zoom))
        panBy(Point{size_.width, size_.height} * ((before - zoom) / 2));
}

} // namespace tamblewick
