/*
 * Builds the factory screen once, in the constructor, with both lists empty until `refresh` or a
 * narrower method fills them from the local player's data. The work queue is copied into `queue_`,
 * and each frame holds that copy against the clock to enable the harvest button. The formula list
 * has two sources, the current tab's filter and the formulas gathered by `showItem`, and whichever
 * was asked for last is shown. A harvest goes out as a command, whose callback sends icons flying
 * and then refreshes both lists.
 */
#include "game/view/panel/factory/FactoryPanel.h"

#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/factory/FactoryCommands.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/component/DesignView.h"
#include "game/view/component/Inputs.h"
#include "game/view/component/PackageIcon.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/render/factory/FormulaRender.h"
#include "game/view/render/factory/WorkingRender.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// Of the goods, and of the exp, whatever counts the server names.
constexpr int MOST_FLYING_ICONS = 100;

/// Sends the nth icon of its kind off from a random point of a band across the view.
void fly(const std::shared_ptr<DisplayObject>& icon, int nth, double bandTop, double bandBottom) {
    // The band is given in shares of the view's height: 0.2 to 0.3 of a view 1000 high starts the
    // icon between 200 and 300.
    const Point start{viewSize().width * Random::instance().between(0.05, 0.95),
                      viewSize().height * Random::instance().between(bandTop, bandBottom)};
    GameController::instance().effectLayer->addTweenFacItem(icon, start, 0.1 * nth);
}

// All goods share one limit, while the exp has its own: 70 of one item and 50 of the next fly as
// 70 and 30, and 250 exp as 100. `nth` starts again at 0 for each item, but `flown` runs on. Items
// without a spec are skipped and use up none of the limit.
void showHarvestAnimation(const std::vector<OwnedItem>& addItems, int addExp) {
    int flown = 0;
    for (const OwnedItem& item : addItems)
        if (const ItemSpec* spec = SpecController::instance().getItemSpec(item.itemid))
            for (int nth = 0; nth < item.count && flown < MOST_FLYING_ICONS; ++nth, ++flown)
                fly(std::make_shared<PackageIcon>(spec), nth, 0.2, 0.3);
    for (int nth = 0; nth < std::min(addExp, MOST_FLYING_ICONS); ++nth)
        fly(std::make_shared<Image>(textureNamed("expIcon")), nth, 0.1, 0.25);
}

} // namespace

FactoryPanel::FactoryPanel() {
    formulaList_ = listOf<FormulaRender>(ListLayout::strip(FormulaRender::WIDTH).paged(), {},
                                         std::make_shared<FormulaRender::Adds>());
    emptyNote_ = emptyNote("reapIcon", "nothingToMake");
    // The captions must stand in the order of `Tab`, because the callback casts the index straight
    // to it: 2 is `Enough`.
    const auto tabs = tabBar({getString("package"), getString("special"), getString("enough")}, [this](int index) {
        currentTabIndex_ = static_cast<Tab>(index);
        refreshFormulaList();
        formulaList_->scrollToPage(0, ListView::PAGE_THROW_SECONDS);
    });
    const auto formulas = stack({formulaList_, emptyNote_}).padding({0, 6, 0, 0}).fill().grow().maxHeight(460);
    // The panel outlives its closing, so the formulas gathered by `showItem` are dropped here;
    // otherwise the next request would be added to the old ones.
    const auto close = closeButton([this] {
        lastItems_.clear();
        removeFromParent();
    });

    coverView(*this);
    // The skin reaches beyond the view, so that the farm does not show at its round corners.
    append(stack({stack().background(textureNamed(Skins::WELL)).fill()}).padding(-20).fill());
    append(column({makeQueueBox(), formulas, pageDots(formulaList_), tabs}).gap(2).padding({18, 26, 18, 14}).fill());
    append(close.floating(Align::End, Align::Start).offset(-8, 8));
    // Asks for `enterFrame`, which keeps the harvest button in step with the clock.
    wantEnterFrame(true);
}

