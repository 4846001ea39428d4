/*
 * Offers rows of a crop and a count, and shows the total price as they change. `draft` reads the
 * widgets afresh each time, for the price label as well as for `confirm`, so the form keeps no sum
 * of its own. Coins are taken in the command's callback, not when the button is pressed.
 */
#include "game/view/panel/mission/AddOrderPanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/DealGuard.h"
#include "game/service/command/task/TaskCommands.h"
#include "game/view/component/Inputs.h"
#include "game/view/render/mission/RequestViews.h"

#include <algorithm>

namespace tamblewick {

AddOrderPanel::AddOrderPanel()
    : Dialog({.title = getString("creat") + " " + getString("order")}),
      crops_(SpecController::instance().getGroup<CropSpec>("Crop")) {
    // Trees go before the pickers are built, as `draft` uses a picker's index directly in
    // `crops_`.
    std::erase_if(crops_, std::mem_fn(&CropSpec::isTree));
}

WidgetPtr AddOrderPanel::build() {
    std::vector<PickerChoice> choices;
    for (const CropSpec* crop : crops_)
        choices.push_back({crop->cname(), crop->name + "Icon"});

    // Reads `price_` through `this` when a row changes, because the label is made only after the
    // rows.
    const auto showPrice = [this](int) { price_->setText(timesText(draft().price)); };
    const auto requests = column().gap(12);
    for (auto& [crop, count] : rows_) {
        crop = picker(getString("SelectItem"), choices, showPrice).width(300);
        count = stepper({0, 100}, 50, showPrice);
        requests->append(row({crop, count}).gap(24));
    }
    price_ = label(timesText(0), TextSize::LARGE);
    return column({
                      headedCard("request", requests).fill(),
                      headedCard("reward", row({icon("coinIcon", 48), price_})).fill(),
                      mainButton(getString("confirm"), [this] { confirm(); }),
                  })
        .gap(10);
}

// Rows without a crop or with a count of 0 are left out, and rows with the same crop are merged:
// 20 and 30 of a crop at 4 coins give one entry of 50 and a price of 200.
AddOrderPanel::Draft AddOrderPanel::draft() const {
    Draft draft;
    for (const Row& each : rows_) {
        const int count = each.count->value();
        if (each.crop->selectedIndex() == ListView::NONE || count == 0)
            continue;
        const CropSpec& crop = *crops_[static_cast<std::size_t>(each.crop->selectedIndex())];
        // The product is formed in 64 bits, since a count times a price might not fit an int.
        draft.price = wrappingAdd(draft.price, std::int64_t{count} * crop.coinPrice);
        const auto entry = std::ranges::find(draft.goods, crop.item_id, &OwnedItem::itemid);
        if (entry == draft.goods.end())
            draft.goods.push_back({crop.item_id, count});
        else
            entry->count += count;
    }
    return draft;
}

void AddOrderPanel::confirm() {
    if (DealGuard::instance().isBusy())
        return;
    const Draft wanted = draft();
    if (wanted.goods.empty())
        return close();
    const TaskData order{.npc = Configrations::NPC_NONE,
                         .requstStr = itemListText(wanted.goods),
                         .rewards = rewardsText({{"coin", wanted.price}})};
    // The price is captured with the order, so later changes to the form cannot alter what is
    // paid. Only leaving goes through `guard`; the payment stands outside it.
    CreatTaskCommand{order, DealGuard::instance().until([price = wanted.price, leave = guard([this] { close(); })] {
                         localPlayer().addCoin(-std::int64_t{price});
                         leave();
                     })};
}

} // namespace tamblewick
