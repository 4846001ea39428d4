/*
 * Draws a formula's tile and handles its button, which unlocks a locked formula or queues a batch
 * of an owned one. All tiles share one Adds, so each of them sees the adds that still wait for an
 * answer. makeFace computes the tile from the current state and runs again after deals, answered
 * adds and a closed unlock dialog, whereas build runs for new data and also drops the kept dialog.
 * An add claims its materials before the command is sent, and they leave the inventory only in the
 * answer's callback.
 */
#include "game/view/render/factory/FormulaRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/factory/FactoryQueue.h"
#include "game/model/gameSpec/ItemSpec.h"
#include "game/service/DealGuard.h"
#include "game/service/command/factory/FactoryCommands.h"
#include "game/view/component/ItemViews.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/panel/shop/Offers.h"

namespace tamblewick {
namespace {

Ui<> itemBox(const Widgets& rows) {
    return framed(Skins::TILE, column(rows).gap(0).alignItems(Align::Start)).padding(8, 6).fill();
}

WidgetPtr productRow(const OwnedItem& product) {
    return itemCount(product.itemid, product.count, 54, Colours::BLACK);
}

WidgetPtr workTimeRow(double seconds) {
    const auto time = label(SystemDate::getSTimeLeftString(seconds), TextSize::SMALL, Colours::GREEN);
    return row({downArrow(28), icon("skillTimeIcon", 28), plated(time)}).gap(5);
}

} // namespace

FormulaRender::FormulaRender(std::shared_ptr<Adds> adds) : adds_(std::move(adds)) {
    // An unlock may be answered after the list was refilled, when this tile no longer knows the dialog that sent it.
    DealGuard::instance().redrawAfterDeals(*this, [this] { redraw(); });
}

WidgetPtr FormulaRender::build() {
    // A kept dialog would still show the level lock of its first showing.
    openFormulaPanel_.reset();
    setBackground(textureNamed(Skins::CARD));
    return makeFace();
}

WidgetPtr FormulaRender::makeFace() {
    const FormulaItemSpec& formula = *data();
    const auto materials = parseItemList(formula.material);
    // The count comes from the shared pending adds and not from the inventory alone, so that
    // materials claimed by another tile are not offered again.
    const int canFinish = adds_->pending.batchesOf(localPlayer(), materials);
    const auto face = column({
        label(formula.cname(), TextSize::BODY).height(30),
        when(canFinish < PendingAdds::ENDLESS,
             label("(" + std::to_string(canFinish) + ")", TextSize::SMALL, Colours::FADED_INK).height(22)),
        itemBox(each(materials, [this](const OwnedItem& material) { return makeMaterialRow(material); })).grow(),
        workTimeRow(formula.workTime),
        itemBox(each(parseItemList(formula.product), productRow)),
        checkButton(canFinish),
    });
    return face.gap(4).padding(10, 12);
}

WidgetPtr FormulaRender::checkButton(int canFinish) {
    const bool isLocked = !isOwned(localPlayer(), *data());
    const auto action = button(getString(isLocked ? "unlock" : "creat"), [this] { onClick(); });
    action->setSkin(textureNamed(Skins::GREEN_BUTTON)); // greyed as a whole while it is disabled
    // A locked formula keeps its button enabled even with canFinish at 0, because the tap then
    // opens the unlock dialog and needs no materials.
    return action.fill().enabled(isLocked || canFinish > 0);
}

WidgetPtr FormulaRender::makeMaterialRow(const OwnedItem& material) const {
    // Each material is judged by itself. If a formula has enough wheat but no milk, only the milk
    // row turns red and may offer the button to its own formula.
    const bool isShort = adds_->pending.batchesOf(localPlayer(), material) == 0;
    // The id is copied because the material belongs to a list that is parsed for this face and is
    // gone by the time of a tap.
    const auto showItsFormula = [id = material.itemid] { DialogController::instance().showFacPanel(id); };
    return row({
        itemCount(material.itemid, material.count, 50, isShort ? Colours::RED : Colours::BLACK),
        when(isShort && !formulasMaking(material.itemid).empty(), iconButton("addIcon", 38, showItsFormula)),
    });
}

void FormulaRender::onClick() {
    playButtonSound();
    // Ownership is asked again at the tap, so the choice does not rest on what the tile showed
    // when it was drawn.
    if (!isOwned(localPlayer(), *data()))
        offerUnlock();
    else if (!request().isBusy())
        addToQueue();
}

RequestGuard& FormulaRender::request() {
    // The first add of a formula makes its guard and later calls find the same one, so a tile that
    // is given this formula later still sees a running request. References into a std::map stay
    // valid while other formulas are inserted.
    return adds_->requests.try_emplace(data()->item_id, RequestGuard::AfterFailure::UntilLogin).first->second;
}

void FormulaRender::addToQueue() {
    const std::string& id = data()->item_id;
    const auto materials = parseItemList(data()->material);
    if (!adds_->pending.canAdd(localPlayer())) {
        openPanel<WarnnigTipPanel>(getString("warningFacFull"));
        return;
    }
    // Another tile may have used the materials since this one was drawn.
    if (adds_->pending.batchesOf(localPlayer(), materials) == 0)
        return redraw();

    const auto onAdded = [claim = adds_->pending.claim(localPlayer(), materials),
                          redrawIfAlive = guard([this] { redraw(); })] {
        // The claim is emptied before its materials are deleted from the inventory. If it stayed
        // filled, the redraw below would count them twice, as claimed and as spent.
        for (const OwnedItem& material : std::exchange(*claim, {}).materials)
            localPlayer().deleteItem(material);
        DialogController::instance().factoryPanel().refreshWorkingList(true);
        redrawIfAlive();
    };
    localPlayer().addWorkingFormula(id);
    // A swipe that opened the factory may have gone on harvesting beneath it, and those crops may be the materials.
    UpdateController::instance().sendUpdateList();
    AddFormulaCommand{id, request().until(onAdded)};
}

void FormulaRender::offerUnlock() {
    // The dialog is reused until build drops it, so the closed listener is added once and not at
    // each tap.
    if (!openFormulaPanel_) {
        openFormulaPanel_ = std::make_shared<OpenFormulaPanel>(*data());
        listen(openFormulaPanel_->closed, [this] { redraw(); });
    }
    DialogController::instance().showPanel(openFormulaPanel_);
}

} // namespace tamblewick
