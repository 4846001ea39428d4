// The programs of the release preset, which ./test builds first.

#include "engine/core/Files.h"
#include "game/gameconfig/Settings.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "gateway/server/GatewayServer.h"
#include "support/PlayFixture.h"
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

namespace tamblewick {
namespace {

struct Client {
    const char* name;
    const char* program;
    Size screen;
};

std::ostream& operator<<(std::ostream& out, const Client& client) {
    return out << client.name;
}

/// Whether a look at part of the screen shows that part of the picture.
bool showsPart(const Pixels& seen, const Pixels& picture, PixelRect area) {
    int difference = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const Rgba one = seen.at(x, y);
            const Rgba other = picture.at(area.x + x, area.y + y);
            difference +=
                std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue);
        }
    return difference < 15 * area.width * area.height;
}

class RealWindow : public PlayFixture, public testing::WithParamInterface<Client> {
protected:
    /// Where a player clicks to harvest a field, and what the screen shows after the first click.
    struct Harvest {
        Point field;
        Point sickle;
        Pixels offer;
    };

    /// Finds that out in this process, so that the test knows nothing of the layout.
    Harvest rehearse() {
        screenSize = GetParam().screen;
        logIn();
        const Point field = screen().find<CropEntity>()->soil()->globalBounds().centre();
        screen().tap(field);
        screen().advance(1000);
        return {field, screen().find<FarmToolsRender>()->globalBounds().centre(), screen().screenshot()};
    }

    /// Clicks until the screen shows the offer, since nothing else tells that the game is ready.
    static bool openOffer(VirtualDisplay& display, Process& game, const Harvest& harvest) {
        const PixelRect tile{toInt(harvest.sickle.x) - 20, toInt(harvest.sickle.y) - 20, 40, 40};
        // Each click starts the offer's entrance anew, so a slow machine gets ever more time.
        for (int looks = 10; looks < 100 && !game.hasEnded(); looks += 2) {
            display.click(harvest.field);
            for (int look = 0; look < looks; ++look) {
                if (showsPart(display.look(tile), harvest.offer, tile))
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        return false;
    }

    std::string programs = RELEASE_PROGRAMS "/";
    TemporaryFolder realHome;
    std::string settings = Settings::pathUnder(realHome.path());
};

TEST_P(RealWindow, LogsInTakesAHarvestAndQuitsWithNothingUnsent) {
    // One ripe field and no reward due, by the real clock as by the test's.
    arrange([](Account& player) {
        player.fields.resize(1);
        player.fields.front().plantTime = 1;
        player.nextLoginReward = 1e10;
    });
    const std::string database = realHome / "gateway.db";
    AccountStore(database).save(stored());
    const Harvest harvest = rehearse();

    const Record phone{{"width", screenSize.width}, {"height", screenSize.height}, {"telephonyId", userId}};
    writeFile(settings, toJson(Record{{"gatewayHost", fmt::format("127.0.0.1:{}", GatewayServer(gateway).port())},
                                      {"signingKey", SIGNING_KEY},
                                      {"userId", userId},
                                      {"phone", phone}}));
    Process realGateway({programs + "tamblewick-gateway", "--settings", settings, "--db", database},
                        realHome / "gateway.log");
    ASSERT_TRUE(realGateway.says("listens")) << realGateway.output();
    VirtualDisplay display(screenSize);
    const auto game = display.start(programs + GetParam().program, realHome.path());

    ASSERT_TRUE(openOffer(display, *game, harvest)) << game->output();
    display.click(harvest.sickle);
    display.click(harvest.field);
    display.closeWindow();
    EXPECT_EQ(game->end(), 0) << game->output();
    EXPECT_EQ(realGateway.end(SIGTERM), 0) << realGateway.output();

    const Account after = AccountStore(database).findByUid(userId).value();
    EXPECT_EQ(after.fields.at(0).itemId, "");
    EXPECT_GT(after.exp, stored().exp);
}

TEST_P(RealWindow, NamesTheMissingSettingsFileOnceAndFails) {
    // Without a display, where no box waits to be closed.
    Process game({"env", "-i", "HOME=" + realHome.path(), programs + GetParam().program}, realHome / "game.log");
    EXPECT_EQ(game.end(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("Tamblewick: [^\n]*" + settings + " is missing[^\n]*\n"));
}

INSTANTIATE_TEST_SUITE_P(Release, RealWindow,
                         testing::Values(Client{"desktop", "tamblewick", {1024, 768}},
                                         Client{"phone", "tamblewick-phone", {800, 480}}));

} // namespace
} // namespace tamblewick
