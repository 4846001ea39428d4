/*
 * Checks what the player does with a tool in hand: choosing it from the toolbar, the popup or the
 * seed list, reading its badge and putting it away. The selected tool and seed in the game object
 * are the shared state; the badge, the popup and the lists are compared with it after each tap.
 * Some tests also cover the popup's link to the object it was opened for, the language of the
 * labels and the timing of a long press.
 */
#include "engine/core/Files.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/entity/CropItem.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/ui/EditToolsUI.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/HudFixture.h"
#include "game/view/ui/SeedList.h"
#include "game/view/ui/ToolStateButton.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each choice closes the toolbar to one tile and shows one badge. The arrow selects nothing, so
// after it there must be no badge either.
TEST_F(HudTest, AToolbarTileSelectsItsToolAndClosesTheToolbar) {
    logIn();
    const std::pair<const char*, std::string> tiles[] = {
        {"plowIcon", "addFeild"}, {"moveIcon", "move"}, {"scoopIcon", "scoop"}, {"rightArrowIcon", ""}};
    for (const auto& [icon, tool] : tiles) {
        useToolbar(icon);
        EXPECT_EQ(game().selectTool, tool);
        EXPECT_EQ(screen().findAll<ToolStateButton>().size(), tool.empty() ? 0u : 1u);
        EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 1u);
    }
    EXPECT_THAT(sounds(), IsEmpty());
}

// Each tool counts something else: the plow the fields still allowed, 6 and then 5, the speed-up 2
// less 1, and the seed 3 less 1.
TEST_F(HudTest, TheBadgeCountsWhatItsToolUsesUp) {
    logIn({{"items", List{owned("10000", 3), owned("20001", 2)}}});
    const auto badgeTexts = [&] { return screen().texts(screen().find<ToolStateButton>().get()); };
    useToolbar("plowIcon");
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×6"));
    localPlayer().addCropItem(std::make_shared<CropItem>(Record{{"data_id", 1}}));
    // The TAP hint goes away after about a second and leaves only the count. Choosing another tool
    // shows it again.
    screen().advance(1050);
    EXPECT_THAT(badgeTexts(), ElementsAre("×5"));

    openPopup("speed");
    tap<FarmToolsRender>();
    localPlayer().deleteItem({"20001", 1});
    EXPECT_EQ(game().selectTool, "speed");
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×1"));

    openPopup("seed");
    screen().tap(seedTile(0));
    localPlayer().deleteItem({"10000", 1});
    EXPECT_EQ(game().selectSeed, "10000");
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×2"));

    tap<ToolStateButton>();
    // Joining the two strings checks with one comparison that both are empty.
    EXPECT_EQ(game().selectTool + game().selectSeed, "");
    EXPECT_FALSE(isOpen<ToolStateButton>());
    // Putting away a seed by its badge brings back the list it was chosen from.
    EXPECT_TRUE(isOpen<SeedList>());
    EXPECT_THAT(sounds(), ElementsAre("button"));
}

// Turkish writes the capital of i as İ. A Turkish game on an English phone must show GENİŞLET, and
// a German game on a Turkish phone must show TIPPEN without the dot.
TEST_F(HudTest, CapitalsFollowTheLanguageOfTheGameNotOfThePhone) {
    const struct {
        const char *phone, *game, *extend, *tip;
    } cases[] = {{"en", "tr", "GENİŞLET", "DOKUN"}, {"tr", "de", "ERWEITERN", "TIPPEN"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.game);
        language = row.phone;
        // The saved choice has to be there before the login, which reads it in place of the
        // phone's language.
        writeFile(home / "farm/__language.txt", row.game);
        logIn();
        tap<EditToolsRender>();
        EXPECT_TRUE(screen().findByText(row.extend, screen().find<EditToolsUI>().get()));
        screen().tap(screen().findByTexture("moveIcon", screen().find<EditToolsUI>().get()));
        EXPECT_THAT(screen().texts(screen().find<ToolStateButton>().get()), ElementsAre(row.tip));
    }
}

