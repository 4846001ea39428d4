/*
 * Marks the chosen button of a row with a second skin, and reports a tap on another one after the
 * row has been reskinned.
 */
#include "engine/ui/TabBar.h"

namespace tamblewick {

TabBar::TabBar(std::vector<Ui<Button>> tabs, Texture skin, Texture selectedSkin)
    : Line(Axis::Horizontal, {}), tabs_(std::move(tabs)), skin_(std::move(skin)),
      selectedSkin_(std::move(selectedSkin)) {
    for (int next = 0; const auto& tab : tabs_) {
        append(tab);
        listen(tab->triggered, [this, index = next++] {
            // A tap on the tab that is already selected ends here, without a report.
            if (index == selected_)
                return;
            setSelectedIndex(index);
            changed.emit(index);
        });
    }
    setSelectedIndex(0);
}

void TabBar::setSelectedIndex(int index) {
    selected_ = index;
    for (int each = 0; const auto& tab : tabs_)
        tab->setSkin(each++ == index ? selectedSkin_ : skin_);
}

} // namespace tamblewick
