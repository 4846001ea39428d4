/*
 * Runs a private Xvfb server as a child process and works on it from two sides: an Xlib connection
 * reads the screen and acts on windows, while each click is a separate run of xdotool. The server
 * prints the display number it has taken; the constructor waits for that, and the name made from
 * it serves the connection, the started programs and xdotool alike. No window handle is kept, so
 * each call on a window looks it up afresh.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

namespace tamblewick {

struct VirtualDisplay::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (!display)
            throw std::runtime_error("cannot open the display " + name);
    }
    ~Connection() { XCloseDisplay(display); }

    ::Window shownWindow() const {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        // Xlib leaves the list for the caller to free. Without children it is null with a count of
        // zero, which makes an empty span and no call of `XFree`.
        const std::unique_ptr<::Window, decltype(&XFree)> owner(children, XFree);
        for (const ::Window child : std::span(children, count))
            if (XWindowAttributes state; XGetWindowAttributes(display, child, &state) && state.map_state == IsViewable)
                return child;
        throw std::runtime_error("no window is shown");
    }

    Display* display;
};

// `exec` puts Xvfb in the shell's place, so no shell stays between this process and the server.
// `$0` takes the argument behind the script, such as 1280x720x24.
VirtualDisplay::VirtualDisplay(Size screen)
    : server_({"sh", "-c", R"(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$0" 2>/dev/null)",
               fmt::format("{}x{}x24", screen.width, screen.height)},
              logs_ / "server.log") {
    if (!server_.says("\n") || server_.hasEnded())
        throw std::runtime_error("Xvfb does not start");
    // The newline awaited above shows that the number is complete; `stoi` stops there, so 99 and a
    // newline give ":99".
    name_ = ":" + std::to_string(std::stoi(server_.output()));
    connection_ = std::make_unique<Connection>(name_);
}

VirtualDisplay::~VirtualDisplay() = default;

std::unique_ptr<Process> VirtualDisplay::start(const std::string& program, const std::string& home) {
    return std::make_unique<Process>(
        std::vector<std::string>{"env", "-i", "DISPLAY=" + name_, "HOME=" + home, "SDL_AUDIODRIVER=dummy", program},
        logs_ / "program.log");
}

Pixels VirtualDisplay::look(PixelRect area) {
    Display* display = connection_->display;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    Pixels pixels(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // Red, green and blue lie in the low 24 bits: 0x336699 gives 0x33, 0x66 and 0x99, as
            // the cast drops all above a byte.
            const auto part = [colour = XGetPixel(image, x, y)](int shift) { return std::uint8_t(colour >> shift); };
            pixels.at(x, y) = {part(16), part(8), part(0), 255};
        }
    XDestroyImage(image);
    return pixels;
}

void VirtualDisplay::click(Point point) {
    Process xdotool({"env", "DISPLAY=" + name_, "xdotool", "mousemove", fmt::format("{:.0f}", point.x),
                     fmt::format("{:.0f}", point.y), "click", "1"},
                    logs_ / "xdotool.log");
    if (xdotool.end() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.output());
}

void VirtualDisplay::closeWindow() {
    Display* display = connection_->display;
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = connection_->shownWindow(),
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Xlib buffers requests. The sync returns once the server has processed them, which does not
    // mean that the program has reacted.
    XSync(display, False);
}

void VirtualDisplay::minimiseWindow() {
    XUnmapWindow(connection_->display, connection_->shownWindow());
    XSync(connection_->display, False);
}

} // namespace tamblewick
