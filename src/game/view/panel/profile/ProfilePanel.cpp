/*
 * Lays out the player's name, id, figure and currencies, with a change button beside the name and
 * another below the figure. Each button opens a purchase dialog over the page, and the dialog's
 * `closed` signal brings the result back through showName or showPortrait. The currencies are read
 * once, while the layout is built, and a purchase here does not redraw them.
 */
#include "game/view/panel/profile/ProfilePanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/PlayerViews.h"
#include "game/view/panel/profile/CharacterChoosePanel.h"
#include "game/view/panel/profile/TextInputPanel.h"

#include <fmt/core.h>

#include <algorithm>

namespace tamblewick {
namespace {

WidgetPtr currencyRow(std::string_view texture, std::string title, std::string value) {
    const auto lines = column({label(std::move(title), TextSize::SMALL, Colours::LEAF), label(std::move(value))});
    const auto content = row({icon(texture, 60), lines.gap(0).alignItems(Align::Start)}).gap(16).justify(Align::Start);
    return framed(Skins::TILE, content.fill()).padding(16, 4).fill().grow();
}

// Rounds to a whole number: 79.6 is shown as 80.
std::string missing(double amount, std::string_view key) {
    return fmt::format("{:.0f}  {}", amount, getString(key));
}

WidgetPtr currencies(const GamePlayer& player) {
    // What is still needed for the next level: if that level starts at 500 and the player has 420,
    // the row shows 80.
    const double expMissing = Configrations::gradeToExp(player.level() + 1) - player.exp;
    // Love above the limit counts as nothing missing, so the row shows 0 and no negative amount.
    const double loveMissing = std::max(0.0, Configrations::gradeToLove(player.skillLevel()) - player.love);
    const auto rows = column({
        currencyRow("expIcon", fmt::format("{} {}", getString("level"), player.level()),
                    missing(expMissing, "levelup")),
        currencyRow("loveIcon", getString("love"), missing(loveMissing, "tofull")),
        currencyRow("coinIcon", getString("coin"), std::to_string(player.coin)),
        currencyRow("gemIcon", getString("gem"), std::to_string(player.gem)),
    });
    return framed(Skins::WELL, rows.fill()).fill().grow();
}

} // namespace

template <class Change, class Step>
Ui<Button> ProfilePanel::changeButton(Step onComplete) {
    return button(getString("change"), [this, onComplete] {
        // Each press makes a new dialog, so its editor starts from the player's present values.
        const auto dialog = make<Change>();
        // `closed` is reported after a cancel as well as after a purchase, and possibly twice.
        // That does no harm, because the steps only show what the dialog holds, and a closing
        // dialog first resets that to the player's own value.
        listen(dialog->closed, [onComplete, &change = *dialog] { onComplete(change); });
        append(dialog);
    });
}

void ProfilePanel::initialise() {
    const GamePlayer& player = localPlayer();
    const auto rename = changeButton<TextInputPanel>([this](const auto& dialog) { showName(dialog.currentText); });
    const auto refigure =
        changeButton<CharacterChoosePanel>([this](const auto& dialog) { showPortrait(dialog.selectType()); });
    const auto nameRow =
        row({label(getString("farmname") + ":"),
             deviceLabel("", TextSize::LARGE).alignItems(Align::Start).grow().as(name_), rename.named("changeName")});
    const auto id = label("ID: " + player.gameuid, TextSize::SMALL).alignX(Align::Start);
    const auto figure = column({framed(Skins::PORTRAIT_FRAME, icon("boyIcon", 272).as(portrait_)),
                                refigure.alignX(Align::End).named("changeFigure")});
    setContent(
        column({
                   framed(Skins::WELL, column({nameRow.gap(14).fill(), id}).gap(0).fill()).padding(22, 14).fill(),
                   row({figure.gap(12), currencies(player)}).gap(20).fill().grow(),
               })
            .gap(14));
    // The `as` calls in the layout above set name_ and portrait_, so these two calls must follow
    // it.
    showName(player.name);
    showPortrait(player.sex);
}

void ProfilePanel::showName(const std::string& name) {
    name_->setText(plainName(name));
}

// Any value other than CHARACTER_BOY shows the girl.
void ProfilePanel::showPortrait(int currentSex) {
    portrait_->setTexture(textureNamed(currentSex == Configrations::CHARACTER_BOY ? "boyIcon" : "girlIcon"));
}

} // namespace tamblewick
