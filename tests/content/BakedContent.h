#pragma once

#include "engine/core/Files.h"
#include "game/model/gameSpec/SpecController.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace tamblewick {

/// The assets as the build has left them beside the programs, with the game data read as the client reads it.
class BakedContent : public testing::Test {
protected:
    BakedContent() { specs_.initXml(readAsset("xml/game.xml")); }

    static std::string readAsset(const std::string& path) {
        const std::optional<std::string> content = readFile(programFolder() + "/assets/" + path);
        if (!content)
            throw FileError(path + " has not been baked");
        return *content;
    }

    static pugi::xml_document readXmlAsset(const std::string& path) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(readAsset(path).c_str())) << path;
        return document;
    }

    std::vector<const ItemSpec*> itemsOf(std::initializer_list<const char*> groups) const {
        std::vector<const ItemSpec*> items;
        for (const char* group : groups) {
            const std::vector<const ItemSpec*> members = specs_.getGroup(group);
            EXPECT_FALSE(members.empty()) << group;
            items.insert(items.end(), members.begin(), members.end());
        }
        return items;
    }

    /// Ends the test when the data holds no such item of that kind.
    template <class Spec = ItemSpec>
    const Spec& item(const std::string& id) const {
        const Spec* spec = specs_.getItemSpec<Spec>(id);
        if (!spec)
            throw std::out_of_range("game.xml has no item \"" + id + "\" of the kind that is needed");
        return *spec;
    }

    SpecController specs_;
};

} // namespace tamblewick
