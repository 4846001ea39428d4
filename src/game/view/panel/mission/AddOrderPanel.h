#pragma once

#include "engine/ui/NumericStepper.h"
#include "engine/ui/Picker.h"
#include "game/model/OwnedItem.h"
#include "game/view/panel/Dialog.h"

#include <array>

namespace tamblewick {

struct CropSpec;

/// The form in which the player orders up to three crops at their price in coins.
class AddOrderPanel : public Dialog {
public:
    AddOrderPanel();

private:
    struct Row {
        Ui<Picker> crop;
        Ui<NumericStepper> count;
    };

    struct Draft {
        /// One entry for each crop, however many rows name it.
        std::vector<OwnedItem> goods;
        int price = 0;
    };

    WidgetPtr build() override;
    Draft draft() const;
    void confirm();

    std::vector<const CropSpec*> crops_;
    std::array<Row, 3> rows_;
    Ui<Label> price_;
};

} // namespace tamblewick
