/*
 * Turns what display objects draw into tinted, textured quads for the batcher, which render()
 * flushes at the end. drawObject() sets up the matrix, alpha, filters and visible area in state_,
 * lets the object draw through the other methods, and puts the state back. Pictures, glyphs and
 * plain fills all end in addQuad(), which clips them if need be. Grey and glowing variants are
 * made when first needed and kept with their source picture.
 */
#include "engine/display/Renderer.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/PixelEffects.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

namespace {

/// How far a glow reaches, in units. A halo has one pixel a unit.
constexpr int HALO_MARGIN = 10;

// A picture with a painter is painted afresh, and others are read back from their page. Without a
// device texture, a new picture of the cell's size stands in.
Pixels pixelsOf(TextureData& picture, Graphics& graphics) {
    if (picture.painter)
        return picture.painter(graphics, picture.cell.width, picture.cell.height);
    DeviceTexture* device = picture.page->realise(graphics);
    return device ? device->read(picture.cell) : Pixels(picture.cell.width, picture.cell.height);
}

// A variant belongs to its source, so its painter may refer to it.

TextureData& greyOf(TextureData& source) {
    if (!source.grey) {
        // Keeps the density of the source: a cell 200 wide for an area of 100 gives 2.
        source.grey = TextureData::painted(
            source.area.size(), source.cell.width / source.area.width,
            [&source](Graphics& graphics, int width, int height) {
                const Pixels coloured = pixelsOf(source, graphics);
                Pixels grey(width, height);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        grey.at(x, y) = greyed(coloured.at(x * coloured.width / width, y * coloured.height / height));
                return grey;
            });
        // painted() was told just the size. drawCell() places a picture by its area, so the
        // variant must have the same one to land in the same spot.
        source.grey->area = source.area;
    }
    return *source.grey;
}

TextureData& haloOf(TextureData& source) {
    if (!source.halo) {
        const Rect area = source.area.inflated(HALO_MARGIN);
        // At a density of 1 the margin is the same number in units and in pixels.
        source.halo = TextureData::painted(area.size(), 1, [&source](Graphics& graphics, int width, int height) {
            return haloOf(pixelsOf(source, graphics), HALO_MARGIN, width, height);
        });
        source.halo->area = area;
    }
    return *source.halo;
}

/// Where `inner` comes to lie when `from` is stretched over `to`.
Rect mapped(const Rect& inner, const Rect& from, const Rect& to) {
    // `from` must not be empty, which drawPart() makes sure of. `inner` may reach beyond it, as a
    // halo does. With 0 to 100 stretched over 10 to 210, 25 comes to lie at 10 + 25 * 2 = 60.
    const double across = to.width / from.width;
    const double down = to.height / from.height;
    return {to.x + (inner.x - from.x) * across, to.y + (inner.y - from.y) * down, inner.width * across,
            inner.height * down};
}

Rect toRect(const PixelRect& cell) {
    return {1.0 * cell.x, 1.0 * cell.y, 1.0 * cell.width, 1.0 * cell.height};
}

/// A quad as it is being clipped. Each cut can add corners.
struct Polygon {
    // A convex shape gains at most one corner a cut, so a quad cut four times has no more than
    // eight.
    std::array<Vertex, 12> corners;
    int count = 0;

    /// What remains on the side of a line to which `sign` points.
    Polygon cut(float Vertex::*axis, double line, float sign) const {
        Polygon rest;
        const auto keep = [&](const Vertex& vertex) {
            if (rest.count < static_cast<int>(corners.size()))
                rest.corners[rest.count++] = vertex;
        };
        for (int index = 0; index < count; ++index) {
            const Vertex& from = corners[index];
            const Vertex& to = corners[(index + 1) % count];
            const float fromDepth = sign * (from.*axis - static_cast<float>(line));
            const float toDepth = sign * (to.*axis - static_cast<float>(line));
            if (fromDepth >= 0)
                keep(from);
            // The edge crosses the line. An end that lies exactly on it gives zero and was kept
            // already, so it makes no second corner.
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 put the crossing at 3 / 4 of the way. Texture coordinates
                // move along with the position, so the picture does not shift when clipped.
                const float ratio = fromDepth / (fromDepth - toDepth);
                keep({std::lerp(from.x, to.x, ratio), std::lerp(from.y, to.y, ratio), from.colour,
                      std::lerp(from.u, to.u, ratio), std::lerp(from.v, to.v, ratio)});
            }
        }
        return rest;
    }
};

} // namespace

