#pragma once

#include "game/model/OwnedItem.h"

namespace tamblewick {

class GamePlayer;

/// The formulas on their way into the factory queue. Their materials stay in the inventory until the server answers,
/// and each answer's record drops the later ones from the local queue, so what is really free is reckoned here.
class PendingAdds {
public:
    struct Claim {
        std::vector<OwnedItem> materials;
        /// Of the queue with this formula in it.
        int queueLength = 0;
    };

    /// Claims the materials and the next slot, for as long as the result is held and not emptied.
    [[nodiscard]] std::shared_ptr<Claim> claim(const GamePlayer& player, std::vector<OwnedItem> materials);

    bool canAdd(const GamePlayer& player) const;
    /// How many batches the unclaimed stock of a material can feed. One of which none is needed never runs out.
    int batchesOf(const GamePlayer& player, const OwnedItem& material) const;
    /// The least of that over all the materials.
    int batchesOf(const GamePlayer& player, const std::vector<OwnedItem>& materials) const;

    static constexpr int ENDLESS = 999'999'999;

private:
    int queueLength(const GamePlayer& player) const;

    std::vector<std::weak_ptr<const Claim>> claims_;
};

} // namespace tamblewick
