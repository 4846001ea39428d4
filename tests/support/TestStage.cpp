/*
 * Drives a runtime without a window and looks at what it shows. The methods here let time pass
 * through skip, which moves the clock and runs one step; frames and advance cut longer spans into
 * such steps. Input is handed to the stage or the runtime and followed by a frame, so its effect
 * can be checked at once. The searches rest on visibleObjects, and a tap on an object first checks
 * by a hit test that the touch would arrive.
 */
#include "support/TestStage.h"

#include "engine/core/Files.h"
#include "engine/device/Png.h"
#include "engine/device/SdlGraphics.h"
#include "engine/display/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tamblewick {

namespace {

struct SilentHttpClient final : HttpClient {
    void post(const std::string&, std::string, Handler) override {}
    void pump() override {}
};

// Lists a parent before its children, which gives the drawing order. An invisible object ends the
// walk there, so its visible children are left out too.
void collectVisible(DisplayObject& object, Sprite::Children& found) {
    if (!object.isVisible())
        return;
    found.push_back(object.shared_from_this());
    if (const auto* container = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : container->children())
            collectVisible(*child, found);
}

/// What a touch on an object is meant for: the object, or the container of the outermost untouchable one round it.
const DisplayObject* meantFor(const DisplayObject& object) {
    // Climbs all the way up, so the outermost untouchable level decides: a label in an untouchable
    // panel in a button gives the button. An untouchable root gives null.
    const DisplayObject* meant = &object;
    for (const DisplayObject* level = &object; level; level = level->parent())
        if (!level->isTouchable())
            meant = level->parent();
    return meant;
}

std::string describe(const DisplayObject& object) {
    return std::string(typeid(object).name()) + " \"" + object.name() + '"';
}

} // namespace

// The runtime keeps using the clock, the random numbers, the audio and the rest, so it is declared
// after them: it is built later and destroyed earlier.
TestStage::TestStage(TestStageOptions options)
    : clock_(options.clock ? *options.clock : ownClock_), random_(options.seed),
      ownHttp_(std::make_unique<SilentHttpClient>()),
      runtime_(std::make_unique<Runtime>(Runtime::Services{
          clock_, random_, options.http ? *options.http : *ownHttp_, audio_, graphics_, options.screenSize,
          options.deviceLanguage, options.homeFolder.empty() ? ownHome_.path() : options.homeFolder,
          options.assetFolder.empty() ? programFolder() + "/assets" : options.assetFolder, "1.0.0"})) {}

// Defined here because destroying camera_ needs the complete OffscreenGraphics, which the header
// only names.
TestStage::~TestStage() = default;

void TestStage::frames(int count) {
    advance(count * FRAME);
}

void TestStage::advance(Milliseconds duration) {
    // The last step takes what is left: 40 milliseconds pass as 16, 16 and 8. Zero runs no frame.
    for (; duration > 0; duration -= FRAME)
        skip(std::min(duration, FRAME));
}

void TestStage::skip(Milliseconds duration) {
    // The clock moves first, so that the step already sees the new time.
    clock_.advance(duration);
    runtime_->step();
}

Sprite::Children TestStage::visibleObjects(DisplayObject* root) {
    stage().validateAll();
    Sprite::Children found;
    collectVisible(root ? *root : stage(), found);
    // The overlay is walked last and so counts as drawn above the rest. A search below a given
    // root leaves it out.
    if (!root)
        collectVisible(stage().overlay(), found);
    return found;
}

std::shared_ptr<TextField> TestStage::findByText(std::string_view text, DisplayObject* root) {
    return findWhere<TextField>([&](const TextField& field) { return field.text() == text; }, root);
}

std::shared_ptr<Image> TestStage::findByTexture(std::string_view name, DisplayObject* root) {
    return findWhere<Image>([&](const Image& image) { return image.texture().name() == name; }, root);
}

bool TestStage::isDrawnAbove(const std::shared_ptr<DisplayObject>& upper, const std::shared_ptr<DisplayObject>& lower) {
    const auto drawn = visibleObjects(nullptr);
    const auto above = std::ranges::find(drawn, upper);
    const auto below = std::ranges::find(drawn, lower);
    // Missing objects must be ruled out, because the end of the list would otherwise pass for the
    // topmost place.
    return above != drawn.end() && below != drawn.end() && below < above;
}

