/*
 * Plays a new player's day against a gateway behind real HTTP on this machine, with taps, drags
 * and typed text as the input. The chapters run in a fixed order on one account, and later ones
 * live on what earlier ones earned: the gems bought in the second pay for much that follows, and
 * the ranch of the fourth is touched again in the sixth. The connection notes each command's name
 * on its way out, and the test finally holds these names against the routes in use.
 */
#include "engine/remoting/CurlHttpClient.h"
#include "engine/remoting/Packet.h"
#include "engine/ui/TextInput.h"
#include "game/controller/TutorialController.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/AnimalItem.h"
#include "game/model/entity/CropItem.h"
#include "game/model/entity/PetItem.h"
#include "game/model/player/GamePlayer.h"
#include "game/view/FarmScene.h"
#include "game/view/component/HudBars.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/render/achieve/AchieveListRender.h"
#include "game/view/render/factory/FormulaRender.h"
#include "game/view/render/mission/MissionRender.h"
#include "game/view/render/pet/PetRenders.h"
#include "game/view/render/social/BoardRows.h"
#include "game/view/render/social/FriendListRender.h"
#include "game/view/render/social/PlayerRows.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/ToolStateButton.h"
#include "gateway/server/GatewayServer.h"
#include "whole/RoutesInUse.h"
#include "whole/Touching.h"

#include <set>
#include <thread>

namespace tamblewick {
namespace {

using testing::ElementsAre;

constexpr const char* POTATO = "10000";
constexpr const char* RICE = "10017";
constexpr const char* EGG = "22000";
constexpr const char* WEED = "51000";

/// Real HTTP, on which each frame waits for the answer that is due, so that the manual clock cannot outrun the socket.
class PatientConnection final : public HttpClient {
public:
    std::set<std::string> routes;

    // Counts the request and wraps its handler, so that `pump` can tell what is still out. Each
    // answer must carry the code 0, so a refusal fails the test even where the game would recover
    // from it.
    void post(const std::string& url, std::string body, Handler handler) override {
        const Value request = decodeCall(body).value().argument;
        routes.insert(request["commandName"].toText());
        ++posted_;
        curl_.post(url, std::move(body), [this, request, handler = std::move(handler)](const auto& response) {
            // A request that ends without a response counts too, or `pump` would wait for it for
            // ever.
            ++answered_;
            const Value answer = decodeAnswer(response.value_or("")).value;
            EXPECT_EQ(answer["__code"], 0) << answer["__message"] << "\n" << request;
            handler(response);
        });
    }

    void pump() override {
        // The target is fixed on entry. With 3 posted and 2 answered, the loop runs until the
        // third answer; if its handler posts a fourth request, that does not prolong this frame.
        for (const int due = posted_; answered_ < due; std::this_thread::yield())
            curl_.pump();
    }

private:
    CurlHttpClient curl_;
    int posted_ = 0;
    int answered_ = 0;
};

/// One day of a new player on the phone, by touch alone.
class Journey : public Touching {
public:
    // The chapters.
    void learnToFarm();
    void goShopping();
    void growPotatoesForAMission();
    void keepChickens();
    void meetTheNeighbours();
    void adoptACat();
    void becomeSomebodyElse();

protected:
    Journey() {
        screenSize = {1280, 720};
        gatewayHost = "127.0.0.1:" + std::to_string(httpServer_.port());
    }
    // Members are destroyed after this body, so the game quits while its connection and the server
    // still exist.
    ~Journey() override { quit(); }

    HttpClient& connection() override { return http; }

    /// Each chapter builds on the one before, so the first that goes wrong is the last.
    void live(std::initializer_list<void (Journey::*)()> chapters) {
        int number = 0;
        for (const auto chapter : chapters) {
            SCOPED_TRACE(testing::Message() << "chapter " << ++number);
            (this->*chapter)();
            expectSameBooks();
            ASSERT_FALSE(HasFailure());
        }
    }

