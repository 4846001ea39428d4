/*
 * Names the calls of the game server as compile-time strings, with no state and nothing to
 * construct. A route is a folder and a call name joined by a slash, and the constants are grouped
 * by that folder. The last two constants are not routes: one is the path that Settings::gatewayUrl
 * puts behind the server's address, the other a method name in dotted form.
 */
#pragma once

namespace tamblewick {

/// Every route of the game server. The client reaches them through `Command`; the local gateway answers them.
struct Routes {
    using Route = const char*;

    static constexpr Route UPDATEACTIONS = "action/UpdateStaticsAction";
    static constexpr Route ACTIVATE = "action/ActivateAction"; // never sent

    static constexpr Route ADD_FORMULA = "factory/AddFormula";
    // The value is plural here but singular in AddFormula, so a route cannot be worked out from
    // its constant's name.
    static constexpr Route HARVEST_FORMULA = "factory/HarvestFormulas";
    static constexpr Route EXPAND_FACTORY_TILE = "factory/ExpandFactory";
    static constexpr Route UNLOCK_FORMULA = "factory/OpenFormula";

    static constexpr Route REFRESH_FRIENDS = "friend/RefreshFriends"; // never sent
    static constexpr Route GETSTRANGERS = "friend/GetStrangers";
    // This lies in the friend folder although the constant speaks of a user, while VISITFRIEND
    // lies in the user folder.
    static constexpr Route GETUSERINFO = "friend/GetFriendsInfo";
    static constexpr Route ACCEPTFRIEND = "friend/AcceptFriend";
    static constexpr Route REMOVEFRIEND = "friend/RemoveFriend";
    static constexpr Route INVITEFRIEND = "friend/InviteFriend";
    static constexpr Route HELPFRIEND = "friend/HelpFriend";

    // The spelling "Creat" is part of the value. Changing it on one side alone would leave the
    // call without a matching answer.
    static constexpr Route CREAT_MISSIONS = "mission/CreatMission";
    static constexpr Route FINISH_MISSION = "mission/FinishMission";

    static constexpr Route GOOGLEPAY = "pay/GooglePayForGems";
    // Coin packs are priced in gems, so this purchase names no platform store, unlike the other
    // two pay routes.
    static constexpr Route BUYCOINS = "pay/BuyCoin";
    static constexpr Route APPLEPAY = "pay/ApplePayForGems"; // never sent

    static constexpr Route CREATPET = "pet/CreatPet";
    static constexpr Route UPGRADEPETSKILL = "pet/UpgradePetSkill";
    static constexpr Route PETLOOKAFTER = "pet/PetLookAfter";

    static constexpr Route UPDATEFAME = "scene/SceneDataUpdate";
    static constexpr Route EXTENDFARM = "scene/ExtendFarm";
    static constexpr Route EXTENDFARMLAND = "scene/ExtendFarmLand";
    static constexpr Route SEARCHING = "scene/SearchingCommand";
    // Some values end in "Command" and others, such as scene/ExtendFarm, do not. The ending
    // belongs to the route and has to be kept.
    static constexpr Route CREATWEED = "scene/CreatweedCommand";
    static constexpr Route CREATRANCH = "scene/CreatRanchCommand";

    static constexpr Route BUYITEM = "shop/BuyItem";
    static constexpr Route BUYANIMAL = "shop/BuyAnimalCommand";

    static constexpr Route CREAT_TASK = "task/CreatTask";
    static constexpr Route FINISH_TASK = "task/FinishTask"; // never sent
    static constexpr Route BUY_TASK = "task/BuyNpcTask";    // never sent
    static constexpr Route FINISH_MYORDER = "task/FinishMyOrder";

    static constexpr Route LOGIN = "user/UserLoginCommand";
    static constexpr Route CHANGENAME = "user/ChangeName";
    static constexpr Route CHANGESEX = "user/ChangeSex";
    static constexpr Route VISITFRIEND = "user/UserVisitCommand";
    static constexpr Route GETACHIEVE = "user/GetAchieveReward";
    static constexpr Route GETFACEREWARD = "user/GetFaceReward";
    static constexpr Route LEAVEMESSAGE = "user/LeaveMessage";
    static constexpr Route UserSkill = "user/UserSkillCommand";
    // The value says nothing of the cooldown and differs from the UserSkill route by its first
    // word only, so the two are easily confused.
    static constexpr Route BuySkillCD = "user/BuySkillCommand";
    static constexpr Route UpgradeSkill = "user/UpgradeUserSkill";
    static constexpr Route SELLITEM = "user/UserSellItem";
    static constexpr Route CREATPERSON = "user/CreatPerson";
    static constexpr Route GETLOGINREWARDS = "user/GetLoginRewards";

    // The leading slash is needed: Settings drops one trailing slash from the configured host and
    // joins the two without adding any.
    static constexpr const char* GATEWAY_PATH = "/RuzAzurUzazoz/data/gateway.php";
    static constexpr const char* REMOTE_METHOD = "BaseCommand.callCommand";
};

} // namespace tamblewick
