/*
 * Joins the client to a real gateway in the same process, so that a test plays against genuine
 * answers. Requests of the client reach respond, which passes them to the gateway. arrange writes
 * an account straight to the gateway without telling the client, while expectSameBooks logs in
 * again to compare what both sides hold.
 */
#include "support/PlayFixture.h"

#include "engine/remoting/Packet.h"
#include "game/model/entity/PetItem.h"
#include "gateway/server/GameData.h"
#include "support/Books.h"

namespace tamblewick {

PlayFixture::PlayFixture(const std::string& database)
    : specs(loadGameData()), gateway(clock, dice, specs, SIGNING_KEY, database) {}

// Members are destroyed before the base class, so the game must quit here, while the gateway can
// still answer it.
PlayFixture::~PlayFixture() {
    quit();
}

void PlayFixture::arrange(const std::function<void(Account&)>& change) {
    Account player = stored();
    // The exchange clears the flag and gives its old value, so a later call leaves the name and
    // the reward time alone.
    if (std::exchange(player.isNew, false)) {
        player.name = "Tess";
        player.nextLoginReward = now() + 80000;
    }
    if (change)
        change(player);
    // Runs after the change, so that a level given there counts and a dog added there is not
    // doubled.
    if (player.level() >= 1 && !findBy(player.pets, &Account::Pet::itemId, PetItem::SEARCH_DOG))
        player.pets.push_back(
            {PetItem::SEARCH_DOG, parseItemList(specs.getItemSpec<PetSpec>(PetItem::SEARCH_DOG)->skills)});
    gateway.save(player);
}

void PlayFixture::settleOn(Account& player, const Account& farmer, int plenty) const {
    const Account starter = std::exchange(player, farmer);
    player.gameuid = starter.gameuid;
    player.uid = starter.uid;
    player.board = starter.board;
    player.coin = 100 * plenty;
    player.gem = 5 * plenty;
    player.love = 10 * plenty;
    player.achievements = {};
    player.farmExtensions += 3;
    player.friends = {"5"};
    player.order = {{{"10000", 3}}, 3, starter.nextLoginReward};
    // Leaves out items above the player's level, and those whose number leaves 2 when divided by
    // 4, such as 2, 6 and 10.
    for (const char* group : {"Crop", "Item"})
        for (const ItemSpec* item : specs.getGroup(group))
            if (item->level <= player.level() && item->number() % 4 != 2)
                player.gain({item->item_id, plenty});
    for (const ItemSpec* achievement : specs.getGroup("AchieveItem"))
        player.harvests.push_back({achievement->item_id, 10 * plenty});
}

void PlayFixture::expectSameBooks() {
    flush();
    const auto before = game().localPlayer;
    game().start();
    // The farm load may ask for a weed or a dog, so look before any further answer.
    for (int frame = 0; frame < 1000 && game().localPlayer == before; ++frame)
        screen().frames();
    ASSERT_NE(game().localPlayer, before) << "the login did not succeed";
    EXPECT_THAT(Books(*before).differencesFrom(Books(localPlayer()), clockLateness), testing::IsEmpty())
        << "client against gateway";
    settle();
    screen().skip(1100);
}

std::optional<std::string> PlayFixture::respond(const std::string& body) {
    std::string response = gateway.answer(body);
    // Decoded only to look at the code; the client gets the response as it is, refusals included.
    const Value answer = decodeAnswer(response).value;
    if (answer["__code"] != 0 && !mayBeRefused)
        ADD_FAILURE() << "refused: " << answer["__message"] << "\n" << decodeCall(body).value().argument;
    return response;
}

} // namespace tamblewick
