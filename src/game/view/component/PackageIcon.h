#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace tamblewick {

struct ItemSpec;

/// An item's picture, which for a packaged good lies on a bag.
class PackageIcon : public Sprite {
public:
    /// For null, an unknown item, it shows the placeholder.
    explicit PackageIcon(const ItemSpec* spec);
    explicit PackageIcon(const ItemSpec& spec) : PackageIcon(&spec) {}

    /// The bare picture: the item's icon, or else the texture of its very name, or else the placeholder.
    static Texture textureOf(const ItemSpec* spec);
};

} // namespace tamblewick
