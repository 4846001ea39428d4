#pragma once

#include "engine/core/Value.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class CropEntity;
class FarmScene;

/// The two ways of speeding up several crops at once: the farmer skill at home, and help on another's farm.
class FarmBoosts {
public:
    explicit FarmBoosts(FarmScene& scene) : scene_(scene) {}

    /// Does nothing while the last boost is unanswered.
    void play();

private:
    void useSkill();
    void help();
    void showHelpAnswer(const Value& dog);
    /// Speeds up to so many growing crops, chosen at random, and gives their entry ids.
    List speedCrops(int count, void (CropEntity::*speed)());

    FarmScene& scene_;
    RequestGuard request_;
};

} // namespace tamblewick
