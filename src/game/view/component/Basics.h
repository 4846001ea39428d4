#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Containers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/gameconfig/LanguageController.h"
#include "game/view/Theme.h"
#include "game/view/component/DesignView.h"

// The texts, pictures, boxes and buttons that every screen is made of, in the game's look.
namespace tamblewick {

Texture textureNamed(std::string_view name);

/// The language's bitmap font, outlined where the colour needs it.
TextFormat gameFont(double size = TextSize::BODY, Colour colour = Colours::INK);
/// The device's bold font, which can show whatever a player has typed.
TextFormat deviceFont(double size = TextSize::BODY, Colour colour = Colours::INK);

Ui<Label> label(std::string text, double size = TextSize::BODY, Colour colour = Colours::INK);
Ui<Label> deviceLabel(std::string text, double size = TextSize::BODY, Colour colour = Colours::INK);
/// A short text in a bright colour, on a plate that sets it off: a white one for red, a dark one for any other.
Ui<Label> plated(const Ui<Label>& text);
/// A name that may reach over the picture on its tile.
Ui<Label> tileName(std::string text, double size);
/// "×" and the count.
std::string timesText(std::int64_t count);

/// A texture fitted into a square.
Ui<Picture> icon(std::string_view texture, double side);
/// A texture at its own size, until it is given another.
Ui<Picture> picture(std::string_view texture);
/// Any display object as part of a layout: a movie clip, a progress bar.
Ui<Picture> picture(std::shared_ptr<DisplayObject> object);
/// "rightArrowIcon", turned to point down.
Ui<Picture> downArrow(double side);
/// An icon followed by "×" and a count.
Ui<> iconCount(std::string_view texture, std::int64_t count, double side = 40, Colour colour = Colours::INK);
Ui<> iconCount(const WidgetPtr& picture, std::int64_t count, Colour colour = Colours::INK);

/// The content, padded, on one of the `Skins`.
Ui<> framed(std::string_view skin, const WidgetPtr& content);
/// The ribbon that carries a screen's title.
Ui<> titlePlate(const WidgetPtr& title);
/// What stands in place of a list without items: a pale picture above the text of a language key.
Ui<> emptyNote(std::string_view texture, std::string_view key);
/// A portrait with a speech bubble beside it. It takes no touches.
Ui<> speechRow(std::string_view portrait, std::string text);

/// While disabled it has the grey skin.
Ui<Button> button(std::string text, Callback action, std::string_view skin = Skins::GREEN_BUTTON);
Ui<Button> button(const Ui<Label>& caption, Callback action, std::string_view skin = Skins::GREEN_BUTTON);
/// The large button at the foot of a dialog.
Ui<Button> mainButton(std::string text, Callback action);
Ui<Button> iconButton(std::string_view texture, double side, Callback action);
/// A price after the icon of its currency. `setText` changes the price.
Ui<Button> priceButton(std::string_view currencyIcon, std::string price, Callback action,
                       std::string_view skin = Skins::GREEN_BUTTON);
/// The close button of every dialog.
Ui<Button> closeButton(Callback action);

} // namespace tamblewick
