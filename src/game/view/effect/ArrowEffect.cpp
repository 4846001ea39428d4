/*
 * Wraps one arrow picture in a sprite and scales it once, at construction, by `viewScale()`.
 */
#include "game/view/effect/ArrowEffect.h"

#include "game/Game.h"
#include "game/view/component/DesignView.h"

namespace tamblewick {

ArrowEffect::ArrowEffect() : arrow_(add<Image>(Game::assets().getTexture("leftArrowIcon"))) {
    arrow_->setScale(viewScale());
}

} // namespace tamblewick
