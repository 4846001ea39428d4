/*
 * Builds a full farm account straight from the game's specs, and zooms a shown farm out to fit the
 * view. makeLateFarm replaces the account it is given, then sets the factory, the ranches, the
 * fields and the decorations down through one Ground, so that none of them overlap. The order
 * counts: the field allowance is read after the experience and extensions are set, and animals
 * refer to the ranch placed just before them. showWholeFarm works on the running game instead and
 * needs a current farm.
 */
#include "support/LateFarm.h"

#include "engine/core/Text.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/CropItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/FarmScene.h"

#include <cmath>
#include <set>

namespace tamblewick {
namespace {

constexpr int LEVEL = 30;
constexpr int DECORATIONS = 100;
constexpr const char* FACTORY = "50000";
constexpr int FARM_EXTENSIONS = 40;
constexpr int FIELD_EXTENSIONS = 41;

/// Hands out the first free place of a size, row by row.
class Ground {
public:
    explicit Ground(int side) : side_(side) {}

    // Searches from the top left corner on every call, so a small thing can still fill a gap that
    // a larger one left. A size that exceeds the grid finds no corner and throws, just as a full
    // grid does.
    std::pair<int, int> take(int width, int height) {
        for (int y = 0; y + height <= side_; ++y)
            for (int x = 0; x + width <= side_; ++x) {
                // Tiles are numbered row by row: on a grid of side 10, a 2 by 2 place at x 3, y 1
                // covers 13, 14, 23 and 24.
                std::vector<int> tiles;
                for (int index = 0; index < width * height; ++index)
                    tiles.push_back((y + index / width) * side_ + x + index % width);
                if (std::ranges::none_of(tiles, [&](int tile) { return taken_.contains(tile); })) {
                    taken_.insert(tiles.begin(), tiles.end());
                    return {x, y};
                }
            }
        throw std::runtime_error("the late farm is full");
    }

private:
    int side_;
    std::set<int> taken_;
};

// Integer division sorts ids by their thousand: with 40, the ids 40000 to 40999 count.
int stepsOf(const SpecController& specs, int thousand) {
    const auto isOfKind = [&](const ItemSpec* step) { return toInt(step->item_id) / 1000 == thousand; };
    return static_cast<int>(std::ranges::count_if(specs.getGroup("Extend"), isOfKind));
}

/// A start that leaves things with successive ids at each point of their growth, and some ready.
double startOf(int id, double growTime, double now) {
    // The id modulo 5 picks an age in quarters of the growing time: with a time of 100, ids 5 to 9
    // started 0, 25, 50, 75 and 100 ago.
    return now - std::floor(growTime * (id % 5) / 4);
}

} // namespace

void makeLateFarm(Account& account, const SpecController& specs, double now, int stretch) {
    const int times = stretch * stretch;
    const int side = stretch * (Configrations::INIT_Tile + 2 * stepsOf(specs, FARM_EXTENSIONS));
    // What is not named here falls back to its default, so only the two ids survive from the old
    // account.
    account = {.gameuid = account.gameuid, .uid = account.uid, .isNew = false, .name = "Tess"};
    account.coin = 123'456;
    account.gem = account.love = 789;
    account.exp = toInt(Configrations::gradeToExp(LEVEL)) + 200;
    account.nextLoginReward = now + 80000;
    // Worked back from the stretched side: an initial side of 20 with 10 steps gives 40, stretched
    // by 2 gives 80, and that needs 30 extensions.
    account.farmExtensions = (side - Configrations::INIT_Tile) / 2;
    account.fieldExtensions = stepsOf(specs, FIELD_EXTENSIONS);

    Ground ground(side);
    int lastId = 0;
    const auto place = [&](const ItemSpec& kind) {
        const auto [x, y] = ground.take(kind.bound_x, kind.bound_y);
        return Account::Object{++lastId, kind.item_id, x, y};
    };
    account.decorations.push_back(place(*specs.getItemSpec(FACTORY)));

    for (const auto* ranch : specs.getGroup<RanchSpec>("Ranch")) {
        const double cycle = specs.getItemSpec<AnimalItemSpec>(ranch->boundId)->life * 60;
        // The number of parts in extendLevel is the number of ranches of this kind: three parts at
        // stretch 2 make 12.
        for (auto left = times * std::ssize(split(ranch->extendLevel, '|')); left > 0; --left) {
            account.ranches.push_back(place(*ranch));
            for (int count = 0; count < ranch->maxNumber; ++count) {
                const int id = static_cast<int>(account.animals.size()) + 1;
                // lastId is still the ranch placed above. Every fifth animal gets the start 0 in
                // place of a time.
                account.animals.push_back({id, ranch->boundId, lastId, id % 5 == 0 ? 0 : startOf(id, cycle, now)});
            }
        }
    }

    const auto crops = specs.getGroup<CropSpec>("Crop");
    for (int id = 1; id <= times * account.fieldAllowance(); ++id) {
        const CropSpec& crop = *crops[id % crops.size()];
        const auto [x, y] = ground.take(CropItem::SIDE, CropItem::SIDE);
        account.fields.push_back({id, crop.item_id, x, y, startOf(id, crop.totleGrowTime, now)});
    }

    auto decorations = specs.getGroup("Entity");
    std::erase_if(decorations, [](const ItemSpec* kind) { return kind->type == "house" || kind->type == "wild"; });
    for (int index = 0; index < times * DECORATIONS; ++index)
        account.decorations.push_back(place(*decorations[index % decorations.size()]));

    for (const auto* pet : specs.getGroup<PetSpec>("Pet"))
        account.pets.push_back({pet->item_id, parseItemList(pet->skills), now});
}

void showWholeFarm() {
    FarmScene& farm = *GameController::instance().currentFarm;
    // A view 1000 wide and a map of 40 tiles, each 50 wide, give a zoom of 0.5.
    const double zoom = Configrations::instance().ViewPortWidth / (Map::intance().side() * Configrations::Tile_Width);
    farm.DisplayObject::setScale(zoom);
    farm.foucesOn({farm.size().width / 2, farm.size().height / 2});
}

} // namespace tamblewick
