/*
 * Gives farm tests short ways to build server records, look up tiles and read back what was sent
 * or drawn. Records made here go into logIn() or a friend's account, and the game then builds its
 * farm from them. The Farm fixture adds the friend visits and the readers for batches and images.
 */
#pragma once

#include "game/model/avatar/Map.h"
#include "game/model/entity/CropItem.h"
#include "game/view/FarmScene.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/entity/RanchEntity.h"
#include "support/GameFixture.h"

namespace tamblewick {

inline constexpr const char* POTATO = "10000";
inline constexpr const char* APPLE_TREE = "14000";
inline constexpr const char* APPLE = "24000";
inline constexpr const char* FERTILISER = "20001";
inline constexpr const char* CHICKEN_FEED = "21000";
inline constexpr const char* EGG = "22000";
inline constexpr const char* FACTORY = "50000";
inline constexpr const char* WEED = "51000";
inline constexpr const char* WELL = "52003";
inline constexpr const char* CHICKEN = "80000";
inline constexpr const char* COOP = "90000";
// As a plant time this lies so far back that the crop is ripe and can be harvested at once.
inline constexpr int LONG_AGO = 1;

// Returns null for a tile that nothing stands on. The tile itself has to exist, as its pointer is
// used unchecked.
inline std::shared_ptr<GameEntity> ownerOf(int x, int y) {
    return Map::intance().getTileByIos(x, y)->owner.lock();
}

inline int countOf(std::string_view id) {
    return localPlayer().getOwnedItem(id).count;
}

inline Record object(int id, const char* item, int x, int y) {
    return {{"gameuid", "7"}, {"data_id", id}, {"item_id", item}, {"positionx", x}, {"positiony", y}};
}

// An object record with a plant time on top. A crop of "0" stands for land that is ready for seed.
inline Record field(int id, const char* crop, int x, int y, int planted = LONG_AGO) {
    Record record = object(id, crop, x, y);
    record.set("plant_time", planted);
    return record;
}

// The animal has no position of its own; coop has to be the data_id of a ranch record, or the
// animal is left out of the farm.
inline Record chicken(int id, int coop, int fed) {
    return {{"data_id", id}, {"item_id", CHICKEN}, {"house_id", coop}, {"feedTime", fed}};
}

inline List stock(const char* id, int count) {
    return {Record{{"item_id", id}, {"count", count}}};
}

// The record has no data_id, since a new building is not yet on the farm.
inline void holdNewCoop() {
    homeFarm()->addMoveEntity(makeEntity<RanchEntity>(std::make_shared<EntityItem>(Record{{"item_id", COOP}})));
}

/// A farm that is laid out by hand, on a scripted server.
struct Farm : GameFixture {
    /// The batches so far, each as its action type and its entry ids: "4: 1001 1002".
    std::vector<std::string> batches() {
        std::vector<std::string> lines;
        for (const Value& batch : server.sent(Routes::UPDATEFAME)) {
            lines.push_back(batch["method"].toText() + ":");
            for (const Value& action : batch["list"].list())
                lines.back() += " " + action["data_id"].toText();
        }
        return lines;
    }

    // Returns while the visit is still under way, for tests that act before the answer;
    // visitFriend() waits for it.
    void setOutForFriend(List fields = {}) {
        server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "9"}, {"user_fields", fields}}}});
        game().visitFriend("9");
    }

    void visitFriend(List fields = {}) {
        setOutForFriend(std::move(fields));
        settle();
    }

    // Matches the start of the texture name, so numbered frames of one picture count as well.
    std::size_t flyingCount(std::string_view texture) {
        return std::ranges::count_if(screen().findAll<Image>(game().effectLayer.get()),
                                     [&](const auto& image) { return image->texture().name().starts_with(texture); });
    }

    bool farmShows(std::string_view texture) { return screen().findByTexture(texture, &farm()) != nullptr; }
};

} // namespace tamblewick
