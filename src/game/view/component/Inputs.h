#pragma once

#include "engine/ui/NumericStepper.h"
#include "engine/ui/PageIndicator.h"
#include "engine/ui/Picker.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleSwitch.h"
#include "game/view/component/Basics.h"

// The controls that take a choice from the player, in the game's look. A handler runs for what the player does, never
// for a setter, and may capture the `this` of the screen that holds the control.
namespace tamblewick {

Ui<NumericStepper> stepper(NumericStepper::Range range, int value, std::function<void(int)> onChange = {});

Ui<TextInput> textInput(TextInput::Rules rules, std::function<void(const std::string&)> onChange = {});

Ui<TabBar> tabBar(const std::vector<std::string>& captions, std::function<void(int)> onChange,
                  std::string_view skin = Skins::TAB, std::string_view selectedSkin = Skins::SELECTED_TAB);

/// A tab bar standing on the page that it switches.
Ui<> tabbed(const Ui<TabBar>& tabs, const Ui<>& page);

Ui<ToggleSwitch> toggleSwitch(bool on, std::function<void(bool)> onChange);

struct PickerChoice {
    std::string text;
    /// A texture's name, or empty.
    std::string icon;
};

/// Shows the prompt until something is chosen, and then the choice.
Ui<Picker> picker(std::string prompt, std::vector<PickerChoice> choices, std::function<void(int)> onChange);

Ui<PageIndicator> pageIndicator(const std::shared_ptr<ListView>& list, double dotSide = 14);
/// The indicator in a row of its own, whose size does not depend on the number of pages: the pages depend on it.
Ui<> pageDots(const std::shared_ptr<ListView>& list);

} // namespace tamblewick
