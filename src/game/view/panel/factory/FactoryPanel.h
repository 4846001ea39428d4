#pragma once

#include "engine/ui/DataList.h"
#include "game/model/OwnedItem.h"
#include "game/model/factory/FactoryQueue.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class Button;
class Label;

/// The factory screen: the work queue above the formulas. One serves the whole run; `showFacPanel` of
/// `DialogController` shows it.
class FactoryPanel : public Widget {
public:
    FactoryPanel();

    void refresh();
    /// Adds the formula that makes this item to those asked for so far, and shows them in place of the tab's list.
    void showItem(std::string_view item_id);
    /// With `isLast`, also scrolls to the last slot in use.
    void refreshWorkingList(bool isLast = false);

private:
    enum class Tab { Package, Special, Enough };
    using Formulas = std::vector<const FormulaItemSpec*>;

    WidgetPtr makeQueueBox();
    void enterFrame() override { refreshHarvestButEnable(); }
    void refreshExpand();
    void refreshHarvestButEnable();
    void refreshFormulaList();
    void showFormulas(Formulas formulas);
    Formulas getFomulasList() const;
    void onHarvestHandle();

    FactoryQueue queue_;
    Tab currentTabIndex_ = Tab::Package;
    Formulas lastItems_;
    RequestGuard harvest_{RequestGuard::AfterFailure::Release};

    Ui<DataList<FactoryQueue::Entry>> workingList_;
    Ui<Label> slotCount_;
    WidgetPtr expandButton_;
    Ui<Button> harvestButton_;
    Ui<DataList<const FormulaItemSpec*>> formulaList_;
    WidgetPtr emptyNote_;
};

} // namespace tamblewick
