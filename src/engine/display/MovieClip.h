#pragma once

#include "engine/display/Image.h"

#include <vector>

namespace tamblewick {

/// An image that shows one of several frames. It stands on the first until `play`, and then loops while on the stage.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = 12);

    void play();
    /// Stays on the present frame.
    void stop();

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    /// A number outside the clip means its nearest end.
    void setCurrentFrame(int frame);
    /// Shows the first of other frames.
    void setFrames(std::vector<Texture> frames);

protected:
    void addedToStage() override;
    void enterFrame() override;

private:
    std::vector<Texture> frames_;
    double framesPerSecond_;
    int current_ = 0;
    bool playing_ = false;
    /// When the present frame came up, by the run clock.
    double shownAt_ = 0;
};

} // namespace tamblewick
