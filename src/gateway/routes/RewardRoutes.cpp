/*
 * Pays out login rewards, share rewards and achievement gems, and marks the account so that the
 * same one is not paid twice. A repeated share or achievement claim succeeds with nothing, while a
 * repeated login claim is refused. Login and the reward claim settle the streak through the same
 * function, so the two agree.
 */
#include "engine/core/Text.h"
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

constexpr int CALENDAR_DAYS = 8;

Record claimLoginReward(GatewayRequest& request) {
    auto& player = request.player;
    refuseUnless(request.now + GatewayRequest::CLOCK_LEAD >= player.nextLoginReward, "today's reward has been taken");
    // An early claim counts as made at midnight. With the next reward due at 172800 and a claim at
    // 172799, the following one is due at 259200; from the raw time it would stay at 172800 and
    // could be claimed again.
    const double claimTime = std::max(request.now, player.nextLoginReward);
    settleLoginStreak(player, claimTime);
    const int day = ++player.loginStreak;
    player.nextLoginReward = (toInt(claimTime / GatewayRequest::DAY) + 1) * GatewayRequest::DAY;

    // What the client's calendar draws.
    const OwnedItem item{Configrations::SPEED_ITEMID, day};
    const int coins = 200 + 100 * day;
    player.gainAll({item, {"coin", coins}});
    return {{"title", loginTitle(player)}, {"reward", itemRecord(item)}, {"coin", coins}};
}

/// The client offers a share more often than it pays, so a further one succeeds without a reward.
Record rewardShare(GatewayRequest& request) {
    auto& player = request.player;
    const auto type = request.text("type");
    refuseUnless(type == "login" || type == "levelup", "there is no such share");
    const bool isDaily = type == "login";
    const int occasion = isDaily ? request.day() : player.level();
    // Stores the new occasion and compares the old one in a single step, so a second share at
    // level 12 pays nothing.
    if (std::exchange(isDaily ? player.sharedOnDay : player.sharedAtLevel, occasion) == occasion)
        return {};
    const OwnedItem reward{isDaily ? Configrations::SPEED_ITEMID : Configrations::PET_FOOD_ITEMID, 1};
    player.gain(reward);
    return {{"reward", itemRecord(reward)}};
}

Record claimAchievement(GatewayRequest& request) {
    auto& player = request.player;
    const auto& spec = request.spec<AchieveItemSpec>(request.text("id"));
    const auto thresholds = split(spec.levels, '|');
    const auto [part, place] = spec.place();
    auto& digits = player.achievements.at(part);
    // One digit character per achievement: "21" with place 4 grows to "21000", which reads as
    // level 0.
    digits.resize(std::max<std::size_t>(digits.size(), place + 1), '0');
    const int level = digits.at(place) - '0';

    // A row that is rebuilt while its claim is on the way can send the same step again.
    int gems = 0;
    // The step after the current level is the one that pays; a lower one leaves gems at 0.
    if (request.whole("step", 1, level + 1) > level) {
        refuseUnless(level < std::ssize(thresholds) &&
                         countOf(player.harvests, spec.item_id) >= toInt(thresholds[level]),
                     "that level has not been reached");
        gems = toInt(split(spec.rewards, '|').at(level));
        player.gain({"gem", gems});
        ++digits[place];
    }
    return {{"gem", gems}, {"achieve", achievementText(player)}};
}

} // namespace

void settleLoginStreak(Account& player, double now) {
    // Negative once today's reward is taken, so a full streak of 8 stands until the next midnight.
    // More than a day overdue means that a day was skipped.
    const double overdue = now - player.nextLoginReward;
    if (overdue > GatewayRequest::DAY || (overdue >= 0 && player.loginStreak >= CALENDAR_DAYS))
        player.loginStreak = 0;
}

RouteTable rewardRoutes() {
    return {{Routes::GETLOGINREWARDS, claimLoginReward},
            {Routes::GETFACEREWARD, rewardShare},
            {Routes::GETACHIEVE, claimAchievement}};
}

} // namespace tamblewick
