/*
 * Plays the game menu through taps, drags and typing, then checks what the screen draws, what the
 * server was sent and what the account holds. The fixture arranges an account, logs in and opens
 * the menu; its helpers drive the rename and figure dialogs of the profile page. Where the time
 * between a tap and its answer matters, the server is told to hold or refuse the request. Calling
 * openMenu again within a test stands for the next start of the game, so a setting that still
 * shows must have been stored.
 */
#include "engine/core/Files.h"
#include "engine/ui/Picker.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleSwitch.h"
#include "game/view/panel/menu/MenuPanel.h"
#include "game/view/panel/menu/RatingPanel.h"
#include "game/view/panel/menu/SettingPanel.h"
#include "game/view/panel/profile/CharacterChoosePanel.h"
#include "game/view/panel/profile/ProfilePanel.h"
#include "game/view/panel/profile/TextInputPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/menu/MenuListRender.h"
#include "game/view/render/menu/PanelListRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public PlayFixture {
protected:
    // Changes to the account are handed to arrange before logIn, so that the game starts with
    // them. Later changes go through localPlayer().
    void openMenu(const std::function<void(Account&)>& change = {}) {
        arrange(change);
        logIn();
        tap<MenuButton>();
    }

    // One change of name or figure costs 2 gems, so 2 is just enough and 1 is too few.
    void openMenuWithGems(int gems) {
        openMenu([=](Account& player) {
            player.name = "Tess";
            player.gem = gems;
        });
    }

    /// Opens the rename dialog and types over the name.
    void enterName(std::string_view name) {
        tapNamed("changeName");
        const auto input = screen().find<TextInput>();
        screen().tap(input);
        // The tap may leave the caret inside the old name. Backspace removes what stands before
        // the caret, so without End the loop could get stuck with text left over.
        screen().pressKey(EditKey::End);
        while (!input->text().empty())
            screen().pressKey(EditKey::Backspace);
        screen().type(name);
    }

    // The search is limited to the dialog because the profile page shows the portrait in use with
    // the same texture.
    void tapFigure(std::string_view portrait) {
        screen().tap(screen().findByTexture(portrait, screen().find<CharacterChoosePanel>().get()));
    }

    // Lets the answer arrive before returning. Tests that look at the time in between hold the
    // server and tap the button themselves.
    void confirm() {
        tapText("confirm");
        settle();
    }

    std::vector<std::string> profileTexts() { return screen().texts(screen().find<ProfilePanel>().get()); }
    std::string pickerText() { return screen().find<Picker>()->caption()->text(); }
    std::string languageFile() { return home.path() + "/farm/__language.txt"; }
};

TEST_F(Menu, TabsPagesAndTitleStayInStepByTapAndByDrag) {
    const std::vector<std::string> pages{"profile", "pet", "skill", "package", "social", "achieve", "setting"};
    openMenu();
    const auto expectPage = [&](const std::string& page) {
        SCOPED_TRACE(page);
        // Exactly one host may be left, so a page that was turned away must be gone by now.
        const auto hosts = screen().findAll<PanelListRender>();
        ASSERT_EQ(hosts.size(), 1u);
        EXPECT_EQ(hosts[0]->data(), page);
        EXPECT_EQ(isOpen<ProfilePanel>(), page == "profile") << "the host does not know the page";
        // The page area is a share of a 1024 by 768 screen: its left edge is at 0.07 × 1024 =
        // 71.68 and its height is 0.68 × 768 = 522.24.
        EXPECT_NEAR(hosts[0]->globalBounds().x, 0.07 * 1024, 0.5);
        EXPECT_NEAR(hosts[0]->globalBounds().height, 0.68 * 768, 0.5);
        const auto tabs = screen().findAll<MenuListRender>();
        ASSERT_EQ(tabs.size(), pages.size());
        for (const auto& tab : tabs)
            EXPECT_EQ(tab->isSelected(), tab->data() == page);
        EXPECT_EQ(screen().texts(screen().find<MenuPanel>().get()).front(), getString(page));
    };

    expectPage("profile");
    for (const std::string& page : std::span(pages).subspan(1)) {
        // The way from the pet page leads past each of its three pets.
        for (int drags = page == "skill" ? 3 : 1; drags > 0; --drags) {
            screen().drag({800, 420}, {200, 420});
            screen().advance(500);
        }
        settle();
        expectPage(page);
    }
    // Starts from the setting page, where the drags ended. The 3 comes twice, so a tap on the tab
    // already selected must leave its page in place.
    for (const int index : {0, 5, 3, 3, 6, 1, 4, 2}) {
        tapTab(pages[index]);
        expectPage(pages[index]);
    }
}

