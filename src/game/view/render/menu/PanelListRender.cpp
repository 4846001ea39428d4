#include "game/view/render/menu/PanelListRender.h"

#include "game/view/panel/menu/RatingPanel.h"
#include "game/view/panel/menu/SettingPanel.h"
#include "game/view/panel/profile/ProfilePanel.h"
#include "game/view/panel/shop/PackagePanel.h"

namespace tamblewick {

WidgetPtr PanelListRender::build() {
    const std::string& name = data();
    if (name == "package")
        return make<PackagePanel>();
    if (name == "setting")
        return make<SettingPanel>();
    if (name == "rating")
        return make<RatingPanel>();
    return make<ProfilePanel>();
}

} // namespace tamblewick
