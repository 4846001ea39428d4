/*
 * Derives an animal's whole state from feedTime and its spec's life span, measured against the
 * server's time.
 */
#include "game/model/entity/AnimalItem.h"

#include "game/gameconfig/SystemDate.h"

namespace tamblewick {

AnimalItem::AnimalItem(const Value& record) {
    static const FieldTable<AnimalItem> table{
        fields(),
        {
            {"house_id", &AnimalItem::house_id},
            {"feedTime", &AnimalItem::feedTime},
        },
    };
    table.apply(*this, record);
    // Needs the item_id that the table has just filled in.
    lookUpSpec();
}

double AnimalItem::getLeftTime() const {
    return feedTime > 0 ? lifeCycle() - (SystemDate::systemTimeS() - feedTime) : -1;
}

void AnimalItem::feed() {
    feedTime = SystemDate::systemTimeS();
}

void AnimalItem::speed() {
    // Backdates the feeding by one full cycle, which leaves 0 seconds.
    feedTime = SystemDate::systemTimeS() - lifeCycle();
}

double AnimalItem::lifeCycle() const {
    // Minutes to seconds. Without a spec the NaN makes the animal neither growing nor ready.
    return animalSpec() ? animalSpec()->life * 60 : NOT_A_NUMBER;
}

} // namespace tamblewick
