/*
 * Defines the offers for larger farms, fields and factories, for recipes, ranches and animals.
 * Each class says what is on sale in offer and acts on the choice in buy, while OfferPanel handles
 * the buttons, the balance check and the payment. The extensions share nextStep and raise a
 * counter on the local player on success, which selects the next step. A ranch differs: buying it
 * only lifts it for placing.
 */
#include "game/view/panel/shop/Offers.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/entity/EntityItem.h"
#include "game/model/factory/FactoryQueue.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/factory/FactoryCommands.h"
#include "game/service/command/shop/ShopCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/component/ItemViews.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/factory/FactoryPanel.h"

#include <algorithm>

namespace tamblewick {
namespace {

Ui<Label> headline(std::string text, Colour colour = Colours::INK) {
    return label(std::move(text), TextSize::HEADLINE, colour);
}

/// An arrow and what the purchase leads to.
Ui<> becomes(std::string text) {
    return row({icon("rightArrowIcon", 56), headline(std::move(text), Colours::LEAF)}).gap(18);
}

// The sum is made in 64 bits, so it cannot overflow an int. From 12 by 2 shows 12, an arrow and
// 14.
Ui<> grows(int from, int by) {
    return row({headline(std::to_string(from)), becomes(std::to_string(std::int64_t{from} + by))}).gap(18);
}

std::string squareText(std::int64_t side) {
    return std::to_string(side) + timesText(side);
}

} // namespace

ExtensionPanel::ExtensionPanel(std::string_view titleKey)
    : OfferPanel(getString(titleKey), LARGE_BOX, WhenShort::Close) {}

std::optional<OfferPanel::Offer> ExtensionPanel::nextStep(int series, int bought, std::string_view texture,
                                                          const WidgetPtr& change) {
    // The steps of a series start one above its number, and the count already bought is the
    // offset: with 3 bought in a series 7000, offsetId gets "3" and 7001.
    const auto* step = SpecController::instance().getItemSpec<ExtendSpec>(offsetId(std::to_string(bought), series + 1));
    // No further step means that the largest size is reached. The player is told so, and the empty
    // offer makes build close the dialog.
    if (!step) {
        openPanel<WarnnigTipPanel>(getString("largestSize"));
        return std::nullopt;
    }
    // The step's level becomes the coinLevel, so a player below it can pay with gems only.
    return Offer{icon(texture, PICTURE_SIDE), change, listPrice(*step), step->level};
}

std::optional<OfferPanel::Offer> ExtendFarmPanel::offer() {
    // The side grows by 2 with each step: a farm of side 20 is offered as 22.
    const std::int64_t side = localPlayer().wholeSceneLength();
    return nextStep(Configrations::EXTEND_FARM, localPlayer().extend, "extendIcon",
                    column({headline(squareText(side)), becomes(squareText(side + 2))}).alignItems(Align::End));
}

void ExtendFarmPanel::buy(int method) {
    ExtendFarmCommand{method, [settle = payAndClose(method)] {
                          // The counter goes up and the price is taken before LoginFarm runs. The
                          // step uses nothing of the panel directly, so it also works once the
                          // dialog is gone.
                          ++localPlayer().extend;
                          settle();
                          GameController::instance().LoginFarm();
                      }};
}

std::optional<OfferPanel::Offer> ExtendFarmLandPanel::offer() {
    return nextStep(Configrations::EXTEND_FARM_LAND, localPlayer().crop_extend, "plowIcon",
                    grows(localPlayer().wholeFarmLand(), 2));
}

void ExtendFarmLandPanel::buy(int method) {
    ExtendFarmLandCommand{method, [settle = payAndClose(method)] {
                              ++localPlayer().crop_extend;
                              settle();
                              // After paying, the player is handed the tool for adding fields.
                              GameController::instance().takeTool(UiController::TOOL_ADDFEILD, "plowIcon");
                          }};
}

std::optional<OfferPanel::Offer> ExpandFactoryPanel::offer() {
    return nextStep(Configrations::EXTEND_FACTORY, localPlayer().factory_expand, "BagIcon",
                    grows(factoryCapacity(localPlayer()), 1));
}

void ExpandFactoryPanel::buy(int method) {
    ExtendFacTileCommand{method, [settle = payAndClose(method)] {
                             // Raised before refreshWorkingList, so the list is refreshed with the
                             // new capacity.
                             ++localPlayer().factory_expand;
                             settle();
                             DialogController::instance().factoryPanel().refreshWorkingList();
                         }};
}

OpenFormulaPanel::OpenFormulaPanel(const ItemSpec& formula)
    : OfferPanel(formula.cname() + " " + getString("recipe"), LARGE_BOX, WhenShort::Close), formula_(formula) {}

std::optional<OfferPanel::Offer> OpenFormulaPanel::offer() {
    // Only a FormulaItemSpec is tested for being owned; any other spec stays on offer. As offers
    // are asked for again after deals, a recipe unlocked meanwhile closes the dialog.
    if (const auto* formula = dynamic_cast<const FormulaItemSpec*>(&formula_);
        formula && isOwned(localPlayer(), *formula))
        return std::nullopt;
    return Offer{itemIcon(formula_.item_id, PICTURE_SIDE), headline(getString("unlock")), listPrice(formula_),
                 formula_.level};
}

void OpenFormulaPanel::buy(int method) {
    UnlockFormulaCommand{formula_, method, payAndClose(method)};
}

BuyRanchPanel::BuyRanchPanel(const ItemSpec& animal)
    : OfferPanel(getString("qucickshop"), WIDE_BOX, WhenShort::Stay),
      ranch_(SpecController::instance().getItemSpec<RanchSpec>(animal.boundId)) {}

// Without a ranch for the animal, or without a price for one more, there is nothing to offer and
// the dialog closes.
std::optional<OfferPanel::Offer> BuyRanchPanel::offer() {
    if (!ranch_)
        return std::nullopt;
    // The price depends on how many ranches of this kind the player has: with two owned,
    // nextRanchPrice is asked with 2.
    const auto owned = std::ranges::count(localPlayer().userRanchItems, ranch_->item_id, &EntityItem::item_id);
    const auto cost = nextRanchPrice(*ranch_, static_cast<std::size_t>(owned));
    if (!cost)
        return std::nullopt;
    // The cost has one currency, so a single price button appears. Anything but "coin" is taken as
    // gems.
    return Offer{picture(ranch_->name).size(1.6 * PICTURE_SIDE, PICTURE_SIDE), headline(ranch_->cname()),
                 cost->itemid == "coin" ? Price{.coins = cost->count} : Price{.gems = cost->count}};
}

// No command is sent and nothing is charged here, so the chosen method is not needed.
void BuyRanchPanel::buy(int /*method*/) {
    // Centres the ranch by its bound_x, and uses the result for both coordinates: a scene of 40
    // and a bound of 6 give 17. An odd difference is rounded down.
    const int middle = (localPlayer().wholeSceneLength() - ranch_->bound_x) / 2;
    const Record record{{"item_id", ranch_->item_id}, {"positionx", middle}, {"positiony", middle}};
    // Opening the popup ends any move, so the ranch is lifted after it.
    UiController::instance().showUiTools(UiController::TOOL_CANCEL);
    GameController::instance().currentFarm->addMoveEntity(
        makeEntity<RanchEntity>(std::make_shared<EntityItem>(record)));
    close();
}

BuyAnimalPanel::BuyAnimalPanel(std::shared_ptr<const RanchEntity> ranchEntity)
    : OfferPanel(getString("qucickshop"), WIDE_BOX, WhenShort::Stay), ranchEntity_(std::move(ranchEntity)) {}

std::optional<OfferPanel::Offer> BuyAnimalPanel::offer() {
    // The ranch's spec names its animal through boundId. If either spec is missing, the dialog
    // closes.
    const ItemSpec* ranch = ranchEntity_->item->itemspec;
    const ItemSpec* animal = ranch ? SpecController::instance().getItemSpec(ranch->boundId) : nullptr;
    if (!animal)
        return std::nullopt;
    // coinLevel keeps its default of 0, so coins are not tied to a level.
    return Offer{itemIcon(animal->item_id, PICTURE_SIDE), headline(animal->cname()), listPrice(*animal)};
}

void BuyAnimalPanel::buy(int method) {
    // itemspec can be used without a test because the price buttons exist only after offer has
    // found it. data_id tells the command which ranch gets the animal.
    const EntityItem& ranch = *ranchEntity_->item;
    BuyAnimalCommand{ranch.itemspec->boundId, ranch.data_id, method, payAndClose(method)};
}

} // namespace tamblewick
