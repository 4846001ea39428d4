/*
 * Opens the desktop window and drives the runtime from SDL's event queue. `Window::run` creates an
 * `Input` on the window's renderer and then alternates between polling, one runtime step and a
 * sleep until the next deadline. A poll drains the queue into calls on the stage's fingers and
 * keyboard, the back key and the runtime's active state, then matches the input method to the
 * focused field. The window has to be built first, because the input code converts positions with
 * its renderer. The error box and the language lookup stand apart from this loop.
 */
#include "engine/device/Window.h"

#include "engine/device/Runtime.h"
#include "engine/device/SdlGraphics.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace tamblewick {

namespace {

using Steady = std::chrono::steady_clock;

// Integer division makes this 16,666 microseconds, a hair under a sixtieth of a second.
constexpr std::chrono::microseconds FRAME{1'000'000 / 60};
/// How often the timers and the network get a turn while nothing is drawn.
constexpr std::chrono::milliseconds IDLE_FRAME{50};

// Printable characters are absent because they arrive as text input events, after the input method
// has had its say.
constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

/// Hands SDL's events to a runtime. The renderer has already scaled their positions to the view.
class Input {
public:
    // Text input starts switched off to agree with `typedInto_` being null; `followFocus` switches
    // it on at the first focus.
    Input(Runtime& runtime, SDL_Renderer* renderer) : runtime_(runtime), renderer_(renderer) { SDL_StopTextInput(); }

    void poll() {
        SDL_Event event;
        // The exit check comes before each fetch, so nothing still queued behind a quit event
        // reaches the stage.
        while (!runtime_.isExiting() && SDL_PollEvent(&event))
            handle(event);
        // Runs after the queue is drained, so a press that moves the focus takes effect in the
        // same poll. A focus changed by a runtime step is noticed at the next one.
        followFocus();
    }

private:
    void handle(const SDL_Event& event) {
        Fingers& fingers = runtime_.stage().fingers();
        Keyboard& keyboard = runtime_.stage().keyboard();
        switch (event.type) {
        case SDL_QUIT:
            return runtime_.exit();
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_MOUSEMOTION:
            mouse_ = {1.0 * event.motion.x, 1.0 * event.motion.y};
            // Motion with the left button held is a drag of the mouse's finger; without it the
            // pointer only hovers.
            return event.motion.state & SDL_BUTTON_LMASK ? fingers.move(Fingers::MOUSE, mouse_) : fingers.hover(mouse_);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_MOUSEWHEEL:
            // A purely horizontal scroll has no vertical part and is dropped. The event is applied
            // at the last known mouse position.
            if (event.wheel.preciseY != 0)
                fingers.wheel(mouse_, event.wheel.preciseY);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event.tfinger);
        case SDL_KEYDOWN:
            return handleKey(event.key);
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so editing keys count again from here on.
            composing_ = false;
            return keyboard.insertText(event.text.text);
        case SDL_TEXTEDITING:
            // An empty editing text means that the input method has nothing pending.
            composing_ = event.edit.text[0] != '\0';
            return keyboard.compose(event.edit.text);
        default:
            return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            runtime_.setActive(false);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.event == SDL_WINDOWEVENT_SHOWN)
            runtime_.setActive(true);
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        mouse_ = {1.0 * event.x, 1.0 * event.y};
        // A release is passed on wherever it happens, so a drag that ends outside the view still
        // ends. A press counts only inside it: with the view letterboxed, a click on a bar at x =
        // -20 is ignored.
        if (event.state == SDL_RELEASED)
            runtime_.stage().fingers().release(Fingers::MOUSE, mouse_);
        else if (const Size view = runtime_.stage().size(); Rect{0, 0, view.width, view.height}.contains(mouse_))
            runtime_.stage().fingers().press(Fingers::MOUSE, mouse_);
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // A touchpad's fingers steer the mouse instead.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        Stage& stage = runtime_.stage();
        // Touch ids start one above the mouse's, so the two cannot collide: finger 0 becomes
        // `MOUSE + 1`. The mask keeps 24 bits, which makes the narrowing to int harmless to the
        // sign.
        const int id = Fingers::MOUSE + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
        // SDL gives touch positions as fractions from 0 to 1; 0.5 across a view 800 wide is 400.
        const Point position{event.x * stage.size().width, event.y * stage.size().height};
        if (event.type == SDL_FINGERDOWN)
            stage.fingers().press(id, position);
        else if (event.type == SDL_FINGERMOTION)
            stage.fingers().move(id, position);
        else
            stage.fingers().release(id, position);
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        // While it composes, the keys are the input method's.
        if (composing_)
            return;
        const SDL_Keycode code = event.keysym.sym;
        // Key repeats are left out here, so holding Escape goes back once. The editing keys below
        // do repeat, as a held Backspace should.
        if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat)
            runtime_.pressBackKey();
        for (const auto& [keyCode, key] : EDIT_KEYS)
            if (keyCode == code)
                runtime_.stage().keyboard().pressKey(key);
    }

    /// Has the input method on, and beside the field, only while something takes text.
    void followFocus() {
        const auto focus = runtime_.stage().keyboard().focus();
        if (focus.get() == typedInto_)
            return;
        // The new focus is recorded even when it is null, so the work below happens once for a
        // change. Stopping first ends the session of the previous field, and its unfinished
        // composition no longer blocks keys.
        typedInto_ = focus.get();
        composing_ = false;
        SDL_StopTextInput();
        if (!focus)
            return;
        // The input method is placed at the field's lower left corner. SDL expects window
        // coordinates there, while the bounds are in the view's, hence the conversion. It is done
        // once, when the focus arrives.
        const Rect bounds = focus->globalBounds();
        SDL_Rect field{0, 0, 1, 1};
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(bounds.x), static_cast<float>(bounds.bottom()),
                                  &field.x, &field.y);
        SDL_SetTextInputRect(&field);
        SDL_StartTextInput();
    }

    Runtime& runtime_;
    SDL_Renderer* renderer_;
    // Last known position in the view, kept because wheel events are handled without one of their
    // own.
    Point mouse_;
    /// Only ever compared.
    const void* typedInto_ = nullptr;
    // True while the input method holds unfinished text; `handleKey` then ignores all keys, Escape
    // included.
    bool composing_ = false;
};

