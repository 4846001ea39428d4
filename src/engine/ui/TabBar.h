#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Containers.h"

namespace tamblewick {

/// A row of buttons of which one is selected, at first the first.
class TabBar : public Line {
public:
    TabBar(std::vector<Ui<Button>> tabs, Texture skin, Texture selectedSkin);

    /// The player chose another tab.
    Signal<int> changed;

    int selectedIndex() const { return selected_; }
    /// Reports nothing.
    void setSelectedIndex(int index);

private:
    std::vector<Ui<Button>> tabs_;
    Texture skin_;
    Texture selectedSkin_;
    int selected_ = 0;
};

} // namespace tamblewick
