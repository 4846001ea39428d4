/*
 * Scrolls, throws, taps and pages lists of numbered items and checks which numbers are on the
 * stage. list() makes them 300 by 100 without spacing, so offsets follow from the row height. The
 * renderers share one Tally, which counts them and gathers the numbers of pressed buttons. pull()
 * lets the list settle before it returns, while a drag() needs an advance() after it.
 */
#include "engine/ui/DataList.h"
#include "engine/ui/KitFixture.h"
#include "engine/ui/PageIndicator.h"

#include <numeric>

namespace tamblewick {
namespace {

using testing::ElementsAre;

std::vector<int> numbers(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

struct Tally {
    int renderers = 0;
    std::vector<int> pressed;
};

/// Its number, with a button at its left end.
class NumberRender : public ItemRenderer<int> {
public:
    // Counts constructions only: a renderer reused for another number adds nothing.
    explicit NumberRender(Tally* tally) : tally_(tally) { ++tally->renderers; }

private:
    WidgetPtr build() override {
        // data() is read when the button is pressed, so a reused renderer reports the number it
        // holds by then.
        return row({make<Button>(nullptr, [this] { tally_->pressed.push_back(data()); }).size(30, 30),
                    make<Label>(std::to_string(data()), TextFormat{})})
            .justify(Align::Start);
    }

    Tally* tally_;
};

class ListTest : public KitFixture {
protected:
    Ui<DataList<int>> list(const ListLayout& layout, int count) {
        return listOf<NumberRender>(layout.spaced(0), numbers(count), &tally).size(300, 100);
    }

    /// A drag whose finger rests before it lifts, so that nothing is thrown.
    void pull(Point from, Point to) {
        press(from);
        moveTo((from + to) * 0.5);
        moveTo(to);
        advance(200);
        release();
        advance(1000);
    }

    Tally tally;
};

TEST_F(ListTest, KeepsRenderersOnlyForWhatIsInView) {
    const auto rows = list(ListLayout::rows(50), 10000);
    // Scrolls no further than needed, which puts row 5000 at the lower edge: offset 5001 * 50 -
    // 100 = 249950. The pull adds 75, so 5000 is cut off at the top and 5002 at the bottom.
    rows->scrollToIndex(5000);
    show(rows);
    EXPECT_THAT(texts(), ElementsAre("4999", "5000"));

    pull({200, 90}, {200, 15});
    EXPECT_THAT(texts(), ElementsAre("5000", "5001", "5002"));
    // Three rows are 150 high, so the offset falls back to 50 and 7 is out of view.
    rows->setItems({7, 8, 9});
    frames();
    EXPECT_THAT(texts(), ElementsAre("8", "9"));
    EXPECT_EQ(tally.renderers, 3);
}

TEST_F(ListTest, AThrowCarriesOnAndAnOverdragSpringsBack) {
    const auto rows = show(list(ListLayout::rows(50), 100));
    pull({200, 10}, {200, 90});
    EXPECT_EQ(rows->scrollOffset(), 0);
    drag({200, 90}, {200, 10}, 4);
    advance(1000);
    // The finger covered 80, so the throw has to add more than that again.
    EXPECT_GT(rows->scrollOffset(), 160);
}

TEST_F(ListTest, ATapSelectsAButtonActsAndADragDoesNeither) {
    const auto rows = show(list(ListLayout::rows(50), 10));
    std::vector<int> selections;
    std::vector<int> taps;
    listen(rows->selectionChanged, [&](int index) { selections.push_back(index); });
    listen(rows->itemTapped, [&](int index) { taps.push_back(index); });

    tap(Point{200, 75});
    tap(Point{200, 75});
    // Hits the button of row 0, which must keep the tap from the list.
    tap(Point{15, 25});
    pull({15, 75}, {15, 45});
    pull({200, 75}, {200, 45});

    EXPECT_THAT(selections, ElementsAre(1));
    EXPECT_THAT(taps, ElementsAre(1, 1));
    EXPECT_THAT(tally.pressed, ElementsAre(0));
    rows->setItems(numbers(10));
    EXPECT_EQ(rows->selectedIndex(), ListView::NONE);
}

TEST_F(ListTest, PagesHoldWholeTilesAndSnap) {
    const auto tiles = show(list(ListLayout::tiles(140, 45).paged(), 9));
    EXPECT_EQ(tiles->pageCount(), 3);
    // A page is two columns of 140 and two rows of 45, four tiles. After a rest, 30 of 100 is too
    // little to turn the page and 70 is enough; a quick drag of 30 turns it.
    pull({200, 90}, {200, 60});
    EXPECT_THAT(texts(), ElementsAre("0", "1", "2", "3"));
    drag({200, 90}, {200, 60}, 3);
    advance(1000);
    EXPECT_THAT(texts(), ElementsAre("4", "5", "6", "7"));
    pull({200, 90}, {200, 20});
    EXPECT_THAT(texts(), ElementsAre("8"));

    // Eight tiles fill two pages, so the third one, now shown, is gone and the list moves to the
    // last.
    tiles->setItems(numbers(8));
    frames();
    EXPECT_EQ(tiles->pageIndex(), 1);
    EXPECT_THAT(texts(), ElementsAre("4", "5", "6", "7"));
}

TEST_F(ListTest, TheWheelScrollsRowsAndTurnsOnePageAtATime) {
    const auto rows = list(ListLayout::rows(50), 4);
    const auto pager = list(ListLayout::pages(), 3);
    show(column({rows, pager}));
    const auto turn = [&](const Widget& over, double notches) {
        // Both notches come before any time passes: rows add them up, 30 each, while the pager
        // turns a single page for the two, be they 0.1 or 1.
        wheel(over.localToGlobal({200, 50}), notches);
        wheel(over.localToGlobal({200, 50}), notches);
        advance(1000);
    };
    turn(*rows, -1);
    EXPECT_NEAR(rows->scrollOffset(), 60, 1e-6);
    turn(*rows, -1);
    EXPECT_EQ(rows->scrollOffset(), 100);
    turn(*pager, -0.1);
    EXPECT_EQ(pager->pageIndex(), 1);
    turn(*pager, 1);
    EXPECT_EQ(pager->pageIndex(), 0);
}

TEST_F(ListTest, TabsThatFollowTheScrollDoNotHoldItBack) {
    const auto pager = show(list(ListLayout::pages(), 7));
    // Each scroll step asks for the page just passing, which must not stop the jump to page 6.
    listen(pager->scrolled, [&] { pager->scrollToPage(pager->pageIndex(), ListView::PAGE_THROW_SECONDS); });
    pager->scrollToPage(6, ListView::PAGE_THROW_SECONDS);
    advance(500);
    EXPECT_THAT(texts(), ElementsAre("6"));
    pull({50, 50}, {250, 50});
    EXPECT_THAT(texts(), ElementsAre("5"));
}

TEST_F(ListTest, TheIndicatorFollowsAndLeads) {
    const auto pager = list(ListLayout::pages(), 3);
    const auto dots =
        make<PageIndicator>(pager, plainTexture({8, 8}, "off"), plainTexture({8, 8}, "on"), Size{8, 8}, 8);
    show(column({pager, dots}));
    const auto buttons = findAll<Button>(dots.get());
    ASSERT_EQ(buttons.size(), 3u);
    tap(buttons[2]);
    advance(500);
    EXPECT_THAT(texts(), ElementsAre("2"));
    EXPECT_TRUE(findByTexture("on", buttons[2].get()));

    pager->setItems({1});
    frames();
    EXPECT_FALSE(find<Button>(dots.get()));
}

TEST_F(ListTest, NestedListsHandTheGestureOver) {
    // The inner list has the first claim, as "both sideways" shows, but only along its own axis
    // and with something to scroll: two strips of 100 do not fill 300, so the outer page turns.
    const struct {
        const char* what;
        ListLayout inner;
        int count;
        Point to;
        bool innerMoves;
    } cases[] = {
        {"along the inner", ListLayout::rows(50), 9, {245, 20}, true},
        {"along the outer", ListLayout::rows(50), 9, {50, 70}, false},
        {"both sideways", ListLayout::strip(100), 9, {50, 80}, true},
        {"the inner cannot scroll", ListLayout::strip(100), 2, {50, 80}, false},
    };
    struct Host : ItemRenderer<WidgetPtr> {
        WidgetPtr build() override { return data(); }
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto inner = list(each.inner, each.count);
        const auto outer = show(listOf<Host>(ListLayout::pages(), {inner, stack()}).size(300, 100));
        pull({250, 80}, each.to);
        EXPECT_EQ(inner->scrollOffset() > 0, each.innerMoves);
        EXPECT_EQ(outer->pageIndex(), each.innerMoves ? 0 : 1);
        EXPECT_FALSE(inner->isTouched() || outer->isTouched());
        outer->removeFromParent();
    }
}

TEST_F(ListTest, ASingleRowTallerThanTheListScrollsToItsEnd) {
    struct Tall : ItemRenderer<int> {
        WidgetPtr build() override { return stack().height(data()); }
    };
    const auto rows = show(listOf<Tall>(ListLayout::rows(), {130}).size(300, 100));
    pull({200, 90}, {200, 10});
    // The finger moved 80, but the offset stops at 130 - 100 = 30.
    EXPECT_EQ(rows->scrollOffset(), 30);
}

TEST_F(ListTest, AHandlerMayDestroyTheList) {
    // A plain pointer, so the test holds no handle and the list can die inside its own signal. It
    // must not be used after the tap.
    DataList<int>* rows = show(list(ListLayout::rows(50), 5)).get();
    listen(rows->selectionChanged, [&](int) { stage().disposeChildren(); });
    tap(Point{200, 25});
    EXPECT_THAT(texts(), ElementsAre());
}

} // namespace
} // namespace tamblewick
