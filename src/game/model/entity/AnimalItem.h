#pragma once

#include "game/model/entity/EntityItem.h"

namespace tamblewick {

/// An animal of a ranch: hungry, then growing for its life cycle, then ready.
class AnimalItem : public EntityItem {
public:
    explicit AnimalItem(const Value& record);

    double house_id = NOT_A_NUMBER; ///< the entry id of its ranch
    double feedTime = 0;            ///< 0 while it is hungry

    std::string itemType() const override { return "Animal"; }
    int bound_x() const override { return 0; }
    int bound_y() const override { return 0; }

    bool canFeed() const { return feedTime == 0; }
    bool isGrowing() const { return feedTime > 0 && getLeftTime() > 0; }
    bool canHarvest() const { return feedTime > 0 && getLeftTime() <= 0; }
    /// Seconds until it is ready; -1 while it is hungry.
    double getLeftTime() const;

    void feed();
    void harvest() { feedTime = 0; }
    /// Makes it ready at once.
    void speed();

private:
    double lifeCycle() const;
};

} // namespace tamblewick
