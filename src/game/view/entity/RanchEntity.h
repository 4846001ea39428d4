#pragma once

#include "game/view/entity/GameEntity.h"

namespace tamblewick {

class AnimalEntity;
class FadingTip;

/// An animal pen. A touch collects from one animal, or feeds one, or tells how long they still need.
class RanchEntity : public GameEntity {
public:
    using GameEntity::GameEntity;

    std::vector<std::shared_ptr<AnimalEntity>> animals;

    const RanchSpec* ranchSpec() const { return dynamic_cast<const RanchSpec*>(item->itemspec); }
    void addAnimal(std::shared_ptr<AnimalEntity> animalEntity) { animals.push_back(std::move(animalEntity)); }
    /// Whether a further animal may be bought for it. A new ranch must first be confirmed by the server.
    bool canGetMore() const;
    /// The scene point of a free slot, or of any place inside the pen once the slots have run out.
    Point takeAnimalPlace();

    /// That of its shelter: in front of what lies behind the pen, and behind whatever walks in it.
    double sceneIndex() const override { return depthKey(item->positionx + 1.25, item->positiony + 1.25); }
    void configPosition() override;
    void doTouchEvent(TouchPhase phase) override;
    void intoMoveMode() override;

protected:
    void putDown() override;
    void destroyMoveMc() override;

private:
    /// False when every animal is growing.
    bool tendOneAnimal(bool isTap);
    void tend(AnimalEntity& animal, int action, void (AnimalEntity::*effect)());
    void showTimeLeft();
    void build();

    /// Grid points.
    std::vector<Point> animalPosArr_;
    std::shared_ptr<FadingTip> timeTip_;
    RequestGuard creation_;
};

} // namespace tamblewick
