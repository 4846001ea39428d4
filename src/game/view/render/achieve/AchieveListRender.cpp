/*
 * Draws one achievement as a row and claims its next reward. The level that the local player has
 * claimed serves as the index into the achievement's texts of thresholds and rewards, so a next
 * level exists only while the threshold text has an entry there. A claim runs under the row's own
 * request guard, and its answer reports the level and then rebuilds the row from the player's
 * state at that time.
 */
#include "game/view/render/achieve/AchieveListRender.h"

#include "engine/core/Text.h"
#include "game/PlatForm.h"
#include "game/controller/GameController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/user/ProgressCommands.h"
#include "game/view/component/GreenProgressBar.h"
#include "game/view/component/ItemViews.h"
#include "game/view/panel/menu/MenuPanel.h"

namespace tamblewick {

namespace {

constexpr double BUTTON_WIDTH = 150;
/// What the tabs, the picture, the button and the margins take of the page's width.
constexpr double ROOM_BESIDE_BAR = 485;

/// The number at a position of a text of numbers joined by "|".
std::optional<int> entryAt(std::string_view numbers, int position) {
    const auto entries = split(numbers, '|');
    // A player who has claimed all levels asks for the position just past the end: "10|50|200" at
    // level 3 gives nullopt.
    if (position >= std::ssize(entries))
        return std::nullopt;
    return toInt(entries[static_cast<std::size_t>(position)]);
}

} // namespace

WidgetPtr AchieveListRender::build() {
    const AchieveItemSpec& achievement = *data();
    const int level = localPlayer().getAchieveLevel(achievement.item_id);
    const int harvests = localPlayer().getActionItem(achievement.item_id).count;

    const double barWidth = MenuPanel::pageSize().width - ROOM_BESIDE_BAR;
    const auto bar = std::make_shared<GreenProgressBar>(barWidth, 36, 3, Colours::INK, Colours::ACTION, Colours::WHITE);
    bar->setCommentSize(TextSize::BODY);
    const auto buttonPlace = stack().width(BUTTON_WIDTH);
    // Levels count from 0, so the level points at the first unclaimed entry: after one claim of
    // "10|50|200", level 1 needs 50 harvests.
    if (const auto needed = entryAt(achievement.levels, level)) {
        bar->showCount(harvests, *needed);
        const std::string gems = timesText(entryAt(achievement.rewards, level).value_or(0));
        buttonPlace->append(priceButton(
                                "gemIcon", gems, [this] { claim(); }, Skins::BLUE_BUTTON)
                                .enabled(harvests >= *needed));
    } else {
        // Nothing is appended to buttonPlace here, but its fixed width still holds the button's
        // room in the row.
        bar->setComment("Max " + std::to_string(harvests));
        bar->setProgress(1);
    }

    const auto heading = row({label(itemName(achievement.countedId())).padding({0, 0, 8, 0})}).gap(2);
    for (int mark = 0; mark < level; ++mark)
        heading->append(icon("expIcon", 30));

    return row({
                   framed(Skins::ITEM_FRAME, itemIcon(achievement.countedId(), 64)).padding(10),
                   column({heading, picture(bar)}).gap(4).alignItems(Align::Start).grow(),
                   buttonPlace,
               })
        .gap(14)
        .padding({14, 8, 16, 12})
        .background(textureNamed(Skins::CARD));
}

void AchieveListRender::claim() {
    if (request_.isBusy())
        return;
    // The achievement is captured by value, since the list may give this row other data before the
    // answer comes. The guarded redraw does nothing once the row is gone.
    GetAchieveReward{data()->item_id, request_.until([achievement = data(), redraw = guard([this] { rebuild(); })] {
                         const ItemSpec* item = SpecController::instance().getItemSpec(achievement->countedId());
                         PlatForm::submitAchieve(item->name, localPlayer().getAchieveLevel(achievement->item_id));
                         redraw();
                     })};
}

} // namespace tamblewick
