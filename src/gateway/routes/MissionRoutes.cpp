/*
 * Handles two exchanges of goods: missions, which a player completes alone, and orders, which
 * another player or a character fills. A mission holds a numbered slot until it is finished, or
 * until its time runs out and a new one replaces it. An order is paid for when it is posted, so
 * fillOrder hands over coins already taken from the owner. An empty goods list means that no order
 * stands.
 */
#include "gateway/routes/RouteTable.h"

// Missions and orders: the two kinds of request for goods.
namespace tamblewick {
namespace {

constexpr int SLOTS = 6;
constexpr int MISSION_SECONDS = 4 * 3600;
constexpr int MOST_ORDERED = 300;

/// The client composes its missions itself, and is paid what their texts say.
MissionData missionFrom(const GatewayRequest& request, const RequestFields& fields) {
    MissionData mission{.item_id = fields.whole("item_id", 1, SLOTS),
                        .need = fields.text("need"),
                        .reward = fields.text("reward"),
                        .freshTime = toInt(request.now + MISSION_SECONDS)};
    for (const auto& list : {parseItemList(mission.need), parseRewards(mission.reward)}) {
        for (const auto& item : list) {
            // Gems are barred from both texts, and whatever is not a currency must be an inventory
            // item.
            refuseUnless(item.count >= 0 && item.itemid != "gem", "that mission is out of range");
            if (!item.isCurrency())
                request.goods(item.itemid);
        }
    }
    return mission;
}

Record storeMissions(GatewayRequest& request) {
    auto& missions = request.player.missions;
    for (const auto& record : request.list("missions", SLOTS)) {
        const auto mission = missionFrom(request, RequestFields(record));
        auto* held = findBy(missions, &MissionData::item_id, mission.item_id);
        // A slot is given anew from 60 seconds before freshTime: with 14400 that is 14340. Of two
        // records for one free slot the first wins, because it is still fresh when the second is
        // looked up.
        if (!held)
            missions.push_back(mission);
        else if (request.hasWaited(held->freshTime, 0))
            *held = mission;
    }
    std::ranges::sort(missions, {}, &MissionData::item_id);
    return {{"new_task", missionRecords(request.player)}};
}

Record finishMission(GatewayRequest& request) {
    auto& player = request.player;
    const auto* mission = findBy(player.missions, &MissionData::item_id, request.whole("item_id", 1, SLOTS));
    // Finishing stays open until 60 seconds after freshTime, so for a short while a mission can be
    // either finished or replaced.
    refuseUnless(mission && request.now <= mission->freshTime + GatewayRequest::LATENESS, "no such mission stands");
    player.spendAll(parseItemList(mission->need));
    player.gainAll(parseRewards(mission->reward));
    // Erased last, because mission points into this list and its texts are read above.
    eraseEntry(player.missions, *mission);
    return {};
}

Record postOrder(GatewayRequest& request) {
    auto& player = request.player;
    Account::Order order{.goods = parseItemList(request.text("request")), .time = request.now};
    refuseUnless(player.order.goods.empty(), "the player has an order");
    refuseUnless(!order.goods.empty() && order.goods.size() <= 3, "an order asks for one to three crops");
    for (const auto& [id, count] : order.goods) {
        const auto& crop = request.spec<CropSpec>(id);
        refuseUnless(!crop.isTree() && count >= 1 && count <= MOST_ORDERED, "that cannot be ordered");
        // Ten of a crop at 3 coins and five at 8 come to 30 + 40 = 70, and the reward text must
        // then be exactly 70 coins.
        order.price += count * crop.coinPrice;
    }
    const std::vector<OwnedItem> price{{"coin", order.price}};
    refuseUnless(parseRewards(request.text("reward")) == price, "that is not the order's price");
    player.spendAll(price);
    player.order = order;
    return {{"new_task", orderRecord(order)}};
}

/// An order that is gone has been filled by an earlier tap or by someone else, which is no failure.
Record fillOrder(GatewayRequest& request) {
    const bool byCharacter = request.whole("isNpc", 0, 1) == 1;
    const auto gameuid = request.text("f_gameuid");
    auto& owner = byCharacter ? request.playerOrOther(gameuid) : request.other(gameuid);
    // Taking the order out leaves an empty one, so a second fill finds no goods and changes
    // nothing.
    const auto order = std::exchange(owner.order, {});
    owner.gainAll(order.goods);
    if (!byCharacter && !order.goods.empty()) {
        auto& player = request.player;
        player.spendAll(order.goods);
        player.gain({"coin", order.price});
        owner.post({request.entryId("mes_id"), player.gameuid, Configrations::MESSTYPE_ORDER, "", request.now});
    }
    return {};
}

} // namespace

RouteTable missionRoutes() {
    return {{Routes::CREAT_MISSIONS, storeMissions},
            {Routes::FINISH_MISSION, finishMission},
            {Routes::CREAT_TASK, postOrder},
            {Routes::FINISH_MYORDER, fillOrder}};
}

} // namespace tamblewick
