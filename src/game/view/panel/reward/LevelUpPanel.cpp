/*
 * Shows the level that the player has when the dialog is built, with pictures of a crop and an
 * extension that belong to it. The foot holds either a confirm button, which ends in dismiss, or a
 * share button, which asks for a reward.
 */
#include "game/view/panel/reward/LevelUpPanel.h"

#include "game/PlatForm.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/user/RewardCommands.h"
#include "game/view/component/Sunburst.h"

namespace tamblewick {
namespace {

// Takes the first match in the order of the group, or null when nothing has exactly this level.
const ItemSpec* firstOfLevel(std::string_view group, int level) {
    for (const ItemSpec* spec : SpecController::instance().getGroup(group))
        if (spec->level == level)
            return spec;
    return nullptr;
}

std::string extensionPicture(const ItemSpec& extension) {
    // Integer division drops the last three digits, so each step of a series gives the number of
    // the series: 7004 / 1000 * 1000 is 7000.
    switch (extension.number() / 1000 * 1000) {
    case Configrations::EXTEND_FARM:
        return "extendIcon";
    case Configrations::EXTEND_FARM_LAND:
        return "plowIcon";
    default:
        return "BagIcon";
    }
}

WidgetPtr unlockRow(int level) {
    std::vector<std::string> pictures;
    if (const ItemSpec* crop = firstOfLevel("Crop", level))
        pictures.push_back(crop->name + "Icon");
    if (const ItemSpec* extension = firstOfLevel("Extend", level))
        pictures.push_back(extensionPicture(*extension));
    const auto tile = [](const std::string& texture) { return framed(Skins::TILE, icon(texture, 96)); };
    // The minimum height keeps the frame at full size for a level that has neither a crop nor an
    // extension, when the row is empty.
    return framed(Skins::WELL, row(each(pictures, tile)).gap(20)).minHeight(152).alignX(Align::Fill).named("unlocks");
}

} // namespace

LevelUpPanel::LevelUpPanel() : RewardDialog({.title = getString("congratulation") + " !!!"}) {}

WidgetPtr LevelUpPanel::build() {
    const int level = localPlayer().level();
    const auto headline =
        row({radiant(icon("StarsIcon", 140), 260),
             label(getString("level") + ":" + std::to_string(level), TextSize::TOAST, Colours::LEAF)});
    return column({headline.gap(20).padding(20), label(getString("unlock") + ":", TextSize::LARGE), unlockRow(level),
                   stack({makeFoot()}).padding({0, 14, 0, 0})})
        .minWidth(480);
}

WidgetPtr LevelUpPanel::makeFoot() {
    if (!PlatForm::isFacebookSupported())
        return confirmButton();
    // The close step is handed to the reward command and is not run by the share itself.
    return shareButton([leave = guard([this] { close(); })] { GetFaceLikeReward{"levelup", leave}; });
}

// The confirm button comes through here too. The interstitial is requested before the dialog
// closes, and only when AD_BANNER is off.
void LevelUpPanel::dismiss() {
    if (!Configrations::instance().AD_BANNER && localPlayer().level() >= 1)
        PlatForm::showAD(PlatForm::INTERSTITIAL_AD);
    close();
}

} // namespace tamblewick
