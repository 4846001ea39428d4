/*
 * Draws clouds that rush towards the viewer. Each frame brings every cloud nearer, replaces those
 * that have passed or left the screen, and refills one batch from the result.
 */
#include "game/view/loading/CloudLoadingScreen.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/builtin/BuiltinAssets.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr int CLOUD_COUNT = 300;
constexpr double FOCAL_LENGTH = 250;
constexpr double DEPTH_A_FRAME = 4;
constexpr double HALF_PICTURE = 128;
constexpr Colour GRASS = 0x7EB30A;

} // namespace

void CloudLoadingScreen::addedToStage() {
    // Being added to the stage again must not build a second batch.
    if (batch_)
        return;
    screen_ = Stage::instance().size();
    Stage::instance().setColour(GRASS);
    picture_ = decodeTexture(builtinAsset("cloud.png"), 1, "cloud");
    batch_ = add<QuadBatch>();
    batch_->setTouchable(false);
    setTouchArea(Rect{0, 0, screen_.width, screen_.height});

    clouds_.resize(CLOUD_COUNT);
    for (Cloud& cloud : clouds_) {
        cloud.degrees = Random::instance().between(0, 180);
        respawn(cloud);
    }
    wantEnterFrame(true);
}

void CloudLoadingScreen::respawn(Cloud& cloud) const {
    Random& random = Random::instance();
    // Almost invisible, so a start outside the screen goes unnoticed until approach draws another.
    cloud.scale = 0.001;
    cloud.start = {random.between(-screen_.width, screen_.width), random.between(-screen_.height, screen_.height)};
    cloud.position = cloud.start;
    cloud.depth = random.between(0, FOCAL_LENGTH);
}

void CloudLoadingScreen::approach(Cloud& cloud) const {
    cloud.depth -= DEPTH_A_FRAME;
    const double half = HALF_PICTURE * cloud.scale;
    const Rect topLeftQuarter{cloud.position.x - half, cloud.position.y - half, half, half};
    // Tested before the division below, which a depth of -250 would turn into one by zero.
    if (cloud.depth <= -FOCAL_LENGTH || !topLeftQuarter.intersects({0, 0, screen_.width, screen_.height}))
        return respawn(cloud);

    const Point vanishing{screen_.width / 2, screen_.height / 2};
    const Point offset{2 * cloud.start.x - screen_.width, cloud.start.y - screen_.height / 2};
    // The scale grows as the depth falls: 0.5 at 250, 1 at 0 and 2 at -125. The offset grows with
    // it, which drives the cloud outwards from the middle.
    cloud.scale = FOCAL_LENGTH / (FOCAL_LENGTH + cloud.depth);
    cloud.position = vanishing + offset * cloud.scale;
}

void CloudLoadingScreen::enterFrame() {
    for (Cloud& cloud : clouds_)
        approach(cloud);
    // The farthest come first, so that nearer clouds are drawn over them.
    std::ranges::sort(clouds_, std::greater(), &Cloud::depth);

    batch_->clear();
    for (const Cloud& cloud : clouds_)
        batch_->add(picture_, Matrix::placing(cloud.position, {cloud.scale, cloud.scale}, cloud.degrees,
                                              {HALF_PICTURE, HALF_PICTURE}));
}

} // namespace tamblewick