Renderer::Renderer(Size view)
    : view_(view), batcher_(view), white_(TextureData::painted({1, 1}, 4, [](Graphics&, int width, int height) {
          Pixels pixels(width, height);
          std::ranges::fill(pixels.values, Rgba{255, 255, 255, 255});
          return pixels;
      })) {}

void Renderer::render(const DisplayObject& root, Graphics& graphics, Colour background) {
    graphics_ = &graphics;
    // Drops whatever the last frame left behind and starts with the whole view visible.
    state_ = {.visible = {0, 0, view_.width, view_.height}};
    // The white cell also keeps the first painted page from coming and going.
    if (white_->needsPaint)
        paintedPages_.prepare(*white_, graphics);
    drawObject(root);
    batcher_.flush(graphics, background);
}

void Renderer::drawObject(const DisplayObject& object) {
    if (!object.visible_ || object.alpha_ <= 0)
        return;
    const State outer = state_;
    state_.matrix = outer.matrix * object.transform();
    state_.alpha *= object.alpha_;
    if (object.filter_.kind == Filter::Kind::Grey) {
        state_.grey = true;
    } else if (object.filter_.kind == Filter::Kind::Glow && !outer.glow) {
        // A glowing object is drawn twice, first as halos and then as itself on top. Going back to
        // the plain state also undoes clipping done in the first round. Inside a halo round, an
        // inner glow adds no round of its own.
        const State plain = state_;
        state_.glow = object.filter_.colour;
        object.draw(*this);
        state_ = plain;
    }
    object.draw(*this);
    state_ = outer;
}

bool Renderer::clipTo(const Rect& rect) {
    // Nested clips can only narrow the visible area. The clip lasts until drawObject() restores
    // the state, and false tells the caller that nothing inside can be seen.
    state_.visible = state_.visible.intersection(state_.matrix.apply(rect));
    state_.clipped = true;
    return !state_.visible.isEmpty();
}

void Renderer::drawPicture(const Texture& texture, const Rect& target, Colour tint) {
    const Size size = texture.size();
    drawPart(texture, {0, 0, size.width, size.height}, target, tint);
}

void Renderer::drawPicture(const Texture& texture, const Matrix& placement, double alpha) {
    const State outer = state_;
    state_.matrix = outer.matrix * placement;
    // Clamped, so that a picture is never more opaque than the object that holds it.
    state_.alpha *= std::clamp(alpha, 0.0, 1.0);
    drawPicture(texture, Rect{0, 0, texture.width(), texture.height()});
    state_ = outer;
}

void Renderer::drawPart(const Texture& texture, const Rect& part, const Rect& target, Colour tint) {
    TextureData* picture = texture.data();
    if (!picture || picture->area.isEmpty() || part.isEmpty())
        return;
    if (!state_.glow)
        return drawCell(state_.grey ? greyOf(*picture) : *picture, part, target, tint);

    // The halo reaches out on those sides where the part touches the picture's edge.
    const auto reach = [](double gap) { return gap < 0.001 ? HALO_MARGIN : 0; };
    const double left = reach(part.x);
    const double top = reach(part.y);
    // A whole picture of 100 by 40 gives a part from -10, -10 that is 120 by 60. The left column
    // of a sliced image grows to the left but not towards its neighbour, so the halos of the cells
    // join up.
    const Rect wider{part.x - left, part.y - top, part.width + left + reach(picture->size.width - part.right()),
                     part.height + top + reach(picture->size.height - part.bottom())};
    // The target grows in the same proportion: at double size, the halo reaches 20 units. The
    // glow's colour replaces the tint.
    drawCell(haloOf(*picture), wider, mapped(wider, part, target), *state_.glow);
}

