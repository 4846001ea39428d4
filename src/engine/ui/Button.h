#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

class Label;

/// Any content that acts when a finger is released over it. It shrinks a little while it is pressed.
class Button : public Widget {
public:
    /// The action may capture the `this` of any of the button's ancestors.
    explicit Button(const WidgetPtr& face = nullptr, Callback action = {});

    Signal<> triggered;

    /// Without a disabled skin, a disabled button is drawn in grey.
    void setSkin(Texture skin, Texture disabledSkin = {});
    /// A disabled button still keeps touches from what lies beneath.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Triggers again and again while it is held.
    void setRepeats(bool repeats) { repeats_ = repeats; }

    /// Names the label in its face that `setText` changes. A face that is a label needs no naming.
    void setCaption(std::shared_ptr<Label> caption) { caption_ = std::move(caption); }
    const std::shared_ptr<Label>& caption() const { return caption_; }
    void setText(std::string_view text);

protected:
    void removedFromStage() override;

private:
    void handleTouch(const Touch& touch);
    void repeatAfter(Milliseconds delay);
    void trigger();
    void letGo();
    void showPressed(bool pressed);
    void showSkin();

    struct Pose {
        Point pivot;
        Point scale;
    };

    std::shared_ptr<Label> caption_;
    Texture skin_;
    Texture disabledSkin_;
    std::optional<int> finger_;
    /// Held while the button looks pressed.
    std::optional<Pose> restingPose_;
    Timer repeat_;
    bool enabled_ = true;
    bool repeats_ = false;
    bool hasRepeated_ = false;
};

} // namespace tamblewick
