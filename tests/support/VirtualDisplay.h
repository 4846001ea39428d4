#pragma once

#include "engine/display/Graphics.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace tamblewick {

/// An X server of its own with no window manager, on which a window of the screen's size lies at the origin.
class VirtualDisplay {
public:
    /// Throws a `std::runtime_error` when the server does not start.
    explicit VirtualDisplay(Size screen);
    ~VirtualDisplay();

    /// Starts a program here with nothing of our environment but this home folder, and a sound card that plays nothing.
    std::unique_ptr<Process> start(const std::string& program, const std::string& home);

    Pixels look(PixelRect area);
    /// The server has delivered the click when this returns.
    void click(Point point);
    /// As the close button of a window's frame does.
    void closeWindow();
    /// Takes the window off the screen, as a window manager does.
    void minimiseWindow();

private:
    struct Connection;

    TemporaryFolder logs_;
    Process server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

} // namespace tamblewick
