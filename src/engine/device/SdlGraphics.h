#pragma once

#include "engine/display/Graphics.h"

#include <string>

struct SDL_Renderer;

namespace tamblewick {

/// Draws through SDL's renderer into a window of its own, scaling a view of a fixed size to fit.
class SdlGraphics : public Graphics {
public:
    /// Throws `std::runtime_error` when no window can be opened.
    SdlGraphics(const std::string& title, Size view);

    SDL_Renderer* renderer() const;

    bool hasPixels() const override { return true; }
    bool takesFrames() const override { return true; }
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    std::unique_ptr<DeviceTexture> decodePng(std::string_view png, Channels channels) override;
    void beginFrame(Colour background) override;
    void drawQuads(DeviceTexture* texture, std::span<const Vertex> vertices) override;
    void endFrame() override;

protected:
    /// Without a display.
    explicit SdlGraphics(Size view);

private:
    struct Device;
    class Picture;

    std::shared_ptr<Device> device_;
    std::vector<int> indices_;
    std::vector<Vertex> snapped_;
};

/// The same drawing without a display, for pictures of the stage.
class OffscreenGraphics final : public SdlGraphics {
public:
    explicit OffscreenGraphics(Size view) : SdlGraphics(view) {}

    /// The frame stays where `lastFrame` can read it.
    void endFrame() override {}
    Pixels lastFrame() const;
};

} // namespace tamblewick
