/*
 * Draws a tile of the edit toolbar and turns a press into a change of tool, toolbar or interface.
 * The tool's type decides both: an empty one opens the toolbar, TOOL_Interface toggles the
 * interface, and the others go through useTool.
 */
#include "game/view/render/tool/EditToolsRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/view/component/Basics.h"
#include "game/view/panel/shop/Offers.h"

namespace tamblewick {

EditToolsRender::EditToolsRender(const EditTool& tool, double margin) : tool_(tool) {
    const double side = controlSide();
    // Read at construction only, so a tile shows the state of the moment it was made.
    const bool isGrey = tool.type == UiController::TOOL_Interface && !UiController::instance().UI_Showing;
    const auto square = iconOnSkin(Skins::EDIT_TILE, side, picture(tool.icon).greyed(isGrey), 0.7);
    const auto caption = tool.type.empty() ? label(getString(tool.key), TextSize::CAPTION, Colours::WHITE)
                                           : label(upperCaseString(tool.key), TextSize::TINY, Colours::WHITE);
    // A side of 80 and a margin of 5 make a tile 90 wide and 88 high.
    setContent(stack({square.alignY(Align::Start), caption.padding(2, 0).alignY(Align::End)})
                   .size(side + 2 * margin, 1.1 * side));
}

void EditToolsRender::press() {
    UiController& hud = UiController::instance();
    if (tool_.type.empty()) {
        if (hud.UI_Showing || hud.isEditToolShowing)
            hud.showEditUiTools(true);
        else
            hud.reShowEditUiTools();
    } else if (tool_.type == UiController::TOOL_Interface) {
        // The tools are reset before the interface is switched over.
        GameController::instance().resetTools();
        hud.showEditUiTools();
        hud.setUI(!hud.UI_Showing);
    } else {
        useTool();
        hud.showEditUiTools();
    }
}

void EditToolsRender::useTool() const {
    GameController& game = GameController::instance();
    if (tool_.type == UiController::TOOL_CANCEL) {
        game.dropTool();
    } else if (tool_.type == UiController::TOOL_EXTEND) {
        game.dropTool();
        openPanel<ExtendFarmPanel>();
    } else if (tool_.type == UiController::TOOL_ADDFEILD && localPlayer().leftFarmLand() <= 0) {
        // With no farm land left to place, the offer to extend it opens and no tool stays in hand;
        // otherwise this type is taken like an ordinary tool below.
        game.dropTool();
        openPanel<ExtendFarmLandPanel>();
    } else {
        game.takeTool(std::string(tool_.type), tool_.icon);
    }
}

} // namespace tamblewick
