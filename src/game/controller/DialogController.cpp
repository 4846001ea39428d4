/*
 * Puts dialogs on the layer and keeps the one factory screen, which goes through showPanel() like
 * the rest. setLayer() must come first, for layer_ is used unchecked here.
 */
#include "game/controller/DialogController.h"

#include "game/controller/GameController.h"
#include "game/controller/UpdateController.h"
#include "game/view/panel/factory/FactoryPanel.h"

namespace tamblewick {

void DialogController::showPanel(std::shared_ptr<DisplayObject> panel, bool exclusive) {
    if (GameController::instance().isHomeModel())
        UpdateController::instance().sendUpdateList();
    // Closing comes before adding, or the new dialog would be removed with the others.
    if (exclusive)
        GameController::instance().closeDialogs();
    layer_->addChild(std::move(panel));
}

FactoryPanel& DialogController::factoryPanel() {
    if (!factoryPanel_)
        factoryPanel_ = std::make_shared<FactoryPanel>();
    return *factoryPanel_;
}

void DialogController::showFacPanel(const std::string& item_id) {
    factoryPanel().refresh();
    showPanel(factoryPanel_);
    if (!item_id.empty())
        factoryPanel_->showItem(item_id);
}

} // namespace tamblewick
