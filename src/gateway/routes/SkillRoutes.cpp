/*
 * Runs the skill that speeds up fields, the purchase of an end to its cooldown, and its upgrades.
 * skillTime marks the last use, and buying off the cooldown moves it back by one cooldown so that
 * useSkill accepts at once. Fields gain time in the same way, by having plantTime moved back.
 */
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

Record useSkill(GatewayRequest& request) {
    auto& player = request.player;
    refuseUnless(request.hasWaited(player.skillTime, Configrations::SKILL_CD), "the skill is cooling down");
    player.skillTime = request.now;
    // At most speedCount ids may be listed; a speedTime of 10 moves plantTime back 600 seconds.
    for (auto* field : listedFields(request, player, player.skill.speedCount))
        field->plantTime -= player.skill.speedTime * 60;
    return {};
}

/// The price is the one that the client showed, which may have fallen since.
Record buyOffCooldown(GatewayRequest& request) {
    auto& player = request.player;
    const double left = player.skillTime + Configrations::SKILL_CD - request.now - GatewayRequest::LATENESS;
    // Floored at 0, since the cooldown may be over by the time the request arrives.
    const int least = Configrations::getSkillCDPrice(toInt(std::max(left, 0.0)));
    const int most = Configrations::getSkillCDPrice(toInt(Configrations::SKILL_CD + GatewayRequest::CLOCK_LEAD));
    player.spend({"gem", request.whole("gem", least, most)});
    player.skillTime -= Configrations::SKILL_CD;
    return {};
}

Record upgradeSkill(GatewayRequest& request) {
    auto& player = request.player;
    // Read before anything changes, because the cost and the choice of what grows both depend on
    // the old level.
    const int level = player.skill.skillLevel();
    refuseUnless(player.love >= Configrations::gradeToLove(level), "the love gauge is not full");
    player.love = 0;
    player.spend({"coin", toInt(Configrations::gradeToCoin(level))});
    ++(level % 2 == 0 ? player.skill.speedCount : player.skill.speedTime);
    return {{"skill", player.skill.text()}};
}

} // namespace

std::vector<Account::Field*> listedFields(const GatewayRequest& request, Account& farm, std::size_t most) {
    const auto& ids = request.list("speed", most);
    std::vector<Account::Field*> fields;
    // Walking the farm's fields rather than the ids gives field 7 once for [7, 7]. The pointers
    // hold until farm.fields is resized.
    for (auto& field : farm.fields) {
        if (findBy(ids, &Value::toNumber, static_cast<double>(field.id)))
            fields.push_back(&field);
    }
    return fields;
}

RouteTable skillRoutes() {
    return {{Routes::UserSkill, useSkill}, {Routes::BuySkillCD, buyOffCooldown}, {Routes::UpgradeSkill, upgradeSkill}};
}

} // namespace tamblewick
