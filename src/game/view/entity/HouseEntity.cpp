/*
 * Shows a building as a static picture with an effect animation over it, and lets a tap open the
 * factory panel, unless the move tool is in hand.
 */
#include "game/view/entity/HouseEntity.h"

#include "game/Game.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"

namespace tamblewick {

void HouseEntity::creatSurface() {
    showFrames(item->name() + "Static");
    effctSur = add<MovieClip>(Game::assets().getTextures(item->name() + "Effect"));
    // With its pivot at the lower left, the effect stands 30 right of and 10 above the picture's
    // top left corner.
    effctSur->alignPivot(0, 1);
    effctSur->setPosition(surface->bounds().origin() + Point{30, -10});
    effctSur->play();
}

void HouseEntity::doTouchEvent(TouchPhase phase) {
    const GameController& game = GameController::instance();
    if (game.selectTool == UiController::TOOL_MOVE)
        GameEntity::doTouchEvent(phase);
    else if (phase == TouchPhase::Began && game.isHomeModel())
        DialogController::instance().showFacPanel();
}

} // namespace tamblewick
