#pragma once

#include "engine/core/Current.h"

#include <memory>
#include <vector>

namespace tamblewick {

class CropEntity;
class WildEntity;

/// The wildlife of the farm being shown: every few seconds a bee or a bird sets out.
class AnimalController : public Singleton<AnimalController> {
public:
    /// Makes the bees and the birds for the farm that has just been built.
    void reset();
    /// Once a frame.
    void tick();
    /// A random field whose crop is in flower or beyond; null when there is none.
    static std::shared_ptr<CropEntity> getBeaCrop();

private:
    static constexpr int FRAMES_BETWEEN_FLIGHTS = 500;

    int countdown_ = FRAMES_BETWEEN_FLIGHTS;
    std::vector<std::shared_ptr<WildEntity>> bees_;
    std::vector<std::shared_ptr<WildEntity>> birds_;
};

} // namespace tamblewick
