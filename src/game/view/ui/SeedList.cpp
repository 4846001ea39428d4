/*
 * Fills a row with seeds for the local player and turns touches on it into a choice. The seeds are
 * picked once, at construction, from the player's level and items. A tap and a long press take
 * separate ways, itemTapped and followPress, but both end in ToolItemRender::choose.
 */
#include "game/view/ui/SeedList.h"

#include "game/controller/GameController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/Basics.h"
#include "game/view/render/tool/ToolItemRender.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr Milliseconds LONGEST_TAP = 500;

std::vector<const CropSpec*> seedsFor(const GamePlayer& player) {
    auto crops = SpecController::instance().getGroup<CropSpec>("Crop");
    // The loop below relies on ascending levels; crops of equal level keep the order of the spec
    // group.
    std::ranges::stable_sort(crops, {}, &CropSpec::level);
    std::vector<const CropSpec*> seeds;
    const CropSpec* nextLocked = nullptr;
    for (const CropSpec* crop : crops) {
        if (crop->isTree()) {
            // Each tree goes to the front, so trees end up with the highest level first: levels 3
            // and 8 are shown as 8, 3.
            if (player.hasItem(crop->item_id))
                seeds.insert(seeds.begin(), crop);
        } else if (crop->level <= player.level()) {
            seeds.push_back(crop);
        } else if (!nextLocked) {
            // The first crop beyond the player's level is the nearest one: at level 5, crops of
            // levels 5, 7 and 9 give 5 and 7.
            nextLocked = crop;
        }
    }
    if (nextLocked)
        seeds.push_back(nextLocked);
    return seeds;
}

} // namespace

SeedList::SeedList(Size tileSize)
    : DataList(
          ListLayout::strip(tileSize.width, tileSize.height).paged().spaced(10),
          [=] { return std::make_shared<ToolItemRender>(tileSize); }, seedsFor(localPlayer())) {
    setBackground(textureNamed(Skins::WELL));
    editLayout().padding = {20, 10, 20, 10};
    listen(itemTapped, [this](int index) { ToolItemRender::choose(*item(index)); });
    listen(touched, [this](const TouchEvent& event) {
        for (const Touch& touch : event.all())
            followPress(touch);
    });
}

void SeedList::followPress(const Touch& touch) {
    const auto* tile = dynamic_cast<const ToolItemRender*>(touch.target.get());
    // Lifting another finger leaves the timed press running.
    if (touch.phase == TouchPhase::Ended && touch.id == finger_) {
        longPress_.cancel();
    } else if (touch.phase == TouchPhase::Began && tile && !longPress_.isPending()) {
        // While a press is being timed, a second finger cannot take it over.
        finger_ = touch.id;
        longPress_ = after(LONGEST_TAP + 1, [this, seed = tile->data()] {
            if (isTouched())
                ToolItemRender::choose(*seed);
        });
    }
}

// A press still being timed must not choose a seed after the list has left the stage.
void SeedList::removedFromStage() {
    DataList::removedFromStage();
    longPress_.cancel();
}

} // namespace tamblewick
