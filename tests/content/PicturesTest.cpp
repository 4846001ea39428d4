/*
 * Checks that the baked atlases hold the pictures the game data calls for, and that the built-in
 * assets are intact. The fixture reduces each texture to a string saying where its pixels lie and
 * where they are drawn. Counting different strings then tells whether a clip moves or merely
 * repeats a picture, without decoding an image.
 */
#include "content/BakedContent.h"
#include "engine/core/Text.h"
#include "game/builtin/BuiltinAssets.h"

#include <set>

namespace tamblewick {
namespace {

class Pictures : public BakedContent {
protected:
    Pictures() {
        for (const std::string atlas : {"farm", "ui"}) {
            const pugi::xml_document index = readXmlAsset("textures/" + atlas + ".xml");
            for (const pugi::xml_node texture : index.child("atlas").children("texture")) {
                // A look reads like "farm 16 0 20 4". The atlas name is part of it, as both
                // atlases may use the same coordinates.
                std::string look = atlas;
                for (const char* attribute : {"x", "y", "left", "top"})
                    look += std::string(" ") + texture.attribute(attribute).value();
                const std::string name = texture.attribute("name").value();
                EXPECT_TRUE(looks_.emplace(name, look).second) << name << " is in both atlases";
            }
        }
    }

    /// How many different pictures a lookup by prefix finds. It must find its own numbered frames and nothing else.
    size_t posesOf(const std::string& prefix) const {
        // The map is sorted, so all names with the prefix stand together from `lower_bound` on.
        // For "Bee", the names "Bee00" and "Bee01" count, while "BeeIcon" is reported because a
        // lookup by prefix would take it for a frame. A name equal to the prefix is fine, and
        // frames with the same look count once.
        std::set<std::string> poses;
        for (auto found = looks_.lower_bound(prefix); found != looks_.end() && found->first.starts_with(prefix);
             ++found) {
            EXPECT_EQ(found->first.find_first_not_of("0123456789", prefix.size()), std::string::npos)
                << prefix << " catches " << found->first;
            poses.insert(found->second);
        }
        return poses.size();
    }

    /// Where each texture is drawn from and to. The baker stores equal pixels once, so equal pictures have equal looks.
    std::map<std::string, std::string> looks_;
};

TEST_F(Pictures, EveryItemHasItsIcon) {
    for (const ItemSpec* shown : itemsOf({"Crop", "Item", "AchieveItem", "Formula", "Animal", "Pet", "PetSkill"}))
        EXPECT_TRUE(looks_.contains(shown->name + "Icon")) << shown->name;
}

TEST_F(Pictures, EveryFarmObjectHasItsOwnPictureAndEveryCropOneForEachStage) {
    for (const CropSpec* crop : specs_.getGroup<CropSpec>("Crop"))
        EXPECT_EQ(posesOf(crop->name + "Static"), crop->growTimeArr.size() + 1) << crop->name;
    for (const ItemSpec* object : itemsOf({"Entity", "Ranch"})) {
        const std::string name = object->name + (object->type == "house" ? "Static" : "");
        EXPECT_TRUE(looks_.contains(name)) << name;
        // Exactly one pose also means that no numbered frames with another look share the name.
        EXPECT_EQ(posesOf(name), 1u) << name;
    }
}

TEST_F(Pictures, EveryClipMoves) {
    // Clips come from names fixed here, from the motions of creatures and from the atlases
    // themselves. The set merges those that are found more than once.
    std::set<std::string> clips{item("60001").name, "BirdFly", "BirdAnimal", "FactoryEffect"};
    const auto addMotions = [&](const ItemSpec& creature, const std::string& motions) {
        for (const std::string& motion : split(motions, '|'))
            clips.insert(creature.name + "/" + creature.name + motion);
    };
    for (const ItemSpec* animal : itemsOf({"Animal"}))
        addMotions(*animal, "Eat|Stand|Produce");
    for (const PetSpec* pet : specs_.getGroup<PetSpec>("Pet"))
        addMotions(*pet, "LDown|LUp|Search|" + pet->randomActions);
    for (const char* dog : {"100000", "100001"})
        addMotions(item(dog), "Down|Up|Left");
    // Any texture numbered 00 starts a clip, so "Bee00" adds "Bee" even if no item mentions it.
    for (const auto& [name, look] : looks_)
        if (name.ends_with("00"))
            clips.insert(name.substr(0, name.size() - 2));

    for (const std::string& clip : clips)
        EXPECT_GE(posesOf(clip), 3u) << clip;
}

TEST(BuiltinAssets, HoldThePicturesAndTheClips) {
    for (const char* picture : {"cloud.png", "startup.png"}) {
        // A PNG ends with its IEND chunk, so checking both ends also catches a file that was cut
        // short.
        EXPECT_TRUE(builtinAsset(picture).starts_with("\x89PNG")) << picture;
        EXPECT_TRUE(builtinAsset(picture).ends_with("IEND\xAE\x42\x60\x82")) << picture;
    }
    for (const char* clip : {"music.mp3", "button.mp3", "harvest.mp3", "plow.mp3", "seed.mp3", "water.mp3"})
        EXPECT_TRUE(builtinAsset(clip).starts_with("\xFF\xFB")) << clip;
    // The name must include its extension. An unknown one gives empty content.
    EXPECT_EQ(builtinAsset("music"), "");
}

} // namespace
} // namespace tamblewick
