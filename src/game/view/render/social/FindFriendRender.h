#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class TextInput;
class Value;

/// The form that finds a player by id, above the card of the last one found.
class FindFriendRender : public Panel {
public:
    FindFriendRender(double width, double height);

private:
    void initialise() override;
    void find();
    /// Takes a summary record, or nothing when there is no such player.
    void showResult(const Value& record);

    Ui<TextInput> input_;
    Ui<> card_;
    std::optional<std::string> foundId_;
    RequestGuard request_;
};

} // namespace tamblewick
