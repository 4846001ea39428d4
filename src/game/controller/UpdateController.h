#pragma once

#include "engine/core/Owner.h"
#include "game/model/UpdateData.h"

namespace tamblewick {

/// Reports farm actions in batches of one owner and one type, and prunes the message board of the farm shown.
class UpdateController : public Owner, public Singleton<UpdateController> {
public:
    /// The action leaves within two seconds, or sooner when another kind of action follows it.
    void pushActionData(UpdateData data);
    /// Sends what is queued, if anything.
    void sendUpdateList();

    /// Deletes the entries that are more than five days old, and all but the newest twenty of each sort.
    void checkMes();

private:
    std::vector<UpdateData> batch_;
    Timer timer_;
};

} // namespace tamblewick
