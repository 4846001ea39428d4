#pragma once

#include "game/view/panel/profile/ProfileChangePanel.h"

namespace tamblewick {

class TextInput;

/// Renames the farmer. Any other text than the present name is a new one, even the empty text.
class TextInputPanel : public ProfileChangePanel {
public:
    TextInputPanel();

    /// Once the dialog has closed, the name that the player has.
    std::string currentText;

    void close() override;

private:
    WidgetPtr buildEditor() override;
    bool isChanged() const override;
    void setFrozen(bool frozen) override;
    void send(Callback done, Callback onFailure) override;

    std::shared_ptr<TextInput> input_;
};

} // namespace tamblewick
