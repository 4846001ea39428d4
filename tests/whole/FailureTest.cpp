#include "engine/remoting/Packet.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/CropItem.h"
#include "game/model/player/GamePlayer.h"
#include "game/view/FarmScene.h"
#include "game/view/component/HudBars.h"
#include "game/view/entity/HouseEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/loading/CloudLoadingScreen.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/achieve/AchieveListRender.h"
#include "game/view/render/factory/FormulaRender.h"
#include "game/view/render/mission/MissionRender.h"
#include "game/view/render/social/FriendListRender.h"
#include "game/view/render/social/PlayerRows.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/ToolStateButton.h"
#include "whole/RoutesInUse.h"
#include "whole/Touching.h"

namespace tamblewick {
namespace {

constexpr const char* POTATO = "10000";
constexpr const char* WEED = "51000";
constexpr const char* RICE = "10017";

/// A player of level 12 with plenty of everything, on the phone so that every route has its screen.
class Failures : public Touching {
public:
    void prepare(void (*change)(Account&, double now)) {
        onPhone = true;
        arrange([this, change](Account& player) {
            settleOn(player, *gateway.findAccount("4"), 100);
            player.exp = 1440;
            player.friends = {"3", "5"};
            player.skillTime = 0;
            player.missions.clear();
            player.factory = {.queue = {"70001", "70001"}, .finished = 1, .startTime = static_cast<double>(now())};
            player.nextLoginReward = now() + 80000;
            player.board.push_back({90, "8", Configrations::MESSTYPE_INVITE, "", static_cast<double>(now())});
            player.inviters = {"8"};
            player.gain({"20002", 50});
            if (change)
                change(player, now());
        });
        logIn();
    }

