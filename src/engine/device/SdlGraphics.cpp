/*
 * Draws textured quads through SDL's renderer, in a window or offscreen, and adds mipmaps by
 * direct OpenGL calls where the renderer allows it. The device holds the video subsystem, window
 * and renderer, and the textures share it. A PNG passes in strips from the reader to its texture,
 * and each strip is halved for the mipmaps while it is at hand. A frame goes through `beginFrame`,
 * any number of `drawQuads` and `endFrame`.
 */
#include "engine/device/SdlGraphics.h"

#include "engine/device/Png.h"
#include "engine/display/PixelEffects.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tamblewick {

namespace {

/// The four pixels that pad each cell last for two halvings.
constexpr int MIPMAP_LEVELS = 2;
/// Smoothing copes with shrinking to a little under a half, so the larger, sharper mipmap serves until then.
constexpr float MIPMAP_BIAS = -0.75F;
/// Few enough to stay in the processor's cache from decoding to the last mipmap, and a multiple of four.
constexpr int STRIP_ROWS = 16;
/// Of the desktop, leaving room for the window's frame.
constexpr double LARGEST_WINDOW_SHARE = 0.94;

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

// Looks the function up at run time, which needs the renderer's OpenGL context to exist already.
template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// What SDL's renderer lacks: mipmaps, for pictures that are drawn at a fraction of their size. We halve them
/// ourselves, because a software driver takes several times as long over it, and first compiles a shader.
struct MipmapFunctions {
    decltype(&glTexParameteri) setInteger = glFunction<decltype(glTexParameteri)>("glTexParameteri");
    decltype(&glTexParameterf) setFloat = glFunction<decltype(glTexParameterf)>("glTexParameterf");
    decltype(&glPixelStorei) setStorage = glFunction<decltype(glPixelStorei)>("glPixelStorei");
    decltype(&glTexSubImage2D) write = glFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
    PFNGLTEXSTORAGE2DPROC allocate = glFunction<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D");

    // The first extension brings `glTexStorage2D`, the second the swizzle that lets a texture of
    // alpha alone pass for white.
    static bool areOffered() {
        return SDL_GL_ExtensionSupported("GL_ARB_texture_storage") &&
               SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
    }
};

// Reads from the current render target, so the caller must select that first.
Pixels readPixels(SDL_Renderer* renderer, int width, int height) {
    Pixels pixels(width, height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.values.data(), width * 4);
    return pixels;
}

// Shrinks by the tighter of the two ratios and keeps the proportions: a view of 2000 by 1000 on a
// desktop of 1000 by 800 has the ratios 0.5 and 0.8, so it is scaled by 0.94 * 0.5 = 0.47 to 940
// by 470. A view that fits, or a desktop of unknown size, leaves it as it is.
Size fittedToDesktop(Size view) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (view.width <= desktop.w && view.height <= desktop.h))
        return view;
    return view * (LARGEST_WINDOW_SHARE * std::min(desktop.w / view.width, desktop.h / view.height));
}

int whole(double length) {
    return static_cast<int>(std::lround(length));
}

[[noreturn]] void throwNoWindow() {
    throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

} // namespace

/// Shared with the textures, so that it lasts as long as the last of them.
struct SdlGraphics::Device {
    // Comes before the window and renderer, because members are destroyed in reverse: the renderer
    // goes first, then the window, and the video subsystem last. If starting it fails, the
    // constructor throws, and no matching quit is run.
    struct Video {
        Video() {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                throwNoWindow();
        }
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } video;
    Held<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Held<SDL_Renderer> renderer{nullptr, SDL_DestroyRenderer};
    std::optional<MipmapFunctions> mipmaps;
    bool isSoftware = false;

    void open(const std::string& title, Size windowSize, Uint32 windowFlags, Uint32 rendererFlags, Size view) {
        // SDL consults this hint when a texture is created, so it must be set before the first
        // one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Makes a window and its renderer together. It runs a second time only when the first left
        // no renderer, so the replaced window has none attached.
        const auto create = [&](Uint32 flags) {
            window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          whole(windowSize.width), whole(windowSize.height), flags));
            renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, rendererFlags) : nullptr);
            return renderer != nullptr;
        };
        // Where the video driver has no OpenGL, a window with that flag cannot be made, so the
        // second attempt goes without it.
        if (!create(windowFlags | SDL_WINDOW_OPENGL) && !create(windowFlags))
            throwNoWindow();
        // From here on, drawing uses the units of the view, whatever the size of the window. SDL
        // scales, and leaves bars where the proportions differ.
        SDL_RenderSetLogicalSize(renderer.get(), whole(view.width), whole(view.height));
        SDL_RendererInfo info{.name = ""};
        SDL_GetRendererInfo(renderer.get(), &info);
        isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The mipmap functions act on desktop OpenGL textures, so any other renderer goes without
        // mipmaps.
        if (std::string_view(info.name) == "opengl" && MipmapFunctions::areOffered())
            mipmaps.emplace();
    }
};

