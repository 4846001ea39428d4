/*
 * Gives the HUD tests a common fixture: a player on a scripted server, with helpers that open
 * popups, visit friends and judge what is on the screen. Elements slide in and out, so the helpers
 * that move them also wait for the slides to end before a test measures or taps anything. What
 * counts as visible is decided by the bounds on the screen and not by being on the stage, since a
 * hidden element may only have been moved outside.
 */
#pragma once

#include "game/controller/UiController.h"
#include "game/view/FarmScene.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "support/GameFixture.h"

namespace tamblewick {

inline Record owned(const char* id, int count) {
    return {{"item_id", id}, {"count", count}};
}

// A field at tile 2, 2 with item "10000" on it. The plant time is in seconds, and how far the crop
// has grown follows from its distance to the clock.
inline Record growingField(int plantTime) {
    return {{"data_id", 1}, {"item_id", "10000"}, {"plant_time", plantTime}, {"positionx", 2}, {"positiony", 2}};
}

/// The HUD over a farm, on a scripted server.
class HudTest : public GameFixture {
protected:
    static UiController& hud() { return UiController::instance(); }

    // One second is the length of a slide: the coin bar is halfway after 500 ms and at rest after
    // 1000.
    void finishSlides() { screen().skip(1000); }
    Rect view() const { return Rect{0, 0, screenSize.width, screenSize.height}; }

    /// Whether any of it can be seen.
    template <class Element>
    bool sees() {
        const auto element = screen().find<Element>();
        // The screen is shrunk by a hundredth, so an element that only touches its edge from
        // outside does not count as seen.
        return element && view().inflated(-0.01).intersects(element->globalBounds());
    }

    // Without an entity the popup belongs to no object on the farm, as for seeds.
    void openPopup(const std::string& type, GameEntity* entity = nullptr) {
        hud().showUiTools(type, entity);
        finishSlides();
    }

    /// Expects that dialog, and closes every dialog.
    template <class Panel>
    void expectOpened() {
        settle();
        EXPECT_TRUE(isOpen<Panel>()) << typeid(Panel).name();
        DialogController::instance().destroy();
    }

    // Finds the tile by its place among the tiles on the stage; at throws if there are too few.
    Point seedTile(std::size_t index) { return screen().findAll<ToolItemRender>().at(index)->globalBounds().centre(); }

    // Plays a whole visit to a farm owned by "Olive". The answer is queued before the call that
    // asks for it, and a gameuid or name in the given farm is overwritten. A lastHelp of 0 lies so
    // far back that help is not on cooldown.
    void visit(const std::string& id, int lastHelp = 0, Record farm = {}) {
        farm.set("gameuid", id);
        farm.set("name", "Olive");
        server.answerNext(Routes::VISITFRIEND, {{"friend_account", farm}, {"lastHelp", lastHelp}});
        game().visitFriend(id);
        settle();
        finishSlides();
    }

    // Checks the direct children of the HUD's layer that can be seen: each must lie fully on the
    // screen, no two may overlap, and no text in the layer may be cut off.
    void expectWholeAndApart() {
        std::vector<Rect> taken;
        for (const auto& element : hud().UILayer()->children()) {
            const Rect box = element->globalBounds();
            if (!view().inflated(-0.01).intersects(box))
                continue;
            // Names the element by its texts, so a failure on one of the many devices can be
            // traced.
            SCOPED_TRACE(testing::PrintToString(screen().texts(element.get())));
            EXPECT_TRUE(view().inflated(0.01).contains(box));
            // The transparent rims of neighbouring icons may overlap.
            const Rect core = box.inflated(-0.005 * screenSize.height);
            for (const Rect& other : taken)
                EXPECT_FALSE(core.intersects(other));
            // Comparing with the boxes already taken covers each pair once.
            taken.push_back(core);
        }
        for (const auto& text : screen().findAll<TextField>(hud().UILayer().get()))
            EXPECT_FALSE(text->fit().cut) << text->text();
    }
};

} // namespace tamblewick