// Creates the widgets that `refreshWorkingList` and its helpers write to, so it has to run before
// the first refresh.
WidgetPtr FactoryPanel::makeQueueBox() {
    workingList_ = listOf<WorkingRender>(ListLayout::strip(WorkingRender::SIDE, WorkingRender::SIDE).paged());
    slotCount_ = label("");
    expandButton_ = iconButton("addIcon", 40, [] { openPanel<ExpandFactoryPanel>(); }).named("expandButton");
    harvestButton_ =
        button(getString("harvest"), [this] { onHarvestHandle(); }).minWidth(160).minHeight(70).named("harvestButton");
    harvestButton_->setSkin(textureNamed(Skins::GREEN_BUTTON)); // greyed as a whole while it is disabled

    const auto slots = row({label(getString("queueLen") + " : "), slotCount_, expandButton_}).height(40);
    const auto box = column({
        label(getString("workingList")).alignX(Align::Start),
        row({workingList_.height(WorkingRender::SIDE), harvestButton_}).gap(16).fill(),
        stack({slots.alignX(Align::Start), pageDots(workingList_)}).fill(),
        titlePlate(label(getString("mill"), TextSize::TITLE)).floating(Align::Centre, Align::Start).offset(0, -22),
    });
    return box.gap(4).padding({30, 20, 30, 20}).background(textureNamed(Skins::DIALOG)).fill();
}

// Puts the tab's list back in place of what `showItem` showed, but keeps `lastItems_`, so a later
// `showItem` still adds to it.
void FactoryPanel::refresh() {
    refreshWorkingList();
    refreshFormulaList();
}

void FactoryPanel::showItem(std::string_view item_id) {
    const Formulas makers = formulasMaking(item_id);
    // Only the first maker not yet gathered is added. If A and B both make the item, the first
    // call adds A, the second B, and a third nothing.
    const auto isNew = [this](const FormulaItemSpec* formula) { return std::ranges::count(lastItems_, formula) == 0; };
    if (const auto next = std::ranges::find_if(makers, isNew); next != makers.end())
        lastItems_.push_back(*next);
    // Hands over a copy, so `lastItems_` keeps its entries although `showFormulas` moves its
    // argument on.
    showFormulas(lastItems_);
    const auto wanted = std::ranges::find_first_of(lastItems_, makers);
    formulaList_->scrollToIndex(static_cast<int>(wanted - lastItems_.begin()));
}

void FactoryPanel::refreshWorkingList(bool isLast) {
    queue_ = FactoryQueue(localPlayer());
    auto slots = queue_.entries();
    // Brings the list to one entry for each slot the player owns: 3 jobs with a capacity of 5 are
    // followed by 2 default entries, which stand for the free slots.
    slots.resize(static_cast<std::size_t>(factoryCapacity(localPlayer())));
    workingList_->setItems(std::move(slots));
    if (isLast)
        workingList_->scrollToIndex(queue_.length() - 1, ListView::PAGE_THROW_SECONDS);
    refreshExpand();
    refreshHarvestButEnable();
}

void FactoryPanel::refreshExpand() {
    const int capacity = factoryCapacity(localPlayer());
    slotCount_->setText(std::to_string(capacity));
    // At the full number of slots the button goes for good; nothing in this class puts it back.
    if (capacity >= Configrations::instance().getFacTotalTile())
        expandButton_->removeFromParent();
}

// This runs every frame, since the slot that finishes first may be on a page that is not in view.
void FactoryPanel::refreshHarvestButEnable() {
    // `queue_` changes only in `refreshWorkingList`, so between refreshes it is the time alone
    // that can enable the button.
    harvestButton_->setEnabled(queue_.finishedAt(SystemDate::systemTimeS()) > 0);
}

void FactoryPanel::refreshFormulaList() {
    showFormulas(getFomulasList());
}

void FactoryPanel::showFormulas(Formulas formulas) {
    emptyNote_->setVisible(formulas.empty());
    formulaList_->setItems(std::move(formulas));
}

FactoryPanel::Formulas FactoryPanel::getFomulasList() const {
    Formulas formulas = SpecController::instance().getGroup<FormulaItemSpec>("Formula");
    // `Enough` takes special and ordinary formulas alike, as long as the player holds all the
    // materials. The other two tabs look only at `isSpecial`, so each formula is in exactly one of
    // them.
    std::erase_if(formulas, [this](const FormulaItemSpec* formula) {
        if (currentTabIndex_ == Tab::Enough)
            return !localPlayer().hasItems(parseItemList(formula->material));
        return formula->isSpecial() != (currentTabIndex_ == Tab::Special);
    });
    return formulas;
}

// A tap while a harvest is under way is dropped before the sound plays. The icons and the refresh
// wait for the callback, since it brings the goods and the exp.
void FactoryPanel::onHarvestHandle() {
    if (harvest_.isBusy())
        return;
    playButtonSound();
    HarvestFacCommand{harvest_.until(guard([this](const std::vector<OwnedItem>& addItems, int exp) {
        showHarvestAnimation(addItems, exp);
        refresh();
    }))};
}

} // namespace tamblewick
