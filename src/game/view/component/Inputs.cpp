/*
 * Dresses the engine's controls in the game's skins. Most factories build a control, set its size
 * and padding, and pass it through `reporting`, which connects the caller's handler to the
 * control's `changed` signal. The picker also listens to that signal itself, to show what was
 * chosen. `tabbed` and `pageDots` only arrange controls that exist already or are made by another
 * factory.
 */
#include "game/view/component/Inputs.h"

#include "engine/ui/DataList.h"

namespace tamblewick {
namespace {

// The control is the listener of its own signal, so the connection is made on it and not on the
// screen that a handler may have captured.
template <class Control, class Handler>
Ui<Control> reporting(Ui<Control> control, Handler onChange) {
    // An empty handler, the default for some of the factories, is not connected.
    if (onChange)
        control->listen(control->changed, std::move(onChange));
    return control;
}

Ui<Button> stepButton(std::string sign) {
    return button(label(std::move(sign), TextSize::TITLE), {}).padding({0, 0, 0, 6}).size(54, 54);
}

// The caption is passed in, not made here, so that `picker` can keep one label through all its
// choices.
Ui<> choiceFace(const PickerChoice& choice, const WidgetPtr& caption) {
    return row({choice.icon.empty() ? nullptr : icon(choice.icon, 36), caption});
}

class ChoiceRender : public ItemRenderer<PickerChoice> {
    WidgetPtr build() override {
        // Rows with an icon start at the same edge, which lines the icons up; a row of text alone
        // is centred.
        const auto face = choiceFace(data(), label(data().text)).padding(12, 4);
        return face.justify(data().icon.empty() ? Align::Centre : Align::Start);
    }

    void showSelected(bool selected) override {
        setBackground(textureNamed(selected ? Skins::BLUE_TILE : Skins::TILE));
    }
};

} // namespace

Ui<NumericStepper> stepper(NumericStepper::Range range, int value, std::function<void(int)> onChange) {
    const auto field = label("").background(textureNamed(Skins::INPUT)).padding(8, 0).size(104, 48);
    return reporting(make<NumericStepper>(stepButton("-"), field, stepButton("+"), range, value).gap(6),
                     std::move(onChange));
}

Ui<TextInput> textInput(TextInput::Rules rules, std::function<void(const std::string&)> onChange) {
    // A player may type characters that the game's bitmap font lacks, hence the device font.
    return reporting(make<TextInput>(deviceFont(), rules), std::move(onChange))
        .background(textureNamed(Skins::INPUT))
        .padding(14, 4)
        .minWidth(320)
        .height(52);
}

Ui<TabBar> tabBar(const std::vector<std::string>& captions, std::function<void(int)> onChange, std::string_view skin,
                  std::string_view selectedSkin) {
    std::vector<Ui<Button>> tabs;
    tabs.reserve(captions.size());
    // The tabs get empty callbacks, because a choice is reported by the bar's `changed` and not by
    // its buttons.
    for (const std::string& caption : captions)
        tabs.push_back(button(caption, {}).minWidth(150));
    return reporting(make<TabBar>(std::move(tabs), textureNamed(skin), textureNamed(selectedSkin)).gap(6),
                     std::move(onChange));
}

Ui<> tabbed(const Ui<TabBar>& tabs, const Ui<>& page) {
    return column({tabs.alignX(Align::Start).padding(20, 0), page.fill().grow()}).gap(0);
}

Ui<ToggleSwitch> toggleSwitch(bool on, std::function<void(bool)> onChange) {
    const auto made = make<ToggleSwitch>(textureNamed(Skins::SWITCH_ON), textureNamed(Skins::SWITCH_OFF),
                                         icon("switchThumbIcon", 52), on);
    return reporting(made.padding(-4).size(100, 44), std::move(onChange));
}

Ui<Picker> picker(std::string prompt, std::vector<PickerChoice> choices, std::function<void(int)> onChange) {
    const auto caption = label(std::move(prompt), TextSize::BUTTON);
    const auto shown = stack({caption}).grow();
    const auto arrow = downArrow(24);
    arrow->setFilter(Filter::glow(Colours::WHITE));
    // The list is built inside this callback, which therefore holds its own copy of `choices`. It
    // must copy, not move, as the listener below needs them too.
    const auto made = make<Picker>(row({shown, arrow}).alignX(Align::Fill), [choices] {
        return listOf<ChoiceRender>(ListLayout::rows(52).spaced(4), choices)
            .background(textureNamed(Skins::ITEM_FRAME))
            .padding(13)
            .minWidth(280)
            .maxHeight(380);
    });
    made->setSkin(textureNamed(Skins::GREEN_BUTTON));
    made->setCaption(caption);
    // The last use of `choices`, so they can be moved. They stand in the same order as in the
    // list, which makes the index valid for both.
    made->listen(made->changed, [shown, caption, choices = std::move(choices)](int index) {
        const PickerChoice& choice = choices[static_cast<std::size_t>(index)];
        caption->setText(choice.text);
        // The new face is built around the same caption, so the label given to `setCaption` stays
        // the visible one. Until the first choice, `shown` holds just that caption with the
        // prompt.
        shown->setContent(choiceFace(choice, caption));
    });
    return reporting(made.padding({16, 4, 12, 9}).minWidth(230).height(54), std::move(onChange));
}

Ui<PageIndicator> pageIndicator(const std::shared_ptr<ListView>& list, double dotSide) {
    return make<PageIndicator>(list, textureNamed("pageoff"), textureNamed("pageon"), Size{dotSide, dotSide}, dotSide);
}

Ui<> pageDots(const std::shared_ptr<ListView>& list) {
    constexpr double DOT = 12;
    // The height is fixed at 2 * 12 = 24, and the dots float within it, however many there are.
    return stack({pageIndicator(list, DOT).floating(Align::Centre, Align::Centre)}).height(2 * DOT).alignX(Align::Fill);
}

} // namespace tamblewick