// With 10 experience the player is at level 1. Tree "14001" has a count of 0 and is left out, so
// two trees come first, then the crops.
TEST_F(HudTest, TheSeedListHoldsOwnedTreesThenReachedCropsThenTheNextLockedOne) {
    logIn({{"exp", 10}, {"items", List{owned("14000", 1), owned("14001", 0), owned("14005", 1)}}});
    const auto listed = [&] {
        openPopup("seed");
        std::vector<std::string> names;
        for (const CropSpec* seed : screen().find<SeedList>()->items())
            names.push_back(seed->name);
        return names;
    };
    EXPECT_THAT(listed(), ElementsAre("CoconutTree", "AppleTree", "Potato", "Rice", "Radish"));
    screen().tap(seedTile(0));
    // Owning the tree is not enough: its tile gives the level that is missing, selects no tool and
    // closes the list.
    EXPECT_EQ(screen().find<WarnnigTipPanel>()->message(), "Unlocks at level 28");
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(isOpen<SeedList>());

    // 100000 points are level 100, since 10·100² is 100000, so the crops are no longer held back
    // by level.
    localPlayer().exp = 100000;
    EXPECT_EQ(listed().size(), 20u);
    EXPECT_EQ(listed().at(3), "Rice") << "the crops stand in the order in which they are reached";
    // The list has 20 seeds but keeps only six tiles on the stage.
    EXPECT_EQ(screen().findAll<ToolItemRender>().size(), 6u);
}

// A press chooses the seed it began on, wherever the finger has moved since.
TEST_F(HudTest, ALongPressChoosesItsSeedEvenAfterDraggingItOutOfView) {
    logIn({{"exp", 100000}, {"items", List{owned("10000", 3)}}});
    openPopup("seed");
    const Point potato = seedTile(0);
    // The finger is lifted after 30 units, so even a full second later nothing may be chosen.
    screen().drag(potato, potato + Point{30, 0}, 2);
    screen().advance(1000);
    ASSERT_TRUE(isOpen<SeedList>()) << "a short drag chooses nothing";

    screen().press(potato);
    screen().moveTo(potato - Point{180, 0});
    // Two frames are taken off for the press and the move. This stops right at the half second a
    // long press needs, and one more millisecond selects the seed.
    screen().skip(500 - 2 * TestStage::FRAME);
    EXPECT_EQ(game().selectSeed, "");
    screen().skip(1);
    EXPECT_EQ(game().selectSeed, "10000");
    EXPECT_FALSE(isOpen<SeedList>());
}

TEST_F(HudTest, ThePopupTellsOfItsObjectButNeverActsOnOneThatIsGone) {
    const Record weed{{"data_id", 5}, {"item_id", "51000"}, {"positionx", 6}, {"positiony", 6}};
    logIn({{"user_deco", List{weed}}, {"user_fields", List{growingField(now())}}});
    const auto popupTexts = [&] { return screen().texts(screen().find<FarmToolUI>().get()); };
    // The potato needs 120 seconds from START; what the clock has used since is taken off.
    const int left = START + 120 - now();
    openPopup("speed", screen().find<CropEntity>().get());
    EXPECT_THAT(popupTexts(), ElementsAre("Potato", SystemDate::getTimeLeftString(left), "×0", "Speed:30minute"));

    auto view = game().currentFarm->findDecoration(5);
    openPopup("excavate", view.get());
    EXPECT_THAT(popupTexts(), ElementsAre(getString("Weed"), "×5", "Dig Up"));
    // The object goes away while its popup is still open.
    view->dispose();
    // The one reference left is the test's own, so the popup does not keep the object alive.
    EXPECT_EQ(view.use_count(), 1);
    tap<FarmToolsRender>();
    settle();
    EXPECT_THAT(server.sent(Routes::SEARCHING), IsEmpty());
    EXPECT_FALSE(isOpen<FarmToolUI>());

    // Building the farm anew brings the weed back. The same tap now sends a request, which shows
    // that the silence above came from the missing object.
    game().LoginFarm();
    openPopup("excavate", game().currentFarm->findDecoration(5).get());
    tap<FarmToolsRender>();
    settle();
    EXPECT_EQ(server.sent(Routes::SEARCHING).size(), 1u);
}

// The friends button toggles the strip, and its first tap also closes the seed popup. In turn,
// opening a popup removes the strip.
TEST_F(HudTest, TheFriendsStripAndThePopupTakeTurnsAtTheBottom) {
    logIn();
    openPopup("seed");
    for (const bool shown : {true, false, true}) {
        tap<FriendButton>();
        finishSlides();
        EXPECT_EQ(sees<FriendsList>(), shown);
        EXPECT_FALSE(isOpen<FarmToolUI>());
    }
    openPopup("harvest");
    EXPECT_FALSE(isOpen<FriendsList>());
}

} // namespace
} // namespace tamblewick