TEST_F(Menu, ADragUpScrollsAPagesOwnListAndADragAcrossThatListTurnsThePage) {
    // Friends, experience and one of each item make the three lists long enough to scroll.
    openMenu([this](Account& player) {
        player.friends = {"3", "4", "5", "6"};
        player.exp = 9000;
        player.items.clear();
        for (const ItemSpec* goods : specs.getGroup<ItemSpec>("Item"))
            player.items.push_back({goods->item_id, 1});
    });
    for (const char* page : {"package", "social", "achieve"}) {
        SCOPED_TRACE(page);
        tapTab(page);
        const auto host = screen().find<PanelListRender>();
        // Moves 360 up but also 20 sideways, so the main direction has to decide that the list
        // scrolls and the page stays.
        screen().drag({540, 540}, {520, 180});
        screen().advance(700);
        EXPECT_TRUE(
            screen().findWhere<ListView>([](const auto& list) { return list.scrollOffset() > 100; }, host.get()));
        EXPECT_EQ(screen().find<PanelListRender>()->data(), page);

        // Now 600 across and 20 up. Which page follows does not matter, since the next round picks
        // its own by tab.
        screen().drag({800, 400}, {200, 380});
        screen().advance(500);
        EXPECT_NE(screen().find<PanelListRender>()->data(), page);
    }
}

TEST_F(Menu, EveryWayOutReleasesItsPage) {
    openMenu();
    const Callback ways[] = {[&] { tapNamed("closeButton"); },
                             [&] {
                                 // The press lands left of the page area, which begins at about
                                 // 72. The menu must close on the press itself, before the release
                                 // below.
                                 screen().press({8, 400});
                             },
                             [&] { screen().back(); }};
    for (const Callback& leave : ways) {
        // A weak pointer watches the page without keeping it alive, so it expires only if nothing
        // else still owns the page.
        const std::weak_ptr<ProfilePanel> page = screen().find<ProfilePanel>();
        ASSERT_FALSE(page.expired());
        leave();
        EXPECT_FALSE(isOpen<MenuPanel>());
        screen().release();
        EXPECT_TRUE(page.expired());
        tap<MenuButton>();
    }
}

TEST_F(Menu, TheHostKnowsTheRatingPageAndShowsTheProfileForAnUnknownName) {
    arrange();
    logIn();
    // The host stands on the stage without the menu, because rating is not among the menu's seven
    // tabs.
    const auto host = screen().stage().add<PanelListRender>();
    host->setData("rating");
    screen().frames();
    EXPECT_THAT(screen().texts(screen().find<RatingPanel>().get()),
                ElementsAre("Profile", "Skill", "Social", "Achieve", "Rating", "Setting"));
    host->setData("no such page");
    // No frames run after setData, so the change of page has to happen inside that call.
    EXPECT_TRUE(isOpen<ProfilePanel>());
    EXPECT_FALSE(isOpen<RatingPanel>());
}

TEST_F(Menu, TheProfileTellsWhatIsMissingAndNeverLessThanNothing) {
    openMenu([](Account& player) {
        player.name = "Tess";
        // Level 2 with 50 to go at 40 experience puts the next level at 90. Love is full at 10, so
        // 25 would leave minus 15, which has to show as 0.
        player.exp = 40;
        player.love = 25;
        player.coin = 1234567;
        player.gem = 7;
    });
    EXPECT_THAT(profileTexts(),
                ElementsAre("Farmer Name:", "Tess", "change", "ID: " + localPlayer().gameuid, "change", "Level 2",
                            "50  To Next Level", "Love", "0  To Full", "Coin", "1234567", "Gem", "7"));

    localPlayer().love = 4;
    tapTab("setting");
    tapTab("profile");
    EXPECT_THAT(profileTexts(), Contains("6  To Full"));
}

