/*
 * Lays out small trees of boxes and labels on the fixture's stage and compares the resulting sizes
 * and positions with numbers worked out by hand. A layout is brought up to date by frames(), which
 * show() calls itself, so a test that changes a widget must call it before reading bounds.
 */
#include "engine/ui/KitFixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"

namespace tamblewick {
namespace {

using LayoutTest = KitFixture;

TEST_F(LayoutTest, ContainersPlaceTheirChildren) {
    const auto a = box(40, 20);
    const auto b = box(20, 10);
    // A function, because one row below needs two separate boxes of this kind.
    const auto loose = [] { return stack({box(10, 10)}); };
    // Set by as() while a case is built, so it is read only afterwards.
    Ui<> probe;
    // In the row, 2 + 40 + 5 + 20 + 2 = 69: the null child takes no gap. Shares divide the whole
    // 200, not what the boxes leave over, so 1 to 3 gives 50 and 150. The grid's columns are 40
    // and 10 wide and its rows 30 and 10 high, plus the gap of 4. The floating child adds no size
    // and ignores the padding: 50 - 10 + 3 = 43. Too wide, 60 into 30, halves both children, so b
    // becomes 10 by 5.
    const struct {
        const char* what;
        std::function<Ui<>()> build;
        Size root;
        Rect probe;
    } cases[] = {
        {"row",
         [&] {
             return row({a, nullptr, b.as(probe)}).gap(5).padding(2);
         },
         {69, 24},
         {47, 7, 20, 10}},
        {"column",
         [&] {
             return column({a, b.as(probe)}).gap(5).alignItems(Align::End);
         },
         {40, 35},
         {20, 25, 20, 10}},
        {"spacer",
         [&] {
             return row({a, spacer(), b.as(probe)}).width(200);
         },
         {200, 20},
         {180, 5, 20, 10}},
        {"shares",
         [&] {
             return row({loose().grow(), loose().grow(3).as(probe)}).gap(0).width(200);
         },
         {200, 10},
         {50, 0, 150, 10}},
        {"hidden",
         [&] {
             return row({box(9, 90).visible(false), b.as(probe)});
         },
         {20, 10},
         {0, 0, 20, 10}},
        {"grid",
         [&] {
             return grid(2, {a, box(10, 30), b.as(probe)}).gap(4);
         },
         {54, 44},
         {10, 34, 20, 10}},
        {"floating",
         [&] {
             return column({a, box(10, 10).floating(Align::End, Align::Start).offset(3, -3).as(probe)}).padding(5);
         },
         {50, 30},
         {43, -3, 10, 10}},
        {"too wide",
         [&] {
             return row({a, b.as(probe)}).gap(0).size(30, 20);
         },
         {30, 20},
         {20, 7.5, 10, 5}},
        {"picture",
         [&] {
             return column({make<Picture>(plainTexture({100, 50})).width(40).as(probe)});
         },
         {40, 20},
         {0, 0, 40, 20}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto root = show(each.build());
        EXPECT_EQ(root->size(), each.root);
        EXPECT_EQ(probe->globalBounds(), each.probe);
    }
}

TEST_F(LayoutTest, FollowsChangesOfTextVisibilityAndChildren) {
    const auto label = text("a");
    const auto last = box(10, 10);
    const auto root = show(column({row({label, last}).gap(0)}));
    const double narrow = root->width();

    label->setText("a much longer text");
    frames();
    EXPECT_GT(root->width(), narrow + 50);
    EXPECT_DOUBLE_EQ(last->globalBounds().right(), root->width());

    label->setVisible(false);
    frames();
    EXPECT_EQ(root->width(), 10);

    last->removeFromParent();
    frames();
    EXPECT_EQ(root->width(), 0);
}

TEST_F(LayoutTest, TheLongestTextGivesWayAndAWrappedOneGrowsDownward) {
    const std::string words = "a sentence that is a good deal longer than its row";
    const auto icon = box(40, 20);
    const auto brief = text("ok");
    const auto wordy = text(words);
    const auto wrapped = text(words).wrapped();
    // Measured without bounds before the row is squeezed, as the width that must survive.
    const double briefWidth = brief->measure({UNBOUNDED, UNBOUNDED}).width;
    const auto root = show(column({row({icon, wordy, brief}), wrapped}).width(300));

    EXPECT_EQ(icon->width(), 40);
    EXPECT_EQ(brief->width(), briefWidth);
    EXPECT_NEAR(brief->globalBounds().right(), 300, 0.01);
    EXPECT_LT(find<TextField>(wordy.get())->fit().shrink, 1);
    EXPECT_EQ(find<TextField>(wrapped.get())->fit().shrink, 1);
    // More than one line's height shows that the text wrapped instead of shrinking.
    EXPECT_GT(wrapped->height(), 1.5 * brief->height());
    EXPECT_TRUE(root->globalBounds().inflated(0.01).contains(wrapped->globalBounds()));
}

TEST_F(LayoutTest, APanelBuildsItselfOnceWhenItIsFirstOnTheStage) {
    struct Page : Panel {
        void initialise() override {
            ++builds;
            setContent(box(70, 30));
        }
        int builds = 0;
    };
    const auto page = make<Page>();
    const auto root = column({page}).padding(5);
    // Laid out off the stage, which must not trigger initialise().
    root->layoutNow();
    EXPECT_EQ(page->builds, 0);

    show(root);
    EXPECT_EQ(root->size(), (Size{80, 40}));
    root->removeFromParent();
    show(root);
    EXPECT_EQ(page->builds, 1);
}

} // namespace
} // namespace tamblewick
