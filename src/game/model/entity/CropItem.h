#pragma once

#include "game/gameconfig/Configrations.h"
#include "game/model/entity/EntityItem.h"

namespace tamblewick {

/// A crop field: empty, or planted with a crop or a fruit tree.
class CropItem : public EntityItem {
public:
    static constexpr int SIDE = 2;

    explicit CropItem(const Value& record);

    int output = 0;
    double plant_time = 1382454068; ///< long ago, for a record that does not say
    int growStep = 0;

    /// Called once a frame; every 22nd call looks at the growth.
    bool update() override;
    std::string cname() const override;
    std::string itemType() const override { return "Crop"; }
    int bound_x() const override { return SIDE; }
    int bound_y() const override { return SIDE; }

    /// Takes one seed from the current player.
    void plant(const std::string& id);
    /// The stage follows at the next growth check.
    void speed(int minutes = Configrations::SPEED_TIME);
    /// Gives the current player the yield. A crop leaves the field empty; a tree starts again.
    void harvest();

    /// Null for an empty field, and for a crop that the game data lacks.
    const CropSpec* cropSpec() const { return dynamic_cast<const CropSpec*>(itemspec); }
    int exp() const { return itemspec ? itemspec->exp : 0; }
    int totalStep() const;
    /// Seconds until it is ripe; negative from then on.
    double remainTime() const;
    bool hasCrop() const { return toInt(item_id) != 0; }
    bool canHarvest() const { return cropSpec() && growStep == totalStep() - 1; }
    bool canSpeed() const { return cropSpec() && !canHarvest(); }
    bool isTree() const { return isOfType("Tree"); }

private:
    bool checkStep();
    void restart();

    int updates_ = 0;
};

} // namespace tamblewick
