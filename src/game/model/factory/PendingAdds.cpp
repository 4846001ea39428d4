/*
 * Reckons free slots and free stock from the player's record together with the claims still held.
 * The list has only weak pointers, so letting go of a claim frees its slot and materials without a
 * further call. Making a claim checks neither, so canAdd and batchesOf have to be asked first.
 */
#include "game/model/factory/PendingAdds.h"

#include "game/model/factory/FactoryQueue.h"
#include "game/model/player/GamePlayer.h"

#include <algorithm>

namespace tamblewick {

std::shared_ptr<PendingAdds::Claim> PendingAdds::claim(const GamePlayer& player, std::vector<OwnedItem> materials) {
    // Expired claims are cleared only here; the const methods pass over them because lock gives
    // null.
    std::erase_if(claims_, [](const auto& held) { return held.expired(); });
    auto made = std::make_shared<Claim>(Claim{std::move(materials), queueLength(player) + 1});
    claims_.push_back(made);
    return made;
}

bool PendingAdds::canAdd(const GamePlayer& player) const {
    return queueLength(player) < factoryCapacity(player);
}

int PendingAdds::batchesOf(const GamePlayer& player, const OwnedItem& material) const {
    if (material.count <= 0)
        return ENDLESS;
    std::int64_t stock = player.getOwnedItem(material.itemid).count;
    for (const auto& held : claims_)
        if (const auto pending = held.lock())
            for (const OwnedItem& claimed : pending->materials)
                if (claimed.itemid == material.itemid)
                    stock -= claimed.count;
    // A stock of 7 with 3 claimed feeds two batches of 2. Claims beyond the stock give 0.
    return static_cast<int>(std::clamp<std::int64_t>(stock / material.count, 0, ENDLESS));
}

int PendingAdds::batchesOf(const GamePlayer& player, const std::vector<OwnedItem>& materials) const {
    int least = ENDLESS;
    for (const OwnedItem& material : materials)
        least = std::min(least, batchesOf(player, material));
    return least;
}

int PendingAdds::queueLength(const GamePlayer& player) const {
    int length = FactoryQueue(player).length();
    // Each claim holds a total length, not one slot, so the largest counts and a formula already
    // in the local queue is not counted twice.
    for (const auto& held : claims_)
        if (const auto pending = held.lock())
            length = std::max(length, pending->queueLength);
    return length;
}

} // namespace tamblewick
