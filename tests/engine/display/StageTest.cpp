/*
 * Checks when display objects hear from the stage and in what order: on being added or removed, in
 * each frame, and through timers and keyboard focus. A Probe writes what it hears into the
 * fixture's log, which the tests compare after running frames. One test clears a layer from inside
 * each kind of stage call.
 */
#include "engine/display/Quad.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

using testing::ElementsAre;

/// Logs each call that it gets, and then runs its own step for that call.
class Probe : public Sprite, public TextReceiver {
public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log) {
        setName(std::move(name));
        wantEnterFrame(true);
        wantAfterDraw(true);
        invalidate();
    }

    std::map<std::string, Callback> on;

    void insertText(std::string_view text) override { note(std::string(text)); }
    void compose(std::string_view) override {}
    void pressKey(EditKey) override {}
    void focusLost() override { note("blur"); }

private:
    void addedToStage() override { note("added"); }
    void removedFromStage() override { note("removed"); }
    void validate() override { note("validate"); }
    void enterFrame() override { note("frame"); }
    void afterDraw() override { note("drawn"); }

    // The step runs before the entry is written, and name() is read after it, so the probe has to
    // stay alive until here even if its step removed it from its parent.
    void note(const std::string& call) {
        if (on.contains(call))
            on[call]();
        log_.push_back(name() + " " + call);
    }

    std::vector<std::string>& log_;
};

struct StageTest : testing::Test {
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    TestStage test;
    Stage& stage = test.stage();
};

TEST_F(StageTest, CallsComeInOrderAndAfterDrawReachesWhatIsOffTheScreenButNotWhatIsHidden) {
    const auto parent = std::make_shared<Probe>(log, "parent");
    const auto child = parent->add<Probe>(log, "child");
    parent->setX(5000);
    child->setVisible(false);
    test.frames();
    stage.addChild(parent);
    test.frames();
    EXPECT_THAT(take(), ElementsAre("parent added", "child added", "parent frame", "child frame", "parent validate",
                                    "child validate", "parent drawn"));
    // The child goes straight from its parent to the stage without leaving the tree, so it hears
    // neither removed nor added. Nothing has been invalidated, so neither probe validates again.
    stage.addChild(child);
    parent->removeFromParent();
    stage.addChild(parent);
    test.frames();
    EXPECT_THAT(take(), ElementsAre("parent removed", "parent added", "parent frame", "child frame", "parent drawn"));
}

TEST_F(StageTest, AnyCallMayClearTheWholeLayer) {
    for (const char* call : {"added", "frame", "validate", "drawn", "removed"}) {
        SCOPED_TRACE(call);
        auto layer = std::make_shared<Sprite>();
        // The step holds a bare pointer, because a shared one would make a cycle through the
        // layer's own child and keep the layer alive.
        layer->add<Probe>(log, "first")->on[call] = [bare = layer.get()] { bare->removeChildren(); };
        const std::weak_ptr<Probe> second = layer->add<Probe>(log, "second");
        stage.addChild(layer);
        test.frames();
        layer->removeFromParent();
        EXPECT_TRUE(second.expired());
        const auto heard = take();
        EXPECT_EQ(std::ranges::count(heard, "second added"), std::ranges::count(heard, "second removed"));
        // Once the first probe has cleared the layer, the second misses that call, so the count is
        // 0. For removed it is 1, since clearing the layer is what removes it.
        EXPECT_EQ(std::ranges::count(heard, std::string("second ") + call), call == std::string("removed"));
    }
}

TEST_F(StageTest, TimersAndSubscriptionsEndWithADisposedOrDestroyedAncestor) {
    Signal<> signal;
    auto dropped = std::make_shared<Sprite>();
    const auto disposed = stage.add<Sprite>();
    const auto held = disposed->add<Sprite>();
    // One ancestor is destroyed and the other disposed. The object in held is still alive
    // afterwards, so disposal alone has to silence it.
    for (Sprite* owner : {dropped->add<Sprite>().get(), held.get()}) {
        owner->every(10, [] { ADD_FAILURE(); });
        owner->listen(signal, [] { ADD_FAILURE(); });
    }
    dropped.reset();
    disposed->dispose();
    signal.emit();
    test.advance(100);
    EXPECT_FALSE(held->parent());
}

TEST_F(StageTest, WhileDeactivatedOnlyTimersRun) {
    stage.add<Probe>(log, "probe")->after(10, [&] { log.emplace_back("timer"); });
    test.runtime().setActive(false);
    test.frames(2);
    EXPECT_THAT(take(), ElementsAre("probe added", "timer"));
}

TEST_F(StageTest, TheFocusGoesWithATouchElsewhereOrWithItsObject) {
    const auto field = stage.add<Probe>(log, "field");
    field->add<Quad>(Size{50, 50}, 0);
    Keyboard& keyboard = stage.keyboard();
    keyboard.setFocus(*field, *field);
    // The tap lands on the field's own quad and leaves the focus alone, whereas the press at 500,
    // 500 takes it away, so b goes nowhere.
    test.tap(field);
    take();
    keyboard.insertText("a");
    stage.fingers().press(0, {500, 500});
    keyboard.insertText("b");
    keyboard.setFocus(*field, *field);
    field->removeFromParent();
    keyboard.insertText("c");
    EXPECT_THAT(take(), ElementsAre("field a", "field blur", "field blur", "field removed"));
}

TEST_F(StageTest, SortingKeepsTheOrderOfEquals) {
    for (const auto& [name, y] : {std::pair{"a", 2}, {"b", 3}, {"c", 1}, {"d", 2}, {"e", 1}}) {
        const auto child = stage.add<Sprite>();
        child->setName(name);
        child->setY(y);
    }
    // With y 1 for c and e, 2 for a and d, and 3 for b, equals stay in the order they were added.
    stage.sortChildren([](const DisplayObject& child) { return child.y(); });
    std::string order;
    for (const auto& child : stage.children())
        order += child->name();
    EXPECT_EQ(order, "ceadb");
}

} // namespace
} // namespace tamblewick