    void visit(std::string_view name) {
        press<FriendButton>();
        tapTile(name);
    }
    /// A tile of the friends strip that is on show.
    void tapTile(std::string_view name) {
        screen().tap(rowWith<FriendListRender>(name));
        arrive();
    }
    void tapFindTile() {
        screen().tap(screen().findByTexture("socialIcon", screen().find<FriendsList>().get()));
        wait();
    }
    void openStore() { screen().tap(screen().findByTexture("addIcon", screen().find<GemProgressBar>().get())); }
    void buyCoins() {
        openStore();
        press(Configrations::LITTLECOIN);
    }
    /// A refused coin pack restarts the game. With `slowLogin` the restart's login is held until `server.release`, and
    /// the store stays open beneath the clouds.
    void failOnce(bool slowLogin) {
        server.refuseNext(Routes::BUYCOINS);
        openStore();
        tapNamed(Configrations::LITTLECOIN);
        if (!slowLogin)
            return arrive();
        server.holdFrom(Routes::LOGIN);
        screen().frames(3);
        ASSERT_EQ(server.requests.back()["commandName"], Routes::LOGIN);
    }
    /// A tap where the player sees the control, whatever lies above it.
    void tapWhere(const std::shared_ptr<DisplayObject>& control) {
        ASSERT_TRUE(control);
        screen().tap(control->globalBounds().centre());
    }
    bool showsClouds() { return screen().find<CloudLoadingScreen>() != nullptr; }
    /// Pays for an offer with gems where it takes them, since coins may need a higher level.
    void pay() { press(screen().findByName("gemButton") ? "gemButton" : "coinButton"); }
    void openFactory() {
        screen().tap(screen().find<HouseEntity>()->surface->globalBounds().centre() + Point{0, 20});
        wait();
    }
    /// A ripe field, or with `ripe` false an empty one.
    static std::shared_ptr<CropItem> field(bool ripe) {
        for (const auto& field : localPlayer().cropItems)
            if (ripe ? field->canHarvest() && !field->isTree() : !field->hasCrop())
                return field;
        throw std::runtime_error("no such field");
    }
};

/// A route, the touches that send it from the farm at home, and what the account needs for them.
struct Touch {
    Routes::Route route;
    void (*send)(Failures&);
    void (*arrange)(Account&, double now) = nullptr;
    /// How often in a run the touches can send it.
    int times = 3;
    /// Where a control outlives the offer to quit: the touches that send the route once more after the back key has
    /// put the offer aside.
    void (*again)(Failures&) = nullptr;
};

/// Every route that a touch sends, but for those whose failure is no restart (the ping and the store's verification)
/// and those that the game sends on its own as well (the lookup of players, a weed, the caretaker, the first dog), at
/// which a refusal cannot be aimed. Profile creation and the share reward are offered once in a run.
const Touch TOUCHES[] = {
    {Routes::UPDATEFAME,
     [](Failures& play) {
         const auto ripe = play.field(true);
         play.touch(*ripe);
         play.press<FarmToolsRender>();
         play.touch(*ripe);
         play.press<ToolStateButton>();
     }},
    {Routes::SEARCHING,
     [](Failures& play) {
         play.touch(play.object(WEED));
         play.press<FarmToolsRender>();
     }},
    {Routes::UserSkill, [](Failures& play) { play.press<SkillButton>(); }},
    {Routes::VISITFRIEND, [](Failures& play) { play.visit("Radir"); }, nullptr, 3,
     [](Failures& play) { play.tapTile("Radir"); }},
    {Routes::LOGIN,
     [](Failures& play) {
         play.visit("Radir");
         play.press<HomeButton>();
     }},
    {Routes::HELPFRIEND,
     [](Failures& play) {
         play.visit("Radir");
         play.press<HelpButton>();
     }},
    {Routes::CREATRANCH,
     [](Failures& play) {
         const auto stray = play.farm().entitiesOf<StandAnimalEntity>().at(0);
         play.farm().foucesOn(stray->pictureBounds().centre());
         play.screen().tap(play.farm().localToGlobal(stray->pictureBounds().centre()));
         play.press("coinButton");
         const Point room = play.roomFor(4);
         play.screen().drag(room + Point{80, 0}, room);
         play.wait();
     },
     [](Account& player, double) {
         const int pigsty = player.ranches.back().id;
         player.ranches.pop_back();
         std::erase_if(player.animals, [&](const auto& animal) { return animal.ranchId == pigsty; });
     }},
    {Routes::BUYANIMAL,
     [](Failures& play) {
         play.touch(*localPlayer().userRanchItems.front());
         play.press<FarmToolsRender>();
         play.press("coinButton");
     },
     // A ranch offers a further animal while none is hungry or has anything to collect.
     [](Account& player, double now) {
         for (auto& animal : player.animals)
             animal.feedTime = now;
     }},
    {Routes::BUYITEM,
     [](Failures& play) {
         play.touch(*play.field(false));
         play.pickSeed(RICE);
         play.screen().tap(play.screen().findByText("+50"));
         play.press("coinButton");
     },
     [](Account& player, double) {
         player.fields.front().itemId.clear();
         std::erase_if(player.items, [](const OwnedItem& item) { return item.itemid == RICE; });
     }},
    {Routes::SELLITEM,
     [](Failures& play) {
         play.openMenuAt("package");
         play.screen().tap(play.screen().findByText("Potato"));
         play.choose("sell");
     }},
    {Routes::EXTENDFARM,
     [](Failures& play) {
         play.useToolbar("extendIcon");
         play.pay();
     }},
    {Routes::EXTENDFARMLAND,
     [](Failures& play) {
         play.useToolbar("plowIcon");
         play.screen().tap(play.roomFor(2));
         play.pay();
     }},
    // The server booked nothing, so a refused deal frees the way to the next.
    {Routes::BUYCOINS, [](Failures& play) { play.buyCoins(); }, nullptr, 3, [](Failures& play) { play.buyCoins(); }},
    {Routes::ADD_FORMULA,
     [](Failures& play) {
         play.openFactory();
         play.choose("creat");
     }},
    {Routes::HARVEST_FORMULA,
     [](Failures& play) {
         play.openFactory();
         play.press("harvestButton");
     }},
    {Routes::EXPAND_FACTORY_TILE,
     [](Failures& play) {
         play.openFactory();
         play.press("expandButton");
         play.pay();
     }},
    {Routes::UNLOCK_FORMULA,
     [](Failures& play) {
         play.openFactory();
         play.choose("special");
         play.choose("unlock");
         play.pay();
     }},
    {Routes::CREAT_MISSIONS, [](Failures& play) { play.press<TaskButton>(); }},
    {Routes::FINISH_MISSION,
     [](Failures& play) {
         play.press<TaskButton>();
         play.screen().tap(play.screen().findAll<MissionRender>().at(0));
         play.choose("getReward");
     },
     [](Account& player, double) {
         for (int slot = 1; slot <= 6; ++slot)
             player.missions.push_back({player.gameuid, slot, "10000:1", "1:10", 2'000'000'000});
     }},
    {Routes::GETLOGINREWARDS, [](Failures& play) { play.choose("get"); },
     [](Account& player, double) { player.nextLoginReward = 0; }},
    {Routes::GETFACEREWARD,
     [](Failures& play) {
         play.choose("get");
         play.choose("getFaceReward");
         play.press("sheetConfirm");
     },
     [](Account& player, double) { player.nextLoginReward = 0; }, 1},
    {Routes::CREATPERSON,
     [](Failures& play) {
         play.write("Tess");
         play.choose("confirm");
     },
     [](Account& player, double) { player.isNew = true; }, 1},
    {Routes::GETACHIEVE,
     [](Failures& play) {
         play.openMenuAt("achieve");
         play.screen().tap(
             play.screen().findByTexture("gemIcon", play.screen().findAll<AchieveListRender>().at(0).get()));
         play.wait();
     }},
    {Routes::UpgradeSkill,
     [](Failures& play) {
         play.openMenuAt("skill");
         play.choose("upgrade");
     }},
    {Routes::BuySkillCD,
     [](Failures& play) {
         play.press<SkillButton>();
         play.screen().tap(play.screen().findByTexture("gemIcon", play.screen().find<BuySkillCdPanel>().get()));
         play.wait();
     },
     [](Account& player, double now) { player.skillTime = now; }},
    {Routes::GETSTRANGERS,
     [](Failures& play) {
         play.press<FriendButton>();
         play.choose("stranger");
         play.tapFindTile();
     },
     nullptr, 3, [](Failures& play) { play.tapFindTile(); }},
    {Routes::ACCEPTFRIEND,
     [](Failures& play) {
         play.press<CommunicationButton>();
         play.choose("info");
         play.choose("accept");
     }},
    {Routes::REMOVEFRIEND,
     [](Failures& play) {
         play.openMenuAt("social");
         play.tapInRow<FriendItemRender>("Maple");
         play.wait();
         play.choose("confirm");
     }},
    {Routes::INVITEFRIEND,
     [](Failures& play) {
         play.openMenuAt("social");
         play.choose("find");
         play.write("8");
         play.choose("find");
         play.tapText("visit");
         play.arrive();
         play.press<InviteButton>();
     }},
    {Routes::FINISH_MYORDER, [](Failures& play) { play.press<CommunicationButton>(); }},
    {Routes::LEAVEMESSAGE,
     [](Failures& play) {
         play.visit("Radir");
         play.press<CommunicationButton>();
         play.write("Hello");
         play.choose("send");
     }},
    {Routes::CHANGENAME,
     [](Failures& play) {
         play.press<MenuButton>();
         play.press("changeName");
         play.write("s");
         play.choose("confirm");
     }},
    {Routes::CHANGESEX,
     [](Failures& play) {
         play.press<MenuButton>();
         play.press("changeFigure");
         play.screen().tap(play.screen().findByTexture("girlIcon"));
         play.choose("confirm");
     }},
    {Routes::CREATPET,
     [](Failures& play) {
         play.openMenuAt("pet");
         play.screen().tap(play.screen().findByTexture("CatIcon"));
         play.wait();
         play.screen().tap(play.screen().findByTexture("DogFoodIcon"));
         play.wait();
     }},
    {Routes::UPGRADEPETSKILL,
     [](Failures& play) {
         play.openMenuAt("pet");
         play.screen().tap(play.screen().findByText("×1"));
         play.wait();
     }},
};

void PrintTo(const Touch& touch, std::ostream* out) {
    *out << touch.route;
}

class EveryRoute : public Failures, public testing::WithParamInterface<Touch> {
    void SetUp() override { prepare(GetParam().arrange); }
};

/// A refused request restarts the game once, after which the books are the server's; from the third failure of a run
/// on, the offer to quit stays.
TEST_P(EveryRoute, IsRefusedWithOneRestartAndThenTheOfferToQuit) {
    const Touch& touch = GetParam();
    for (int failure = 1; failure <= touch.times; ++failure) {
        SCOPED_TRACE(testing::Message() << "failure " << failure);
        const std::size_t logins = server.sent(Routes::LOGIN).size();
        const std::size_t sent = server.sent(touch.route).size();
        server.refuseNext(touch.route);
        touch.send(*this);
        settle();
        screen().skip(5000);
        ASSERT_GT(server.sent(touch.route).size(), sent) << "the touches did not send " << touch.route;
        // The route's own login, where it sends one, was refused.
        const std::size_t restarts = server.sent(Routes::LOGIN).size() - logins - (touch.route == Routes::LOGIN);
        if (failure < 3) {
            EXPECT_EQ(restarts, 1u);
            EXPECT_FALSE(shows("systemTip01"));
            expectSameBooks();
        } else {
            EXPECT_EQ(restarts, 0u);
            EXPECT_TRUE(shows("systemTip01"));
        }
        ASSERT_FALSE(HasFailure());
    }
    if (touch.again) {
        const std::size_t sent = server.sent(touch.route).size();
        screen().back();
        touch.again(*this);
        settle();
        EXPECT_GT(server.sent(touch.route).size(), sent) << "nothing sends " << touch.route << " any more";
    }
}

/// Coin packs that the server books while their answers are lost on the way back, or that it refuses.
class DealsInDoubt : public Failures, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        prepare([](Account& player, double) { player.gem = 35; });
    }
    std::optional<std::string> respond(const std::string& body) override {
        auto response = Failures::respond(body);
        const bool isDeal = decodeCall(body).value().argument["commandName"] == Routes::BUYCOINS;
        return isDeal && answersAreLost() ? std::nullopt : response;
    }
    static bool answersAreLost() { return GetParam(); }
};

/// After a lost answer only a login brings books that can be trusted, and after the offer to quit none comes but a
/// return home. A refused deal was not booked.
TEST_P(DealsInDoubt, WaitForTheNextLoginUnlessTheServerRefusedThem) {
    for (int failure = 1; failure <= 3; ++failure) {
        if (!answersAreLost())
            server.refuseNext(Routes::BUYCOINS);
        buyCoins();
        settle();
    }
    ASSERT_TRUE(shows("systemTip01"));
    const int booked = answersAreLost() ? 5 : 35;
    EXPECT_EQ(stored().gem, booked);

    screen().back();
    buyCoins();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYCOINS), testing::SizeIs(answersAreLost() ? 3 : 4));
    if (answersAreLost()) {
        EXPECT_EQ(localPlayer().gem, 15) << "the last login was before the third purchase";
        game().visitFriend();
        settle();
        EXPECT_EQ(localPlayer().gem, booked);
    } else {
        EXPECT_EQ(localPlayer().gem, 25);
    }
    EXPECT_EQ(stored().gem, localPlayer().gem);
}

