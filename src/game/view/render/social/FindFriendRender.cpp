/*
 * Looks up a player by the number typed and puts their row in place of the picture below the form.
 * The field is frozen from sending until showResult, which receives success, failure and
 * out-of-range numbers alike.
 */
#include "game/view/render/social/FindFriendRender.h"

#include "engine/core/Numbers.h"
#include "game/controller/DialogController.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/component/Inputs.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/render/social/PlayerRows.h"

namespace tamblewick {

FindFriendRender::FindFriendRender(double width, double height) {
    editLayout().width = width;
    editLayout().height = height;
}

void FindFriendRender::initialise() {
    const auto search =
        row({label("ID: ", TextSize::LARGE), textInput({.maxLength = 15, .digitsOnly = true}).as(input_),
             button(getString("find"), [this] { find(); })});
    card_ = stack({icon("socialIcon", 140)}).alignX(Align::Fill).height(160);
    setContent(column({search.gap(12), card_}).gap(36));
}

void FindFriendRender::find() {
    // The player already on the card is not asked for again. Before the first find foundId_ is
    // empty and equals no text.
    if (request_.isBusy() || foundId_ == input_->text())
        return;
    // A double holds all 15-digit numbers exactly, so the comparison is sound: 2147483647 is sent
    // and 2147483648 is not.
    const double id = toNumber(input_->text());
    // Wrapped to the 32 bits of the request, such a number would find somebody else.
    if (id > std::numeric_limits<int>::max())
        return showResult({});
    input_->setFrozen(true);
    const auto answered = request_.until(guard([this](const Value& record) { showResult(record); }));
    // A failed request passes an empty value to the same callback, so the field is freed then too.
    FindFriendCommand{toInt(id), answered, [answered] { answered(Value()); }};
}

void FindFriendRender::showResult(const Value& record) {
    input_->setFrozen(false);
    // A search without a result leaves the card and foundId_ as they were.
    if (!record.isRecord()) {
        openPanel<WarnnigTipPanel>(getString("warnintTip05"));
        return;
    }
    const SimplePlayer found(record);
    foundId_ = found.gameuid;
    card_->setContent(playerRow(found).alignX(Align::Fill));
}

} // namespace tamblewick
