#pragma once

#include "engine/display/ShelfPacker.h"
#include "engine/display/Texture.h"

#include <functional>

namespace tamblewick {

/// One texture of the graphics device, which holds many pictures. It is made when a device with pixels first needs it.
struct Page {
    int width = 0;
    int height = 0;
    /// Runs at most once.
    std::function<std::unique_ptr<DeviceTexture>(Graphics&)> load;
    std::unique_ptr<DeviceTexture> device;
    /// Of a page for pictures that are painted at run time.
    std::optional<ShelfPacker> packer;

    /// Null when the device has no pixels or the loading failed.
    DeviceTexture* realise(Graphics& graphics);
};

/// What a `Texture` refers to: a cell of an atlas, or a picture that is painted when it is first drawn.
struct TextureData {
    TextureData() = default;
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    /// Gives `cell.width` by `cell.height` pixels.
    using Painter = std::function<Pixels(Graphics&, int width, int height)>;

    /// A picture to be painted at about `density` pixels a unit.
    static std::shared_ptr<TextureData> painted(Size size, double density, Painter painter);

    std::string name;
    Size size;
    std::optional<Insets> slice;
    /// Where the cell lies within the picture, in units. The rest is transparent.
    Rect area;
    std::shared_ptr<Page> page;
    PixelRect cell;

    Painter painter;
    /// The cell with its padding, taken from the page's packer.
    std::optional<PixelRect> slot;
    bool needsPaint = false;

    /// The filters' variants, made on first use.
    std::shared_ptr<TextureData> grey;
    std::shared_ptr<TextureData> halo;
};

/// The shared pages that run-time pictures are painted into, so that they batch as an atlas does.
class PaintedPages {
public:
    /// Gives the picture a cell if it has none, and paints it there if the device has pixels.
    void prepare(TextureData& picture, Graphics& graphics);

private:
    void place(TextureData& picture);

    /// A page goes with its last picture.
    std::vector<std::weak_ptr<Page>> pages_;
};

} // namespace tamblewick
