/*
 * Builds an action tile of the popup and carries out its press. Harvest, speed and cancel act on
 * the tool in hand, while the other types act on the entity the popup was opened for, provided it
 * still exists and is on stage. The look comes from lookOf, which also supplies the icon for the
 * tool taken.
 */
#include "game/view/render/tool/FarmToolsRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Basics.h"
#include "game/view/entity/GameEntity.h"
#include "game/view/entity/PetEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/panel/pet/PetInfoPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/shop/Offers.h"

namespace tamblewick {
namespace {

// The icon is only a view, here of string literals that outlive it; the caption is put together at
// run time and must own its text.
struct Look {
    std::string_view icon;
    std::string caption;
};

Look lookOf(std::string_view type) {
    if (type == UiController::TOOL_HARVEST)
        return {"reapIcon", getString("harvest")};
    if (type == UiController::TOOL_SPEED)
        return {"fertilizeIcon", getString("speed") + ":" + std::to_string(Configrations::SPEED_TIME) + getString("m")};
    if (type == UiController::TOOL_EXCAVATE)
        return {"excavateIcon", getString("searching")};
    if (type == UiController::TOOL_CANCEL)
        return {"WarningIcon", getString("cancel")};
    // What is not matched above ends here, including TOOL_RANCH_INFO and TOOL_PET_INFO, which
    // share one look and are told apart in actOn.
    return {"RanchInfoIcon", getString("info")};
}

} // namespace

FarmToolsRender::FarmToolsRender(std::string type, GameEntity* entity, Size size) : type_(std::move(type)) {
    // Held weakly, so the tile does not keep alive an entity that is removed while the popup is
    // open. The pointer may be null, and entity_ then stays empty.
    if (entity)
        entity_ = entity->sharedAs<GameEntity>();
    const Look look = lookOf(type_);
    const auto square = iconOnSkin(Skins::TOOL_TILE, size.width, picture(look.icon), 0.7);
    if (type_ == UiController::TOOL_SPEED) {
        // The count is read once, when the tile is made.
        const int count = currentPlayer().getOwnedItem(Configrations::SPEED_ITEMID).count;
        square->append(
            label(timesText(count), TextSize::LARGE, Colours::WHITE).floating(Align::End, Align::End).offset(-8, -8));
    }
    const auto caption = label(look.caption, TextSize::SMALL, Colours::WHITE);
    setContent(stack({square.alignY(Align::Start), caption.alignY(Align::End)}).height(size.height));
}

void FarmToolsRender::press() {
    GameController& game = GameController::instance();
    if (type_ == UiController::TOOL_HARVEST) {
        TutorialController::instance().playStep(TutorialController::HARVEST_CHOSEN);
        game.takeTool(type_, lookOf(type_).icon);
    } else if (type_ == UiController::TOOL_SPEED) {
        // This step is played whether the player owns the item or is about to be offered it.
        TutorialController::instance().playStep(TutorialController::SPEED_CHOSEN);
        if (currentPlayer().hasItem(Configrations::SPEED_ITEMID))
            game.takeTool(type_, lookOf(type_).icon);
        else
            openPanel<BuyItemPanel>(Configrations::SPEED_ITEMID);
    } else if (type_ == UiController::TOOL_CANCEL) {
        // Closing the popup, below, ends the move.
        game.dropTool();
    } else if (const auto entity = entity_.lock(); entity && entity->isOnStage()) {
        // The locked pointer keeps the entity alive for the length of this call. If it has gone or
        // left the stage, the press merely closes the popup.
        actOn(*entity);
    }
    UiController::instance().hideUiTools();
}

void FarmToolsRender::actOn(GameEntity& entity) const {
    // The casts check that the entity is of the kind the tool expects; on a mismatch nothing
    // opens. The ranch panel receives a shared pointer to its entity, while the pet panel needs
    // none.
    if (type_ == UiController::TOOL_EXCAVATE)
        entity.searching();
    else if (type_ == UiController::TOOL_RANCH_INFO && dynamic_cast<RanchEntity*>(&entity))
        openPanel<BuyAnimalPanel>(std::static_pointer_cast<RanchEntity>(entity.shared_from_this()));
    else if (type_ == UiController::TOOL_PET_INFO && dynamic_cast<PetEntity*>(&entity))
        openPanel<PetInfoPanel>();
}

} // namespace tamblewick