// A static SDL texture together with its mipmaps, if the device has them. `write` fills the full
// size and the smaller levels in one go, so they stay in step.
class SdlGraphics::Picture final : public DeviceTexture {
public:
    /// Null when the texture cannot be made. Its content is undefined until it is written.
    static std::unique_ptr<Picture> make(std::shared_ptr<Device> device, int width, int height, Channels channels) {
        auto picture = std::make_unique<Picture>();
        SDL_Texture* texture =
            SDL_CreateTexture(device->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        picture->device_ = std::move(device);
        picture->texture_.reset(texture);
        // SDL also refuses a width or height of 0, which is how a PNG that the reader rejected
        // ends up as null.
        if (!texture)
            return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        picture->withMipmaps([&](const MipmapFunctions& gl) {
            // Picks the nearest level and smooths within it. The negative bias delays the change
            // to the next smaller one.
            gl.setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            gl.setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
            // A picture can be halved only until its longer side is 1: a side of 64 allows six
            // halvings, cut to two here, a side of 2 allows one and a side of 1 none.
            const int halvings = std::min<int>(MIPMAP_LEVELS, std::bit_width<unsigned>(std::max(width, height)) - 1);
            // Sets aside all levels at once. With alpha alone, a pixel takes one byte in place of
            // four.
            gl.allocate(GL_TEXTURE_2D, 1 + halvings, channels == Channels::Alpha ? GL_ALPHA8 : GL_RGBA8, width, height);
            if (channels == Channels::Alpha)
                for (const GLenum colour : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
                    gl.setInteger(GL_TEXTURE_2D, colour, GL_ONE);
        });
        return picture;
    }

    SDL_Texture* texture() const { return texture_.get(); }

    void write(int x, int y, const Pixels& pixels) override {
        write({x, y, pixels.width, pixels.height}, pixels.values.data());
    }

    // The pixels must lie row after row without gaps, as wide as the area. The corner should be a
    // multiple of four, so that it falls on a whole pixel at both smaller levels.
    bool write(const SDL_Rect& area, const Rgba* pixels) {
        if (SDL_UpdateTexture(texture(), &area, pixels, area.w * 4) != 0)
            return false;
        withMipmaps([&](const MipmapFunctions& gl) {
            // SDL's upload may leave a row length of its own behind. With 0, rows are as wide as
            // the area written, as they are in the halved pictures.
            gl.setStorage(GL_UNPACK_ROW_LENGTH, 0);
            Pixels smaller;
            for (int level = 1; level <= MIPMAP_LEVELS; ++level) {
                // Each level is made from the one before. For a strip of 16 rows at y = 16, level
                // 1 gets 8 rows at 8 and level 2 gets 4 rows at 4, so neighbouring strips meet
                // without gaps. The old `smaller` is read in full before the assignment replaces
                // it.
                smaller = halved(pixels, area.w >> (level - 1), area.h >> (level - 1));
                pixels = smaller.values.data();
                gl.write(GL_TEXTURE_2D, level, area.x >> level, area.y >> level, smaller.width, smaller.height, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels);
            }
        });
        return true;
    }

    // A static texture cannot be read back, so the area is drawn into a temporary target and read
    // from there. If that target cannot be had, the result has the right size but nothing from the
    // texture.
    Pixels read(PixelRect area) override {
        SDL_Renderer* renderer = device_->renderer.get();
        const Held<SDL_Texture> copy(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.width, area.height),
            SDL_DestroyTexture);
        if (!copy || SDL_SetRenderTarget(renderer, copy.get()) != 0)
            return {area.width, area.height};
        const SDL_Rect source{area.x, area.y, area.width, area.height};
        // Without blending, colours and alpha arrive unchanged instead of being mixed with what
        // the target holds.
        SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture(), &source, nullptr);
        Pixels pixels = readPixels(renderer, area.width, area.height);
        // Undone only after the pixels are read, since reading takes place on the current target.
        // Later drawing relies on blending and on the window being the target again.
        SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, nullptr);
        return pixels;
    }

