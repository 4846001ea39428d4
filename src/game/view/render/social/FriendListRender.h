#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

/// A player's id, or `FIND_TILE`.
using FriendListEntry = std::optional<std::string>;
inline constexpr std::nullopt_t FIND_TILE = std::nullopt;

/// A tile of the friends strip: one player, or the tile that asks for more strangers.
class FriendListRender : public ItemRenderer<FriendListEntry> {
    WidgetPtr build() override;
    void showSelected(bool selected) override;
};

} // namespace tamblewick
