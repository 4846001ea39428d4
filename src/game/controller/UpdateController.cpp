/*
 * Gathers farm actions into batches and sends them, and picks out the message board entries to
 * delete. A pushed action joins the waiting batch or, when its owner or type differs, has that
 * batch sent first; a repeating timer sends what is left. Pruning shares no state with this: it
 * sorts the current player's entries into stale and kept, asks for the deletion, and changes the
 * local board only in the command's callback.
 */
#include "game/controller/UpdateController.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/service/command/scene/UpdateFarmCommand.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr Milliseconds BATCH_INTERVAL = 2000;
constexpr double MESSAGE_LIFE = 5 * 24 * 3600;
constexpr std::size_t MESSAGES_KEPT = 20;

std::vector<MessageData> staleEntries(const std::vector<MessageData>& board) {
    std::vector<MessageData> stale, chat, notices;
    for (const MessageData& entry : board) {
        if (SystemDate::systemTimeS() - entry.updatetime > MESSAGE_LIFE)
            stale.push_back(entry);
        else
            (entry.type == Configrations::MESSTYPE_MES ? chat : notices).push_back(entry);
    }
    // Entries of type MESSTYPE_MES have one allowance of twenty, and the other types share a
    // second.
    for (auto* group : {&chat, &notices}) {
        if (group->size() <= MESSAGES_KEPT)
            continue;
        // Ascending order puts the lowest sortTime first, so of 23 fresh chat entries the first 3
        // become stale. The size check above keeps the end of that range from falling before its
        // beginning.
        std::ranges::stable_sort(*group, {}, &MessageData::sortTime);
        stale.insert(stale.end(), group->begin(), group->end() - MESSAGES_KEPT);
    }
    return stale;
}

} // namespace

void UpdateController::pushActionData(UpdateData data) {
    // Comparing with the front entry is enough, because this check keeps the whole batch to one
    // owner and type.
    if (!batch_.empty() && (batch_.front().gameuid != data.gameuid || batch_.front().type != data.type))
        sendUpdateList();
    if (!timer_.isPending())
        timer_ = every(BATCH_INTERVAL, [this] { sendUpdateList(); });
    batch_.push_back(std::move(data));
}

void UpdateController::sendUpdateList() {
    // A refused batch has already restarted the game, or offered to quit, through the failure policy.
    if (!batch_.empty())
        UpdateFarmCommand{std::exchange(batch_, {}), [](const Value&) {}, [] {}};
}

void UpdateController::checkMes() {
    const auto stale = staleEntries(currentPlayer().user_mes_vec);
    if (stale.empty())
        return;
    List records;
    for (const MessageData& entry : stale)
        records.emplace_back(entry.toRecord());
    // The callback holds its own copy of the list, since the local one ends with this method.
    UpdateMessagesCommand{{}, records, [stale] {
                              for (const MessageData& entry : stale)
                                  currentPlayer().delMessage(entry);
                          }};
}

} // namespace tamblewick
