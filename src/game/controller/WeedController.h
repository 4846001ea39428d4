#pragma once

#include "engine/core/Current.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class FarmScene;

/// Lets a weed spring up on the player's farm at most once an hour. The time of the last one is kept in a local file.
class WeedController : public Singleton<WeedController> {
public:
    /// Asks the server for a weed on a random free place of this farm, if one is due.
    void checkWeeds(FarmScene& farm);

private:
    /// Outlives the scenes, since a farm may be built again before the answer.
    RequestGuard request_{RequestGuard::AfterFailure::Release};
};

} // namespace tamblewick
