/*
 * Draws the version news as a column of cards, one for each entry of VersionMes.
 */
#include "game/view/render/news/AdvertRender.h"

#include "game/controller/GameController.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

namespace {

WidgetPtr newsBox(const std::string& entry) {
    const auto badge = stack({icon("expIcon", 72), label(entry, TextSize::SMALL, Colours::WHITE).maxWidth(64)});
    // The entry is the badge's text and also the end of the message's key: "7" looks up
    // "versionTip7", so a new entry needs a text under such a key.
    const auto message = label(getString("versionTip" + entry)).wrapped(Align::Start).alignItems(Align::Start);
    return framed(Skins::CARD, row({badge, message.grow()}).gap(14).fill()).padding(18, 14);
}

} // namespace

WidgetPtr AdvertRender::build() {
    return column(each(GameController::instance().VersionMes(), newsBox)).alignItems(Align::Fill);
}

} // namespace tamblewick
