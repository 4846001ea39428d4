/*
 * Leads one running game through a long chain of screens, for each language on three screen sizes,
 * and fails on whatever the layout audit or the traces of missing pictures and texts report. A
 * table pairs each screen's name with a callback that opens it; the test runs these in order, lets
 * each come to rest, judges it and closes what was opened. Entries build on the farm, player and
 * tutorial that those before them have left, so their order matters. A second test plants one
 * fault at a time to show that the audit reports it.
 */
#include "engine/device/standin/SystemSheet.h"
#include "engine/ui/Picker.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "game/Devices.h"
#include "game/PlatForm.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/view/FarmScene.h"
#include "game/view/component/Basics.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/ItemConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/panel/menu/MenuPanel.h"
#include "game/view/panel/mission/AddOrderPanel.h"
#include "game/view/panel/mission/MissionPanel.h"
#include "game/view/panel/news/AdvertPanel.h"
#include "game/view/panel/pet/PetInfoPanel.h"
#include "game/view/panel/pet/PetSearchPanel.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/panel/reward/LoginRewardPanel.h"
#include "game/view/panel/reward/RewardPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/panel/shop/SellItemPanel.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/social/CommunicationPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"
#include "game/view/panel/store/PaymentRewardsPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/achieve/AchieveTabListRender.h"
#include "game/view/render/menu/MenuListRender.h"
#include "game/view/render/mission/OrderListRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/LateFarm.h"
#include "support/PlayFixture.h"
#include "whole/ScreenAudit.h"

#include <fmt/format.h>

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What follows `--screenshots=` on the command line; empty without it.
std::string screenshotFolder() {
    constexpr std::string_view FLAG = "--screenshots=";
    for (const std::string& argument : testing::internal::GetArgvs())
        if (argument.starts_with(FLAG))
            return argument.substr(FLAG.size());
    return "";
}

/// Shows an order's renderer, which no screen of the game hosts.
class OrderHost : public Dialog {
    WidgetPtr build() override {
        const auto order = make<OrderListRender>();
        order->setData({});
        return order.width(680);
    }
};

class ScreenFixture : public PlayFixture {
protected:
    /// The faults of what lies in front, and the pictures and texts that have been missed since the last call.
    std::vector<std::string> faults() {
        auto found = layoutFaults(screen(), front());
        // Taking the lines out charges a miss to the screen on which it was first noticed, and not
        // again to those after it.
        for (const std::string& line : std::exchange(traces.lines, {}))
            if (line.starts_with("no asset") || line.starts_with("no language"))
                found.push_back(line);
        return found;
    }

private:
    /// What takes the touches: a sheet of the phone, a picker's list, the topmost dialog, or else the farm and its HUD.
    DisplayObject& front() {
        // The order of these checks matters: a sheet or an open picker can lie over a dialog that
        // is still there, and the dialog would then be judged although touches no longer reach it.
        if (const auto sheet = screen().find<SystemSheet>())
            return *sheet;
        if (screen().findWhere<Picker>(std::mem_fn(&Picker::isOpen)))
            return *screen().stage().children().back();
        const auto dialog = screen().findWhere<Widget>([](const Widget& widget) {
            return dynamic_cast<const Dialog*>(&widget) || dynamic_cast<const FactoryPanel*>(&widget) ||
                   dynamic_cast<const WarnnigTipPanel*>(&widget);
        });
        return dialog ? *dialog : static_cast<DisplayObject&>(screen().stage());
    }
};

struct Device {
    std::string language;
    Size screen;
};

// GoogleTest prints a parameter through this operator, so its form, such as en-800x480 for a
// language code of en, names both the screenshot folder and the test.
std::ostream& operator<<(std::ostream& out, const Device& device) {
    return out << device.language << '-' << device.screen.width << 'x' << device.screen.height;
}

std::vector<Device> devices() {
    std::vector<Device> all;
    for (const LanguageInfo& language : LanguageController::LANGUAGES)
        for (const Size screen : {Size{1024, 768}, Size{800, 480}, Size{2400, 1080}})
            all.push_back({std::string(language.code), screen});
    return all;
}

class Screens : public ScreenFixture, public testing::WithParamInterface<Device> {
protected:
    struct Screen {
        std::string name;
        /// Starts from the farm that the entry before has left, with nothing open.
        Callback open;
    };

