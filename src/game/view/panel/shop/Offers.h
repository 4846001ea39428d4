#pragma once

#include "game/view/panel/shop/OfferPanel.h"

// The offers of one thing at a time: the next step of an extension, a special formula, a ranch, an animal.
namespace tamblewick {

class RanchEntity;

/// The next step of an extension. After the last one, a toast says so in place of the dialog.
class ExtensionPanel : public OfferPanel {
protected:
    explicit ExtensionPanel(std::string_view titleKey);

    /// `series` is one of the `EXTEND_` ids, and `bought` the number of its steps that the player has.
    static std::optional<Offer> nextStep(int series, int bought, std::string_view texture, const WidgetPtr& change);
};

/// Two more tiles on both sides of the farm.
class ExtendFarmPanel : public ExtensionPanel {
public:
    ExtendFarmPanel() : ExtensionPanel("buyscene") {}

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;
};

/// Two more crop fields.
class ExtendFarmLandPanel : public ExtensionPanel {
public:
    ExtendFarmLandPanel() : ExtensionPanel("buyland") {}

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;
};

/// One more slot in the factory queue.
class ExpandFactoryPanel : public ExtensionPanel {
public:
    ExpandFactoryPanel() : ExtensionPanel("buyFacTile") {}

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;
};

/// The unlock of a special formula.
class OpenFormulaPanel : public OfferPanel {
public:
    explicit OpenFormulaPanel(const ItemSpec& formula);

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;

    const ItemSpec& formula_;
};

/// The next ranch for a kind of animal. It only hands the ranch to the farm, which pays when it is put down.
class BuyRanchPanel : public OfferPanel {
public:
    explicit BuyRanchPanel(const ItemSpec& animal);

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;
    bool isDeal() const override { return false; }

    const RanchSpec* ranch_;
};

/// One more animal for a ranch.
class BuyAnimalPanel : public OfferPanel {
public:
    explicit BuyAnimalPanel(std::shared_ptr<const RanchEntity> ranchEntity);

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;

    std::shared_ptr<const RanchEntity> ranchEntity_;
};

} // namespace tamblewick
