#pragma once

#include "engine/device/Runtime.h"
#include "engine/display/Graphics.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"
#include "support/TemporaryFolder.h"

namespace tamblewick {

struct TestStageOptions {
    Size screenSize{1024, 768};
    /// Without one, requests are never answered.
    HttpClient* http = nullptr;
    /// Without one, the stage has a clock of its own.
    ManualClock* clock = nullptr;
    std::string deviceLanguage = "en";
    /// Without one, an empty temporary folder.
    std::string homeFolder;
    /// Without one, the baked assets beside the program.
    std::string assetFolder;
    std::uint64_t seed = 1;
};

/// A runtime without a window, on a manual clock. Input goes through the real dispatch. Nothing is decoded or drawn
/// until a picture is asked for.
class TestStage {
public:
    static constexpr Milliseconds FRAME = 16;

    explicit TestStage(TestStageOptions options = {});
    ~TestStage();

    Runtime& runtime() { return *runtime_; }
    Stage& stage() { return runtime_->stage(); }
    ManualClock& clock() { return clock_; }
    ScriptedRandom& random() { return random_; }
    RecordingAudio& audio() { return audio_; }
    Graphics& graphics() { return graphics_; }
    const std::string& home() const { return runtime_->services().homeFolder; }

    void frames(int count = 1);
    /// Lets exactly this time pass, frame by frame.
    void advance(Milliseconds duration);
    /// Lets it pass in one frame.
    void skip(Milliseconds duration);

    // The searches look at what is visible below `root` (the whole stage by default), in drawing order. Those that give
    // one object give the topmost match, or null.

    template <class T>
    std::vector<std::shared_ptr<T>> findAll(DisplayObject* root = nullptr) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : visibleObjects(root))
            if (auto match = std::dynamic_pointer_cast<T>(object))
                found.push_back(std::move(match));
        return found;
    }

    template <class T, class Predicate>
    std::shared_ptr<T> findWhere(Predicate matches, DisplayObject* root = nullptr) {
        std::shared_ptr<T> found;
        for (const auto& object : findAll<T>(root))
            if (matches(*object))
                found = object;
        return found;
    }

    template <class T>
    std::shared_ptr<T> find(DisplayObject* root = nullptr) {
        return findWhere<T>([](const T&) { return true; }, root);
    }

    template <class T = DisplayObject>
    std::shared_ptr<T> findByName(std::string_view name, DisplayObject* root = nullptr) {
        return findWhere<T>([&](const T& object) { return object.name() == name; }, root);
    }

    std::shared_ptr<TextField> findByText(std::string_view text, DisplayObject* root = nullptr);
    std::shared_ptr<Image> findByTexture(std::string_view name, DisplayObject* root = nullptr);
    /// The texts that are not empty.
    std::vector<std::string> texts(DisplayObject* root = nullptr);
    /// Whether both are on view, the first drawn over the second.
    bool isDrawnAbove(const std::shared_ptr<DisplayObject>& upper, const std::shared_ptr<DisplayObject>& lower);

    // Each piece of input is followed by one frame.

    void tap(Point point);
    /// Taps the object's centre. Fails the test when the object is null, or when the touch would reach neither it nor,
    /// for an untouchable object such as a label, the container that it lies in.
    void tap(const std::shared_ptr<DisplayObject>& object);
    void tap(DisplayObject& object);
    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void release(int finger = 0);
    void drag(Point from, Point to, int steps = 10);
    /// Two fingers side by side, whose distance changes.
    void pinch(Point centre, double fromDistance, double toDistance, int steps = 10);
    void hover(Point point);
    void wheel(Point point, double notches);
    void type(std::string_view text);
    void compose(std::string_view text);
    void pressKey(EditKey key);
    void back();

    /// How many draw calls the stage takes as it stands.
    int drawCalls();
    /// The stage as the real renderer draws it.
    Pixels screenshot();
    void savePng(const std::string& path);

private:
    std::vector<std::shared_ptr<DisplayObject>> visibleObjects(DisplayObject* root);

    ManualClock ownClock_;
    ManualClock& clock_;
    ScriptedRandom random_;
    RecordingAudio audio_;
    NullGraphics graphics_;
    TemporaryFolder ownHome_;
    std::unique_ptr<HttpClient> ownHttp_;
    std::unique_ptr<class OffscreenGraphics> camera_;
    std::unique_ptr<Runtime> runtime_;
    std::map<int, Point> fingers_;
};

/// A texture that no atlas holds, for tests that need no assets.
Texture plainTexture(Size size, std::string name = {}, Colour colour = 0xFFFFFF);

} // namespace tamblewick
