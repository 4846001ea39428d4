/*
 * Sends presses, drags, pinches and wheel turns through a test stage and checks who hears them.
 * Events climb from the button through its dialog to the layer, and each logs the phase it saw or
 * the loss of the touch. Several tests remove, dispose of or capture objects in the middle of a
 * touch.
 */
#include "engine/display/Quad.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A layer with a dialog with a button, each of which logs what it hears.
struct TouchTest : testing::Test {
    static constexpr Point ON_BUTTON{120, 120};

    TouchTest() {
        const auto panel = layer->add<Sprite>();
        panel->setPosition(100, 100);
        const auto quad = panel->add<Quad>(Size{50, 50}, 0);
        dialog = panel;
        button = quad;
        watch(*quad, "button");
        watch(*panel, "dialog");
        watch(*layer, "layer");
    }

    void watch(DisplayObject& object, const std::string& name) {
        object.listen(object.touched, [this, name](const TouchEvent& event) {
            // Indexed by the value of TouchPhase, so the order must follow that enum.
            constexpr const char* PHASES[] = {" began", " moved", " hover", " ended"};
            heard.push_back(name + PHASES[static_cast<int>(event.all().front().phase)]);
        });
        object.listen(object.touchLost, [this, name](int) { heard.push_back(name + " lost"); });
    }

    /// Runs the action, once, inside the button's own handler.
    void onTouchDown(Callback action) {
        // A bare pointer, since a shared one in the button's own listener would keep the button
        // alive.
        Quad* bare = button.lock().get();
        bare->listen(bare->touched, [bare, action](const TouchEvent& event) {
            if (event.first(TouchPhase::Began))
                action();
            // Writes to the button after the action, which may have dropped it, so the button must
            // be kept alive until its handler returns.
            bare->setName("still alive");
        });
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    TestStage test;
    std::shared_ptr<Sprite> layer = test.stage().add<Sprite>();
    std::weak_ptr<Sprite> dialog;
    std::weak_ptr<Quad> button;
};

TEST_F(TouchTest, BubblesAndStaysWithItsTargetUntilStopped) {
    test.press(ON_BUTTON);
    EXPECT_THAT(take(), ElementsAre("button began", "dialog began", "layer began"));
    // The dialog still hears the touch, as this stops the event on its way up to the layer. The
    // finger then leaves the button, yet the button stays the target.
    layer->listen(dialog.lock()->touched, [](const TouchEvent& event) { event.stopPropagation(); });
    test.moveTo({900, 700});
    test.release();
    EXPECT_THAT(take(), ElementsAre("button moved", "dialog moved", "button ended", "dialog ended"));
}

TEST_F(TouchTest, AButtonMayRemoveItsOwnDialogAndTheRestOfTheTouchGoesNowhere) {
    const auto beneath = std::make_shared<Quad>(Size{1024, 768}, 0);
    test.stage().addChildAt(beneath, 0);
    watch(*beneath, "beneath");
    // The dialog is gone before the event has climbed to it, so it hears nothing, and the quad
    // beneath does not take over the finger.
    onTouchDown([&] { dialog.lock()->removeFromParent(); });
    test.drag(ON_BUTTON, {300, 300});
    EXPECT_THAT(take(), ElementsAre("button began", "layer began", "layer lost"));
    EXPECT_TRUE(dialog.expired() && button.expired());
}

TEST_F(TouchTest, AHandlerMayDisposeOfEverything) {
    onTouchDown([&] {
        layer.reset();
        test.stage().disposeChildren();
    });
    test.tap(ON_BUTTON);
    EXPECT_THAT(take(), ElementsAre("button began"));
    EXPECT_TRUE(button.expired());
}

TEST_F(TouchTest, ADialogThatLeftAndCameBackDoesNotGetTheOldTouch) {
    test.press(ON_BUTTON);
    take();
    const auto kept = dialog.lock();
    layer->removeChildren();
    // The layer stayed on the stage and is told of the loss, but the dialog was cut off when it
    // left, and coming back does not reconnect it.
    layer->addChild(kept);
    test.release();
    EXPECT_THAT(take(), ElementsAre("layer lost"));
}

TEST_F(TouchTest, AGroupKeepsTheTouchWhenThePictureUnderItGoes) {
    layer->setTouchGroup(true);
    test.press(ON_BUTTON);
    layer->removeChildren();
    test.release();
    EXPECT_THAT(take(), ElementsAre("layer began", "layer ended"));
}

TEST_F(TouchTest, CapturingTellsThoseWhoLoseTheTouch) {
    test.press(ON_BUTTON);
    take();
    test.stage().fingers().capture(0, *layer);
    test.release();
    EXPECT_THAT(take(), ElementsAre("button lost", "dialog lost", "layer ended"));
}

TEST_F(TouchTest, HitsFollowTransformsClipsAndTouchability) {
    const auto panel = dialog.lock();
    // Mirrored, doubled and turned, the button covers 0 to 100 on both axes, and the point 10, 10
    // is 45, 45 in the dialog's own space. That is why the clip of 20 hides it further down.
    panel->setScale(-2, 2);
    panel->setRotation(90);
    const Point inside{10, 10};
    EXPECT_EQ(test.stage().hitTest(inside), button.lock().get());
    EXPECT_EQ(test.stage().hitTest(ON_BUTTON), &test.stage());

    panel->setTouchable(false);
    test.tap(inside);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_TRUE(layer->picturesContain(inside));
    panel->setClip(Rect{0, 0, 20, 20});
    EXPECT_FALSE(layer->picturesContain(inside));

    const auto cover = test.runtime().overlay().add<Quad>(Size{20, 20}, 0);
    test.stage().add<Quad>(Size{20, 20}, 0);
    EXPECT_EQ(test.stage().hitTest(inside), cover.get());
}

TEST_F(TouchTest, FingersAndTheWheelBothPinchInEventsOfTwoTouches) {
    double zoom = 1;
    layer->setTouchArea(Rect{0, 0, 1024, 768});
    layer->listen(layer->touched, [&](const TouchEvent& event) {
        // The wheel arrives as two hovering touches, fingers as moving ones. The ratio of new to
        // old distance is multiplied up over the events, so going from 100 to 300 gives 3.
        const auto both = event.touches(event.wheel() != 0 ? TouchPhase::Hover : TouchPhase::Moved);
        if (both.empty())
            return;
        ASSERT_EQ(both.size(), 2U);
        zoom *=
            both[0].position.distance(both[1].position) / both[0].previousPosition.distance(both[1].previousPosition);
    });
    test.pinch({500, 400}, 100, 300);
    EXPECT_NEAR(zoom, 3, 1e-9);
    take();
    test.wheel(ON_BUTTON, -1);
    EXPECT_LT(zoom, 2.9);
    EXPECT_THAT(take(), ElementsAre("button hover", "dialog hover", "layer hover"));
}

TEST_F(TouchTest, DeactivationLiftsTheFingersWithoutATap) {
    test.press(ON_BUTTON);
    take();
    // The touch is lost and not ended, and the later release is heard by none of the three.
    test.runtime().setActive(false);
    test.release();
    EXPECT_THAT(take(), ElementsAre("button lost", "dialog lost", "layer lost"));
}

} // namespace
} // namespace tamblewick
