/*
 * Makes the small widgets from which panels are put together. Textures are looked up by name, and
 * text gets its format from deviceFont or gameFont, which choose the outline by colour. Larger
 * pieces are built from smaller ones: skinned buttons pass through skinned, plates through framed,
 * and counts through icon and label. The functions return Ui handles, so a caller can chain
 * further settings, and a later setting replaces the default given here.
 */
#include "game/view/component/Basics.h"

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "game/Game.h"
#include "game/controller/FieldController.h"

#include <algorithm>

namespace tamblewick {
namespace {

Ui<Button> skinned(const Ui<Button>& plain, std::string_view skin) {
    // The chosen skin comes first and the grey one second, so the buttons share the grey look.
    plain->setSkin(textureNamed(skin), textureNamed(Skins::GREY_BUTTON));
    // The skins have a lip at the bottom, so their face is centred a little higher than their box.
    return plain.padding({18, 4, 18, 9}).minWidth(120).minHeight(54);
}

} // namespace

Texture textureNamed(std::string_view name) {
    return Game::assets().getTexture(name);
}

// Starts from the device format and changes only the font, so both kinds of text agree in weight,
// colour and outline.
TextFormat gameFont(double size, Colour colour) {
    TextFormat format = deviceFont(size, colour);
    format.font = FieldController::FONT_FAMILY();
    return format;
}

TextFormat deviceFont(double size, Colour colour) {
    // The font is left at the default of TextFormat. LEMON text gets an INK outline, and INK text
    // gets none.
    return {.size = size, .colour = colour, .bold = true, .outline = Colours::outlineOf(colour)};
}

Ui<Label> label(std::string text, double size, Colour colour) {
    return make<Label>(std::move(text), gameFont(size, colour));
}

Ui<Label> deviceLabel(std::string text, double size, Colour colour) {
    return make<Label>(std::move(text), deviceFont(size, colour));
}

Ui<Label> plated(const Ui<Label>& text) {
    TextFormat format = text->format();
    // On a plate the text needs no outline against the farm. The label passed in is itself changed
    // and returned, not a copy.
    format.outline.reset();
    text->setFormat(format);
    return text.background(textureNamed(format.colour == Colours::RED ? Skins::INPUT : Skins::TIMER)).padding(9, 1);
}

Ui<Label> tileName(std::string text, double size) {
    TextFormat format = gameFont(size);
    // Replaces the outline that goes with the colour, as a name lies directly on the picture of
    // its tile.
    format.outline = Colours::WHITE;
    return make<Label>(std::move(text), format).alignY(Align::Start);
}

std::string timesText(std::int64_t count) {
    return "×" + std::to_string(count);
}

Ui<Picture> icon(std::string_view texture, double side) {
    return picture(texture).size(side, side);
}

Ui<Picture> picture(std::string_view texture) {
    return make<Picture>(textureNamed(texture));
}

Ui<Picture> picture(std::shared_ptr<DisplayObject> object) {
    return make<Picture>(std::move(object));
}

Ui<Picture> downArrow(double side) {
    const auto turned = std::make_shared<Sprite>();
    // The image is turned inside a sprite, so the picture is sized by the arrow as it looks after
    // the turn.
    turned->add<Image>(textureNamed("rightArrowIcon"))->setRotation(90);
    return picture(turned).size(side, side);
}

Ui<> iconCount(std::string_view texture, std::int64_t count, double side, Colour colour) {
    return iconCount(icon(texture, side), count, colour);
}

Ui<> iconCount(const WidgetPtr& picture, std::int64_t count, Colour colour) {
    // Text follows the picture's height: 40 gives 24.8, 20 would give 12.4 and is raised to 16,
    // and 60 would give 37.2 and is cut to 30. A picture without a set height counts as 40.
    const double size = std::clamp(0.62 * picture->layout().height.value_or(40), TextSize::TINY, TextSize::LARGE);
    return row({picture, label(timesText(count), size, colour)}).gap(4);
}

Ui<> framed(std::string_view skin, const WidgetPtr& content) {
    return stack({content}).background(textureNamed(skin)).padding(14);
}

Ui<> titlePlate(const WidgetPtr& title) {
    // Replaces the even padding of 14 that framed has just set.
    return framed(Skins::TITLE, title).padding({32, 8, 32, 12}).minWidth(260).minHeight(66);
}

Ui<> emptyNote(std::string_view texture, std::string_view key) {
    const auto sign = icon(texture, 150);
    sign->setAlpha(0.7);
    // The key is looked up with getString, so pass a key here and not finished text.
    return column({sign, label(getString(key), TextSize::LARGE, Colours::FADED_INK).wrapped().maxWidth(620)}).gap(16);
}

Ui<> speechRow(std::string_view portrait, std::string text) {
    const auto words = label(std::move(text)).wrapped(Align::Start);
    // The bubble's tail lies in its left border.
    const auto bubble = framed(Skins::SPEECH, words).padding({32, 14, 20, 16}).minHeight(80).maxWidth(560);
    // The row takes no touches, so it cannot act as a target over what it covers.
    return row({picture(portrait).size(112, 140), bubble}).gap(4).untouchable();
}

Ui<Button> button(std::string text, Callback action, std::string_view skin) {
    return button(label(std::move(text), TextSize::BUTTON), std::move(action), skin);
}

Ui<Button> button(const Ui<Label>& caption, Callback action, std::string_view skin) {
    return skinned(make<Button>(caption, std::move(action)), skin);
}

Ui<Button> mainButton(std::string text, Callback action) {
    return button(std::move(text), std::move(action)).minWidth(220).minHeight(62);
}

Ui<Button> iconButton(std::string_view texture, double side, Callback action) {
    // No skin is set: the picture fills the whole button and is its face.
    return make<Button>(picture(texture).fill(), std::move(action)).size(side, side);
}

Ui<Button> priceButton(std::string_view currencyIcon, std::string price, Callback action, std::string_view skin) {
    const auto caption = label(std::move(price), TextSize::BUTTON);
    // The price takes the width that the icon leaves, and the row is stretched across the button.
    const auto face = row({icon(currencyIcon, 40), caption.grow()}).gap(4).alignX(Align::Fill);
    const auto made = skinned(make<Button>(face, std::move(action)), skin);
    // The label sits inside a row, so the button is told which one is its caption.
    made->setCaption(caption);
    // Less padding on the left than skinned gives, 8 instead of 18, because the icon stands there.
    return made.padding({8, 4, 18, 9}).minWidth(150);
}

Ui<Button> closeButton(Callback action) {
    // The side follows the design height: 768 gives about 61.
    return iconButton("closeButtonIcon", 0.08 * designView().height, std::move(action)).named("closeButton");
}

} // namespace tamblewick