    PatientConnection http;

private:
    void rest(int minutes) {
        flush();
        screen().skip(minutes * Milliseconds{60'000});
    }
    // Goes back only while a panel is open, so a step can call this whether or not a dialog has
    // come up.
    void closeDialogs() {
        if (DialogController::instance().hasPanel())
            screen().back();
    }
    /// Gives the chosen tool to every field. A new level may interrupt that.
    void workTheFields() {
        // The tool in hand goes to the first field as well, whose earlier touch only brought up
        // the popup. A dialog left open could take the tap meant for the next field.
        for (const auto& field : fields()) {
            screen().tap(at(field->positionx, field->positiony));
            closeDialogs();
        }
        press<ToolStateButton>();
    }
    void sowPotatoes() {
        touch(*fields().front());
        pickSeed(POTATO);
        workTheFields();
    }
    void reap() {
        rest(2);
        screen().frames(22);
        touch(*fields().front());
        press<FarmToolsRender>();
        workTheFields();
        wait();
        closeDialogs();
    }
    void visitByStrip(std::string_view name) {
        screen().tap(rowWith<FriendListRender>(name));
        arrive();
        EXPECT_EQ(currentPlayer().name, name);
    }
    void help() {
        press<HelpButton>();
        choose("confirm");
    }

    /// Those that are empty or bear potatoes.
    static std::vector<std::shared_ptr<CropItem>> fields() {
        // Erases from a copy, so the player loses nothing. A field under rice is left out, and the
        // potato rounds pass it by.
        auto found = localPlayer().cropItems;
        std::erase_if(found, [](const auto& field) { return field->hasCrop() && field->item_id != POTATO; });
        return found;
    }
    static int owned(std::string_view id) { return localPlayer().getOwnedItem(id).count; }

    GatewayServer httpServer_{gateway};
};

void Journey::learnToFarm() {
    logIn();
    write("Tess");
    choose("confirm");

    // Harvesting, sowing and fertilizing each take the field, the popup, the field again and the tool's badge.
    const auto field = localPlayer().cropItems.front();
    for (const bool isSowing : {false, true, false}) {
        touch(*field);
        isSowing ? pickSeed(POTATO) : press<FarmToolsRender>();
        touch(*field);
        press<ToolStateButton>();
    }
    touch(object(WEED));
    press<FarmToolsRender>();
    choose("confirm");
    screen().skip(5000);
    ASSERT_FALSE(TutorialController::instance().inTutorial());

    // The calendar follows, and her first reward is worth telling the world of.
    choose("get");
    choose("getFaceReward");
    press("sheetConfirm");
    choose("confirm");
    EXPECT_EQ(localPlayer().loginIndex, 1);
}

void Journey::goShopping() {
    const auto openStore = [this] {
        screen().tap(screen().findByTexture("addIcon", screen().find<GemProgressBar>().get()));
    };
    openStore();
    press(Configrations::LARGEGEM);
    press("sheetConfirm");
    choose("confirm");
    closeDialogs();
    // The 20 gems she had and the 1100 of the pack make 1120. This is checked before the coin
    // pack, which is itself paid for in gems.
    EXPECT_EQ(localPlayer().gem, 20 + 1100);
    openStore();
    press(Configrations::LITTLECOIN);
    closeDialogs();

    for (int step = 0; step < 2; ++step) {
        useToolbar("extendIcon");
        press("gemButton");
    }
    EXPECT_EQ(Map::intance().side(), 18);

    // One field is hers to plough; the next touch offers two more.
    useToolbar("plowIcon");
    // Each tap asks for room anew, because the field just ploughed has taken the last spot. The
    // first tap uses her own field, the second brings the offer, and the two after the payment
    // place what she bought: three new fields in all.
    screen().tap(roomFor(2));
    screen().tap(roomFor(2));
    press("gemButton");
    screen().tap(roomFor(2));
    screen().tap(roomFor(2));
    press<ToolStateButton>();
    EXPECT_EQ(localPlayer().cropItems.size(), 8u);
}

void Journey::growPotatoesForAMission() {
    // Opening the tasks is what requests the missions, so the panel can be closed at once.
    press<TaskButton>();
    closeDialogs();

    reap();
    sowPotatoes();
    // The first press uses the skill. The second finds it cooling down and brings the offer to end
    // that for gems, which the next tap accepts.
    press<SkillButton>();
    press<SkillButton>();
    screen().tap(screen().findByTexture("gemIcon"));
    wait();
    EXPECT_LE(localPlayer().skillCooldownLeft(), 0);
    reap();
    // The number of rounds is bounded, so a level that never comes fails the check below instead
    // of hanging the test.
    for (int round = 0; round < 20 && localPlayer().level() < 3 && !HasFailure(); ++round) {
        sowPotatoes();
        reap();
    }
    ASSERT_EQ(localPlayer().level(), 3);
    EXPECT_TRUE(localPlayer().hasPet(PetItem::SEARCH_DOG)) << "the dog comes with the first level";

    const int potatoes = owned(POTATO);
    press<TaskButton>();
    screen().tap(screen().findAll<MissionRender>().at(0));
    choose("getReward");
    closeDialogs();
    EXPECT_LT(owned(POTATO), potatoes);

    openMenuAt("achieve");
    screen().tap(screen().findByTexture("gemIcon", rowWith<AchieveListRender>("Potato").get()));
    wait();
    EXPECT_EQ(localPlayer().getAchieveLevel("30000"), 1);
    tapTab("package");
    screen().tap(screen().findByText("Potato"));
    choose("sell");
}

void Journey::keepChickens() {
    const auto stray = farm().entitiesOf<StandAnimalEntity>().at(0);
    screen().tap(farm().localToGlobal(stray->pictureBounds().centre()));
    press("coinButton");
    screen().drag(at(8, 8), roomFor(4));
    wait();
    ASSERT_EQ(localPlayer().userRanchItems.size(), 1u);
    const EntityItem& coop = *localPlayer().userRanchItems.front();

    // The mission has taken her rice, which she needs when the hungry chicken sends her to the factory for feed.
    touch(*fields().front());
    pickSeed(RICE);
    screen().tap(screen().findByText("+50"));
    press("coinButton");
    touch(coop);
    tapInRow<FormulaRender>("Chicken Feed", getString("creat"));
    wait();
    press("expandButton");
    press("gemButton");
    rest(1);
    press("harvestButton");
    choose("special");
    tapInRow<FormulaRender>("Cheese", getString("unlock"));
    press("gemButton");
    closeDialogs();

    // The chicken is fed first, because a ranch offers a further animal only while none is hungry
    // or has anything to collect. The second touch then brings that offer.
    touch(coop);
    touch(coop);
    press<FarmToolsRender>();
    press("coinButton");
    touch(coop);
    EXPECT_EQ(localPlayer().animalItems.size(), 2u);
    rest(20);
    touch(coop);
    touch(coop);
    EXPECT_EQ(owned(EGG), 4);
}

void Journey::meetTheNeighbours() {
    // This is a copy, so the order reaches the gateway only by the save, which must come before
    // the visit that loads her farm.
    Account radir = *gateway.findAccount("1");
    radir.order = {{{POTATO, 5}}, 5, static_cast<double>(now())};
    gateway.save(radir);

    press<CommunicationButton>();
    choose("info");
    screen().tap(screen().findByText(getString("accept")));
    wait();
    closeDialogs();

    // At Radir's, a look at the board has one of the villagers fill her order.
    press<FriendButton>();
    visitByStrip("Radir");
    press<CommunicationButton>();
    write("Your farm is lovely");
    choose("send");
    closeDialogs();
    EXPECT_EQ(gateway.findAccount("1")->board.at(0).text, "Your farm is lovely");
    help();
    for (const char* name : {"Revo", "Maple"}) {
        visitByStrip(name);
        help();
    }
    choose("stranger");
    visitByStrip("Hazel");
    press<InviteButton>();
    help();
    press<HomeButton>();
    arrive();

    openMenuAt("social");
    tapInRow<FriendItemRender>("Maple");
    choose("confirm");
    choose("find");
    write("8");
    choose("find");
    tapText("visit");
    arrive();
    help();
    press<HomeButton>();
    arrive();
    EXPECT_THAT(localPlayer().friends, ElementsAre("7"));

    // Five helps have filled her heart.
    openMenuAt("skill");
    // The helps were given to Radir, Revo, Maple, Hazel and the player found by "8"; with one
    // fewer, the upgrade would lack what it costs.
    choose("upgrade");
    EXPECT_EQ(localPlayer().skillLevel(), 1);
}

void Journey::adoptACat() {
    const auto turnToCat = [this] {
        openMenuAt("pet");
        screen().tap(screen().findByTexture("CatIcon"));
        wait();
    };
    const auto payInPetFood = [this] {
        screen().tap(screen().findByTexture("DogFoodIcon"));
        wait();
    };
    turnToCat();
    payInPetFood();
    ASSERT_TRUE(localPlayer().hasPet(PetItem::CARETAKER));

    // The cat has eaten all that came with the gems, so its lesson begins in the quick shop.
    turnToCat();
    // This first attempt to pay fails for want of food and opens the shop; the payment after the
    // purchase is the one that counts.
    payInPetFood();
    screen().tap(screen().findByText("+50"));
    press("gemButton");
    payInPetFood();
    closeDialogs();

    touch(*localPlayer().userRanchItems.front());
    // The game sends the caretaker's request on its own, not on a touch, so the chapter can only
    // wait for it. After 120 waits the loop ends without a failure, and the unsent route is
    // reported at the end of the test.
    for (int second = 0; second < 120 && localPlayer().getPet(PetItem::CARETAKER)->refillTime == 0; ++second)
        wait();
}

void Journey::becomeSomebodyElse() {
    press<MenuButton>();
    press("changeName");
    // The input already holds the current name, so only the rest is typed.
    write(" of Oakley");
    choose("confirm");
    press("changeFigure");
    screen().tap(screen().findByTexture("girlIcon"));
    choose("confirm");
    EXPECT_EQ(localPlayer().name, "Tess of Oakley");
    EXPECT_EQ(localPlayer().sex, Configrations::CHARACTER_GIRL);
}

TEST_F(Journey, SendsEveryRouteAndEachNewLoginAgrees) {
    live({&Journey::learnToFarm, &Journey::goShopping, &Journey::growPotatoesForAMission, &Journey::keepChickens,
          &Journey::meetTheNeighbours, &Journey::adoptACat, &Journey::becomeSomebodyElse});
    // After a fatal failure the remaining chapters did not run, and their missing routes would
    // only bury the real cause, so they are not reported.
    for (const std::string& route : routesInUse())
        EXPECT_TRUE(http.routes.contains(route) || HasFatalFailure()) << route << " was never sent";
}

} // namespace
} // namespace tamblewick
