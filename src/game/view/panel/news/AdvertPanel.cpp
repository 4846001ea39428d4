/*
 * Stacks a spoken line, a framed list with a single advert entry and a confirm button, which is
 * the one control here that closes the dialog.
 */
#include "game/view/panel/news/AdvertPanel.h"

#include "game/view/render/news/AdvertRender.h"

namespace tamblewick {

AdvertPanel::AdvertPanel() : Dialog({.hasCloseButton = false}) {}

WidgetPtr AdvertPanel::build() {
    return column({
                      speechRow("femaleIcon", getString("versionUp")).alignX(Align::Start),
                      framed(Skins::WELL, listOf<AdvertRender>(ListLayout::rows(), {"advert"}).fill()).fill().grow(),
                      mainButton(getString("confirm"), [this] { close(); }),
                  })
        .gap(12)
        .width(640);
}

} // namespace tamblewick
