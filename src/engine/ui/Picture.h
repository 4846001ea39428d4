#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

/// A texture or any display object, fitted into its box with its proportions kept. Without a fixed width or height it
/// has its own size, or less where there is less room.
class Picture : public Widget {
public:
    explicit Picture(const Texture& texture);
    explicit Picture(std::shared_ptr<DisplayObject> object);

    void setTexture(const Texture& texture);
    /// The picture takes charge of the object's position and scale.
    void setObject(std::shared_ptr<DisplayObject> object);
    void setMirrored(bool mirrored);

protected:
    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;

private:
    double scaleInto(Size room) const;

    std::shared_ptr<DisplayObject> object_;
    bool mirrored_ = false;
};

} // namespace tamblewick
