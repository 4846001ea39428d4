#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// A dialog over the profile page that sells one change of the profile for gems. Confirming what the player already
/// has is free. When it was cancelled with its request out, it reports `closed` again once the change is made.
class ProfileChangePanel : public Dialog {
protected:
    ProfileChangePanel(std::string_view titleKey, int gems);

    virtual WidgetPtr buildEditor() = 0;
    /// Whether the editor holds something else than the player has.
    virtual bool isChanged() const = 0;
    /// A frozen editor takes no change.
    virtual void setFrozen(bool frozen) = 0;
    /// Sends what the editor holds. The success step changes the player and then calls `done`.
    virtual void send(Callback done, Callback onFailure) = 0;

private:
    WidgetPtr build() override;
    void confirm();

    int gems_;
};

} // namespace tamblewick
