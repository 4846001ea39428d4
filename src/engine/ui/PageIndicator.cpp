/*
 * Rebuilds its row of dot buttons when the list's scrolled signal finds another page count, and
 * otherwise just swaps textures when the page changes. The dots' order in dots_ is their page
 * number, and the list is held weakly.
 */
#include "engine/ui/PageIndicator.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"

namespace tamblewick {

PageIndicator::PageIndicator(const std::shared_ptr<ListView>& list, Texture dot, Texture litDot, Size dotSize,
                             double gap)
    : Line(Axis::Horizontal, {}), list_(list), dot_(std::move(dot)), litDot_(std::move(litDot)), dotSize_(dotSize),
      gap_(gap) {
    // The gaps belong to the dots, which makes them easier to hit.
    editLayout().gap = 0;
    editLayout().height = dotSize.height + gap;
    listen(list->scrolled, [this] { follow(); });
    follow();
}

void PageIndicator::follow() {
    const auto list = list_.lock();
    const int pages = list->pageCount() > 1 ? list->pageCount() : 0;
    if (pages != std::ssize(dots_)) {
        clearContent();
        dots_.clear();
        for (int page = 0; page < pages; ++page)
            append(makeDot(page));
    } else if (lit_ == list->pageIndex()) {
        return;
    }
    // Reached after a rebuild even if the page is the same, since new dots all start unlit.
    lit_ = list->pageIndex();
    for (int page = 0; const auto& dot : dots_)
        dot->setTexture(page++ == lit_ ? litDot_ : dot_);
}

WidgetPtr PageIndicator::makeDot(int page) {
    dots_.push_back(make<Picture>(dot_).size(dotSize_.width, dotSize_.height));
    const auto scroll = [this, page] {
        if (const auto list = list_.lock())
            list->scrollToPage(page, ListView::PAGE_THROW_SECONDS);
    };
    // Half a gap around each dot leaves one whole gap between neighbouring dots.
    return make<Button>(dots_.back(), scroll).padding(gap_ / 2);
}

} // namespace tamblewick
