/*
 * Turns the server records of board entries into MessageData and back, with the same six keys in
 * both directions, and fetches the writer's summary through the ModelHost.
 */
#include "game/model/MessageData.h"

#include "game/model/FieldTable.h"
#include "game/model/ModelHost.h"

namespace tamblewick {

MessageData MessageData::fromRecord(const Value& record) {
    static const FieldTable<MessageData> fields{
        "Meeagedata: Meeagedata",
        {
            {"gameuid", &MessageData::gameuid},
            {"f_gameuid", &MessageData::f_gameuid},
            {"data_id", &MessageData::data_id},
            {"message", &MessageData::message},
            {"type", &MessageData::type},
            {"updatetime", &MessageData::updatetime},
        },
    };
    MessageData entry;
    // A key missing from the record leaves its member at the default, so an entry without
    // "updatetime" keeps NaN.
    fields.apply(entry, record);
    return entry;
}

Record MessageData::toRecord() const {
    return Record::sealed({{"gameuid", gameuid},
                           {"f_gameuid", f_gameuid},
                           {"data_id", data_id},
                           {"message", message},
                           {"type", type},
                           {"updatetime", updatetime}});
}

SimplePlayer MessageData::senderplayer() const {
    // Asked anew on each call, so a placeholder isn't kept here.
    return ModelHost::instance().getUser(f_gameuid);
}

} // namespace tamblewick
