#pragma once

#include "game/model/entity/AnimalItem.h"
#include "game/view/entity/GameEntity.h"

namespace tamblewick {

class FadingTip;
class GamePlayer;

/// The animal that waits outside the fence and offers the next ranch.
class StandAnimalEntity : public GameEntity {
public:
    StandAnimalEntity(std::shared_ptr<AnimalItem> model, int level) : GameEntity(std::move(model)), level_(level) {}

    /// The offer of the lowest level that the player has not yet taken up; null when none is left.
    static std::shared_ptr<StandAnimalEntity> nextOfferFor(const GamePlayer& player);
    /// Where in the scene it stands, outside the fence.
    static Point place();

    double sceneIndex() const override;
    void configPosition() override;
    void doTouchEvent(TouchPhase phase) override;

protected:
    void creatSurface() override;

private:
    int level_;
    std::shared_ptr<FadingTip> warning_;
};

} // namespace tamblewick
