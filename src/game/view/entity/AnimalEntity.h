#pragma once

#include "game/model/entity/AnimalItem.h"
#include "game/view/entity/GameEntity.h"

namespace tamblewick {

class RanchEntity;

/// An animal in its ranch, with a tip over it when it is hungry or ready. Its kind must be one that the data lists.
class AnimalEntity : public GameEntity {
public:
    /// The view joins the ranch's `animals`.
    AnimalEntity(std::shared_ptr<AnimalItem> model, const std::shared_ptr<RanchEntity>& ranch)
        : GameEntity(std::move(model)), ranch_(ranch) {}

    AnimalItem& animalItem() const { return static_cast<AnimalItem&>(*item); }

    double sceneIndex() const override;
    void configPosition() override;
    /// Touches are the ranch's business.
    void doTouchEvent(TouchPhase) override {}

    void harvest();
    void feed();
    // While the ranch is being moved, its animals are out of sight.
    void intoMove();
    void outMove();

protected:
    void initialise() override;
    void creatSurface() override { refresh(); }
    void refresh() override;
    void update() override;

private:
    void setMotion(std::string_view motion);
    void showTips();
    void removeTips();
    /// The stage point from which the exp and feed labels start.
    Point labelPoint() const;

    std::weak_ptr<RanchEntity> ranch_;
    std::string motion_;
    std::shared_ptr<DisplayObject> hungryTip_;
    std::shared_ptr<DisplayObject> productTip_;
};

} // namespace tamblewick
