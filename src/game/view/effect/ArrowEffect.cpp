#include "game/view/effect/ArrowEffect.h"

#include "game/Game.h"
#include "game/gameconfig/Configrations.h"

namespace tamblewick {

ArrowEffect::ArrowEffect() : arrow_(add<Image>(Game::assets().getTexture("leftArrowIcon"))) {
    arrow_->setScale(Configrations::instance().ViewScale);
}

} // namespace tamblewick
