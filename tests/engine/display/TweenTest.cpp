/*
 * Moves a test clock by set amounts and checks tweens and movie clips at exact moments. A tween
 * belongs to its object and ends with it, and a clip moves on by elapsed time only while it is on
 * the stage.
 */
#include "engine/display/MovieClip.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace tamblewick {
namespace {

TEST(Tween, StartsFromWhereTheObjectIsAfterItsDelayAndEndsExactly) {
    TestStage test;
    const auto object = std::make_shared<Sprite>();
    int completions = 0;
    const Tween tween =
        object->tween({.seconds = 2, .delay = 0.5, .x = 300, .alpha = 0, .onComplete = [&] { ++completions; }});
    // The delay has 1 ms left when x is set to 100, and the tween starts from that value. At 1500
    // ms it is half way, at 100 + 200 / 2 = 200.
    test.advance(499);
    object->setX(100);
    test.advance(1001);
    EXPECT_DOUBLE_EQ(object->x(), 200);
    EXPECT_DOUBLE_EQ(object->alpha(), 0.5);
    test.advance(999);
    EXPECT_TRUE(tween.isRunning());
    test.advance(1);
    EXPECT_EQ(object->x(), 300);
    test.frames(3);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, BackEasingOvershootsAtBothEnds) {
    EXPECT_LT(ease(Easing::EaseInOutBack, 0.15), 0);
    EXPECT_NEAR(ease(Easing::EaseInOutBack, 0.5), 0.5, 1e-9);
    EXPECT_GT(ease(Easing::EaseInOutBack, 0.85), 1);
}

TEST(Tween, EndsWithItsObjectOrWhenStopped) {
    TestStage test;
    auto objects = std::vector{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    std::vector<Tween> tweens;
    for (const auto& object : objects)
        tweens.push_back(object->tween({.seconds = 1, .x = 10, .onComplete = [] { ADD_FAILURE(); }}));
    test.advance(500);
    objects[0].reset();
    objects[1]->dispose();
    tweens[2].stop();
    test.advance(1000);
    // Both ended half way to 10 and stay there.
    EXPECT_DOUBLE_EQ(objects[1]->x(), 5);
    EXPECT_DOUBLE_EQ(objects[2]->x(), 5);
}

TEST(Tween, MayRemoveItsObjectAndStartOthers) {
    TestStage test;
    const std::weak_ptr<Sprite> toast = test.stage().add<Sprite>();
    Sprite* bare = toast.lock().get();
    // Removal drops the stage's reference, the last one, yet the object has to live until this
    // callback returns. Its fifty new tweens die with it and do not complete.
    bare->tween({.seconds = 1, .onComplete = [&] {
                     bare->removeFromParent();
                     for (int count = 0; count < 50; ++count)
                         bare->tween({.x = 1, .onComplete = [] { ADD_FAILURE(); }});
                 }});
    test.advance(2000);
    EXPECT_TRUE(toast.expired());
}

TEST(MovieClip, PlaysOnlyOnTheStageAndLoops) {
    TestStage test;
    const auto clip = std::make_shared<MovieClip>(
        std::vector{plainTexture({1, 1}, "a"), plainTexture({1, 1}, "b"), plainTexture({1, 1}, "c")}, 10);
    clip->play();
    test.advance(150);
    test.stage().addChild(clip);
    test.advance(250);
    EXPECT_EQ(clip->texture().name(), "c");
    test.advance(50);
    EXPECT_EQ(clip->currentFrame(), 0);
    // At 10 frames a second this is 288002.5 frames; 288000 is a multiple of 3, so the clip goes
    // from frame 0 to frame 2.
    test.skip(8 * 3600 * 1000 + 250);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    test.advance(150);
    EXPECT_EQ(clip->currentFrame(), 2);
}

} // namespace
} // namespace tamblewick
