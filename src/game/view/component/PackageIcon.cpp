/*
 * Composes an item's sprite from its own texture alone, or from a bag with that texture laid over
 * it.
 */
#include "game/view/component/PackageIcon.h"

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "game/Game.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/ItemSpec.h"

namespace tamblewick {

PackageIcon::PackageIcon(const ItemSpec* spec) {
    if (!spec || !Configrations::isPackaged(*spec)) {
        add<Image>(textureOf(spec));
        return;
    }
    const Size bag = add<Image>(Game::assets().getTexture("BagIcon"))->size();
    const auto content = add<Image>(textureOf(spec));
    // Both sides come from the bag's width, so the picture is square: on a bag of 100 x 120 it is
    // 50 x 50 at (20, 40).
    content->setSize({bag.width / 2, bag.width / 2});
    content->setPosition(bag.width / 5, bag.height / 3);
}

Texture PackageIcon::textureOf(const ItemSpec* spec) {
    const AssetStore& assets = Game::assets();
    // For "corn" this tries "cornIcon", then "corn".
    if (spec)
        for (const std::string& name : {spec->name + "Icon", spec->name})
            if (assets.hasTexture(name))
                return assets.getTexture(name);
    return assets.getTexture("unknownIcon");
}

} // namespace tamblewick
