#pragma once

#include "engine/core/Current.h"
#include "engine/core/Value.h"
#include "game/model/OwnedItem.h"

#include <map>
#include <optional>

namespace tamblewick {

struct ItemSpec;

/// A pack of the gem store. Coin packs are priced in gems, gem packs in US dollars.
struct Treasure {
    std::string_view name;
    int amount;
    int price;
};

/// What the platform's store says that a gem pack costs.
struct TreasureDetail {
    std::string mes;    ///< the localised price text
    double price = 0;   ///< in whole units of the currency
    std::string suffer; ///< the currency code
};

/// The timed gem offer.
struct TreasuresActivity {
    double time = 0; ///< its end in server seconds; 0 when it has none
    std::vector<OwnedItem> littleFarmGem;
    std::vector<OwnedItem> largeFarmGem;
};

/// The client's constants and formulas, and, through `instance()`, the few settings that a run writes.
class Configrations : public Singleton<Configrations> {
public:
    std::string PLATFORM = "PC";
    std::string Language = "en";
    std::string VERSION = "1.0.0";
    std::string GATEWAY;
    double ViewPortWidth = 0;
    double ViewPortHeight = 0;
    double ViewScale = 1;
    std::string file_path = FARM_FOLDER;
    bool AD_BANNER = false; ///< true switches the adverts off
    Value AD_ids = Record{};
    std::optional<TreasuresActivity> treasuresActivity;
    std::map<std::string, TreasureDetail, std::less<>> treasureDetails;

    static constexpr const char* FARM_FOLDER = "farm";
    static constexpr const char* USER_FILE_NAME = "__i.txt";
    static constexpr const char* LANGUAGE_FILE_NAME = "__language.txt";
    static constexpr const char* VOICE_FILE_NAME = "__voice.txt";
    static constexpr const char* WEED_FILE_NAME = "__weed.txt";
    static constexpr const char* FRIEND_FILE_NAME = "__friend.txt";

    static constexpr int INIT_Tile = 14;
    static constexpr double Tile_Width = 50;
    static constexpr double Tile_Height = 25;
    static constexpr double CLICK_EPSILON = 50;

    // In seconds.
    static constexpr int SKILL_CD = 28800;
    static constexpr int ORDER_CD = 28800;
    static constexpr int ORDER_EXPIRED = 43200;
    static constexpr int HELP_CD = 86400;

    static constexpr const char* SPEED_ITEMID = "20001";
    static constexpr int SPEED_TIME = 30; ///< minutes
    static constexpr const char* PET_FOOD_ITEMID = "20002";
    static constexpr int PET_SEND_LEVEL = 1;
    static constexpr int Factory_Tile = 5;
    static constexpr std::size_t LONGEST_NAME = 15; ///< characters
    static constexpr int CHANGE_NAME_COST = 2;
    static constexpr int CHANGE_SEX_COST = 2;

    /// Step n of each kind of extension is the item with this id plus n.
    static constexpr int EXTEND_FARM = 40000, EXTEND_FARM_LAND = 41000, EXTEND_FACTORY = 42000;
    /// The factory record lists a special formula by its id less this.
    static constexpr int SPECIAL_FORMULAS = 72000;

    static constexpr int CHARACTER_BOY = 0, CHARACTER_GIRL = 1;
    static constexpr int METHOD_COIN = 1, METHOD_MONEY = 2;
    static constexpr int REWARD_COIN = 1, REWARD_EXP = 2, REWARD_LOVE = 3;
    static constexpr int NPC_NONE = 0, NPC_MALE = 1, NPC_FEMALE = 2;
    static constexpr int ADD_FIELD = 1, PLANT = 2, SPEED = 3, HARVEST = 4, MOVE = 5, SELL = 6, BUILD = 7,
                         HARVESTANIMAL = 8, FEEDANIMAL = 9;
    static constexpr int MESSTYPE_MES = 0, MESSTYPE_INVITE = 1, MESSTYPE_HELP = 2, MESSTYPE_ORDER = 3,
                         MESSTYPE_ROBBER = 4;

    static constexpr const char* LITTLECOIN = "littleFarmCoin";
    static constexpr const char* LARGECOIN = "largeFarmCoin";
    static constexpr const char* LITTLEGEM = "littleFarmGem";
    static constexpr const char* LARGEGEM = "largeFarmGem";
    static constexpr Treasure treasures[] = {
        {LITTLECOIN, 10000, 10}, {LARGECOIN, 100000, 100}, {LITTLEGEM, 200, 2}, {LARGEGEM, 1100, 10}};

    /// The platform store's product for each gem pack.
    struct Product {
        std::string_view pack;
        std::string_view id;
    };
    static constexpr Product products[] = {{LITTLEGEM, "tamblewick.littlefarmgem"},
                                           {LARGEGEM, "brisel_farm.largefarmgem"}};

    static constexpr const char* ANALYTIC_BUY = "10000";
    static constexpr const char* ANALYTIC_BUY_NOT_VALIABLE = "10001";
    static constexpr const char* ANALYTIC_BUY_ERROR = "10002";
    static constexpr const char* ANALYTIC_BUY_SUC = "10003";

    static int expToGrade(double exp);
    static double gradeToExp(int grade);
    /// The love that raises the farmer skill from this level.
    static double gradeToLove(int grade);
    /// The coins that raise the farmer skill from this level.
    static double gradeToCoin(int grade);
    /// The gems that end a skill cooldown of so many seconds.
    static int getSkillCDPrice(int left);
    /// The most slots that the factory queue can have.
    int getFacTotalTile();
    /// The achievement that counts a "harvestCrop" or "harvestAnimal" of this item; empty for any other type.
    static std::string getAchieveId(std::string_view id, std::string_view type);
    static int getTotalAchievePoint(std::string_view achieveStr);
    static bool isPackaged(const ItemSpec& spec);
    /// The pack of that name, or null.
    static const Treasure* findTreasure(std::string_view name);

private:
    std::optional<int> facTotalTile_;
};

} // namespace tamblewick
