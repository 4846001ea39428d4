/*
 * Turns farms drawn as text into accounts. layOut walks a plan from the top left, row by row, and
 * appends fields, ranches, animals and decorations, so that reading order fixes their ids.
 * starterAccount then overwrites the fields by position to set up the tutorial, while
 * builtInAccounts gives the plans to farmers of fixed levels. All start times are reckoned back
 * from the caller's `now`, and tendFarm later moves them on without touching anything else.
 */
#include "gateway/account/Farms.h"

#include "engine/core/Files.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/entity/PetItem.h"
#include "game/model/gameSpec/SpecController.h"

#include <cmath>
#include <span>

namespace tamblewick {
namespace {

/// A farm seen from above, a row for each y. A letter marks the top tile of an object and '-' the rest of it.
using Plan = std::span<const std::string_view>;

// The two field marks stay out of LEGEND because what is planted depends on the account's level
// and the mark's position.
constexpr char CROP_FIELD = 'f';
constexpr char TREE_FIELD = 't';
// Item ids of the other marks. layOut skips a character that is neither here nor a field mark, so
// '-' and '.' only help a reader to see footprints; no code checks them for overlaps.
const std::map<char, const char*> LEGEND{
    {'F', "50000"}, // the factory
    {'w', "51000"}, // weed
    {'s', "51001"}, // stump
    {'o', "51002"}, // boulder
    {'b', "51003"}, // bramble
    {'S', "52000"}, // scarecrow
    {'H', "52001"}, // hay bale
    {'L', "52002"}, // lantern
    {'W', "52003"}, // well
    {'B', "52004"}, // flower bed
    {'U', "52005"}, // fountain
    {'M', "52006"}, // windmill
    {'=', "52007"}, // stone path
    {'C', "90000"}, // chicken coop
    {'P', "90001"}, // cow pasture
    {'G', "90002"}, // pigsty
};

// clang-format off
constexpr std::string_view STARTER[] = {
    "......B-W-.M-.",
    ".F---.----.--.",
    ".----L........",
    ".----=-=-=-...",
    ".----------.s.",
    "..............",
    "H.....f-f-....",
    ".....S----....",
    "......f-f-.t-.",
    "......----.--.",
    "..............",
    ".........w-...",
    "b-..w-...--.o-",
    "--..--......--",
};

constexpr std::string_view COTTAGE[] = {
    "......t-t-C---",
    ".F---.--------",
    ".----.....----",
    ".----L...H----",
    ".----=-=-=-...",
    ".....------.B-",
    "............--",
    "W-.f-f-f-f-...",
    "--.--------S..",
    "...f-f-f-f-...",
    "B-.--------.w-",
    "--..........--",
    "....H..s......",
    "..............",
};

constexpr std::string_view ESTATE[] = {
    "F---.M-.t-t-t-t-..",
    "----.--.--------..",
    "----..............",
    "----L.B-U-B-.P----",
    "......------.-----",
    "C---.........-----",
    "----.=-=-=-=------",
    "----.-------------",
    "----H.............",
    ".....f-f-f-f-..W-.",
    ".....--------S.--.",
    "G---.f-f-f-f-.....",
    "----.--------.B-..",
    "----.f-f-f-f-.--..",
    "----.--------.....",
    "..............L...",
    ".H..w-.........s..",
    "....--............",
};
// clang-format on

struct Farmer {
    const char* name;
    int sex;
    // Decides the exp, coins, gems and achievements, and through the exp which crops layOut may
    // plant.
    int level;
    Plan plan;
    std::vector<const char*> pets;
};

/// Their gameuids count from 1.
const Farmer FARMERS[] = {
    {"Radir", Configrations::CHARACTER_GIRL, 24, ESTATE, {PetItem::SEARCH_DOG, PetItem::CARETAKER}},
    {"Revo", Configrations::CHARACTER_BOY, 17, COTTAGE, {PetItem::GUARD_DOG}},
    {"Maple", Configrations::CHARACTER_GIRL, 9, COTTAGE, {PetItem::SEARCH_DOG}},
    {"Barley", Configrations::CHARACTER_BOY, 13, ESTATE, {PetItem::SEARCH_DOG}},
    {"Clover", Configrations::CHARACTER_GIRL, 6, COTTAGE, {}},
    {"Rowan", Configrations::CHARACTER_BOY, 30, ESTATE, {PetItem::CARETAKER}},
    {"Hazel", Configrations::CHARACTER_GIRL, 19, ESTATE, {PetItem::SEARCH_DOG}},
    {"Alder", Configrations::CHARACTER_BOY, 11, COTTAGE, {PetItem::SEARCH_DOG}},
};

// Each serves as a counted item in the starter's store and as the crop id of a sown field, so it
// must have a CropSpec in the game data.
constexpr const char* POTATO = "10000";
constexpr const char* RICE = "10017";
/// A built-in farmer harvests and feeds again after this many growing times.
constexpr double CHORE_CYCLE = 1.25;

// Turns a failed lookup into a FileError that names the item, so that callers can work with a
// reference and need no null check.
template <class Spec>
const Spec& specOf(const SpecController& specs, const std::string& id) {
    if (const auto* spec = specs.getItemSpec<Spec>(id))
        return *spec;
    throw FileError("The game data lacks the item " + id + ", which the gateway's farms need.");
}

/// The crops or the trees that a level has reached, the latest first.
std::vector<const CropSpec*> reachedCrops(const SpecController& specs, int level, bool trees) {
    // The list holds pointers to the specs, so filtering and sorting it leaves the specs
    // themselves alone.
    auto crops = specs.getGroup<CropSpec>("Crop");
    std::erase_if(crops, [&](const CropSpec* crop) { return crop->level > level || crop->isTree() != trees; });
    // layOut takes remainders by the size of this list, so an empty one would mean a division by
    // zero.
    if (crops.empty())
        throw FileError("The game data lacks a crop and a tree of level 0, which the gateway's farms need.");
    // The sort is stable, so crops of one level keep the order of their group.
    std::ranges::stable_sort(crops, std::greater{}, &CropSpec::level);
    return crops;
}

/// A start that leaves things with successive ids at different points of their cycle.
double staggeredStart(int id, double growTime, double now) {
    // The factor id * 2 % 5 runs 2, 4, 1, 3, 0 for ids 1 to 5. With a growTime of 600 the starts
    // lie 300, 600, 150, 450 and 0 before now: id 2 is just ripe and id 5 has just begun.
    return now - std::floor(growTime * (id * 2 % 5) / 4);
}

// Adds the ranch and all but one of the animals it can hold, which leaves room to buy another: a
// maxNumber of 4 gives three animals, and 1 gives none.
void placeRanch(Account& account, const Account::Object& object, const RanchSpec& ranch, const SpecController& specs,
                double now) {
    account.ranches.push_back(object);
    const double cycle = specOf<AnimalItemSpec>(specs, ranch.boundId).life * 60;
    for (int count = 1; count < ranch.maxNumber; ++count) {
        // Counts over the animals of all ranches, since an animal is looked up by its id alone.
        const int id = static_cast<int>(account.animals.size()) + 1;
        account.animals.push_back({id, ranch.boundId, object.id, staggeredStart(id, cycle, now)});
    }
}

/// Fills the farm with what the account's level has reached: a kind of crop for each row, and trees of every kind.
void layOut(Account& account, Plan plan, const SpecController& specs, double now) {
    // The level is read here, so whatever it depends on must be set before the call;
    // builtInAccounts assigns the exp first.
    const auto crops = reachedCrops(specs, account.level(), false);
    const auto trees = reachedCrops(specs, account.level(), true);
    // Crops and trees share the list of fields and therefore one sequence of ids.
    const auto plant = [&](const CropSpec& crop, int x, int y) {
        const int id = static_cast<int>(account.fields.size()) + 1;
        account.fields.push_back({id, crop.item_id, x, y, staggeredStart(id, crop.totleGrowTime, now)});
    };

    // Shared by ranches and decorations, so that no object of either list has the id of another.
    int lastId = 0;
    for (int y = 0; y < std::ssize(plan); ++y) {
        for (int x = 0; x < std::ssize(plan[y]); ++x) {
            const char mark = plan[y][x];
            if (mark == CROP_FIELD) {
                // A field is two rows deep, so y / 2 changes from one row of fields to the next.
                // Rows 9, 11 and 13 of ESTATE give 4, 5 and 6, and so the crops 1, 2 and 0, where
                // 0 is the latest. The last remainder serves levels that have reached fewer than
                // three crops.
                plant(*crops[y / 2 % 3 % crops.size()], x, y);
            } else if (mark == TREE_FIELD) {
                // Trees side by side stand two tiles apart, so x / 2 gives them successive kinds
                // until the list starts over.
                plant(*trees[x / 2 % trees.size()], x, y);
            } else if (LEGEND.contains(mark)) {
                const Account::Object object{++lastId, LEGEND.at(mark), x, y};
                // The class of the spec, not the letter, decides whether this is a ranch.
                // Everything else, the factory and the wild objects included, goes to the
                // decorations.
                if (const auto* ranch = dynamic_cast<const RanchSpec*>(&specOf<ItemSpec>(specs, object.itemId)))
                    placeRanch(account, object, *ranch, specs, now);
                else
                    account.decorations.push_back(object);
            }
        }
    }
    // One extension stands for two rows. The division drops a remainder, so a plan should exceed
    // INIT_Tile by an even number of rows.
    account.farmExtensions = (static_cast<int>(plan.size()) - Configrations::INIT_Tile) / 2;
    // Raises the extensions until the allowance covers the fields just laid out, the same
    // allowance that limits ploughing.
    while (account.fieldAllowance() < std::ssize(account.fields))
        ++account.fieldExtensions;
}

// Moves a start forward by whole cycles. A growTime of 600 gives a cycle of 750, so a start 1600
// ago becomes one 100 ago, and for the last 150 of a cycle the thing stands ripe. A start less
// than a cycle old, or in the future, stays. A cycle of 0 is left out because fmod by zero gives
// no number.
void catchUp(double& start, double growTime, double now) {
    const double cycle = std::ceil(growTime * CHORE_CYCLE);
    if (cycle > 0 && now > start)
        start = now - std::fmod(now - start, cycle);
}

} // namespace

Account starterAccount(const SpecController& specs, std::string gameuid, std::string uid, double now) {
    Account account{.gameuid = std::move(gameuid), .uid = std::move(uid), .coin = 500, .gem = 20};
    account.items = {{POTATO, 10}, {RICE, 5}, {Configrations::SPEED_ITEMID, 5}};
    account.nextLoginReward = now;

    // Two ripe fields, an empty one and a growing one, and then the tree. The sixth is the player's to plough.
    layOut(account, STARTER, specs, now);
    // Planted exactly one growing time ago, so the potatoes are ripe at once.
    const double ripe = now - specOf<CropSpec>(specs, POTATO).totleGrowTime;
    const std::pair<const char*, double> sown[] = {{POTATO, ripe}, {POTATO, ripe}, {"", 0}, {RICE, now}};
    // Relies on the order of layOut: the first four fields of STARTER are its crop fields. An
    // empty itemId marks ploughed land that can be sown.
    for (std::size_t index = 0; index < std::size(sown); ++index)
        std::tie(account.fields[index].itemId, account.fields[index].plantTime) = sown[index];
    // The tree's mark comes after those of the crop fields in reading order, so it is the last
    // field. Moving it up in the plan would break this.
    auto& tree = account.fields.back();
    tree.plantTime = now - std::floor(specOf<CropSpec>(specs, tree.itemId).totleGrowTime / 2);

    // The writers are gameuids of built-in farmers, here the third and fourth rows of FARMERS.
    account.post({1, "3", Configrations::MESSTYPE_INVITE, "", now});
    account.post({2, "4", Configrations::MESSTYPE_HELP, "", now});
    return account;
}

std::vector<Account> builtInAccounts(const SpecController& specs, double now) {
    std::vector<Account> accounts;
    for (const auto& [name, sex, level, plan, pets] : FARMERS) {
        // The position in FARMERS becomes the gameuid, so reordering the rows would change who "3"
        // is. Add new farmers at the end.
        Account account{.gameuid = std::to_string(accounts.size() + 1), .isNew = false, .name = name, .sex = sex};
        // Adds 7 points a level to what gradeToExp gives, which is 168 for level 24.
        account.exp = toInt(Configrations::gradeToExp(level)) + 7 * level;
        account.coin = 150 * level;
        account.gem = level;
        // Half the level, rounded down, as a run of ones: level 17 gives eight.
        account.achievements.front().assign(level / 2, '1');
        for (const char* pet : pets)
            account.pets.push_back({pet, parseItemList(specOf<PetSpec>(specs, pet).skills)});
        layOut(account, plan, specs, now);
        accounts.push_back(std::move(account));
    }
    return accounts;
}

// Calling this again with the same `now` changes nothing, as every start is then less than a cycle
// old.
void tendFarm(Account& account, const SpecController& specs, double now) {
    for (auto& field : account.fields) {
        // An empty field has no crop to look up, and specOf would throw.
        if (!field.itemId.empty())
            catchUp(field.plantTime, specOf<CropSpec>(specs, field.itemId).totleGrowTime, now);
    }
    // An animal with a feedTime of 0 gets a start within the current cycle, as if it had been fed.
    for (auto& animal : account.animals)
        catchUp(animal.feedTime, specOf<AnimalItemSpec>(specs, animal.itemId).life * 60, now);
}

} // namespace tamblewick
