#pragma once

#include "engine/ui/DataList.h"
#include "game/model/gameSpec/ItemSpec.h"

namespace tamblewick {

/// The paged row of seeds: the player's trees, the crops within reach, and the next locked one. A tap chooses a seed,
/// and so does a long press, even one that drags the list.
class SeedList : public DataList<const CropSpec*> {
public:
    explicit SeedList(Size tileSize);

private:
    void followPress(const Touch& touch);
    void removedFromStage() override;

    // The list times the press, because it takes a dragging finger from the tile and may give the tile another seed.
    Timer longPress_;
    int finger_ = 0;
};

} // namespace tamblewick
