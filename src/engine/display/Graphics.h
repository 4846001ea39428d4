#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace tamblewick {

/// A colour with straight alpha.
struct Rgba {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Vertex {
    float x, y;
    Rgba colour;
    float u, v;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, row by row.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    Rgba& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> values;
};

/// What a texture keeps of a picture. With the alpha alone it is white, and may take a quarter of the memory.
enum class Channels { All, Alpha };

/// A picture held by the graphics device. It may outlive the `Graphics` that made it.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    /// The place and the size are multiples of four.
    virtual void write(int x, int y, const Pixels& pixels) = 0;
    /// Not between `beginFrame` and `endFrame`.
    virtual Pixels read(PixelRect area) = 0;
};

/// All that the engine asks of a graphics device.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Without this no picture is decoded or painted, and no texture made.
    virtual bool hasPixels() const = 0;
    /// Without this no frame is drawn.
    virtual bool takesFrames() const = 0;

    /// Null when the texture cannot be made.
    virtual std::unique_ptr<DeviceTexture> createTexture(int width, int height) = 0;
    virtual std::unique_ptr<DeviceTexture> decodePng(std::string_view png, Channels channels) = 0;

    virtual void beginFrame(Colour background) = 0;
    /// One draw call: four vertices to a quad, in order round it, in stage units.
    virtual void drawQuads(DeviceTexture* texture, std::span<const Vertex> vertices) = 0;
    virtual void endFrame() = 0;
};

/// Shows nothing. It takes frames only when it is to count what they hold.
class NullGraphics final : public Graphics {
public:
    explicit NullGraphics(bool counts = false) : counts_(counts) {}

    /// Of the last frame.
    int drawCalls = 0;
    int quads = 0;

    bool hasPixels() const override { return false; }
    bool takesFrames() const override { return counts_; }
    std::unique_ptr<DeviceTexture> createTexture(int, int) override { return nullptr; }
    std::unique_ptr<DeviceTexture> decodePng(std::string_view, Channels) override { return nullptr; }
    void beginFrame(Colour) override { drawCalls = quads = 0; }
    void drawQuads(DeviceTexture*, std::span<const Vertex> vertices) override {
        ++drawCalls;
        quads += static_cast<int>(vertices.size() / 4);
    }
    void endFrame() override {}

private:
    bool counts_;
};

} // namespace tamblewick
