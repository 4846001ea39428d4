#pragma once

#include "game/model/avatar/Map.h"
#include "game/model/player/GamePlayer.h"
#include "game/view/FarmScene.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {

/// The client against the real gateway, played with touches that each let their answers arrive and the slides come to
/// rest.
class Touching : public PlayFixture {
public:
    using GameFixture::arrive;
    using GameFixture::farm;
    using GameFixture::screen;
    using GameFixture::tapInRow;
    using GameFixture::tapText;
    using GameFixture::useToolbar;
    using GameFixture::write;

    void wait() {
        settle();
        screen().skip(1100);
    }
    void choose(std::string_view key) {
        tapText(key);
        wait();
    }
    void press(std::string_view name) {
        tapNamed(name);
        wait();
    }
    template <class Control>
    void press() {
        tap<Control>();
        wait();
    }
    /// Brings the middle of an object into view and taps it.
    void touch(const EntityItem& item) {
        farm().foucesOn(middleOf(item));
        screen().tap(farm().localToGlobal(middleOf(item)));
        wait();
    }
    /// In the farm's units.
    static Point middleOf(const EntityItem& item) {
        return Map::intance().iosToScene(item.positionx + item.bound_x() / 2.0, item.positiony + item.bound_y() / 2.0);
    }
    void openMenuAt(std::string_view page) {
        press<MenuButton>();
        tapTab(page);
        wait();
    }
    void pickSeed(std::string_view id) {
        screen().tap(screen().findWhere<ToolItemRender>([&](auto& tile) { return tile.data()->item_id == id; }));
        wait();
    }

    /// The first decoration of that kind.
    static const EntityItem& object(std::string_view id) {
        return **std::ranges::find(localPlayer().decorationItems, id, &EntityItem::item_id);
    }
    /// The top tile of a free square.
    static Point roomFor(int side) {
        for (const auto& tile : Map::intance().tiles())
            if (Map::intance().hasRoom(tile->x, tile->y, side, side))
                return at(tile->x, tile->y);
        throw std::runtime_error("the farm is full");
    }
};

} // namespace tamblewick