/// Whether SDL has fallen back on a driver that shows nothing.
bool lacksDisplay() {
    // A driver asked for through the hint, or its environment variable, is accepted even if it
    // shows nothing. The driver is null while SDL's video is not initialised, which does not count
    // as a fallback.
    const char* driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && driver &&
           (driver == std::string_view("offscreen") || driver == std::string_view("dummy"));
}

} // namespace

// The hints are set before the window exists. Without the first, a tap would also arrive as a
// mouse click and press twice. The second lets the click that focuses the window act as a press
// too. The display check comes last, since SDL has a current driver only once its video is
// running.
Window::Window(const std::string& title, Size viewSize) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    graphics_ = std::make_unique<SdlGraphics>(title, viewSize);
    if (lacksDisplay())
        throw std::runtime_error("Cannot open a window: there is no display.");
}

// Defined here, where `SdlGraphics` is complete; the header only declares it, and `unique_ptr`
// needs the full type to delete it.
Window::~Window() = default;

Graphics& Window::graphics() {
    return *graphics_;
}

void Window::run(Runtime& runtime) {
    Input input(runtime, graphics_->renderer());
    // When the next step may start. If it was due at 100 ms and the step ends at 130 ms, the next
    // deadline is 130 ms, not 116.7, so a slow step is followed by one immediate step and not a
    // burst.
    Steady::time_point due = Steady::now();
    for (input.poll(); !runtime.isExiting(); input.poll()) {
        runtime.step();
        // A late frame is not made up for.
        due = std::max(due + (runtime.isActive() ? FRAME : IDLE_FRAME), Steady::now());
        std::this_thread::sleep_until(due);
    }
}

// The stream is written first, so the message is out even if the box cannot be shown; the box's
// result is ignored.
void Window::showMessage(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::string deviceLanguage() {
    // SDL returns one allocation for the whole list, which `SDL_free` releases; the deleter is not
    // run for null. The first entry is the most preferred one.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language)
        return "en";
    std::string language = locales->language;
    const std::string_view country = locales->country ? locales->country : "";
    // Only Chinese keeps a regional distinction: "de" with "AT" gives "de", "zh" with "HK" gives
    // "zh-TW", and "zh" without a country gives "zh-CN".
    if (language != "zh")
        return language;
    return country == "TW" || country == "HK" || country == "MO" ? "zh-TW" : "zh-CN";
}

} // namespace tamblewick
