#include "game/view/ui/EditToolsUI.h"

#include "engine/display/NineSliceImage.h"
#include "game/controller/UiController.h"
#include "game/view/component/Basics.h"
#include "game/view/render/tool/EditToolsRender.h"

namespace tamblewick {
namespace {

constexpr EditTool OPENER{"", "edit", "editIcon"};
constexpr EditTool TOOLS[] = {
    {UiController::TOOL_CANCEL, "cancel", "rightArrowIcon"}, {UiController::TOOL_Interface, "window", "InterfaceIcon"},
    {UiController::TOOL_ADDFEILD, "plow", "plowIcon"},       {UiController::TOOL_MOVE, "move", "moveIcon"},
    {UiController::TOOL_SCOOP, "scoop", "scoopIcon"},        {UiController::TOOL_EXTEND, "extend", "extendIcon"},
};

} // namespace

EditToolsUI::EditToolsUI() {
    scaleToView(*this);
    setBackground(textureNamed(Skins::DIALOG));
    // The full frame would be thicker than the room round the tiles.
    background()->setBorderScale(0.45);
    show();
}

void EditToolsUI::show(bool isOpen) {
    // Each tile holds half of the gap at either side, which leaves its caption more room.
    const double gap = isOpen ? 0.02 * designView().width : 0;
    const auto tile = [&](const EditTool& tool) { return make<EditToolsRender>(tool, gap / 2); };
    setContent(row(isOpen ? each(TOOLS, tile) : Widgets{tile(OPENER)})
                   .gap(0)
                   .padding({gap / 2, 0.1 * controlSide(), gap / 2, 0}));
    background()->setAlpha(isOpen ? 0.8 : 0);
    layoutNow();
}

} // namespace tamblewick
