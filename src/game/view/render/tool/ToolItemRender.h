#pragma once

#include "engine/ui/DataList.h"
#include "game/model/gameSpec/ItemSpec.h"

namespace tamblewick {

/// One seed of the seed list: locked, to be bought, or with its count.
class ToolItemRender : public ItemRenderer<const CropSpec*> {
public:
    explicit ToolItemRender(Size size);

    /// Selects the seed, or shows what stands in the way, and closes the popup.
    static void choose(const CropSpec& seed);

private:
    WidgetPtr build() override;

    Size tileSize_;
};

} // namespace tamblewick
