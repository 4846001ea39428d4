#pragma once

#include "game/service/RequestGuard.h"
#include "game/view/panel/Dialog.h"

namespace tamblewick {

class FigureChooser;
class TextInput;

/// Asks a new player for a name and a figure. It stays until the server has both, and then starts the tutorial.
class CreatPersonPanel : public Dialog {
public:
    CreatPersonPanel();

    /// The chosen figure.
    int selectType() const;

private:
    WidgetPtr build() override;
    void confirm();
    void setFrozen(bool frozen);

    std::shared_ptr<TextInput> name_;
    std::shared_ptr<FigureChooser> figures_;
    RequestGuard request_;
};

} // namespace tamblewick
