#pragma once

#include "engine/ui/DataList.h"
#include "game/model/OwnedItem.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class OpenFormulaPanel;
class PendingAdds;
struct FormulaItemSpec;

/// One formula of the factory: what it takes and gives, and the button that queues or unlocks it.
class FormulaRender : public ItemRenderer<const FormulaItemSpec*> {
public:
    static constexpr double WIDTH = 186;

    /// All the tiles share the factory's pending adds.
    explicit FormulaRender(std::shared_ptr<PendingAdds> pending);

private:
    WidgetPtr build() override;
    /// The tile for the inventory and the factory state as they are now.
    WidgetPtr makeFace();
    WidgetPtr checkButton(int canFinish);
    WidgetPtr makeMaterialRow(const OwnedItem& material) const;
    void redraw() { setContent(makeFace()); }

    void onClick();
    void addToQueue();
    void offerUnlock();

    std::shared_ptr<PendingAdds> pending_;
    std::shared_ptr<OpenFormulaPanel> openFormulaPanel_;
    RequestGuard request_;
};

} // namespace tamblewick
