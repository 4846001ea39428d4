#pragma once

#include "engine/display/Sprite.h"

namespace tamblewick {

class MovieClip;

/// The topmost layer, on which short effects show what an action gave or took. Points are in stage units, delays in
/// seconds, and every effect removes itself.
class TweenEffectLayer : public Sprite {
public:
    TweenEffectLayer();

    /// Flies an icon to the bag, where a star bursts.
    void addTweenCrop(const std::shared_ptr<DisplayObject>& display, Point startPoint, double delay = 0);
    /// Flies an icon into the bottom left corner.
    void addTweenFacItem(const std::shared_ptr<DisplayObject>& display, Point startPoint, double delay = 0);
    void showExpAddEffect(int addExp, Point startPoint);
    void showFeedEffect(const std::shared_ptr<DisplayObject>& display, Point startPoint);

private:
    void fly(const std::shared_ptr<DisplayObject>& icon, Point start, Point target, double delay, Callback onArrival);
    void burstStar();
    void floatLabel(const std::shared_ptr<DisplayObject>& icon, std::string text, Point start, double sink,
                    double growth);
    void afterDraw() override;

    Point bagPoint_;
    /// Oldest first.
    std::vector<std::shared_ptr<MovieClip>> starArr_;
};

} // namespace tamblewick
