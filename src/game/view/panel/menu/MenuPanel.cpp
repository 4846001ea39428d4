/*
 * Joins a pager and a strip of tabs, both made from the same names, so that an index means the
 * same page in either. Scrolling the pager selects a tab, and choosing a tab scrolls the pager;
 * both ways pass through `selectTab`, which also sets the title.
 */
#include "game/view/panel/menu/MenuPanel.h"

#include "game/view/render/menu/MenuListRender.h"
#include "game/view/render/menu/PanelListRender.h"

#include <cmath>

namespace tamblewick {
namespace {

// Sets the order of tabs and pages; each name is also the language key of its page's title.
constexpr const char* PAGES[] = {"profile", "pet", "skill", "package", "social", "achieve", "setting"};
/// A page's share of the view.
constexpr Size PAGE_SHARE{0.86, 0.68};
constexpr double PAGE_GAP = 24;
constexpr double TAB_GAP = 6;
constexpr double TAB_HEIGHT = 96;

} // namespace

MenuPanel::MenuPanel() : Dialog({.closesOnBackdrop = true}) {}

Size MenuPanel::pageSize() {
    return {PAGE_SHARE.width * designView().width, PAGE_SHARE.height * designView().height};
}

WidgetPtr MenuPanel::build() {
    const std::vector<std::string> names(std::begin(PAGES), std::end(PAGES));
    const Size page = pageSize();
    // Seven tabs have six gaps, so one gap is added before the division and taken off each share.
    // A page 860 wide gives 117, and 7 * 117 + 6 * 6 = 855 fits.
    const double tabWidth = std::floor((page.width + TAB_GAP) / std::size(PAGES) - TAB_GAP);

    pager_ = listOf<PanelListRender>(ListLayout::pages().spaced(PAGE_GAP), names).size(page.width, page.height);
    tabs_ = listOf<MenuListRender>(ListLayout::strip(tabWidth).paged().spaced(TAB_GAP), names);
    listen(pager_->scrolled, [this] { selectTab(pager_->pageIndex()); });
    listen(tabs_->selectionChanged, [this](int index) {
        selectTab(index);
        pager_->scrollToPage(index, ListView::PAGE_THROW_SECONDS);
    });
    selectTab(0);
    return column({pager_.named("pager"), tabs_.size(page.width, TAB_HEIGHT).named("tabs")}).gap(10);
}

void MenuPanel::selectTab(int index) {
    tabs_->setSelectedIndex(index);
    setTitle(getString(tabs_->item(index)));
}

} // namespace tamblewick
