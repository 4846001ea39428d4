#include "game/controller/DialogController.h"

#include "game/controller/GameController.h"
#include "game/controller/UpdateController.h"

namespace tamblewick {

void DialogController::showPanel(std::shared_ptr<DisplayObject> panel, bool exclusive) {
    if (GameController::instance().isHomeModel())
        UpdateController::instance().sendUpdateList();
    if (exclusive)
        destroy();
    layer_->addChild(std::move(panel));
}

} // namespace tamblewick
