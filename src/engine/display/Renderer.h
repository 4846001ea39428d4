#pragma once

#include "engine/display/Batcher.h"
#include "engine/display/TextureData.h"

namespace tamblewick {

class DisplayObject;

/// Walks the display tree and turns it into quads: placed, faded, filtered, clipped and culled. The drawing functions
/// work in the local space of the object being drawn.
class Renderer {
public:
    explicit Renderer(Size view);

    void render(const DisplayObject& root, Graphics& graphics, Colour background);

    void drawObject(const DisplayObject& object);
    /// Holds for the rest of the object being drawn. False when nothing is left to see.
    bool clipTo(const Rect& rect);

    /// Stretches a part of a picture, given in its units, over the target.
    void drawPart(const Texture& texture, const Rect& part, const Rect& target, Colour tint);
    void drawPicture(const Texture& texture, const Rect& target, Colour tint = 0xFFFFFF);
    void drawPicture(const Texture& texture, const Matrix& placement, double alpha);
    /// A white cell of a font's page.
    void drawGlyph(Page& page, const PixelRect& cell, const Rect& target, Colour colour);
    void fill(const Rect& target, Colour colour);

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        Rect visible;
        bool clipped = false;
        bool grey = false;
        /// Set while the haloes beneath a glowing object are drawn.
        std::optional<Colour> glow;
    };

    void drawCell(TextureData& picture, const Rect& part, const Rect& target, Colour tint);
    void addQuad(Page& page, const Rect& pixels, const Rect& target, const Rect& bounds, Colour colour);
    void addClipped(Page& page, const Batcher::Corners& corners, const Rect& bounds);

    Size view_;
    Graphics* graphics_ = nullptr;
    State state_;
    Batcher batcher_;
    PaintedPages paintedPages_;
    std::shared_ptr<TextureData> white_;
};

} // namespace tamblewick