    std::vector<Screen> table();

    // Each fault is a failure of its own that does not stop the test, so one run lists the faults
    // of all screens.
    void expectNoFaults() {
        for (const std::string& fault : faults())
            ADD_FAILURE() << fault;
    }

    // Undoes what an entry may have opened, picked up or set in motion, so that the next starts
    // from a bare farm. It runs after every entry, whether or not there is anything to undo. An
    // entry that leaves something new on the screen needs its counterpart here.
    void closeAll() {
        if (isOpen<SystemSheet>())
            screen().back();
        // A sheet needs time to go after the back key, before the dialogs beneath it are
        // destroyed.
        settle();
        DialogController::instance().destroy();
        game().currentFarm->removeMoveEntity();
        game().dropTool();
        hud().hideFriendList();
        // A visited farm is not the player's own, so the editing tools are touched at home only.
        if (game().isHomeModel())
            hud().showEditUiTools();
    }

private:
    static UiController& hud() { return UiController::instance(); }

    /// A neighbour's estate, with plenty of most things, none of some, and an entry of every kind on the board.
    void stock(Account& player) {
        // The whole account is overwritten by the neighbour's, so the player's own two ids are put
        // into the copy first; otherwise the account would pass for the neighbour's. The changes
        // below come after the copy, or they would be lost.
        Account estate = gateway.findAccount("1").value();
        estate.gameuid = player.gameuid;
        estate.uid = player.uid;
        player = estate;
        player.name = "Tess";
        player.coin = 128'450;
        player.gem = 365;
        player.love = 42;
        player.exp += 150;
        player.nextLoginReward = now() + 80000;
        player.loginStreak = 3;
        player.skill = SkillData("4|15");
        player.skillTime = now() - 600;
        // Fields whose id is a multiple of 6 keep the planting time they came with, while the
        // others count as planted long ago. The farm so offers crops at different stages to the
        // popups that look for them.
        for (Account::Field& field : player.fields)
            if (field.id % 6 != 0)
                field.plantTime = 1;
        player.friends = {"3", "4"};
        player.factory = {
            .queue = {"70001", "72000", "70003"}, .finished = 1, .startTime = now() - 9.0, .extraSlots = 2};
        // One serial runs through all the loops, so that amounts differ from item to item: the
        // first item gets 1 + 37 = 38, the second 1 + 74 = 75, the third 1 + 111 % 90 = 22. They
        // stay between 1 and 90, but for the 60th, whose 1250 tries the width of a four-digit
        // count. Corn and Wool are skipped without using up a number.
        int serial = 0;
        for (const char* group : {"Crop", "Item"})
            for (const ItemSpec* item : specs.getGroup(group))
                if (item->name != "Corn" && item->name != "Wool")
                    player.gain({item->item_id, ++serial == 60 ? 1250 : 1 + serial * 37 % 90});
        for (const ItemSpec* achievement : specs.getGroup("AchieveItem"))
            player.harvests.push_back({achievement->item_id, ++serial * 37 % 400});
        // Each type's message is 4000 older than that of the type before, so no two share a time.
        // Only the plain message carries a sentence; the others carry a number as their text.
        for (int type = Configrations::MESSTYPE_MES; type <= Configrations::MESSTYPE_ROBBER; ++type)
            player.post(
                {type + 1, std::to_string(type + 4), type,
                 type == Configrations::MESSTYPE_MES ? "What a lovely orchard! Come and see my new hens." : "25",
                 now() - 4000.0 * type - 90});
    }

    template <class Panel, class... Arguments>
    static Callback dialog(Arguments... arguments) {
        // The arguments are captured by value, because the callback runs long after the table has
        // been built and its temporaries are gone.
        return [=] { openPanel<Panel>(arguments...); };
    }

    /// Does one thing after the other, each when the one before has come to rest.
    template <class... Steps>
    Callback steps(Steps... each) {
        // The fold over the comma operator runs the steps strictly from left to right, with the
        // settling and the 500 skipped after each one, the last included. A later step can
        // therefore look for a control that an earlier one has brought up.
        return [=, this] { ((each(), settle(), screen().skip(500)), ...); };
    }

