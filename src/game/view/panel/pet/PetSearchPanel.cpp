/*
 * Builds a dialog of one or two framed rows, each with an animal's icon, a text and a picture of
 * the outcome, above a confirm button that closes it. The second row appears only when the
 * constructor was told so.
 */
#include "game/view/panel/pet/PetSearchPanel.h"

namespace tamblewick {
namespace {

// The text wraps and grows into the width that the icon and the outcome leave.
Ui<> deed(std::string_view skin, std::string_view dog, std::string_view key, const WidgetPtr& outcome) {
    const auto words = label(getString(key), TextSize::LARGE).wrapped().grow();
    return framed(skin, row({icon(dog, 104), words, outcome}).gap(18).fill()).padding(22, 14).alignX(Align::Fill);
}

} // namespace

PetSearchPanel::PetSearchPanel(int coin, bool hasRob)
    : Dialog({.backdrop = Backdrops::DARK, .hasCloseButton = false}), coin_(coin), hasRob_(hasRob) {}

WidgetPtr PetSearchPanel::build() {
    return column({deed(Skins::CARD, "DogIcon", "findTip", iconCount("coinIcon", coin_, 64)),
                   when(hasRob_, deed(Skins::RED_CARD, "HuskyIcon", "InterceptTip", icon("InterceptIcon", 84))),
                   button(getString("confirm"), [this] { close(); }).minWidth(170)})
        .gap(16)
        .minWidth(520)
        .maxWidth(720);
}

} // namespace tamblewick
