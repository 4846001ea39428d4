#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace tamblewick {

class Graphics;
class Runtime;
class SdlGraphics;

/// The desktop window. It shows a view of a fixed size, scaled to fit. The mouse is a finger, its wheel a pinch, and
/// Escape the back key; while it is minimised the runtime is deactivated.
class Window {
public:
    /// Throws `std::runtime_error` when no window can be opened.
    Window(const std::string& title, Size viewSize);
    ~Window();

    Graphics& graphics();

    /// Steps the runtime 60 times a second until it exits. Closing the window, SIGINT and SIGTERM ask it to.
    void run(Runtime& runtime);

    /// Tells of a fatal error on the standard error stream and, where there is a display, in a box.
    static void showMessage(const std::string& title, const std::string& message);

private:
    std::unique_ptr<SdlGraphics> graphics_;
};

/// The player's language: a code such as "de", or "zh-CN" or "zh-TW" for Chinese.
std::string deviceLanguage();

} // namespace tamblewick
