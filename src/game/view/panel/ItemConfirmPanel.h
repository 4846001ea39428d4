#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// A notice about one item: the text of a language key above the item's icon.
class ItemConfirmPanel : public Dialog {
public:
    ItemConfirmPanel(std::string itemId, std::string messageKey);

private:
    WidgetPtr build() override;

    std::string itemId_;
    std::string messageKey_;
};

} // namespace tamblewick