/// Coin packs around a restart whose login is slow, and afterwards with answers that are lost or that come.
class PacksAroundASlowRestart : public DealsInDoubt {};

/// Until the farm of a restart's login stands, the clouds take every touch, which would act on the books that the
/// login replaces; the back key closes the dialogs beneath them and leaves them in place.
TEST_P(PacksAroundASlowRestart, WaitBehindItsClouds) {
    failOnce(false);
    failOnce(true);
    // The toast that tells why stands above them.
    EXPECT_TRUE(screen().isDrawnAbove(screen().find<WarnnigTipPanel>(), screen().find<CloudLoadingScreen>()));
    screen().advance(2000);
    tapWhere(screen().findByName(Configrations::LITTLECOIN));
    screen().back();
    EXPECT_TRUE(showsClouds());
    EXPECT_FALSE(isOpen<TreasurePanel>());
    screen().advance(3000);
    server.release();
    arrive();
    EXPECT_FALSE(showsClouds());
    EXPECT_THAT(server.sent(Routes::BUYCOINS), testing::SizeIs(2)) << "only the refused packs";

    buyCoins();
    settle();
    if (answersAreLost()) {
        ASSERT_TRUE(shows("systemTip01"));
        screen().back();
    }
    buyCoins();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYCOINS), testing::SizeIs(answersAreLost() ? 3 : 4));
    EXPECT_EQ(stored().gem, answersAreLost() ? 25 : 15);
    if (!answersAreLost())
        expectSameBooks();
}

