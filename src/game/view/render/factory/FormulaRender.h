#pragma once

#include "engine/ui/DataList.h"
#include "game/model/OwnedItem.h"
#include "game/model/factory/PendingAdds.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class OpenFormulaPanel;
struct FormulaItemSpec;

/// One formula of the factory: what it takes and gives, and the button that queues or unlocks it.
class FormulaRender : public ItemRenderer<const FormulaItemSpec*> {
public:
    static constexpr double WIDTH = 186;

    /// What all the tiles share.
    struct Adds {
        PendingAdds pending;
        /// By formula, since a list gives its tiles other formulas at any time. An add spends materials on the terms
        /// that the tile showed, so after a lost answer it waits for a login as a deal does; other formulas may be
        /// added meanwhile.
        std::map<std::string, RequestGuard> requests;
    };

    explicit FormulaRender(std::shared_ptr<Adds> adds);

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

    RequestGuard& request();

    std::shared_ptr<Adds> adds_;
    std::shared_ptr<OpenFormulaPanel> openFormulaPanel_;
};

} // namespace tamblewick
