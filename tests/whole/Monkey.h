#pragma once

#include "support/TestStage.h"

#include <set>

namespace tamblewick {

/// Plays the running game at random, as a restless child would. It prefers real controls and farm objects to bare
/// points, and of the controls those that it has used least, so that it gets to the bottom of every dialog.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// One gesture, key or pause; says which.
    std::string act(TestStage& screen);

    /// The classes of the dialogs and pages that it has had before it.
    const std::set<std::string>& panelsSeen() const { return panelsSeen_; }

private:
    /// Each says what it did, or nothing when the screen gave it no chance.
    using Move = std::string (Monkey::*)();

    std::string tapControl();
    std::string tapNewestControl();
    std::string tapPicture();
    std::string tapAnywhere();
    std::string holdControl();
    std::string tapTwoControls();
    std::string scrollList();
    std::string tapFarmObject();
    std::string swipeFarmObjects();
    std::string swipeAnywhere();
    std::string touchWithSecondFinger();
    std::string pinch();
    std::string turnWheel();
    std::string hover();
    std::string type();
    std::string pressEditKey();
    std::string pressBack();
    std::string leaveAndReturn();

    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    /// Those that a finger can reach, outside the farm, in drawing order.
    Objects reachable(bool (*isWanted)(const DisplayObject&));
    void collect(DisplayObject& object, bool (*isWanted)(const DisplayObject&), Objects& found);
    std::shared_ptr<DisplayObject> chooseControl(const Objects& controls);
    std::string tap(const std::shared_ptr<DisplayObject>& object);
    std::string swipe(Point from, Point to);
    /// Nothing when the object that it chose is hidden or outside the view.
    std::optional<Point> anyFarmObject();
    Point anywhere();

    SeededRandom random_;
    TestStage* screen_ = nullptr;
    std::map<std::string, int> uses_;
    std::set<std::string> panelsSeen_;
};

} // namespace tamblewick
