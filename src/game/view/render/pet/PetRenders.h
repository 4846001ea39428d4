#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

class PetEntity;
struct PetSpec;

/// A tab of the pet screens.
class PetTabRender : public ItemRenderer<const PetSpec*> {
    WidgetPtr build() override;
    void showSelected(bool selected) override;
};

/// The page of one kind of pet: its looks, its skills, and its price while the player has none.
class PetPanelRender : public ItemRenderer<const PetSpec*> {
    WidgetPtr build() override;
    WidgetPtr skillRow() const;
    void buy();
};

struct PetSkill {
    std::string skill_id;
    /// The pet on the farm; null when there is none of this kind.
    std::shared_ptr<PetEntity> entity;
};

/// One skill of a pet, with its level and the price of the next.
class PetSkillRender : public ItemRenderer<PetSkill> {
public:
    PetSkillRender();

private:
    WidgetPtr build() override;
    void upgrade(std::int64_t cost);
};

} // namespace tamblewick
