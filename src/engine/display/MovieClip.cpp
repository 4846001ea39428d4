/*
 * Advances an image through its frames by elapsed time rather than by counting drawn frames, so a
 * slow display skips frames but keeps the pace.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

namespace {

double now() {
    return static_cast<double>(Scheduler::instance().clock().runTime());
}

} // namespace

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond) : framesPerSecond_(framesPerSecond) {
    setFrames(std::move(frames));
}

void MovieClip::play() {
    // Playing again while already playing does not restart the present frame's time.
    if (!std::exchange(playing_, true))
        shownAt_ = now();
    wantEnterFrame(true);
}

void MovieClip::stop() {
    playing_ = false;
    wantEnterFrame(false);
}

void MovieClip::setFrames(std::vector<Texture> frames) {
    frames_ = std::move(frames);
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    // In an empty clip the upper end is -1, and the outer `max` makes it 0.
    current_ = std::max(0, std::min(frame, frameCount() - 1));
    setTexture(frames_.empty() ? Texture() : frames_[current_]);
    shownAt_ = now();
}

void MovieClip::addedToStage() {
    shownAt_ = now();
}

void MovieClip::enterFrame() {
    // At 12 frames a second, 200 ms make 2.4, so 2 steps.
    const double steps = std::floor((now() - shownAt_) * framesPerSecond_ / 1000);
    if (steps < 1 || frames_.empty())
        return;
    const double shownAt = shownAt_ + steps * 1000 / framesPerSecond_;
    setCurrentFrame(static_cast<int>(std::fmod(current_ + steps, frameCount())));
    // `setCurrentFrame` has reset the time to now; restoring it keeps the unused 0.4 of a step.
    shownAt_ = shownAt;
}

} // namespace tamblewick
