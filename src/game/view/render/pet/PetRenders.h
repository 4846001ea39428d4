#pragma once

#include "engine/ui/DataList.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class PetEntity;
struct PetSpec;

/// What the pages and tiles of one pet screen share, since each of them is built anew whenever it comes into view.
struct PetPurchases {
    /// One for all, because they pay from the same pet food.
    RequestGuard request;
    /// Gives the id of a skill that has been raised.
    Signal<std::string> skillRaised;
};

/// A tab of the pet screens.
class PetTabRender : public ItemRenderer<const PetSpec*> {
    WidgetPtr build() override;
    void showSelected(bool selected) override;
};

/// The page of one kind of pet: its looks, its skills, and its price while the player has none.
class PetPanelRender : public ItemRenderer<const PetSpec*> {
public:
    explicit PetPanelRender(std::shared_ptr<PetPurchases> purchases) : purchases_(std::move(purchases)) {}

private:
    WidgetPtr build() override;
    WidgetPtr skillRow() const;
    void buy();

    std::shared_ptr<PetPurchases> purchases_;
};

struct PetSkill {
    std::string skill_id;
    /// The pet on the farm; null when there is none of this kind.
    std::shared_ptr<PetEntity> entity;
};

/// One skill of a pet, with its level and the price of the next.
class PetSkillRender : public ItemRenderer<PetSkill> {
public:
    explicit PetSkillRender(std::shared_ptr<PetPurchases> purchases);

private:
    WidgetPtr build() override;
    void upgrade(std::int64_t cost);

    std::shared_ptr<PetPurchases> purchases_;
};

} // namespace tamblewick
