#pragma once

#include "engine/core/Numbers.h"
#include "game/model/player/SimplePlayer.h"

namespace tamblewick {

/// One entry of a farm's message board.
struct MessageData {
    std::string gameuid;   ///< the board's owner
    std::string f_gameuid; ///< the writer
    int data_id = 0;
    std::string message;
    int type = 0; ///< a `Configrations::MESSTYPE_` value
    double updatetime = NOT_A_NUMBER;

    static MessageData fromRecord(const Value& record);
    /// Sealed, so that its fields stay out of a request's signature.
    Record toRecord() const;

    /// `updatetime`, in which an entry without a time counts as the oldest.
    double sortTime() const { return updatetime > 0 ? updatetime : 0; }

    /// The writer's summary, or a placeholder while that is being looked up.
    SimplePlayer senderplayer() const;
};

} // namespace tamblewick
