#pragma once

#include "game/view/panel/profile/ProfileChangePanel.h"

namespace tamblewick {

class TextInput;

/// Renames the farmer. Any other text than the present name is a new one, even the empty text.
class TextInputPanel : public ProfileChangePanel {
public:
    TextInputPanel();

private:
    WidgetPtr buildEditor() override;
    bool isChanged() const override;
    void send(Callback done) override;

    std::shared_ptr<TextInput> input_;
};

} // namespace tamblewick
