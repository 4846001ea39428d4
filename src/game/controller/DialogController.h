#pragma once

#include "engine/display/Sprite.h"

namespace tamblewick {

class FactoryPanel;

/// The layer of dialogs and toasts. They stack in the order of their opening, and close by leaving the layer.
class DialogController : public Singleton<DialogController> {
public:
    void setLayer(std::shared_ptr<Sprite> layer) { layer_ = std::move(layer); }

    /// Puts a dialog on top; an exclusive one closes all the others first, as `closeDialogs` of `GameController` does.
    /// At home the batched farm actions leave first, so that they reach the server before anything that the dialog
    /// sends.
    void showPanel(std::shared_ptr<DisplayObject> panel, bool exclusive = false);

    /// Removes every dialog without disposing it or running any of its callbacks.
    void destroy() { layer_->removeChildren(); }
    bool hasPanel() const { return layer_ && !layer_->children().empty(); }
    /// An open dialog of this class, or null.
    template <class Panel>
    std::shared_ptr<Panel> findPanel() const {
        for (const auto& open : layer_->children())
            if (auto panel = std::dynamic_pointer_cast<Panel>(open))
                return panel;
        return nullptr;
    }

    /// The one factory screen of the run, made at first need.
    FactoryPanel& factoryPanel();
    /// Shows it afresh; with an item id, at the formula that makes that item.
    void showFacPanel(const std::string& item_id = "");

private:
    std::shared_ptr<Sprite> layer_;
    std::shared_ptr<FactoryPanel> factoryPanel_;
};

/// Constructs a dialog and puts it on top of those that are open.
template <class Panel, class... Arguments>
std::shared_ptr<Panel> openPanel(Arguments&&... arguments) {
    auto panel = std::make_shared<Panel>(std::forward<Arguments>(arguments)...);
    DialogController::instance().showPanel(panel);
    return panel;
}

/// Constructs a dialog and shows it in place of all that are open.
template <class Panel, class... Arguments>
void openExclusivePanel(Arguments&&... arguments) {
    DialogController::instance().showPanel(std::make_shared<Panel>(std::forward<Arguments>(arguments)...), true);
}

} // namespace tamblewick