void Renderer::drawCell(TextureData& picture, const Rect& part, const Rect& target, Colour tint) {
    // Only the area has pixels, so the target shrinks to match. For an area from 10 to 90 in a
    // part of 0 to 100, drawn 200 wide, the quad runs from 20 to 180.
    const Rect filled = part.intersection(picture.area);
    const Rect place = mapped(filled, part, target);
    const Rect bounds = state_.matrix.apply(place);
    // Comes before the painting below, so that pictures out of view are not painted for nothing.
    if (bounds.isEmpty() || !bounds.intersects(state_.visible))
        return;
    // Must happen before the page and the cell are used for the quad.
    if (picture.needsPaint)
        paintedPages_.prepare(picture, *graphics_);
    addQuad(*picture.page, mapped(filled, picture.area, toRect(picture.cell)), place, bounds, tint);
}

void Renderer::drawGlyph(Page& page, const PixelRect& cell, const Rect& target, Colour colour) {
    const Rect bounds = state_.matrix.apply(target);
    // Glyphs have no halo, so they are left out while a glow is drawn.
    if (!state_.glow && bounds.intersects(state_.visible))
        addQuad(page, toRect(cell), target, bounds, colour);
}

void Renderer::fill(const Rect& target, Colour colour) {
    // A plain rectangle is a tinted piece of the white cell. drawGlyph() does not prepare what it
    // draws, so render() sees to that cell before any object is drawn.
    drawGlyph(*white_->page, white_->cell, target, colour);
}

void Renderer::addQuad(Page& page, const Rect& pixels, const Rect& target, const Rect& bounds, Colour colour) {
    // The casts keep the lowest byte of each shifted colour. An alpha of 0.5 rounds to 128.
    Rgba tint{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
              static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(std::lround(state_.alpha * 255))};
    // The tint has to lose its hue too, or it would colour a grey picture again.
    if (state_.grey)
        tint = greyed(tint);
    const auto share = [](double place, int whole) { return static_cast<float>(std::clamp(place / whole, 0.0, 1.0)); };
    const float left = share(pixels.x, page.width);
    const float right = share(pixels.right(), page.width);
    const float top = share(pixels.y, page.height);
    const float bottom = share(pixels.bottom(), page.height);
    const auto corner = [&](double x, double y, float u, float v) {
        const Point point = state_.matrix.apply(Point{x, y});
        return Vertex{static_cast<float>(point.x), static_cast<float>(point.y), tint, u, v};
    };
    // The corners go round the quad in order, which the clipping needs, as it takes neighbours in
    // the list for edges.
    const Batcher::Corners corners{corner(target.x, target.y, left, top), corner(target.right(), target.y, right, top),
                                   corner(target.right(), target.bottom(), right, bottom),
                                   corner(target.x, target.bottom(), left, bottom)};
    // Quads wholly inside the visible area skip the clipping.
    if (state_.clipped && !state_.visible.contains(bounds))
        addClipped(page, corners, bounds.intersection(state_.visible));
    else
        batcher_.add(page, corners, bounds);
}

// Clipping here rather than on the device keeps a list in the same draw calls as its surroundings.
void Renderer::addClipped(Page& page, const Batcher::Corners& corners, const Rect& bounds) {
    const Rect& clip = state_.visible;
    // Keeps what lies right of the left edge, left of the right edge, below the top and above the
    // bottom, one cut after the other.
    const Polygon rest = Polygon{{corners[0], corners[1], corners[2], corners[3]}, 4}
                             .cut(&Vertex::x, clip.x, 1)
                             .cut(&Vertex::x, clip.right(), -1)
                             .cut(&Vertex::y, clip.y, 1)
                             .cut(&Vertex::y, clip.bottom(), -1);
    const auto& fan = rest.corners;
    // Splits the shape into quads that share its first corner. Five corners give 0, 1, 2, 3 and
    // then 0, 3, 4, 4, where the repeated corner makes a triangle. With fewer than three corners
    // nothing is added.
    for (int index = 1; index + 1 < rest.count; index += 2)
        batcher_.add(page, {fan[0], fan[index], fan[index + 1], fan[std::min(index + 2, rest.count - 1)]}, bounds);
}

} // namespace tamblewick
