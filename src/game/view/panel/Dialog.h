#pragma once

#include "engine/ui/Panel.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

struct DialogStyle {
    /// No title plate when empty.
    std::string title;
    Backdrop backdrop = Backdrops::DIM;
    /// Whether a touch that begins on the backdrop dismisses the dialog.
    bool closesOnBackdrop = false;
    bool hasCloseButton = true;
    /// The box's share of the view's width and height; 0 takes the side from the content.
    Size share{0, 0};
    const char* skin = Skins::DIALOG;
    /// The box's top as a share of the view's height, as far as the view allows; without one the box is centred.
    std::optional<double> top;
    /// Whether rays turn behind the box.
    bool hasRays = false;
};

/// The frame of every dialog: a backdrop that keeps touches from all beneath, and a box that is never larger than the
/// view. On the dialog layer it covers the view; appended to a widget, such as a menu page, it covers that widget.
class Dialog : public Panel {
public:
    /// Emitted by every `close`, but not when something else takes the dialog off its layer.
    Signal<> closed;

    /// Leaves the layer. The dialog is not disposed, and works as before when it is shown again.
    virtual void close();

    void setTitle(std::string title);

protected:
    explicit Dialog(DialogStyle style = {});

    /// What fills the box. Runs at the first showing and at each `rebuild`.
    virtual WidgetPtr build() = 0;
    /// The player used the close button or the backdrop.
    virtual void dismiss() { close(); }

    /// Does nothing before the first showing.
    void rebuild();
    /// Moves the box off the middle, as far as the view allows, until a share of a part's height lies at a share of
    /// the view's.
    void pinBox(WidgetPtr part, double shareOfPart, double shareOfView);

    void arrangeContent(const Rect& area) override;

private:
    void initialise() final;
    WidgetPtr makeBackdrop();

    struct Pin {
        WidgetPtr part;
        double shareOfPart = 0;
        double shareOfView = 0;
    };

    DialogStyle style_;
    Ui<> box_;
    Ui<> titlePlate_;
    Ui<Label> title_;
    Ui<> body_;
    Pin pin_;
};

} // namespace tamblewick
