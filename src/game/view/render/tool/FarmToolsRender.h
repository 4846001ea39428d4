#pragma once

#include "game/view/ui/HudControl.h"

namespace tamblewick {

class GameEntity;

/// The popup's action tile, which selects a tool or opens a dialog, and closes the popup.
class FarmToolsRender : public HudControl {
public:
    /// A square as wide as the size, with the caption in what is left of its height.
    FarmToolsRender(std::string type, GameEntity* entity, Size size);

private:
    void press() override;
    void actOn(GameEntity& entity) const;

    std::string type_;
    std::weak_ptr<GameEntity> entity_;
};

} // namespace tamblewick
