/*
 * Checks that the baked game data agrees with itself and keeps the economy in balance. The fixture
 * supplies the specs, and its helpers work out what goods sell for, what they cost without farming
 * and from which level they can be had. The tests then walk whole groups of items, so a new row is
 * covered as soon as it is in the data. Most checks name the offending row, but a lookup that
 * finds nothing throws and ends its test.
 */
#include "content/BakedContent.h"
#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "support/TraceLog.h"

#include <algorithm>
#include <set>

namespace tamblewick {
namespace {

// Levels run from 0 up to and including this one.
constexpr int topLevel = 30;
// Buying a good for coins costs this many times its `coinPrice`.
constexpr int quickShopMarkUp = 10;

class GameData : public BakedContent {
protected:
    auto crops() const { return specs_.getGroup<CropSpec>("Crop"); }
    auto animals() const { return specs_.getGroup<AnimalItemSpec>("Animal"); }
    auto formulas() const { return specs_.getGroup<FormulaItemSpec>("Formula"); }

    // Adds up price times count: 2 goods at 15 and 1 at 40 make 70.
    int saleValue(const std::string& itemList) const {
        int coins = 0;
        for (const auto& [id, count] : parseItemList(itemList))
            coins += item(id).coinPrice * count;
        return coins;
    }

    /// Whether a player of that level can grow, raise or make the good from nothing but seeds.
    bool obtainable(const std::string& id, int level) const {
        // The level has to reach the crop's own, not that of the harvested good.
        const auto grows = [&](const CropSpec* crop) { return crop->harvestId() == id && crop->level <= level; };
        // An animal needs three things by that level: itself, the first step of its ranch and its
        // feed, which must be obtainable in turn.
        const auto gives = [&](const AnimalItemSpec* animal) {
            return animal->produce == id && animal->level <= level &&
                   toInt(split(item<RanchSpec>(animal->boundId).extendLevel, '|').at(0)) <= level &&
                   obtainable(animal->feedId, level);
        };
        // Only the first product of a formula counts, while all of its materials must be
        // obtainable. The data must not let a good depend on itself through feed or materials,
        // because the recursion keeps no record of where it has been.
        const auto makes = [&](const FormulaItemSpec* formula) {
            return parseItemList(formula->product).at(0).itemid == id && formula->level <= level &&
                   std::ranges::all_of(parseItemList(formula->material),
                                       [&](const OwnedItem& material) { return obtainable(material.itemid, level); });
        };
        // Crops come first as the cheapest test. The other two may recurse.
        return std::ranges::any_of(crops(), grows) || std::ranges::any_of(animals(), gives) ||
               std::ranges::any_of(formulas(), makes);
    }

