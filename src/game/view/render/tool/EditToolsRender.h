#pragma once

#include "game/view/ui/HudControl.h"

namespace tamblewick {

struct EditTool {
    /// Empty for the tile that opens the toolbar.
    std::string_view type;
    std::string_view key;
    std::string_view icon;
};

/// One tile of the edit toolbar.
class EditToolsRender : public HudControl {
public:
    /// The margin lies at both sides of the square.
    EditToolsRender(const EditTool& tool, double margin);

private:
    void press() override;
    void useTool() const;

    EditTool tool_;
};

} // namespace tamblewick
