#pragma once

#include "game/view/panel/profile/ProfileChangePanel.h"

namespace tamblewick {

class FigureChooser;

/// Changes the farmer into a boy or a girl.
class CharacterChoosePanel : public ProfileChangePanel {
public:
    CharacterChoosePanel();

    /// The chosen figure; once the dialog has closed, the one that the player has.
    int selectType() const;

    void close() override;

private:
    WidgetPtr buildEditor() override;
    bool isChanged() const override;
    void setFrozen(bool frozen) override;
    void send(Callback done, Callback onFailure) override;

    std::shared_ptr<FigureChooser> figures_;
};

} // namespace tamblewick