std::vector<std::string> TestStage::texts(DisplayObject* root) {
    std::vector<std::string> found;
    for (const auto& field : findAll<TextField>(root))
        if (!field->text().empty())
            found.push_back(field->text());
    return found;
}

void TestStage::tap(Point point) {
    press(point);
    release();
}

void TestStage::tap(const std::shared_ptr<DisplayObject>& object) {
    ASSERT_TRUE(object) << "there is nothing to tap";
    tap(*object);
}

void TestStage::tap(DisplayObject& object) {
    // Keeps the object alive through the tap, even when the game drops it in response.
    const auto alive = object.shared_from_this();
    stage().validateAll();
    ASSERT_TRUE(object.isShown()) << describe(object) << " is not shown";
    const Point centre = object.globalBounds().centre();
    ASSERT_TRUE((Rect{0, 0, stage().size().width, stage().size().height}.contains(centre)))
        << describe(object) << " lies outside the screen";
    // Finds what really lies at the centre, so that something covering the target fails the test
    // instead of taking the tap unnoticed. For an untouchable label in a button, a hit on the
    // button or on something inside it passes.
    const DisplayObject* hit = stage().hitTest(centre);
    const DisplayObject* meant = meantFor(object);
    // A container that takes the touch in the object's place counts too; the stage takes only what nothing else does.
    ASSERT_TRUE(hit && meant && hit != &stage() && (hit->isWithin(*meant) || object.isWithin(*hit)))
        << "a tap on " << describe(object) << " would go to " << (hit ? describe(*hit) : "nothing");
    tap(centre);
}

void TestStage::press(Point point, int finger) {
    fingers_[finger] = point;
    stage().fingers().press(finger, point);
    frames();
}

void TestStage::moveTo(Point point, int finger) {
    fingers_[finger] = point;
    stage().fingers().move(finger, point);
    frames();
}

void TestStage::release(int finger) {
    // The finger lifts where press or moveTo last put it, since the caller gives no point.
    stage().fingers().release(finger, fingers_[finger]);
    frames();
}

void TestStage::drag(Point from, Point to, int steps) {
    press(from);
    // Each place is reckoned from the start, so no rounding adds up: from 0 to 100 in 4 steps the
    // finger visits 25, 50, 75 and 100.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * (1.0 * step / steps));
    release();
}

void TestStage::pinch(Point centre, double fromDistance, double toDistance, int steps) {
    // Step 0 sets the fingers down and the others move them, hence one round more than steps. From
    // 100 to 200 in 2 steps they are 100, 150 and 200 apart, each half of that from the centre.
    // Every press and move runs its own frame, so the fingers take turns.
    for (int step = 0; step <= steps; ++step) {
        const Point offset{(fromDistance + (toDistance - fromDistance) * step / steps) / 2, 0};
        const auto put = step == 0 ? &TestStage::press : &TestStage::moveTo;
        (this->*put)(centre - offset, 0);
        (this->*put)(centre + offset, 1);
    }
    release(0);
    release(1);
}

void TestStage::hover(Point point) {
    stage().fingers().hover(point);
    frames();
}

void TestStage::wheel(Point point, double notches) {
    stage().fingers().wheel(point, notches);
    frames();
}

void TestStage::type(std::string_view text) {
    stage().keyboard().insertText(text);
    frames();
}

void TestStage::compose(std::string_view text) {
    stage().keyboard().compose(text);
    frames();
}

void TestStage::pressKey(EditKey key) {
    stage().keyboard().pressKey(key);
    frames();
}

void TestStage::back() {
    runtime_->pressBackKey();
    frames();
}

int TestStage::drawCalls() {
    // A counter of its own keeps out the calls that graphics_ took in earlier frames.
    NullGraphics counter(true);
    stage().render(counter);
    return counter.drawCalls;
}

Pixels TestStage::screenshot() {
    // Made for the first picture and kept for later ones, so a test that takes none does not set
    // up the real renderer.
    if (!camera_)
        camera_ = std::make_unique<OffscreenGraphics>(stage().size());
    stage().render(*camera_);
    return camera_->lastFrame();
}

void TestStage::savePng(const std::string& path) {
    // Made absolute first, because a bare file name has an empty parent path, which names no
    // folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    ASSERT_TRUE(writePng(path, screenshot())) << "cannot write " << path;
}

Texture plainTexture(Size size, std::string name, Colour colour) {
    return Canvas(size).fillRoundedRect({0, 0, size.width, size.height}, 0, colour).texture(std::move(name));
}

} // namespace tamblewick
