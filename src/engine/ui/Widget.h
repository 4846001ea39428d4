#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace tamblewick {

class NineSliceImage;
class Widget;

using WidgetPtr = std::shared_ptr<Widget>;
/// The children of a container. Empty entries are skipped, so an optional child needs no branch.
using Widgets = std::vector<WidgetPtr>;

/// A box that is measured and placed by its parent widget; by itself it stacks its children on top of each other.
/// A widget whose parent is no widget is a root: it takes its natural size and keeps the position and scale that it is
/// given. Any change lays the whole root out again before the next touch or drawing. Children that are not widgets are
/// left alone.
class Widget : public Sprite {
public:
    explicit Widget(const Widgets& content = {});

    const Layout& layout() const { return layout_; }
    Layout& editLayout();

    /// A nine-slice picture behind the whole box. With one the widget takes touches, which a bare one lets through.
    void setBackground(const Texture& skin);
    /// Null until a background has been set.
    const std::shared_ptr<NineSliceImage>& background() const { return background_; }

    void append(const WidgetPtr& child);
    /// Replaces the child widgets. The former ones are not disposed and can be shown again.
    void setContent(const WidgetPtr& child);
    void clearContent() { setContent(nullptr); }

    /// The size given by the last layout, in its own units.
    Size size() const { return size_; }
    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

    /// The size it would like within the room. It is larger than the room only when the content cannot shrink.
    Size measure(Size room);
    /// Takes its place in a slot of its parent, scaled down as a whole when it cannot fit in any other way.
    void placeIn(const Rect& slot, Align alignX, Align alignY);
    /// Lays its root out at once, for a caller that needs sizes before the next frame.
    void layoutNow();

protected:
    virtual Size measureContent(Size room);
    /// Places the content in the box less its padding.
    virtual void arrangeContent(const Rect& area);
    /// Runs before every measuring.
    virtual void prepare() {}

    void requestLayout();
    /// The visible child widgets that take up room.
    Widgets flow() const;
    /// Makes the whole box take touches, with or without a background.
    void makeSolid() { solid_ = true; }

    /// Keeps this widget and its ancestors alive. A control holds the result while it reports, so that a handler may
    /// capture the `this` of the dialog around it, close that dialog and still go on.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> holdAncestors();

    void addedToStage() override;
    void childrenChanged() override;
    void validate() override;

private:
    Widget& root();
    Widgets visibleChildren(bool floating) const;
    void arrange(Size size);

    Layout layout_;
    Size size_{0, 0};
    double fit_ = 1;
    std::shared_ptr<NineSliceImage> background_;
    bool solid_ = false;
    bool needsLayout_ = true;
    bool layingOut_ = false;
};

} // namespace tamblewick
