/*
 * Tests the behaviour that dialogs share: fitting into the view, closing, being shown again,
 * asking for confirmation and passing as a toast. A small dialog with freely chosen style and
 * content size stands in for real ones, and the rest use the game's own confirm and tip panels.
 */
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/ItemConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "support/GameFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;

using SharedDialogsTest = GameFixture;

// The content size is passed in, so a test can ask for more room than any view offers.
class SampleDialog : public Dialog {
public:
    SampleDialog(DialogStyle style, Size content) : Dialog(std::move(style)), content_(content) {}

private:
    WidgetPtr build() override { return stack().size(content_.width, content_.height); }

    Size content_;
};

TEST_F(SharedDialogsTest, TheFrameStaysWithinEveryView) {
    for (const Size size : {Size{1024, 768}, Size{800, 480}, Size{2400, 1080}}) {
        screenSize = size;
        logIn();
        const Rect view{0, 0, size.width, size.height};
        // Content of 3000 by 2000 exceeds all three views, and each style adds its own strain: a
        // title of 200 wide letters or a full share of the view.
        for (const DialogStyle& style : {DialogStyle{.title = std::string(200, 'W')}, DialogStyle{.share = {1, 1}}}) {
            const auto dialog = openPanel<SampleDialog>(style, Size{3000, 2000});
            screen().frames();
            EXPECT_NEAR(screen().findByName("backdrop")->globalBounds().right(), size.width, 0.01);
            for (const auto& part : screen().findAll<DisplayObject>(screen().findByName("box").get()))
                EXPECT_TRUE(view.contains(part->globalBounds())) << size.width;
            dialog->close();
        }
    }
}

TEST_F(SharedDialogsTest, ADialogClosesByItsButtonOrBackdropAndCanBeShownAgain) {
    logIn();
    const auto dialog = openPanel<SampleDialog>(DialogStyle{.closesOnBackdrop = true}, Size{300, 200});
    int closings = 0;
    dialog->listen(dialog->closed, [&] { ++closings; });
    // This is the middle of the view and lies on the content, so it must not count as a tap on the
    // backdrop.
    screen().tap(Point{512, 384});
    EXPECT_EQ(closings, 0);
    screen().tap(screen().findByName("closeButton"));
    EXPECT_FALSE(isOpen<SampleDialog>());

    // The same object is shown a second time, and its listener must still be attached: the count
    // reaches 2.
    DialogController::instance().showPanel(dialog);
    screen().press({5, 5});
    EXPECT_FALSE(isOpen<SampleDialog>());
    EXPECT_EQ(closings, 2);
}

TEST_F(SharedDialogsTest, ADialogOnAPageCoversJustThatPage) {
    screenSize = {2400, 1080};
    logIn();
    const auto page = scaledToView(stack().size(600, 400));
    DialogController::instance().showPanel(page);
    page->append(make<SampleDialog>(DialogStyle{}, Size{100, 100}));
    screen().frames();
    EXPECT_EQ(screen().findByName("backdrop")->globalBounds(), page->globalBounds());
}

TEST_F(SharedDialogsTest, AConfirmationIsAnsweredOnlyByItsButtons) {
    logIn();
    std::vector<std::string> answers;
    const auto ask = [&](bool needCancel) {
        const auto note = [&](const char* answer) {
            // Notes the answer only if the panel is still open when the callback runs, so a
            // callback after closing would show up as "too late".
            return [&, answer] { answers.push_back(isOpen<ConfirmPanel>() ? answer : "too late"); };
        };
        openPanel<ConfirmPanel>("Sure?", note("yes"), note("no"), needCancel);
        // A tap beside the box must neither close the panel nor give an answer.
        screen().tap(Point{5, 5});
    };
    ask(true);
    EXPECT_NEAR(screen().findByText("Sure?")->globalBounds().bottom(), 376, 8);
    tapText("cancel");
    ask(true);
    tapText("confirm");
    EXPECT_FALSE(isOpen<ConfirmPanel>());
    ask(false);
    EXPECT_FALSE(shows("cancel"));
    // Going back closes the note without calling either callback, so the answers stay at two.
    screen().back();
    EXPECT_FALSE(isOpen<ConfirmPanel>());
    EXPECT_THAT(answers, ElementsAre("no", "yes"));
}

TEST_F(SharedDialogsTest, AToastRisesFadesAndLetsTouchesThrough) {
    screenSize = {800, 480};
    logIn();
    openPanel<ItemConfirmPanel>("100000", "petTips");
    const auto toast = openPanel<WarnnigTipPanel>("Careful");
    screen().frames();
    const auto box = screen().findByName("box", toast.get());
    const Rect start = box->globalBounds();
    // After 2500 ms the toast is half faded and has risen by half its height; the same time again
    // removes it.
    screen().skip(2500);
    EXPECT_NEAR(toast->alpha(), 0.5, 0.01);
    EXPECT_NEAR(box->globalBounds().y, start.y - start.height / 2, 1);
    EXPECT_FALSE(toast->hitTest(toast->globalToLocal(box->globalBounds().centre())));

    EXPECT_TRUE(shows("petTips") && screen().findByTexture("DogIcon"));
    // The button belongs to the dialog under the toast, so the tap arrives only if the toast lets
    // it through.
    tapText("confirm");
    screen().skip(2500);
    EXPECT_FALSE(DialogController::instance().hasPanel());
}

} // namespace
} // namespace tamblewick