    template <class Control>
    Callback tap(std::size_t index = 0) {
        // The control is looked up when the callback runs, since it does not exist yet while the
        // table is being built. The same goes for the helpers below.
        return [=, this] { screen().tap(screen().findAll<Control>().at(index)); };
    }

    Callback tapNamed(const char* name) {
        return [=, this] { screen().tap(screen().findByName(name)); };
    }

    Callback tab(std::size_t index) {
        return [=, this] { screen().tap(screen().find<TabBar>()->children().at(index)); };
    }

    Callback turnTo(const char* list, int page) {
        return [=, this] { screen().findByName<ListView>(list)->scrollToPage(page); };
    }

    /// Checks every page of a list of such items, and leaves it at its first.
    template <class Item>
    Callback leafThrough() {
        // Goes from the last page down to the second: with three pages it checks indexes 2 and 1,
        // then returns to 0. The first page is left to the check that follows every entry, and a
        // list of one page gets no check here.
        return [this] {
            const auto list = screen().find<DataList<Item>>();
            for (int page = list->pageCount() - 1; page > 0; --page) {
                list->scrollToPage(page);
                expectNoFaults();
            }
            list->scrollToPage(0);
        };
    }

    Callback menu(std::size_t page) { return steps(dialog<MenuPanel>(), tap<MenuListRender>(page)); }

    // The tab must be chosen before the leafing starts, since the list searched for is the one on
    // show at that moment.
    Callback factory(std::size_t index) {
        return steps([] { DialogController::instance().showFacPanel(); }, tab(index),
                     leafThrough<const FormulaItemSpec*>());
    }

    static Callback toast(const char* key) {
        // The text is fetched on opening, not while the table is built, so a missing key is traced
        // to this entry.
        return [=] { openPanel<WarnnigTipPanel>(getString(key)); };
    }

    template <class View, class Predicate>
    Callback popup(const char* type, Predicate matches) {
        // The tools are shown for the first view that matches, so the farm must hold a fitting one
        // by the time the entry runs.
        return [=, this] { hud().showUiTools(type, screen().findWhere<View>(matches).get()); };
    }

    static Callback zoom(double scale) {
        // The scale is set before the centring, so that the farm is centred at the size at which
        // it will be judged.
        return [=] {
            FarmScene& farm = *game().currentFarm;
            farm.setScale(scale);
            farm.foucesOn({farm.size().width / 2, farm.size().height / 2});
        };
    }

    Callback visit(const char* gameuid) {
        return [=, this] {
            game().visitFriend(gameuid);
            settle();
            screen().skip(1000);
            screen().skip(2100);
        };
    }

    static Callback tutorialStep(int step) {
        // Does nothing if the tutorial is already at the step or past it, so entries must name
        // their steps in rising order. The loop relies on each call to move the step on, or it
        // would not end.
        return [=] {
            while (TutorialController::instance().curStep() < step)
                TutorialController::instance().playNextStep();
        };
    }
};

