/*
 * Converts a mission to and from its record, and derives the time left from its end time and the
 * character's portrait and line from the slot number alone.
 */
#include "game/model/task/MissionData.h"

#include "game/gameconfig/SystemDate.h"
#include "game/model/FieldTable.h"

namespace tamblewick {
namespace {

struct Character {
    const char* portrait;
    const char* line;
};

// Slot 1 has no case of its own and shares the default with numbers outside the six slots, so a
// portrait and a line are found for every value. Slots 4 and 5 share one character. The pointers
// are to string literals, so they stay valid after the struct is gone.
Character characterOf(int slot) {
    switch (slot) {
    case 2:
        return {"npc_MotherIcon", "taskTip01"};
    case 3:
        return {"npc_RoseIcon", "taskTip02"};
    case 4:
    case 5:
        return {"maleIcon", "taskTip01"};
    case 6:
        return {"npc_MysteryIcon", "taskTip02"};
    default:
        return {"femaleIcon", "taskTip02"};
    }
}

} // namespace

MissionData MissionData::fromRecord(const Value& record) {
    static const FieldTable<MissionData> fields{
        "MissionData: MissionData",
        {
            {"gameuid", &MissionData::gameuid},
            {"item_id", &MissionData::item_id},
            {"need", &MissionData::need},
            {"reward", &MissionData::reward},
            {"freshTime", &MissionData::freshTime},
        },
    };
    MissionData mission;
    fields.apply(mission, record);
    return mission;
}

Record MissionData::toRecord() const {
    // These keys match the table in `fromRecord`; a field added to one but not the other would be
    // lost when a mission is written and read back.
    return Record::sealed(
        {{"gameuid", gameuid}, {"item_id", item_id}, {"need", need}, {"reward", reward}, {"freshTime", freshTime}});
}

int MissionData::timeLeft() const {
    return SystemDate::secondsUntil(freshTime);
}

std::string MissionData::iconName() const {
    return characterOf(item_id).portrait;
}

std::string MissionData::mesName() const {
    return characterOf(item_id).line;
}

} // namespace tamblewick
