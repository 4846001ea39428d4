/*
 * Runs the frame: objects enlist for a kind of call, and `callListed` delivers it to those still
 * on stage that want it. Validation runs before drawing, so that its changes show in the same
 * frame. The overlay has the stage as its parent but is not in the list of children, so drawing,
 * picking and disposal each handle it separately.
 */
#include "engine/display/Stage.h"

#include "engine/display/BitmapFont.h"
#include "engine/display/Renderer.h"

namespace tamblewick {

namespace {

/// Two objects that keep invalidating each other cost a slow frame rather than a hang.
constexpr int MOST_VALIDATION_ROUNDS = 32;

} // namespace

Stage::Stage(Size size)
    : size_(size), fonts_(std::make_unique<FontBook>()), renderer_(std::make_unique<Renderer>(size)) {
    onStage_ = overlay_->onStage_ = true;
    overlay_->parent_ = this;
}

Stage::~Stage() = default;

void Stage::dispose() {
    overlay_->disposeChildren();
    Sprite::dispose();
}

void Stage::enlist(DisplayObject& object, Call call) {
    waiting_[call].push_back(object.weak_from_this());
}

void Stage::callListed(Call call) {
    auto& list = waiting_[call];
    const auto isDue = [call](const DisplayObject& object) { return object.onStage_ && object.wanted_[call]; };
    // By index, because the calls may enlist more; those wait for the next round.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        // The lock keeps the object alive through its own call, even if that drops the last other
        // reference.
        const auto object = list[index].lock();
        if (!object || !isDue(*object))
            continue;
        if (call == Validate)
            object->validateNow();
        else if (call == EnterFrame)
            object->enterFrame();
        else if (object->isShown())
            object->afterDraw();
    }
    // The flag is updated together with the list, so an object dropped here counts as not listed.
    std::erase_if(list, [&](const auto& entry) {
        const auto object = entry.lock();
        if (object)
            object->listed_[call] = isDue(*object);
        return !object || !object->listed_[call];
    });
}

void Stage::validateAll() {
    // A call from within a validation returns at once and leaves the work to the outer loop.
    if (std::exchange(validating_, true))
        return;
    for (int round = 0; round < MOST_VALIDATION_ROUNDS && !waiting_[Validate].empty(); ++round)
        callListed(Validate);
    validating_ = false;
}

void Stage::runFrame(Graphics& graphics) {
    tweens_.advance();
    callListed(EnterFrame);
    render(graphics);
    callListed(AfterDraw);
}

void Stage::render(Graphics& graphics) {
    validateAll();
    if (graphics.takesFrames())
        renderer_->render(*this, graphics, colour_);
}

void Stage::draw(Renderer& renderer) const {
    Sprite::draw(renderer);
    renderer.drawObject(*overlay_);
}

DisplayObject* Stage::pick(Point local, bool forTouch) {
    // The overlay is drawn last, so it is asked first.
    DisplayObject* hit = overlay_->hitTest(local);
    if (!hit)
        hit = Sprite::pick(local, forTouch);
    return hit ? hit : this;
}

} // namespace tamblewick
