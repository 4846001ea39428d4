#pragma once

#include "engine/core/Current.h"
#include "game/service/RequestGuard.h"

#include <memory>
#include <vector>

namespace tamblewick {

class CropEntity;
class Value;
class WildEntity;

/// The wildlife of the farm being shown: every few seconds a bee or a bird sets out. It also brings new pets.
class AnimalController : public Singleton<AnimalController> {
public:
    /// Makes the bees and the birds for the farm that has just been built.
    void reset();
    /// Once a frame.
    void tick();
    /// A random field whose crop is in flower or beyond; null when there is none.
    static CropEntity* getBeaCrop();

    /// Asks for the free search dog, which every farm has from level 1 on.
    void checkPet();
    /// Gives the local player the pet of a record, and shows it at home. False when there is no record.
    static bool adoptPet(const Value& record);

private:
    static constexpr int FRAMES_BETWEEN_FLIGHTS = 500;

    int countdown_ = FRAMES_BETWEEN_FLIGHTS;
    std::vector<std::shared_ptr<WildEntity>> bees_;
    std::vector<std::shared_ptr<WildEntity>> birds_;
    RequestGuard dogRequest_{RequestGuard::AfterFailure::Release};
};

} // namespace tamblewick
