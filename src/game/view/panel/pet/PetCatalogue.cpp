/*
 * Builds a list of pet tabs and a pager of pet pages from the same specs, so that an index names
 * the same pet in both, and keeps the two in step.
 */
#include "game/view/panel/pet/PetCatalogue.h"

#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/Basics.h"
#include "game/view/render/pet/PetRenders.h"

namespace tamblewick {
namespace {

constexpr double TAB_SIDE = 104;

} // namespace

Ui<> petCatalogue(Axis tabAxis) {
    const auto pets = SpecController::instance().getGroup<PetSpec>("Pet");
    const auto tabs = listOf<PetTabRender>(ListLayout{tabAxis, {TAB_SIDE, TAB_SIDE}}.spaced(14), pets);
    const auto pages = listOf<PetPanelRender>(ListLayout::pages().spaced(24), pets);
    tabs->setSelectedIndex(0);
    // Each list listens to the other and captures it by reference, so neither keeps the other
    // alive.
    pages->listen(tabs->selectionChanged,
                  [&pages = *pages](int index) { pages.scrollToPage(index, ListView::PAGE_THROW_SECONDS); });
    tabs->listen(pages->scrolled, [&tabs = *tabs, &pages = *pages] { tabs.setSelectedIndex(pages.pageIndex()); });

    const auto well = framed(Skins::WELL, pages.named("petPages")).fill().grow();
    // A horizontal strip of tabs goes above the pages, a vertical one to their left.
    if (tabAxis == Axis::Horizontal)
        return column({tabs.grow(0).alignX(Align::Centre).height(TAB_SIDE), well}).gap(12);
    return row({tabs.grow(0).alignY(Align::Centre).width(TAB_SIDE), well}).gap(14).padding({8, 0, 0, 0});
}

} // namespace tamblewick
