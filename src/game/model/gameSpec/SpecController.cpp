/*
 * Reads the game data into groups of typed specs and finds them again by id. Loading picks a
 * builder from KINDS by the group's name, gathers an element's attributes into a record and lets a
 * field table fill the spec. Lookup goes through the same KINDS from the id's number to the
 * group's name. Until initXml has run there are no groups, and lookups give null or an empty list.
 */
#include "game/model/gameSpec/SpecController.h"

#include "engine/core/Text.h"
#include "game/model/FieldTable.h"

#include <pugixml.hpp>

#include <algorithm>

namespace tamblewick {
namespace {

void setGrowTime(CropSpec& crop, const Value& stages) {
    crop.growTimeArr = split(stages.toText(), ':');
    // The total starts again from zero, so it matches the stages just read: "1:2:3" makes 6
    // minutes, or 360 seconds.
    crop.totleGrowTime = 0;
    for (const auto& minutes : crop.growTimeArr)
        crop.totleGrowTime += toNumber(minutes) * 60;
}

// The keys are the attribute names in the data. The other tables build on this one, and RANCH on
// ENTITY, so the order of the definitions matters: objects in one file are initialised from top to
// bottom.
const FieldTable<ItemSpec> ITEM{
    "ItemSpec: ItemSpec",
    {
        {"group_id", &ItemSpec::group_id},
        {"item_id", &ItemSpec::item_id},
        {"name", &ItemSpec::name},
        {"bound_x", &ItemSpec::bound_x},
        {"bound_y", &ItemSpec::bound_y},
        {"boundId", &ItemSpec::boundId},
        {"level", &ItemSpec::level},
        {"coinPrice", &ItemSpec::coinPrice},
        {"gemPrice", &ItemSpec::gemPrice},
        {"exp", &ItemSpec::exp},
        {"type", &ItemSpec::type},
    },
};
const FieldTable<CropSpec> CROP{ITEM, {{"growtime", setGrowTime}}};
const FieldTable<AchieveItemSpec> ACHIEVE{
    ITEM,
    {
        {"levels", &AchieveItemSpec::levels},
        {"rewards", &AchieveItemSpec::rewards},
    },
};
const FieldTable<ExtendSpec> EXTEND{ITEM, {}};
const FieldTable<EntityItemSpec> ENTITY{ITEM, {{"rateStep", &EntityItemSpec::rateStep}}};
const FieldTable<AnimalItemSpec> ANIMAL{
    ITEM,
    {
        {"life", &AnimalItemSpec::life},
        {"feedId", &AnimalItemSpec::feedId},
        {"produce", &AnimalItemSpec::produce},
        {"pCount", &AnimalItemSpec::pCount},
    },
};
const FieldTable<FormulaItemSpec> FORMULA{
    ITEM,
    {
        {"material", &FormulaItemSpec::material},
        {"product", &FormulaItemSpec::product},
        {"workTime", &FormulaItemSpec::workTime},
    },
};
const FieldTable<RanchSpec> RANCH{
    ENTITY,
    {
        {"extendLevel", &RanchSpec::extendLevel},
        {"extendCost", &RanchSpec::extendCost},
        {"buyCost", &RanchSpec::buyCost},
        {"maxNumber", &RanchSpec::maxNumber},
    },
};
const FieldTable<PetSpec> PET{
    ITEM,
    {
        {"skills", &PetSpec::skills},
        {"petCost", &PetSpec::petCost},
        {"randomActions", &PetSpec::randomActions},
        {"moveSpeed", &PetSpec::moveSpeed},
    },
};
const FieldTable<PetSkillSpec> PET_SKILL{
    ITEM,
    {
        {"upgradecost", &PetSkillSpec::upgradecost},
        {"maxLevel", &PetSkillSpec::maxLevel},
    },
};

template <class Spec>
std::unique_ptr<ItemSpec> buildWith(const FieldTable<Spec>& fields, const Value& record) {
    // The spec type is deduced from the table, which is why build needs to name nothing but the
    // table.
    auto spec = std::make_unique<Spec>();
    fields.apply(*spec, record);
    return spec;
}

// Taking the table as a template argument gives each one a plain function of its own, whose
// address can stand in the constexpr KINDS.
template <const auto& fields>
std::unique_ptr<ItemSpec> build(const Value& record) {
    return buildWith(fields, record);
}

struct Kind {
    std::string_view group;
    std::unique_ptr<ItemSpec> (*build)(const Value&);
};

/// In the order of the ids: the items of the first lie from 10000, those of the second from 20000, and so on.
constexpr Kind KINDS[] = {
    {"Crop", build<CROP>},       {"Item", build<ITEM>},          {"AchieveItem", build<ACHIEVE>},
    {"Extend", build<EXTEND>},   {"Entity", build<ENTITY>},      {"WildAnimal", build<ANIMAL>},
    {"Formula", build<FORMULA>}, {"Animal", build<ANIMAL>},      {"Ranch", build<RANCH>},
    {"Pet", build<PET>},         {"PetSkill", build<PET_SKILL>},
};

/// Numbers stay texts, since a number field reads its text as a number anyway and a text field wants it unchanged.
Record attributesOf(const pugi::xml_node& element) {
    Record record;
    for (const auto& attribute : element.attributes()) {
        const std::string_view text = attribute.value();
        // Only the exact words true and false become booleans.
        record.append(attribute.name(), text == "true" || text == "false" ? Value(text == "true") : Value(text));
    }
    return record;
}

} // namespace

void SpecController::initXml(std::string_view document) {
    pugi::xml_document xml;
    xml.load_buffer(document.data(), document.size());
    // This destroys any earlier table, and with it the specs whose pointers were handed out from
    // it.
    groups_.emplace();
    for (const auto& element : xml.document_element().children("Group")) {
        const std::string name = element.attribute("id").value();
        const auto* kind = std::ranges::find(KINDS, name, &Kind::group);
        Group group;
        // The items of a group are elements tagged with the group's own id.
        for (const auto& item : element.children(name.c_str())) {
            // A group that KINDS does not list is built of plain ItemSpecs. Such items can be
            // reached by getGroup but not by id, since find knows only the groups in KINDS.
            auto spec = (kind == std::end(KINDS) ? build<ITEM> : kind->build)(attributesOf(item));
            // Set after the fields are applied, so the enclosing group wins over a group_id
            // attribute.
            spec->group_id = name;
            // A later item with the same id replaces the earlier one.
            group[item.attribute("item_id").value()] = std::move(spec);
        }
        (*groups_)[name] = std::move(group);
    }
    trace("initxml");
}

const SpecController::Group* SpecController::findGroup(std::string_view name) const {
    if (!groups_)
        return nullptr;
    const auto group = groups_->find(name);
    return group == groups_->end() ? nullptr : &group->second;
}

const ItemSpec* SpecController::find(std::string_view id) const {
    // The division drops the remainder: 30005 gives 3, the third kind, AchieveItem, and 110002
    // gives 11, the last, PetSkill. Inserting a kind anywhere but at the end would shift the ids
    // of those after it.
    const int number = toInt(id) / 10000;
    const bool hasKind = number >= 1 && number <= std::ssize(KINDS);
    const std::string_view name = hasKind ? KINDS[number - 1].group : "null";
    const Group* group = hasKind ? findGroup(name) : nullptr;
    if (!group) {
        trace("error ---- no this item item id :" + std::string(id) + "group_id : " + std::string(name));
        return nullptr;
    }
    const auto item = group->find(id);
    // An id missing from a group that exists gives null without a trace.
    return item == group->end() ? nullptr : item->second.get();
}

std::vector<const ItemSpec*> SpecController::sortedGroup(std::string_view name) const {
    if (!groups_)
        trace("error ---- no this + groupid : " + std::string(name));
    std::vector<const ItemSpec*> items;
    if (const Group* group = findGroup(name))
        for (const auto& [id, spec] : *group)
            items.push_back(spec.get());
    // The map orders ids as text, where "100" comes before "20", so they are sorted again by
    // number.
    std::ranges::stable_sort(items, {}, &ItemSpec::number);
    return items;
}

} // namespace tamblewick
