/*
 * Turns a page name into a new page widget by comparing it with the known names in turn. No page
 * is kept here, so each build starts with a fresh one.
 */
#include "game/view/render/menu/PanelListRender.h"

#include "game/view/panel/achieve/AchievePanel.h"
#include "game/view/panel/menu/RatingPanel.h"
#include "game/view/panel/menu/SettingPanel.h"
#include "game/view/panel/pet/PetMenuPanel.h"
#include "game/view/panel/profile/ProfilePanel.h"
#include "game/view/panel/shop/PackagePanel.h"
#include "game/view/panel/skill/SkillPanel.h"
#include "game/view/panel/social/SocialPanel.h"

namespace tamblewick {

WidgetPtr PanelListRender::build() {
    const std::string& name = data();
    if (name == "pet")
        return make<PetMenuPanel>();
    if (name == "skill")
        return make<SkillPanel>();
    if (name == "package")
        return make<PackagePanel>();
    if (name == "social")
        return make<SocialPanel>();
    if (name == "achieve")
        return make<AchievePanel>();
    if (name == "setting")
        return make<SettingPanel>();
    if (name == "rating")
        return make<RatingPanel>();
    // A name that matches no test above ends here without an error, so a page added to the menu
    // without its own test would open the profile.
    return make<ProfilePanel>();
}

} // namespace tamblewick
