/*
 * Drives buttons, a stepper, tabs, a switch, text inputs and a picker with simulated touches and
 * keys, then checks what they report and show. record() gathers the payloads of one or more
 * signals in `reports`, so a single list shows both the values and their order.
 */
#include "engine/display/Quad.h"
#include "engine/ui/DataList.h"
#include "engine/ui/KitFixture.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/Picker.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleSwitch.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;

class ControlsTest : public KitFixture {
protected:
    static Ui<Button> plainButton(Callback action = {}) { return make<Button>(nullptr, action).size(80, 40); }

    Ui<TextInput> focusedInput(TextInput::Rules rules) {
        const auto input = show(make<TextInput>(TextFormat{.size = 20}, rules).size(200, 40));
        tap(input);
        return input;
    }

    // Payloads are stored as int, so a switch's false ends up as 0 beside the tab index.
    template <class Payload>
    void record(Signal<Payload>& signal) {
        listen(signal, [this](Payload value) { reports.push_back(value); });
    }

    std::vector<int> reports;
};

TEST_F(ControlsTest, AButtonActsOnAReleaseOverItWhileEnabled) {
    int presses = 0;
    const auto button = show(plainButton([&] { ++presses; }));
    const Rect resting = button->bounds();
    press({40, 20});
    EXPECT_LT(button->width(), resting.width);
    EXPECT_EQ(presses, 0);
    release();
    EXPECT_EQ(presses, 1);

    // Neither a press that leaves the button nor one that began elsewhere counts, nor does a
    // release after disabling. The button still has to regain its resting size.
    drag({40, 20}, {400, 20});
    drag({400, 20}, {40, 20});
    press({40, 20});
    button->setEnabled(false);
    release();
    tap(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->bounds(), resting);
}

TEST_F(ControlsTest, AHeldButtonMayRemoveItsScreenAndGoOnUsingIt) {
    struct Screen : Widget {
        explicit Screen(std::vector<int>& seen) {
            const auto button = plainButton([this, &seen] {
                // Reads a member after the removal, so the screen must outlive the callback that
                // takes it off the stage. A second 7 would mean the held button went on repeating.
                removeFromParent();
                seen.push_back(*secret);
            });
            button->setRepeats(true);
            append(button);
        }
        std::unique_ptr<int> secret = std::make_unique<int>(7);
    };
    show(make<Screen>(reports));
    press({40, 20});
    advance(1000);
    release();
    EXPECT_THAT(reports, ElementsAre(7));
    EXPECT_FALSE(find<Screen>());
}

