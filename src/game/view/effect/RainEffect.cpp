/*
 * Adds three drops a frame above its own point and lowers those still falling, hiding each where
 * its fall ends. The frame that makes the thirtieth drop, the tenth, also stops the effect, takes
 * it off its parent and emits `complete`.
 */
#include "game/view/effect/RainEffect.h"

#include "engine/core/Random.h"
#include "game/Game.h"

namespace tamblewick {
namespace {

constexpr int DROPS_A_FRAME = 3;
constexpr std::size_t DROPS_IN_ALL = 30;
constexpr double FALL_A_FRAME = 15;

} // namespace

RainEffect::RainEffect() : dropTexture_(Game::assets().getTexture("raindropIcon")) {
    wantEnterFrame(true);
}

void RainEffect::enterFrame() {
    Random& random = Random::instance();
    for (int count = 0; count < DROPS_A_FRAME; ++count) {
        RainData& drop = *drops_.emplace_back(add<RainData>(dropTexture_));
        drop.setPosition(random.between(-30, 30), -100);
        const double distance = random.next();
        // A draw of 0 stops the drop at -25 with alpha 0.3; one near 1 stops it near -50 with
        // alpha near 0.8.
        drop.targetPointY = -25 - 25 * distance;
        drop.setAlpha(0.3 + distance / 2);
    }
    if (drops_.size() >= DROPS_IN_ALL) {
        wantEnterFrame(false);
        removeFromParent();
        complete.emit();
    }
    for (const auto& drop : drops_) {
        if (drop->y() >= drop->targetPointY)
            drop->setAlpha(0);
        else
            drop->setY(drop->y() + FALL_A_FRAME);
    }
}

} // namespace tamblewick
