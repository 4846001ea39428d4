#pragma once

#include "engine/core/Owner.h"

namespace tamblewick {

class TutorialArrow;
class TutorialMesPanel;

/// Leads a new player through harvesting, planting, speeding up and digging, with an arrow and a speech on the HUD. It
/// blocks nothing: the farm and the HUD report what the player does, and a report counts only while it runs.
class TutorialController : public Owner, public Singleton<TutorialController> {
public:
    static constexpr int totalStep = 14;

    /// The steps that are reported by number. The others follow when the badge is touched or a reward is dismissed.
    enum Report {
        HARVEST_OFFERED = 1,
        HARVEST_CHOSEN = 2,
        HARVESTED = 3,
        SEEDS_OFFERED = 5,
        SEED_CHOSEN = 6,
        PLANTED = 7,
        SPEED_OFFERED = 9,
        SPEED_CHOSEN = 10,
        SPED = 11,
        DIGGING_OFFERED = 13,
    };

    bool inTutorial() const { return inTutorial_; }
    int curStep() const { return curStep_; }

    void beginTutorial();
    /// Goes on to this step from the one before it. A report that comes twice, late or early is ignored.
    void playStep(int step);
    /// Goes on from any step.
    void playNextStep();

private:
    /// Shows the current step, or ends the tutorial when there is none or the farm lacks its target.
    void configStep();
    void outTutorial();

    int curStep_ = 0;
    bool inTutorial_ = false;
    std::shared_ptr<TutorialArrow> arrow_;
    std::shared_ptr<TutorialMesPanel> speech_;
};

} // namespace tamblewick
