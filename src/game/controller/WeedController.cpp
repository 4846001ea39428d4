/*
 * Decides whether a weed is due from a four-byte time in a local file, then requests one on a
 * random tile that has room. The time is written only when the request's callback runs, so the
 * file records answered requests and not attempts.
 */
#include "game/controller/WeedController.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/remoting/Bytes.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/service/LocalFiles.h"
#include "game/service/command/scene/SceneCommands.h"
#include "game/view/FarmScene.h"

namespace tamblewick {
namespace {

constexpr int SECONDS_BETWEEN_WEEDS = 3600;
constexpr int WEED_SIDE = 2;
constexpr std::size_t TIME_BYTES = 4;

// A missing or short file counts as due. Otherwise 3599 seconds since the last weed are too few
// and 3600 are enough.
bool isWeedDue() {
    const std::string saved = readFile(dataFile(Configrations::WEED_FILE_NAME)).value_or("");
    if (saved.size() < TIME_BYTES)
        return true;
    const auto lastWeed = static_cast<std::int32_t>(ByteReader(saved).whole(TIME_BYTES));
    return !(SystemDate::systemTimeS() - lastWeed < SECONDS_BETWEEN_WEEDS);
}

void saveWeedTime() {
    std::string bytes;
    appendWhole(bytes, static_cast<std::uint32_t>(toInt(SystemDate::systemTimeS())), TIME_BYTES);
    writeFile(dataFile(Configrations::WEED_FILE_NAME), bytes);
}

} // namespace

// The busy guard comes first because the file still holds the old time while a request is under
// way, and would allow a second weed.
void WeedController::checkWeeds(FarmScene& farm) {
    if (request_.isBusy() || !isWeedDue())
        return;
    const Map& map = Map::intance();
    std::vector<const Tile*> places;
    for (const auto& tile : map.tiles())
        if (map.hasRoom(tile->x, tile->y, WEED_SIDE, WEED_SIDE))
            places.push_back(tile.get());
    // With no free place nothing is sent and no time is saved, so a later call can try again at
    // once.
    if (!places.empty())
        CreatWeed{*Random::instance().pick(places), ++farm.maxDecId, request_.until([] { saveWeedTime(); })};
}

} // namespace tamblewick