    /// The fewest coins that get one of a good without farming: bought for coins or gems, or made from bought goods.
    double cheapestCost(const ItemSpec& good) const {
        // The large coin pack sets the rate between gems and coins. If it gave 1000 coins for 10
        // gems, a good of 2 gems would cost 200 coins.
        const Treasure& pack = *Configrations::findTreasure(Configrations::LARGECOIN);
        double cost = good.coinPrice * quickShopMarkUp;
        if (good.gemPrice > 0)
            cost = std::min(cost, double(good.gemPrice) * pack.amount / pack.price);
        // A formula's cost is shared among the goods it yields: materials for 60 coins that make 3
        // goods come to 20 each. Materials are priced by the same function, so chains of formulas
        // are followed down to bought goods.
        for (const FormulaItemSpec* formula : formulas())
            if (const OwnedItem product = parseItemList(formula->product).at(0); product.itemid == good.item_id) {
                double batch = 0;
                for (const auto& [id, count] : parseItemList(formula->material))
                    batch += cheapestCost(item(id)) * count;
                cost = std::min(cost, batch / product.count);
            }
        return cost;
    }
};

TEST_F(GameData, EveryRowIsReadWholeAndFoundByItsId) {
    const TraceLog log;
    // The fixture read the data before the log existed, so it is read once more to catch what the
    // reader traces. One line is the normal trace, and anything beyond it is a complaint.
    specs_.initXml(readAsset("xml/game.xml"));
    EXPECT_THAT(log.lines, testing::ElementsAre("initxml")) << "an attribute is misspelt";

    // One set serves all groups, so an id may not recur in another group either.
    std::set<std::string> ids;
    const pugi::xml_document data = readXmlAsset("xml/game.xml");
    for (const pugi::xpath_node row : data.select_nodes("/database/Group/*")) {
        const std::string id = row.node().attribute("item_id").value();
        EXPECT_EQ(item(id).group_id, row.node().name()) << id;
        EXPECT_TRUE(ids.insert(id).second) << id << " is used twice";
    }
}

TEST_F(GameData, EveryIdThatIsReferredToExists) {
    // A missing achievement throws from `item`, and one that exists must bear the name of what it
    // counts.
    const auto expectAchievement = [&](const ItemSpec& counted, const char* harvest) {
        const auto& achievement = item<AchieveItemSpec>(Configrations::getAchieveId(counted.item_id, harvest));
        EXPECT_EQ(achievement.name, counted.name);
    };
    for (const CropSpec* crop : crops()) {
        EXPECT_EQ(item(crop->packagedId()).name, item(crop->harvestId()).name + "Pack");
        expectAchievement(*crop, "harvestCrop");
    }
    // Animal and ranch must point at each other. This loop follows the link from the animal's side
    // and the next one from the ranch's.
    for (const AnimalItemSpec* animal : animals()) {
        EXPECT_EQ(item<RanchSpec>(animal->boundId).boundId, animal->item_id);
        EXPECT_EQ(item(animal->feedId).group_id, "Item");
        EXPECT_EQ(item(animal->produce).group_id, "Item");
        expectAchievement(*animal, "harvestAnimal");
    }
    for (const RanchSpec* ranch : specs_.getGroup<RanchSpec>("Ranch"))
        EXPECT_EQ(item<AnimalItemSpec>(ranch->boundId).boundId, ranch->item_id);
    for (const AchieveItemSpec* achievement : specs_.getGroup<AchieveItemSpec>("AchieveItem")) {
        EXPECT_EQ(item(achievement->countedId()).name, achievement->name);
        // Levels and rewards are parallel lists, matched by position.
        EXPECT_EQ(split(achievement->levels, '|').size(), split(achievement->rewards, '|').size()) << achievement->name;
    }
    for (const FormulaItemSpec* formula : formulas())
        EXPECT_EQ(item(parseItemList(formula->product).at(0).itemid).name, formula->name);
    // A pet's skills use the item list format, with the level in place of the count. A pet must
    // start below the top level, so that each skill has room to grow.
    for (const PetSpec* pet : specs_.getGroup<PetSpec>("Pet"))
        for (const auto& [skill, level] : parseItemList(pet->skills))
            EXPECT_LT(level, item<PetSkillSpec>(skill).maxLevel) << pet->name;
    for (const ItemSpec* step : itemsOf({"Extend"}))
        if (step->number() % 1000 > 1) {
            EXPECT_GE(step->level, item(offsetId(step->item_id, -1)).level) << step->item_id;
        }

    // The code looks these ids up by their literal value, so renumbering them in the data alone
    // would break it.
    for (const char* knownToTheCode : {"20001", "20002", "60001", "60002", "70001", "70003", "70005", "72000", "100000",
                                       "100001", "100002", "110002", "110003"})
        EXPECT_TRUE(specs_.getItemSpec(knownToTheCode)) << knownToTheCode;
}

TEST_F(GameData, EveryLevelOpensSomethingNew) {
    std::set<int> levels;
    for (const ItemSpec* unlocked : itemsOf({"Crop", "Animal", "Formula", "Extend"}))
        levels.insert(unlocked->level);
    for (int level = 0; level <= topLevel; ++level)
        EXPECT_TRUE(levels.contains(level)) << level;
}

TEST_F(GameData, ALongerWaitPaysMore) {
    // The inner map sorts by wait and allows equal waits. Those stay in the order of insertion, so
    // among equals the later one must not pay less.
    std::map<std::string, std::multimap<double, std::pair<int, std::string>>> payByKindAndWait;
    for (const CropSpec* crop : crops())
        payByKindAndWait[crop->type].insert({crop->totleGrowTime, {item(crop->harvestId()).coinPrice, crop->name}});
    for (const AnimalItemSpec* animal : animals()) {
        // One feeding yields `pCount` goods, and the price of one feed is taken off.
        const int profit = item(animal->produce).coinPrice * animal->pCount - item(animal->feedId).coinPrice;
        payByKindAndWait["Animal"].insert({animal->life, {profit, animal->name}});
    }
    for (const auto& [kind, payByWait] : payByKindAndWait)
        for (int shorter = 1; const auto& [wait, pay] : payByWait) {
            EXPECT_GE(pay.first, shorter) << pay.second;
            shorter = pay.first;
        }
}

// Making must bring a real gain, but buying a good to sell it again may break even.
TEST_F(GameData, MakingPaysAndTradingDoesNot) {
    for (const FormulaItemSpec* formula : formulas())
        EXPECT_GT(saleValue(formula->product), saleValue(formula->material)) << formula->name;
    for (const ItemSpec* good : itemsOf({"Crop", "Item"}))
        EXPECT_LE(good->coinPrice, cheapestCost(*good)) << good->name;
}

TEST_F(GameData, WhateverAMissionCanAskForCanBeObtained) {
    // The packed crop must be within reach at the crop's own level, so its formula may not open
    // later than the crop.
    for (const CropSpec* crop : crops())
        EXPECT_TRUE(obtainable(crop->packagedId(), crop->level)) << crop->name;
    for (const AnimalItemSpec* animal : animals())
        EXPECT_TRUE(obtainable(animal->produce, animal->level)) << animal->name;
    for (const ItemSpec* good : itemsOf({"Item"}))
        if (good->item_id != Configrations::SPEED_ITEMID && good->item_id != Configrations::PET_FOOD_ITEMID) {
            EXPECT_TRUE(obtainable(good->item_id, good->level)) << good->name;
        }
}

} // namespace
} // namespace tamblewick
