#include "support/PlayFixture.h"

#include "engine/remoting/Packet.h"
#include "game/model/entity/PetItem.h"
#include "gateway/server/GameData.h"
#include "support/Books.h"

namespace tamblewick {

PlayFixture::PlayFixture() : specs(loadGameData()), gateway(clock, dice, specs, SIGNING_KEY, ":memory:") {}

PlayFixture::~PlayFixture() {
    quit();
}

void PlayFixture::arrange(const std::function<void(Account&)>& change) {
    Account player = stored();
    if (std::exchange(player.isNew, false)) {
        player.name = "Tess";
        player.nextLoginReward = now() + 80000;
    }
    if (change)
        change(player);
    if (player.level() >= 1 && !findBy(player.pets, &Account::Pet::itemId, PetItem::SEARCH_DOG))
        player.pets.push_back(
            {PetItem::SEARCH_DOG, parseItemList(specs.getItemSpec<PetSpec>(PetItem::SEARCH_DOG)->skills)});
    gateway.save(player);
}

void PlayFixture::expectSameBooks() {
    flush();
    const auto before = game().localPlayer;
    game().start();
    // The farm load may ask for a weed or a dog, so look before any further answer.
    for (int frame = 0; frame < 100 && game().localPlayer == before; ++frame)
        screen().frames();
    ASSERT_NE(game().localPlayer, before) << "the login did not succeed";
    EXPECT_THAT(Books(*before).differencesFrom(Books(localPlayer())), testing::IsEmpty()) << "client against gateway";
    settle();
    screen().skip(1100);
}

std::optional<std::string> PlayFixture::respond(const std::string& body) {
    std::string response = gateway.answer(body);
    const Value answer = decodeAnswer(response).value;
    if (answer["__code"] != 0 && !mayBeRefused)
        ADD_FAILURE() << "refused: " << answer["__message"] << "\n" << decodeCall(body).value().argument;
    return response;
}

} // namespace tamblewick
