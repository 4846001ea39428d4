#pragma once

#include "engine/display/Fingers.h"
#include "engine/display/Keyboard.h"
#include "engine/display/Sprite.h"

namespace tamblewick {

class FontBook;
class Graphics;

/// The root of the display tree.
class Stage final : public Sprite, public Singleton<Stage> {
public:
    explicit Stage(Size size);
    ~Stage() override;

    Size size() const { return size_; }
    void setColour(Colour colour) { colour_ = colour; }

    /// A layer that stays above all the children.
    Sprite& overlay() { return *overlay_; }
    Fingers& fingers() { return fingers_; }
    Keyboard& keyboard() { return keyboard_; }

    /// Runs the pending `validate` calls, and those that they ask for.
    void validateAll();
    /// One frame: tweens, `enterFrame`, validation, drawing, `afterDraw`.
    void runFrame(Graphics& graphics);
    /// Draws the tree as it stands.
    void render(Graphics& graphics);

    void dispose() override;

protected:
    void draw(Renderer& renderer) const override;
    /// A touch on nothing else is the stage's.
    DisplayObject* pick(Point local, bool forTouch) override;

private:
    friend class DisplayObject;

    void followParent() override {}
    void enlist(DisplayObject& object, Call call);
    void callListed(Call call);

    Size size_;
    Colour colour_ = 0xFFFFFF;
    Tweens tweens_;
    Fingers fingers_{*this};
    Keyboard keyboard_;
    std::unique_ptr<FontBook> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Sprite> overlay_ = std::make_shared<Sprite>();
    std::vector<std::weak_ptr<DisplayObject>> waiting_[CALL_COUNT];
    bool validating_ = false;
};

} // namespace tamblewick
