#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace tamblewick {

/// A button that drops a list of choices, above everything else on the stage. A choice, a touch elsewhere or the
/// picker's leaving the stage closes the list.
class Picker : public Button {
public:
    /// Makes the list, with its skin and its greatest size, each time it drops.
    using ListFactory = std::function<std::shared_ptr<ListView>()>;

    Picker(const WidgetPtr& face, ListFactory makeList);

    /// The player made another choice, by index.
    Signal<int> changed;

    /// `ListView::NONE` until the player has chosen.
    int selectedIndex() const { return selected_; }
    bool isOpen() const { return dropDown_ != nullptr; }

protected:
    void removedFromStage() override;

private:
    void open();
    void close();
    void choose(int index);

    ListFactory makeList_;
    std::shared_ptr<Sprite> dropDown_;
    int selected_ = ListView::NONE;
};

} // namespace tamblewick
