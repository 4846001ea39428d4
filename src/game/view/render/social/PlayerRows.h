#pragma once

#include "engine/ui/DataList.h"
#include "game/model/player/SimplePlayer.h"

namespace tamblewick {

class Button;

/// The button that leads to a player's farm.
Ui<Button> visitButton(const std::string& gameuid);
/// The cross at the end of a row, which takes its friend or its board entry away.
Ui<Button> removeButton(Callback action);
/// A player's card with a "visit" button, and whatever follows that.
Ui<> playerRow(const SimplePlayer& player, const WidgetPtr& last = nullptr);

/// A friend on the social page, by id.
class FriendItemRender : public ItemRenderer<std::string> {
public:
    /// `onRemoved` runs once a friendship has ended, which may be after the page has closed.
    explicit FriendItemRender(Callback onRemoved) : onRemoved_(std::move(onRemoved)) {}

private:
    WidgetPtr build() override;
    void askToRemove();

    Callback onRemoved_;
};

/// A suggested stranger on the social page.
class StrangerListRender : public ItemRenderer<SimplePlayer> {
    WidgetPtr build() override { return playerRow(data()); }
};

} // namespace tamblewick
