#pragma once

#include "game/model/entity/PetItem.h"
#include "game/view/entity/GameEntity.h"

namespace tamblewick {

/// A pet that moves about the farm by itself: the guard dog patrols the fence, the caretaker tours the buildings and
/// tends the animals, and any other strolls. Its kind must be one that the data lists.
class PetEntity : public GameEntity {
public:
    explicit PetEntity(std::shared_ptr<PetItem> model) : GameEntity(std::move(model)) {}

    PetItem& petItem() const { return static_cast<PetItem&>(*item); }

    /// The walking animation for a way, and whether it is mirrored. The pictures face left.
    struct Gait {
        std::string_view motion;
        bool mirrored = false;

        bool operator==(const Gait&) const = default;
    };
    static Gait gaitFor(Point way, bool hasMoreDirection);

    double sceneIndex() const override;
    void configPosition() override;
    void doTouchEvent(TouchPhase phase) override;

    // The dogs' answers to a help.
    /// Sniffs for a while, and walks on.
    void petSearch();
    /// Runs to the intruder, and stays there.
    void petDefence(Point p);
    /// Stands still for good, under an angry icon.
    void playBeBite();

    void dispose() override;

protected:
    /// It has no picture until its first move.
    void creatSurface() override {}
    void update() override { refresh(); }
    void refresh() override;

private:
    enum class Action { NONE, TAKEAWALK, PATROL, LOOKAFTER, SEARCH, DEFENCE };

    void petTakeAWalk();
    void playPatrol();
    void lookAfterAnimal();
    bool isLookAfterDue() const;
    void tendAnimal(double animalId);
    void tourBuildings();

    void moveTo(Point target, Callback onArrival);
    /// Walks there, idles for a while, and then takes the next step.
    void strollTo(Point target, Milliseconds pause, void (PetEntity::*next)());
    void setMotion(std::string_view motion);
    void halt();

    Action curAction_ = Action::NONE;
    /// The grid position under it, which may lie outside the fence.
    std::optional<Tile> curTile_;
    Milliseconds lastSortTime_ = 0;
    Tween moveTween_;
    Timer wait_;
    /// Kept here, so that the handlers of a stroll are small enough not to allocate.
    void (PetEntity::*nextStep_)() = nullptr;
    std::string curAnimotion_;
    std::size_t patrolIndex_ = 0;
    /// The corners of the building that the caretaker is touring.
    std::optional<std::array<Point, 4>> lookAfterPoints_;
    std::size_t lookAfterIndex_ = 0;
    std::shared_ptr<Image> hungryTip_;
};

} // namespace tamblewick
