#pragma once

#include "engine/core/Numbers.h"

#include <vector>

// The kinds of item in the game data file. Texts of several entries are joined by "|".
namespace tamblewick {

struct ItemSpec {
    virtual ~ItemSpec() = default;

    std::string group_id;
    std::string item_id;
    std::string name; ///< the language key of its name, and the stem of its textures' names
    int bound_x = 0;
    int bound_y = 0;
    std::string boundId; ///< a ranch's animal, an animal's ranch
    int level = 0;
    int coinPrice = 0;
    int gemPrice = 0;
    int exp = 1;
    std::string type;

    /// The name in the player's language.
    std::string cname() const;
    /// What the names of the frames of an animal's or a pet's motion begin with.
    std::string motionPrefix(std::string_view motion) const { return name + "/" + name + std::string(motion); }
    int number() const { return toInt(item_id); }
};

struct CropSpec : ItemSpec {
    std::vector<std::string> growTimeArr; ///< minutes of each stage
    double totleGrowTime = 0;             ///< seconds

    bool isTree() const { return type == "Tree"; }
    /// The id of what a harvest yields: a tree's fruit, or the crop itself.
    std::string harvestId() const;
    int harvestCount() const { return isTree() ? 10 : 2; }
    /// The id of the packaged good that is made of it.
    std::string packagedId() const;
};

struct AchieveItemSpec : ItemSpec {
    std::string levels;  ///< harvests that reach each level
    std::string rewards; ///< gems for each level

    /// Where its level stands in a player's achievement text: which of the three parts, and which digit.
    struct Place {
        int part;
        int digit;
    };
    Place place() const;
    /// The id of the crop, tree or animal whose harvests it counts.
    std::string countedId() const;
};

struct AnimalItemSpec : ItemSpec {
    double life = NOT_A_NUMBER; ///< minutes from feeding to produce
    std::string feedId;
    std::string produce;
    int pCount = 0;
};

struct EntityItemSpec : ItemSpec {
    int rateStep = 0;
};

struct RanchSpec : EntityItemSpec {
    std::string extendLevel; ///< the level at which each further ranch of this kind is offered
    std::string extendCost;
    std::string buyCost; ///< `coin:amount` or `gem:amount` for each further ranch; the last entry stays
    int maxNumber = 0;
};

struct PetSpec : ItemSpec {
    std::string skills; ///< `skill:level` to start with
    int petCost = 0;    ///< in pet food
    std::string randomActions;
    double moveSpeed = 50;
};

struct FormulaItemSpec : ItemSpec {
    std::string material;  ///< an item list
    std::string product;   ///< an item list
    double workTime = 120; ///< seconds

    bool isSpecial() const { return type == "special"; }
};

struct PetSkillSpec : ItemSpec {
    int upgradecost = 0; ///< raising it from level n takes n + 1 times as much pet food
    int maxLevel = 0;
};

struct ExtendSpec : ItemSpec {};

} // namespace tamblewick