private:
    /// Runs the work with the texture bound, where the renderer is OpenGL.
    template <class Work>
    void withMipmaps(Work work) {
        // Without mipmaps or a successful binding the work is skipped, and the texture keeps its
        // full size alone.
        if (!device_->mipmaps || SDL_GL_BindTexture(texture(), nullptr, nullptr) != 0)
            return;
        work(*device_->mipmaps);
        SDL_GL_UnbindTexture(texture());
    }

    // Stands before the texture so that it is released after it: a texture must be destroyed while
    // its renderer still exists.
    std::shared_ptr<Device> device_;
    Held<SDL_Texture> texture_{nullptr, SDL_DestroyTexture};
};

SdlGraphics::SdlGraphics(const std::string& title, Size view) : device_(std::make_shared<Device>()) {
    // Only the window is fitted to the desktop. The logical size remains the full view, so
    // coordinates do not depend on the screen.
    device_->open(title, fittedToDesktop(view), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                  SDL_RENDERER_PRESENTVSYNC, view);
}

SdlGraphics::SdlGraphics(Size view) {
    // The hints must be set before the device exists, since its construction starts the video
    // subsystem. That is why the device is made here and not in the initialiser list. The override
    // priority beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device_ = std::make_shared<Device>();
    // No flags and no fitting: the window has exactly the size of the view.
    device_->open("", view, 0, 0, view);
}

SDL_Renderer* SdlGraphics::renderer() const {
    return device_->renderer.get();
}

std::unique_ptr<DeviceTexture> SdlGraphics::createTexture(int width, int height) {
    return Picture::make(device_, width, height, Channels::All);
}

// A failure at any strip gives null, and the half-written texture is dropped.
std::unique_ptr<DeviceTexture> SdlGraphics::decodePng(std::string_view png, Channels channels) {
    PngReader reader(png);
    auto picture = Picture::make(device_, reader.width(), reader.height(), channels);
    Pixels strip(reader.width(), STRIP_ROWS);
    for (int y = 0; picture && y < reader.height(); y += STRIP_ROWS) {
        // The last strip may be shorter: a height of 40 gives 16, 16 and 8 rows. The width stays,
        // so the rows keep their places in the buffer.
        strip.height = std::min(STRIP_ROWS, reader.height() - y);
        if (!reader.read(strip) || !picture->write({0, y, strip.width, strip.height}, strip.values.data()))
            return nullptr;
    }
    return picture;
}

void SdlGraphics::beginFrame(Colour background) {
    SDL_Rect view;
    SDL_RenderGetViewport(renderer(), &view);
    // The viewport starts away from the corner when the window's proportions differ from the
    // view's: a view of 800 by 600 in a window of 1000 by 600 begins at x = 100.
    const bool hasBars = view.x > 0 || view.y > 0;
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer());
    }
    // The colour is laid out as 0xRRGGBB: 0x336699 gives 0x33, 0x66 and 0x99.
    SDL_SetRenderDrawColor(renderer(), background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF,
                           SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport and would paint over the black bars, while filling with no
    // rectangle stays within it.
    if (hasBars)
        SDL_RenderFillRect(renderer(), nullptr);
    else
        SDL_RenderClear(renderer());
}

// Takes four vertices for each quad, in order around its edge. The texture must be one that this
// class has made.
void SdlGraphics::drawQuads(DeviceTexture* texture, std::span<const Vertex> vertices) {
    if (!texture || vertices.empty())
        return;
    if (device_->isSoftware) {
        // It truncates a rectangle's place and size separately, which would open seams between neighbours.
        snapped_.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : snapped_) {
            vertex.x = std::round(vertex.x);
            vertex.y = std::round(vertex.y);
        }
        vertices = snapped_;
    }
    const int count = static_cast<int>(vertices.size());
    // The indices are the same for every call, so the list only grows and is reused. With 12
    // indices it already covers 8 vertices and goes on at 8; the quad at 4 has the triangles 4, 5,
    // 6 and 4, 6, 7.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count; first += 4)
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    const Vertex& start = vertices.front();
    // Position, colour and texture coordinates are interleaved, so all three strides are the size
    // of a vertex. The list may be longer than this call needs; 8 vertices use its first 12
    // indices.
    SDL_RenderGeometryRaw(renderer(), static_cast<Picture*>(texture)->texture(), &start.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&start.colour), sizeof(Vertex), &start.u, sizeof(Vertex),
                          count, indices_.data(), count / 4 * 6, sizeof(int));
}

void SdlGraphics::endFrame() {
    SDL_RenderPresent(renderer());
}

Pixels OffscreenGraphics::lastFrame() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    Pixels frame = readPixels(renderer(), width, height);
    // The alpha that blending leaves in the frame is no part of the visible picture.
    for (Rgba& pixel : frame.values)
        pixel.alpha = SDL_ALPHA_OPAQUE;
    return frame;
}

} // namespace tamblewick
