#pragma once

#include "engine/core/Current.h"
#include "game/model/gameSpec/ItemSpec.h"

#include <map>
#include <memory>
#include <optional>

namespace tamblewick {

/// Every item that the game knows, read from the game data file. What it hands out lives as long as it does.
class SpecController {
public:
    /// The client's table. The local gateway holds one of its own.
    static SpecController& instance() { return Current<SpecController>::get(); }

    /// Builds the table anew from the text of `game.xml`.
    void initXml(std::string_view document);

    /// Null when the data holds no such item, or none of the kind asked for.
    template <class Spec = ItemSpec>
    const Spec* getItemSpec(std::string_view id) const {
        return dynamic_cast<const Spec*>(find(id));
    }

    /// A group's items in ascending order of their ids; none for a group that the data lacks.
    template <class Spec = ItemSpec>
    std::vector<const Spec*> getGroup(std::string_view groupid) const {
        std::vector<const Spec*> items;
        for (const ItemSpec* item : sortedGroup(groupid))
            if (const auto* spec = dynamic_cast<const Spec*>(item))
                items.push_back(spec);
        return items;
    }

private:
    using Group = std::map<std::string, std::unique_ptr<ItemSpec>, std::less<>>;

    const Group* findGroup(std::string_view name) const;
    const ItemSpec* find(std::string_view id) const;
    std::vector<const ItemSpec*> sortedGroup(std::string_view name) const;

    std::optional<std::map<std::string, Group, std::less<>>> groups_;
};

} // namespace tamblewick
