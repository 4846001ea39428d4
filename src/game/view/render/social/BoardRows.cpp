/*
 * Builds the rows of the board's message and info tabs and sends the requests behind their
 * buttons. A message entry without a gameuid becomes the compose row, whose text and sending state
 * live in a shared draft, while each notice finds its guards by entry id in a shared map. The
 * board itself changes only in the success steps, so a failed request leaves its entries as they
 * were.
 */
#include "game/view/render/social/BoardRows.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/entity/PetItem.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/component/Inputs.h"
#include "game/view/component/ItemViews.h"
#include "game/view/component/PlayerViews.h"
#include "game/view/render/social/PlayerRows.h"

namespace tamblewick {
namespace {

constexpr std::size_t LONGEST_MESSAGE = 100;

// The entry goes on the board of the player on show: gameuid names that board's owner and
// f_gameuid the writer. Its id is taken once, before sending, so the record sent and the entry
// added later carry the same one.
void post(std::string text, RequestGuard& sending, Callback onFailure) {
    const MessageData entry{.gameuid = currentPlayer().gameuid,
                            .f_gameuid = localPlayer().gameuid,
                            .data_id = currentPlayer().takeMessageId(),
                            .message = std::move(text),
                            .type = Configrations::MESSTYPE_MES};
    // The first list holds entries to write and the second those to delete, which is the one
    // sendDeletion fills.
    UpdateMessagesCommand{{Value(entry.toRecord())},
                          {},
                          sending.until([entry] {
                              // The captured entry is const, so a copy takes the time stamp. The
                              // stamp is set when the answer comes, and the age shown counts from
                              // there.
                              MessageData posted = entry;
                              posted.updatetime = SystemDate::systemTimeS();
                              // A visit that was asked for earlier has put another board on show by now.
                              if (currentPlayer().gameuid == posted.gameuid)
                                  currentPlayer().addMessage(posted);
                          }),
                          std::move(onFailure)};
}

/// The success step of every request that takes an entry off the board.
Callback takingOff(const MessageData& entry) {
    // The callback owns a copy of the entry, because the row may have been given another one
    // before the answer comes.
    return [entry] { currentPlayer().delMessage(entry); };
}

void sendDeletion(const MessageData& entry, Callback onSuccess) {
    // The owner's id and the entry's id are enough to name what is to be deleted; the text is not
    // sent.
    const Record name{{"gameuid", entry.gameuid}, {"data_id", entry.data_id}};
    UpdateMessagesCommand{{}, {Value(name)}, std::move(onSuccess)};
}

Ui<> boardRow(std::string_view skin, const Widgets& content) {
    return row(content).gap(14).background(textureNamed(skin)).padding({12, 8, 16, 12});
}

/// The writer's name and the entry's age above its text.
Ui<> signedText(const MessageData& entry, const SimplePlayer& writer, const Ui<Label>& text) {
    // The age is the difference of two times in seconds: an entry stamped 90 seconds ago passes 90
    // on to be worded.
    const std::string age = SystemDate::getTimeLeftString(SystemDate::systemTimeS() - entry.updatetime);
    const auto heading = row({playerName(writer, TextSize::SMALL, Colours::LEAF),
                              label("(" + age + " " + getString("ago") + ")", TextSize::TINY, Colours::FADED_INK)});
    return column({heading, text.wrapped(Align::Start).grow()}).gap(0).alignItems(Align::Start).fill().grow();
}

WidgetPtr composeRow(const std::shared_ptr<MessageRender::Draft>& draft) {
    const auto input =
        textInput({.maxLength = LONGEST_MESSAGE}, [draft](const std::string& text) { draft->text = text; });
    // A row built in the middle of writing takes up the text typed so far, since each change is
    // stored in the draft and not just in the field.
    input->setText(draft->text);
    // A row built while the text is still being sent must start frozen too, or the draft could
    // change under the request.
    input->setFrozen(draft->sending.isBusy());
    // Overwritten by each new compose row, so that a failure reaches the field on show now. The
    // pointer is weak and keeps no discarded field alive.
    draft->shown = input;
    const auto send = button(getString("send"), [draft, input] {
        if (draft->text.empty())
            return;
        // The answer brings a new, empty row. After the offer to quit a failure brings none, and the text may be sent
        // again, from whichever row shows it by then.
        post(draft->text, draft->sending, [draft] {
            // The lock yields null once the field has gone; the next row then reads the guard for
            // itself. Here too the guard decides, so a field stays frozen while a request is under
            // way.
            if (const auto shown = draft->shown.lock())
                shown->setFrozen(draft->sending.isBusy());
        });
        input->setFrozen(true);
    });
    const auto form = column({label(getString("leaveMessage"), TextSize::SMALL).alignX(Align::Start).offset(6, 0),
                              row({input.grow(), send}).gap(14).alignX(Align::Fill)});
    return boardRow(Skins::BLUE_TILE, {form.gap(2).grow()});
}

Ui<Label> messageText(const MessageData& entry) {
    const std::string text = plainLine(entry.message, LONGEST_MESSAGE);
    // For this one type the message is the figure that ends a fixed sentence: a message of "50"
    // ends it with "coin:50", after the guard dog's name. Other types show the message as it is.
    if (entry.type != Configrations::MESSTYPE_ROBBER)
        return deviceLabel(text, TextSize::SMALL);
    return label(itemName(PetItem::GUARD_DOG) + " " + getString("InterceptTip") + " " + getString("coin") + ":" + text,
                 TextSize::SMALL);
}

std::string noticeText(int type, bool fromFriend) {
    if (type == Configrations::MESSTYPE_ORDER)
        return getString("helpOrder");
    // An invitation from somebody who is a friend already reads as "helped", like the remaining
    // types. NoticeRender::build leaves out the answer button by the same test.
    const bool invites = type == Configrations::MESSTYPE_INVITE && !fromFriend;
    return getString(invites ? "invited" : "helped") + " " + getString("you");
}

} // namespace

WidgetPtr MessageRender::build() {
    const MessageData& entry = data();
    if (entry.gameuid.empty())
        return composeRow(draft_);
    const SimplePlayer writer = entry.senderplayer();
    // An entry the local player wrote gets no visit button, and the remove button is there only
    // while isHomeModel holds. The button's callback copies the entry, so it does not depend on
    // what the row holds later.
    return boardRow(Skins::TILE, {playerHead(writer), signedText(entry, writer, messageText(entry)),
                                  when(entry.f_gameuid != localPlayer().gameuid, visitButton(entry.f_gameuid)),
                                  when(GameController::instance().isHomeModel(),
                                       removeButton([entry] { sendDeletion(entry, takingOff(entry)); }))});
}

WidgetPtr NoticeRender::build() {
    const MessageData& notice = data();
    const SimplePlayer writer = notice.senderplayer();
    const bool fromFriend = localPlayer().isFriend(notice.f_gameuid);
    const auto answer = button(
        getString(notice.type == Configrations::MESSTYPE_INVITE ? "accept" : "invite"), [this] { befriend(); },
        Skins::BLUE_BUTTON);
    return boardRow(Skins::TILE,
                    {stack({playerHeadWithLevel(writer, 96)}).padding({0, 0, 10, 0}),
                     signedText(notice, writer, label(noticeText(notice.type, fromFriend))).padding(0, 10),
                     when(!fromFriend, answer), visitButton(notice.f_gameuid), removeButton([this] { remove(); })});
}

void NoticeRender::befriend() {
    const MessageData& notice = data();
    // The first access to an id creates its pair of guards. The reference stays valid when other
    // ids are added, as a std::map does not move its elements. Friendship and deletion have a
    // guard each, so one request does not hold up the other.
    RequestGuard& request = (*requests_)[notice.data_id].friendship;
    if (request.isBusy())
        return;
    // Any other notice is answered by inviting its writer, and it leaves the board once that
    // request succeeds.
    if (notice.type != Configrations::MESSTYPE_INVITE) {
        InviteFriend{notice.f_gameuid, notice.data_id, request.until(takingOff(notice))};
        return;
    }
    AcceptFriend{notice.f_gameuid, notice.data_id, request.until([notice] {
                     currentPlayer().delMessage(notice);
                     // Two invitations of one player can both be accepted before the first answer.
                     if (!localPlayer().isFriend(notice.f_gameuid))
                         localPlayer().addFriends(notice.f_gameuid);
                 })};
}

void NoticeRender::remove() {
    // The guard comes from the shared map, so a deletion still counts as under way after the row
    // has been rebuilt or given another notice.
    if (RequestGuard& request = (*requests_)[data().data_id].deletion; !request.isBusy())
        sendDeletion(data(), request.until(takingOff(data())));
}

} // namespace tamblewick
