#pragma once

#include "game/model/entity/CropItem.h"
#include "game/view/entity/GameEntity.h"

namespace tamblewick {

/// A crop field: its soil, the stage of what grows on it, and planting, speeding and harvesting by touch.
class CropEntity : public GameEntity {
public:
    explicit CropEntity(std::shared_ptr<CropItem> model);

    CropItem& cropItem() const { return static_cast<CropItem&>(*item); }
    std::shared_ptr<Image> soil() const override { return fieldSUR_; }

    void configPosition() override;
    void doTouchEvent(TouchPhase phase) override;

    // The farmer skill, and a visitor's help. The caller tells the server.
    void showSkillSpeed();
    void showHelpSpeed();

protected:
    void creatSurface() override { refresh(); }
    void dragmoveToTile(const Tile& tile) override;
    void refresh() override;

private:
    void growPlant();
    void showOverlay();

    void plant();
    void speed();
    void harvest();
    void advance(int minutes);
    Record identity() const { return {{"data_id", item->data_id}, {"gameuid", item->gameuid}}; }

    std::shared_ptr<Image> fieldSUR_;
    /// The finger that rests on the field has had its turn at speeding it.
    bool hasSpeed_ = false;
};

} // namespace tamblewick
