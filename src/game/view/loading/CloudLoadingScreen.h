#pragma once

#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"

namespace tamblewick {

/// A flight through clouds, shown while a farm is on its way. It takes every touch.
class CloudLoadingScreen : public Sprite {
private:
    struct Cloud {
        Point start;
        Point position;
        double depth = 0;
        double scale = 0;
        double degrees = 0;
    };

    void addedToStage() override;
    void enterFrame() override;
    void respawn(Cloud& cloud) const;
    void approach(Cloud& cloud) const;

    Size screen_;
    Texture picture_;
    std::vector<Cloud> clouds_;
    std::shared_ptr<QuadBatch> batch_;
};

} // namespace tamblewick