TEST_F(Menu, AnyOtherNameCostsTwoGemsAndComesBackAfterALogin) {
    // The first value is typed, the second must be sent and stored. The Russian name has 18
    // characters and is cut to 15, while a trailing space and an empty name are accepted as they
    // are.
    const std::pair<std::string, std::string> typedAndKept[] = {
        {"王小明的快乐农场", "王小明的快乐农场"},
        {"Василиса Премудрая", "Василиса Премуд"},
        {"Tess ", "Tess "},
        {"", ""},
    };
    for (const auto& [typed, kept] : typedAndKept) {
        SCOPED_TRACE(typed);
        openMenuWithGems(2);
        enterName(typed);
        confirm();
        EXPECT_THAT(server.sent(Routes::CHANGENAME), ElementsAre(Value(Record{{"newname", kept}})));
        EXPECT_FALSE(isOpen<TextInputPanel>());
        EXPECT_EQ(localPlayer().gem, 0);
        // An empty name draws no text, which moves the label of the change button up to index 1.
        EXPECT_EQ(profileTexts()[1], kept.empty() ? "change" : kept);
        EXPECT_EQ(profileTexts().back(), "2") << "the rows are not redrawn";
        expectSameBooks();
        EXPECT_EQ(localPlayer().name, kept);
    }
}

TEST_F(Menu, TheOtherFigureCostsTwoGems) {
    openMenuWithGems(2);
    tapNamed("changeFigure");
    tapFigure("girlIcon");
    confirm();
    EXPECT_THAT(server.sent(Routes::CHANGESEX), ElementsAre(Value(Record{{"newsex", 1}})));
    EXPECT_FALSE(isOpen<CharacterChoosePanel>());
    EXPECT_TRUE(screen().findByTexture("girlIcon", screen().find<ProfilePanel>().get()));
    EXPECT_EQ(localPlayer().gem, 0);
    expectSameBooks();
    EXPECT_EQ(localPlayer().sex, 1);
}

TEST_F(Menu, ARefusedRenameFreesTheNameOnceTheGameHasOfferedToQuit) {
    openMenuWithGems(10);
    // The first two failures restart the game, which closes the menu.
    for (int failure = 1; failure <= 3; ++failure) {
        // A restarted game needs time to come back before its menu can be opened again.
        if (failure > 1) {
            screen().skip(2000);
            tap<MenuButton>();
        }
        enterName("Ann");
        server.refuseNext(Routes::CHANGENAME);
        confirm();
    }
    ASSERT_TRUE(shows("systemTip01"));
    // The third refusal leaves the dialog open, so its input, frozen while a request is under way,
    // must accept typing again.
    EXPECT_FALSE(screen().find<TextInput>()->isFrozen());
    EXPECT_EQ(localPlayer().name, "Tess");
}

TEST_F(Menu, LeavingOrConfirmingWhatThePlayerHasIsFree) {
    openMenuWithGems(0);
    enterName("Tess");
    confirm();
    enterName("Bess");
    tapText("cancel");
    // Going to the girl and back to the boy ends at the figure the account already has, so
    // confirming is no change.
    tapNamed("changeFigure");
    tapFigure("girlIcon");
    tapFigure("boyIcon");
    confirm();
    tapNamed("changeFigure");
    tapFigure("girlIcon");
    // Taps the spot of the rename button while the figure dialog is open. That must drop the
    // unconfirmed choice and leave no change dialog open.
    screen().tap(screen().findByName("changeName")->globalBounds().centre());

    EXPECT_FALSE(isOpen<ProfileChangePanel>());
    EXPECT_THAT(server.routes(), IsEmpty());
    EXPECT_THAT(profileTexts(), Contains("Tess"));
    EXPECT_TRUE(screen().findByTexture("boyIcon", screen().find<ProfilePanel>().get()));
    EXPECT_EQ(localPlayer().sex, 0);
}

TEST_F(Menu, ANameThatCouldNotBeTypedIsDrawnOnOneLineAndConfirmedForFree) {
    // The name has 28 characters and a line break, which the input would not let a player type.
    // Confirming it untouched must still count as no change.
    openMenu([](Account& player) { player.name = "Tess of the\nlong meadow farm"; });
    tapNamed("changeName");
    confirm();
    EXPECT_THAT(server.routes(), IsEmpty());
    EXPECT_THAT(profileTexts(), Contains("Tess of the long meadow …"));
    screen().back();
    EXPECT_TRUE(screen().findByText("Tess of the long meadow …")) << "on the HUD";
}

TEST_F(Menu, TooFewGemsOpenTheStoreOverTheTypedName) {
    openMenuWithGems(1);
    enterName("Bess");
    confirm();
    // The store opens while the rename dialog stays, so the typed name is not lost.
    EXPECT_TRUE(isOpen<TreasurePanel>());
    EXPECT_THAT(server.sent(Routes::CHANGENAME), IsEmpty());
    EXPECT_EQ(screen().find<TextInput>()->text(), "Bess");
}