TEST_F(ControlsTest, AStepperStepsRepeatsAndKeepsItsRange) {
    const auto lower = plainButton();
    const auto raise = plainButton();
    const auto stepper = show(make<NumericStepper>(lower, text("").width(60), raise, NumericStepper::Range{1, 5}, 2));
    record(stepper->changed);
    // From 2 the first tap gives 1 and the second reports nothing, as 1 is the lower end. Holding
    // the other button then counts 2, 3, 4, 5 and falls silent at the top.
    tap(lower);
    tap(lower);
    press(centreOf(raise));
    advance(2000);
    release();
    EXPECT_THAT(reports, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(texts(), ElementsAre("5"));
}

TEST_F(ControlsTest, TabsAndSwitchesReportOnlyWhatThePlayerChanges) {
    const std::vector tabs{plainButton(), plainButton()};
    const Texture off = plainTexture({8, 8}, "off");
    const Texture on = plainTexture({8, 8}, "on");
    // The two constructors take the textures in opposite order: off first here, on first in the
    // switch.
    const auto bar = make<TabBar>(tabs, off, on);
    const auto toggle = make<ToggleSwitch>(on, off, box(20, 20), false).size(60, 20);
    show(column({bar, toggle}));
    record(bar->changed);
    record(toggle->changed);

    tap(tabs[0]);
    tap(tabs[1]);
    EXPECT_TRUE(findByTexture("on", tabs[1].get()) && findByTexture("off", tabs[0].get()));
    bar->setSelectedIndex(0);
    toggle->setOn(true);
    tap(toggle);
    EXPECT_THAT(reports, ElementsAre(1, false));
    EXPECT_TRUE(findByTexture("off", toggle.get()));
}

TEST_F(ControlsTest, AnInputKeepsWhatItsRulesAllow) {
    // The limit counts characters, not bytes: "农场ü" is three, although it has eight bytes. Refused
    // characters use up none of it, so the second case keeps 1, 2, 3 and 4, and 5 finds no room.
    // Even without rules, line breaks and tabs are dropped.
    const struct {
        TextInput::Rules rules;
        const char* typed;
        const char* kept;
    } cases[] = {
        {{.maxLength = 3}, "农场ü😀x", "农场ü"},
        {{.maxLength = 4, .digitsOnly = true}, "1a-2 ٣345", "1234"},
        {{}, "a\nb\t c", "ab c"},
    };
    for (const auto& each : cases) {
        const auto input = focusedInput(each.rules);
        type(each.typed);
        EXPECT_EQ(input->text(), each.kept);
    }
}

TEST_F(ControlsTest, AnInputEditsAtItsCaretComposesReportsAndFreezes) {
    const auto input = focusedInput({});
    std::vector<std::string> changes;
    listen(input->changed, [&](const std::string& text) { changes.push_back(text); });
    type("aüc");
    pressKey(EditKey::Left);
    pressKey(EditKey::Backspace);
    // Composed text is shown at the caret but belongs neither to text() nor to the reports until
    // it is typed.
    compose("nong");
    EXPECT_THAT(texts(), ElementsAre("anongc"));
    EXPECT_EQ(input->text(), "ac");
    type("农");
    tap(Point{1, 20});
    pressKey(EditKey::Delete);
    EXPECT_THAT(texts(), ElementsAre("农c"));
    pressKey(EditKey::Backspace);
    // The default limit is 100 characters: two are there already, so 98 of the 200 go in and the
    // "y" is refused.
    type(std::string(200, 'x'));
    type("y");
    input->setText("农c");

    input->setFrozen(true);
    type("x");
    tap(input);
    type("x");
    EXPECT_EQ(input->text(), "农c");
    EXPECT_THAT(changes, ElementsAre("aüc", "ac", "a农c", "农c", std::string(98, 'x') + "农c"));
}

TEST_F(ControlsTest, ALongInputScrollsToItsCaret) {
    const auto input = focusedInput({});
    type(std::string(60, 'w'));
    // The Quad is the caret, held at the right edge of the 200 wide input while the text scrolls
    // instead of shrinking.
    EXPECT_NEAR(find<Quad>()->globalBounds().right(), 200, 1);
    EXPECT_EQ(find<TextField>()->fit().shrink, 1);
    pressKey(EditKey::Home);
    EXPECT_EQ(find<Quad>()->globalBounds().x, 0);
}

TEST_F(ControlsTest, APickerDropsAListThatStaysOnTheScreenAndLeavesWithIt) {
    struct Choice : ItemRenderer<std::string> {
        WidgetPtr build() override { return text(data()); }
    };
    const auto picker = make<Picker>(box(100, 40), [] { return listOf<Choice>(ListLayout::rows(40), {"a", "b"}); });
    picker->setPosition(100, 720);
    show(picker);
    record(picker->changed);

    tap(picker);
    // The list opens upwards, with its lower edge on the picker's top: 632 + 88 = 720.
    EXPECT_EQ(find<ListView>()->globalBounds(), (Rect{100, 632, 100, 88}));
    tap(findByText("b")->globalBounds().centre());
    EXPECT_THAT(texts(), ElementsAre());
    tap(picker);
    tap(Point{900, 100});
    EXPECT_THAT(texts(), ElementsAre());
    tap(picker);
    picker->removeFromParent();
    EXPECT_THAT(texts(), ElementsAre());
    EXPECT_THAT(reports, ElementsAre(1));
}

} // namespace
} // namespace tamblewick