INSTANTIATE_TEST_SUITE_P(Deals, DealsInDoubt, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Lost" : "Refused"; });
INSTANTIATE_TEST_SUITE_P(Packs, PacksAroundASlowRestart, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Lost" : "Answered"; });

/// A field harvested while a restart's login is out would be harvested on books that do not know of it.
TEST_F(Failures, AFieldIsHarvestedOnceAroundASlowRestart) {
    prepare(nullptr);
    const int id = field(true)->data_id;
    const auto ripe = [id] { return *std::ranges::find(localPlayer().cropItems, id, &CropItem::data_id); };
    failOnce(false);
    touch(*ripe());
    press<FarmToolsRender>();
    failOnce(true);
    ASSERT_EQ(game().selectTool, "harvest");
    screen().back();
    screen().advance(1000);
    screen().tap(farm().localToGlobal(middleOf(*ripe())));
    screen().advance(3000);
    server.release();
    arrive();

    ASSERT_TRUE(ripe()->canHarvest());
    touch(*ripe());
    press<FarmToolsRender>();
    touch(*ripe());
    flush();
    int harvests = 0;
    for (const Value& batch : server.sent(Routes::UPDATEFAME))
        for (const Value& action : batch["list"].list())
            harvests += batch["method"] == Configrations::HARVEST && action["data_id"] == id;
    EXPECT_EQ(harvests, 1);
    expectSameBooks();
}

/// The farm of a visit hides its clouds a moment after it stands; by then those of the way home may be up.
TEST_F(Failures, NoHelpIsGivenBehindTheCloudsOfTheWayHome) {
    prepare(nullptr);
    press<FriendButton>();
    screen().tap(rowWith<FriendListRender>("Radir"));
    settle();
    ASSERT_TRUE(screen().find<HelpButton>());
    server.hold();
    tap<HomeButton>();
    screen().advance(3000);
    EXPECT_TRUE(showsClouds());
    tapWhere(screen().find<HelpButton>());
    server.release();
    arrive();
    EXPECT_TRUE(game().isHomeModel());
    EXPECT_THAT(server.sent(Routes::HELPFRIEND), testing::IsEmpty());
}

TEST(EveryRouteTest, LeavesOutOnlyTheRoutesNamedAboveTheTable) {
    std::set<std::string> routes = routesInUse();
    for (const Touch& touch : TOUCHES)
        routes.erase(touch.route);
    EXPECT_THAT(routes, testing::UnorderedElementsAre(Routes::UPDATEACTIONS, Routes::GOOGLEPAY, Routes::GETUSERINFO,
                                                      Routes::CREATWEED, Routes::PETLOOKAFTER));
}

INSTANTIATE_TEST_SUITE_P(Touches, EveryRoute, testing::ValuesIn(TOUCHES), [](const auto& info) {
    std::string name = info.param.route;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

} // namespace
} // namespace tamblewick