// Builds the entries without running them. The callbacks capture the fixture by pointer and the
// rest by value, so they stay valid after this method returns, for as long as the test object
// lives.
std::vector<Screens::Screen> Screens::table() {
    const auto any = [](const auto&) { return true; };
    // Fertilizer has its use on a crop that can still be sped up, so this popup cannot take just
    // any crop, as the ones for sowing and harvesting do.
    const auto isGrowing = [](const CropEntity& crop) { return crop.cropItem().canSpeed(); };
    const auto createProfile = [this] {
        logIn();
        screen().tap(screen().find<TextInput>());
        screen().type("Wilhelmina");
    };
    // The new user id comes first, so that the stock goes to an account other than the one whose
    // profile the first entry made. The late farm is arranged later under this same id.
    const auto comeHome = [this] {
        userId = "stocked";
        arrange([this](Account& player) { stock(player); });
        logIn();
    };
    const auto comeHomeLate = [this] {
        arrange([this](Account& player) { makeLateFarm(player, specs, now()); });
        logIn();
    };
    // The time left is set on a separate mission object that goes to the panel, so the player's
    // own list keeps its times. With 0 seconds left the mission ends at the very moment it is
    // shown.
    const auto mission = [this](std::size_t slot, int secondsLeft) {
        return [=, this] {
            MissionData data = localPlayer().user_missions().at(slot);
            data.freshTime = now() + secondsLeft;
            openPanel<MissionPanel>(data);
        };
    };
    // The player is looked up on each run, which lets the same step serve both at home and on a
    // visit.
    const auto postOrder = [this] {
        currentPlayer().my_order = TaskData{0, "10000:80|10008:20|10014:5", "1:1340", now() - 60.0};
    };
    const auto tellNews = [] {
        // The text is supplied before the version that needs it is announced, and both before the
        // panel opens.
        LanguageController::getInstance().setLanguageXML(
            R"(<language><text key="versionTip1.1" value="Ducks have moved into the pond, and the factory holds more."/></language>)");
        game().setVersionMes({"1.1"});
    };
    // Expects the search tab to be open already, since it types into the first text input that it
    // finds.
    const auto findPlayer = [this] {
        screen().tap(screen().find<TextInput>());
        screen().type("6");
        tapText("find");
    };
    // Sets the experience to the exact threshold of the level, and nothing puts it back, so the
    // entries after it go on with the new level.
    const auto reachLevel = [](int level) {
        return [=] { localPlayer().exp = toInt(Configrations::gradeToExp(level)); };
    };
    // The two callbacks are empty because no entry answers the question; the closing after each
    // entry takes the panel away.
    const auto question = [](const char* key, bool canCancel) {
        return [=] { openPanel<ConfirmPanel>(getString(key), Callback(), Callback(), canCancel); };
    };

    // The order tells one story: a new profile, its tutorial and starter farm, then the stocked
    // farm with its dialogs, menus and popups, then visits, and last the late farm. The starter
    // entries must precede the stocked login, which replaces their player. What an entry does to
    // the data also lasts: starter-factory empties the owned items before starter-package shows
    // them. A new entry belongs where the state it needs already holds, and where its leftovers do
    // no harm to those after it.
    std::vector<Screen> screens{
        {"new-profile", createProfile},
        {"tutorial-harvest", [] { TutorialController::instance().beginTutorial(); }},
        {"tutorial-sow", tutorialStep(4)},
        {"tutorial-fertilize", tutorialStep(8)},
        {"tutorial-dig", tutorialStep(12)},
        {"tutorial-end", tutorialStep(14)},
        {"login-reward", [this] { screen().skip(5000); }},
        {"starter-farm", zoom(1)},
        {"starter-locked-ranch", [this] { screen().find<StandAnimalEntity>()->doTouchEvent(TouchPhase::Began); }},
        {"starter-seeds", [] { hud().showUiTools(UiController::TOOL_SEED); }},
        {"starter-factory", steps([] { localPlayer().ownedItemVec.clear(); }, factory(2))},
        {"starter-package", menu(3)},
        {"starter-pets", menu(1)},
        {"starter-locked-offer", dialog<ExtendFarmPanel>()},
        {"starter-store", dialog<TreasurePanel>()},

        {"farm", comeHome},
        {"farm-close", zoom(2)},
        {"toolbar", steps(zoom(1), [] { hud().showEditUiTools(true); })},
        {"badge", [] { game().takeTool(UiController::TOOL_HARVEST, "reapIcon"); }},
        {"popup-seeds", steps(popup<CropEntity>(UiController::TOOL_SEED, any), leafThrough<const CropSpec*>())},
        {"popup-harvest", popup<CropEntity>(UiController::TOOL_HARVEST, any)},
        {"popup-fertilize", popup<CropEntity>(UiController::TOOL_SPEED, isGrowing)},
        {"popup-dig", popup<GameEntity>(UiController::TOOL_EXCAVATE, std::mem_fn(&GameEntity::isWild))},
        {"popup-ranch", popup<RanchEntity>(UiController::TOOL_RANCH_INFO, any)},
        {"friends-strip", tap<FriendButton>()},
        {"strangers-strip", steps(tap<FriendButton>(), tab(1))},

        {"extend-farm", dialog<ExtendFarmPanel>()},
        {"extend-fields", dialog<ExtendFarmLandPanel>()},
        {"extend-factory", dialog<ExpandFactoryPanel>()},
        {"unlock-formula", dialog<OpenFormulaPanel>(*specs.getItemSpec("72003"))},
        {"buy-ranch", dialog<BuyRanchPanel>(*specs.getItemSpec("80003"))},
        {"place-ranch", steps(dialog<BuyRanchPanel>(*specs.getItemSpec("80003")), tap<Button>())},
        {"buy-animal", [this] { openPanel<BuyAnimalPanel>(screen().find<RanchEntity>()); }},
        {"buy-item", dialog<BuyItemPanel>("10008")},
        {"sell-item", dialog<SellItemPanel>("10017")},
        {"factory-packages", factory(0)},
        {"factory-special", factory(1)},
        {"factory-ready", factory(2)},
        {"store", dialog<TreasurePanel>()},
        {"timed-offer", dialog<PayActivitiesPanel>()},
        {"purchase-reward", dialog<PaymentRewardsPanel>(1100, parseItemList("20001:20|20002:10|14001:1"))},
        {"reward", dialog<RewardPanel>("26003", 2)},
        {"login-calendar", dialog<LoginRewardPanel>()},
        {"skill-cooldown", dialog<BuySkillCdPanel>()},
        {"missions", tap<TaskButton>()},
        {"mission", mission(0, 5000)},
        {"mission-expired", mission(4, 0)},
        {"board-messages", dialog<CommunicationPanel>()},
        {"board-notices", steps(dialog<CommunicationPanel>(), tab(1))},
        {"pet-info", dialog<PetInfoPanel>()},
        {"pet-gift", dialog<ItemConfirmPanel>("100000", "petTips")},
        {"pet-find", dialog<PetSearchPanel>(35, false)},
        {"pet-robbed", dialog<PetSearchPanel>(35, true)},

        {"menu-profile", menu(0)},
        {"menu-rename", steps(menu(0), tapNamed("changeName"))},
        {"menu-figure", steps(menu(0), tapNamed("changeFigure"))},
        {"menu-dog", menu(1)},
        {"menu-husky", steps(menu(1), turnTo("petPages", 1))},
        {"menu-cat", steps(menu(1), turnTo("petPages", 2))},
        {"menu-skill", menu(2)},
        {"menu-package", steps(menu(3), leafThrough<OwnedItem>())},
        {"menu-friends", menu(4)},
        {"menu-strangers", steps(menu(4), tab(1))},
        {"menu-find", steps(menu(4), tab(2), findPlayer)},
        {"menu-crop-achievements", menu(5)},
        {"menu-tree-achievements", steps(menu(5), tap<AchieveTabListRender>(1))},
        {"menu-animal-achievements", steps(menu(5), tap<AchieveTabListRender>(2))},
        {"menu-settings", menu(6)},
        {"menu-languages", steps(menu(6), tap<Picker>())},

        {"order-none", dialog<OrderHost>()},
        {"order-form", dialog<AddOrderPanel>()},
        {"order-crops", steps(dialog<AddOrderPanel>(), tap<Picker>())},
        {"order-posted", steps(postOrder, dialog<OrderHost>())},
        {"news", steps(tellNews, dialog<AdvertPanel>())},
        {"ask-leave", [this] { screen().back(); }},
        {"ask-unfriend", question("warnintTip04", true)},
        {"no-connection", question("systemTip01", false)},
        {"toast-request-failed", toast("systemTip02")},
        {"toast-no-purchases", toast("warningPay")},
        {"toast-purchase-kept", toast("payKept")},
        {"toast-dig-instead", toast("warnintTip02")},
        {"level-up", steps(reachLevel(7), dialog<LevelUpPanel>())},
        {"level-up-bare", steps(reachLevel(40), dialog<LevelUpPanel>())},

        {"visit-neighbour", visit("2")},
        {"visit-board", dialog<CommunicationPanel>()},
        {"visit-order", steps(postOrder, dialog<OrderHost>())},
        {"visit-stranger", visit("7")},

        {"late-farm", comeHomeLate},
        {"late-farm-whole", showWholeFarm},
    };
    // These two bring up a sheet of the phone, so they are left out at the desktop size. Coming
    // last, they leave the picture numbers of the entries before them alike on all devices.
    if (screenSize != Devices::DESKTOP) {
        screens.push_back({"phone-purchase", [] { PlatForm::FormBuyGems(Configrations::LARGEGEM); }});
        screens.push_back({"phone-share", [] { PlatForm::sharelike(); }});
    }
    return screens;
}

