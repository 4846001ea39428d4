#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// Tells a returning player what this version brings.
class AdvertPanel : public Dialog {
public:
    AdvertPanel();

private:
    WidgetPtr build() override;
};

} // namespace tamblewick