TEST_F(Menu, ARenameIsSentOnceAndReachesThePageAfterItsDialogWasCancelled) {
    openMenuWithGems(5);
    enterName("Bess");
    server.hold();
    tapText("confirm");
    tapText("confirm");
    screen().tap(screen().find<TextInput>());
    screen().type("ie");
    EXPECT_EQ(screen().find<TextInput>()->text(), "Bess");
    // Cancelling closes the dialog but does not call back the request, so the new name and its
    // price still arrive with the answer: 5 gems now, 3 after the release.
    tapText("cancel");
    EXPECT_EQ(localPlayer().gem, 5);

    server.release();
    settle();
    EXPECT_EQ(server.sent(Routes::CHANGENAME).size(), 1u);
    EXPECT_EQ(localPlayer().gem, 3);
    EXPECT_THAT(profileTexts(), Contains("Bess"));
    screen().back();
    EXPECT_TRUE(screen().findByText("Bess")) << "on the HUD";
}

TEST_F(Menu, TheGemsOfAnUnansweredRenameBuyNoFigureAsWell) {
    openMenuWithGems(2);
    enterName("Bess");
    // The account still shows 2 gems while the rename waits. They must count as spent all the
    // same, or changes worth 4 gems would be sent.
    server.hold();
    tapText("confirm");
    tapText("cancel");
    tapNamed("changeFigure");
    tapFigure("girlIcon");
    tapText("confirm");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CHANGESEX), IsEmpty());
    EXPECT_EQ(localPlayer().gem, 0);
    expectSameBooks();
}

TEST_F(Menu, ARefusedRenameChangesNothing) {
    openMenuWithGems(5);
    enterName("Bess");
    // Keeps hold of the player from before the refusal, since the game restarts and localPlayer
    // may then point to another object.
    const auto before = game().localPlayer;
    server.refuseNext(Routes::CHANGENAME);
    confirm();
    EXPECT_FALSE(isOpen<MenuPanel>());
    EXPECT_EQ(before->name, "Tess");
    EXPECT_EQ(before->gem, 5);
}

TEST_F(Menu, TheSwitchesActAtOnceAndHoldAtTheNextStart) {
    openMenu();
    tapTab("setting");
    // The music has started once by now. Showing the stored state of the switches must not act
    // like a tap and start it again.
    EXPECT_EQ(screen().audio().musicStarts, 1) << "building the page changes no setting";
    tapNamed("music");
    EXPECT_TRUE(screen().audio().music.empty());

    openMenu();
    tapTab("setting");
    EXPECT_FALSE(screen().findByName<ToggleSwitch>("music")->isOn());
    EXPECT_TRUE(screen().findByName<ToggleSwitch>("sound")->isOn());
    // Flips both switches, so the next start has to read back one turned on and one turned off.
    tapNamed("music");
    tapNamed("sound");
    EXPECT_FALSE(screen().audio().music.empty());

    openMenu();
    tapTab("setting");
    EXPECT_TRUE(screen().findByName<ToggleSwitch>("music")->isOn());
    EXPECT_FALSE(screen().findByName<ToggleSwitch>("sound")->isOn());
}

TEST_F(Menu, AChosenLanguageHoldsAtTheNextStartOnBothEntries) {
    struct Case {
        Size screen;
        std::string prompt, choice, code, music;
    };
    // Each prompt is the choice of the row before, so the rows depend on their order.
    const Case cases[] = {{{1024, 768}, "English", "German", "de", "Musik"},
                          {{1280, 720}, "German", "Simplified Chinese", "zh-CN", "音乐"},
                          {{1280, 720}, "Simplified Chinese", "English", "en", "Music"}};
    // The first round has to fall back from fr to English. After that the stored choice decides.
    language = "fr";
    for (const auto& [size, prompt, choice, code, music] : cases) {
        SCOPED_TRACE(choice);
        screenSize = size;
        openMenu();
        tapTab("setting");
        EXPECT_EQ(pickerText(), prompt);
        const auto picker = screen().find<Picker>();
        screen().tap(picker);
        EXPECT_GT(screen().findByText("English")->globalBounds().y, picker->globalBounds().bottom());
        screen().tap(screen().findByText(choice));
        EXPECT_EQ(readFile(languageFile()), code);
        EXPECT_EQ(pickerText(), choice);
        // The file is written at once, but the labels keep the old language until the next start.
        EXPECT_FALSE(screen().findByText(music + ":"));

        openMenu();
        tapTab("setting");
        EXPECT_TRUE(screen().findByText(music + ":"));
    }
}

} // namespace
} // namespace tamblewick