// Language and screen size have to be set before the launch, since the game starts with them.
TEST_P(Screens, CanAllBeReadAndReached) {
    language = GetParam().language;
    screenSize = GetParam().screen;
    int number = 0;
    // The picture is saved before the check, so a faulty screen can be looked at as well. The
    // number rises with each picture and is padded to two digits, so the files sort in the order
    // of the run: 00-start-up, 01-loading, 02-new-profile.
    const auto look = [&](const std::string& name) {
        if (const std::string folder = screenshotFolder(); !folder.empty())
            screen().savePng(
                fmt::format("{}/{}/{:02}-{}.png", folder, testing::PrintToString(GetParam()), number++, name));
        expectNoFaults();
    };

    // While the server holds its answers, the game cannot get past loading, which leaves time to
    // look at the two screens before the login. Without the release, the first entry would wait
    // for an answer in vain.
    server.hold();
    launch();
    screen().frames(3);
    look("start-up");
    screen().advance(1200);
    look("loading");
    server.release();
    for (const auto& [name, open] : table()) {
        // Failures inside the loop carry the entry's name, even those that a callback reports
        // while it leafs through pages.
        SCOPED_TRACE(name);
        open();
        // Animations that the opening has set off must be over before the check, or controls on
        // their way in would count as outside the view or covered.
        settle();
        screen().skip(600);
        screen().frames();
        look(name);
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(devices()), [](const auto& test) {
    std::string name = testing::PrintToString(test.param);
    // GoogleTest allows only letters, digits and underscores in the name of a parameterised test,
    // so the hyphen of the printed device has to go.
    std::ranges::replace(name, '-', '_');
    return name;
});

class GivenDialog : public Dialog {
public:
    explicit GivenDialog(WidgetPtr content) : content_(std::move(content)) {}

private:
    // Hands out the same widget on every call, so a dialog of this kind is meant to be shown once.
    WidgetPtr build() override { return content_; }

    WidgetPtr content_;
};

using ScreenAudit = ScreenFixture;

TEST_F(ScreenAudit, FindsEachKindOfFault) {
    arrange();
    logIn();
    const std::string sentence = "A sentence that is rather long";
    // The contents are functions because a missing picture or text is traced when the widget is
    // made. Built in advance, they would leave their traces too early, and the first call of
    // faults would take them all. The same sentence serves twice: 190 wide it fits by shrinking
    // too far, 70 wide it is cut.
    const std::pair<const char*, std::function<WidgetPtr()>> cases[] = {
        {"no asset : noSuchIcon", [] { return icon("noSuchIcon", 40); }},
        {"no language : noSuchKey", [] { return label(getString("noSuchKey")); }},
        {"lacks a glyph", [] { return label("שלום"); }},
        {"is cut", [&] { return label(sentence).width(70); }},
        {"is too small", [&] { return label(sentence).width(190); }},
        {"is too small", [] { return stack({label("Tiny").size(200, 200)}).size(80, 80); }},
        {"leaves its box", [] { return framed(Skins::CARD, label("Astray").offset(50, 0)); }},
        {"leaves the view",
         [] { return stack({label("Far").floating(Align::End, Align::End).offset(0, 900)}).size(99, 99); }},
        {"lies on",
         [] {
             // A stack puts its children in the same place, so the two texts cross.
             return stack({label("Over"), label("Under")});
         }},
        {"\"go\" leaves the view", [] { return iconButton("addIcon", 60, {}).named("go").offset(500, 0); }},
        {"\"Go\" is covered",
         [] {
             // The later child lies in front, so the empty card takes the touches meant for the
             // button.
             return stack({button("Go", {}), framed(Skins::CARD, nullptr)});
         }},
    };
    // The farm itself must be without fault, and this call also clears the traces of the login, so
    // that whatever is found below comes from the case alone.
    EXPECT_THAT(faults(), IsEmpty());
    for (const auto& [fault, content] : cases) {
        DialogController::instance().showPanel(std::make_shared<GivenDialog>(stack({content()}).padding(40)), true);
        // The match is for exactly one fault, so a case also fails if its content sets off a
        // second kind. A new case has to be laid out so that everything but its one fault is in
        // order.
        EXPECT_THAT(faults(), ElementsAre(HasSubstr(fault)));
    }
}

} // namespace
} // namespace tamblewick
