/*
 * Plays a running game by drawing one weighted random move after another and carrying it out on
 * the test screen. act() remembers the screen and then calls moves until one returns a description
 * of what it did; an empty string means the move found nothing to work on. Control moves search
 * the stage and its overlay for reachable objects and favour rarely tapped ones, while farm moves
 * aim at an entity of the current farm. Every random choice comes from the one seeded generator,
 * so an added, dropped or reordered draw changes all that follows for a given seed.
 */
#include "whole/Monkey.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"
#include "game/controller/GameController.h"
#include "game/model/entity/EntityItem.h"
#include "game/view/FarmScene.h"
#include "game/view/component/FigureChooser.h"
#include "game/view/entity/GameEntity.h"
#include "game/view/ui/HudControl.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cxxabi.h>

namespace tamblewick {
namespace {

// Awkward input among ordinary numbers: a value too large for 32 bits, a lone space, multi-byte
// letters, markup, separators, bytes that are not valid UTF-8, control characters and a text of
// 120 letters.
const std::vector<std::string> WORDS{
    "3",         "5",        "1002", "99999999999",        "Tess", " ", "Привет", "农场 🌻", "<b>&amp;%s{}",
    "a|b:c;d,e", "\xff\xfe", "\n\t", std::string(120, 'w')};

template <class... Kinds>
bool isAnyOf(const DisplayObject& object) {
    // The casts accept derived classes too, and the fold stops at the first kind that fits.
    return (dynamic_cast<const Kinds*>(&object) || ...);
}

// A direct child of a FigureChooser counts whatever its own class; deeper descendants do not.
bool isControl(const DisplayObject& object) {
    return isAnyOf<Button, HudControl, ListItem, TextInput>(object) ||
           (object.parent() && isAnyOf<FigureChooser>(*object.parent()));
}

std::string classOf(const DisplayObject& object) {
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view whole = name.get();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name stays;
    // "tamblewick::Button" becomes "Button".
    return std::string(whole.substr(whole.rfind(':') + 1));
}

/// The first text or picture on an object. Digits are left out, so that a countdown stays one control.
std::string faceOf(const DisplayObject& object) {
    std::string face;
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        face = field->text();
    else if (const auto* image = dynamic_cast<const Image*>(&object))
        face = image->texture().name();
    else if (const auto* container = dynamic_cast<const Sprite*>(&object))
        for (auto child = container->children().rbegin(); face.empty() && child != container->children().rend();
             ++child)
            face = faceOf(**child);
    // This runs at each level of the recursion, so a child showing only "45" yields nothing and
    // the search goes on to the sibling drawn before it, while "12:30" yields ":".
    std::erase_if(face, [](char letter) { return letter >= '0' && letter <= '9'; });
    return face;
}

// The result is both the wording of the log and the key of uses_, so controls that look alike on
// panels of the same class share one count.
std::string describe(const DisplayObject& object) {
    const DisplayObject* panel = object.parent();
    while (panel && !isAnyOf<Panel>(*panel))
        panel = panel->parent();
    return fmt::format("{} \"{}{}\" on {}", classOf(object), object.name(), faceOf(object),
                       panel ? classOf(*panel) : "the HUD");
}

std::string describe(Point point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

Point centreOf(const DisplayObject& object) {
    return object.globalBounds().centre();
}

const DisplayObject* touchedAt(Point point) {
    Stage& stage = Stage::instance();
    return Rect{0, 0, stage.size().width, stage.size().height}.contains(point) ? stage.hitTest(point) : nullptr;
}

} // namespace

std::string Monkey::act(TestStage& screen) {
    static constexpr std::pair<int, Move> MOVES[] = {
        {30, &Monkey::tapControl},
        {16, &Monkey::tapNewestControl},
        {3, &Monkey::tapPicture},
        {2, &Monkey::tapAnywhere},
        {1, &Monkey::holdControl},
        {2, &Monkey::tapTwoControls},
        {4, &Monkey::scrollList},
        {50, &Monkey::tapFarmObject},
        {10, &Monkey::swipeFarmObjects},
        {2, &Monkey::swipeAnywhere},
        {1, &Monkey::touchWithSecondFinger},
        {1, &Monkey::pinch},
        {1, &Monkey::turnWheel},
        {2, &Monkey::hover},
        {15, &Monkey::type},
        {10, &Monkey::pressEditKey},
        {1, &Monkey::pressBack},
        {1, &Monkey::leaveAndReturn},
    };
    // Built once, with each move repeated as often as its weight. The weights add up to 152, so a
    // single draw is tapFarmObject 50 times in 152; moves that return nothing are drawn again,
    // which shifts the final shares.
    static const std::vector<Move> lots = [] {
        std::vector<Move> moves;
        for (const auto& [weight, move] : MOVES)
            moves.insert(moves.end(), weight, move);
        return moves;
    }();

    screen_ = &screen;
    screen.stage().validateAll();
    std::string done;
    while (done.empty())
        done = (this->*random_.pick(lots))();
    // Often the next move comes at once, while answers are still on their way and dialogs still slide.
    if (random_.next() < 0.6 && !screen.runtime().isExiting())
        screen.skip(static_cast<Milliseconds>(random_.between(20, 900)));
    return done;
}

Monkey::Objects Monkey::reachable(bool (*isWanted)(const DisplayObject&)) {
    Objects found;
    collect(screen_->stage(), isWanted, found);
    collect(screen_->stage().overlay(), isWanted, found);
    // An object stays only if the touch at its centre lands within it. One whose centre is
    // covered, by a dialog for instance, is dropped even when its edge still shows.
    std::erase_if(found, [](const auto& object) {
        const DisplayObject* touched = touchedAt(centreOf(*object));
        return !touched || !touched->isWithin(*object);
    });
    return found;
}

void Monkey::collect(DisplayObject& object, bool (*isWanted)(const DisplayObject&), Objects& found) {
    // Leaving here skips the children as well, so nothing below a hidden or untouchable container
    // is found.
    if (!object.isVisible() || !object.isTouchable())
        return;
    if (isWanted(object))
        found.push_back(object.shared_from_this());
    // Noted whatever the search is looking for, and before reachable() drops covered objects, so a
    // panel behind another counts as seen.
    if (isAnyOf<Panel>(object))
        panelsSeen_.insert(classOf(object));
    if (const auto* container = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : container->children())
            collect(*child, isWanted, found);
}

std::shared_ptr<DisplayObject> Monkey::chooseControl(const Objects& controls) {
    if (controls.empty())
        return nullptr;
    // The three draws may coincide. With use counts of 5, 0 and 2 the second wins, and a tie goes
    // to the earliest; a control never tapped starts at 0.
    const std::array drawn{random_.pick(controls), random_.pick(controls), random_.pick(controls)};
    return std::ranges::min(drawn, {}, [this](const auto& control) { return uses_[describe(*control)]; });
}

std::string Monkey::tap(const std::shared_ptr<DisplayObject>& object) {
    if (!object)
        return {};
    // Name and point are taken before the touch, because the tap may change the control or remove
    // it. A second tap lands on the same point, whatever is there by then.
    const std::string name = describe(*object);
    const Point point = centreOf(*object);
    const bool twice = random_.next() < 0.1;
    ++uses_[name];
    screen_->tap(point);
    if (twice)
        screen_->tap(point);
    return (twice ? "tap twice " : "tap ") + name;
}

std::string Monkey::swipe(Point from, Point to) {
    screen_->drag(from, to, 2 + static_cast<int>(random_.index(8)));
    return "swipe from " + describe(from) + " to " + describe(to);
}

Point Monkey::anywhere() {
    const Size view = screen_->stage().size();
    return {random_.between(0, view.width), random_.between(0, view.height)};
}

std::optional<Point> Monkey::anyFarmObject() {
    const auto& farm = GameController::instance().currentFarm;
    if (!farm || farm->entityDic.empty())
        return std::nullopt;
    const GameEntity& view = *random_.pick(farm->entityDic);
    const auto corners = view.item->rectPos();
    // For a placed item this is the midpoint of two corners: (10,20) and (30,40) give (20,30).
    const Point point =
        farm->localToGlobal(view.item->isPlaced() ? (corners[0] + corners[2]) * 0.5 : view.pictureBounds().centre());
    // The farm itself must be what the touch meets, so an entity under a dialog or off the view
    // gives nothing. There is no second try with another entity.
    return touchedAt(point) == farm.get() ? std::optional(point) : std::nullopt;
}

std::string Monkey::tapControl() {
    return tap(chooseControl(reachable(isControl)));
}

std::string Monkey::tapNewestControl() {
    // At most the last two: of five controls the fourth and fifth, of one just that one, and of
    // none an empty list, for which tap() returns nothing.
    const Objects controls = reachable(isControl);
    // On a dialog these are its main button and its cross.
    const Objects newest(controls.end() - std::min<std::ptrdiff_t>(2, std::ssize(controls)), controls.end());
    return tap(chooseControl(newest));
}

std::string Monkey::tapPicture() {
    return tap(chooseControl(reachable(isAnyOf<Image>)));
}

std::string Monkey::tapAnywhere() {
    const Point point = anywhere();
    screen_->tap(point);
    return "tap " + describe(point);
}

std::string Monkey::holdControl() {
    const auto control = chooseControl(reachable(isControl));
    if (!control)
        return {};
    const std::string name = describe(*control);
    screen_->press(centreOf(*control));
    // The finger stays down for 1000 milliseconds in four steps.
    for (int step = 0; step < 4; ++step)
        screen_->skip(250);
    screen_->release();
    return "hold " + name;
}

std::string Monkey::tapTwoControls() {
    const Objects controls = reachable(isControl);
    if (controls.size() < 2)
        return {};
    // Both choices are independent, so the two fingers may land on the same control.
    const auto one = chooseControl(controls);
    const auto other = chooseControl(controls);
    const std::string names = describe(*one) + " and " + describe(*other);
    // Worked out before the first press, which may already move or remove the other control.
    const Point second = centreOf(*other);
    screen_->press(centreOf(*one), 0);
    screen_->press(second, 1);
    screen_->release(0);
    screen_->release(1);
    return "tap together " + names;
}

std::string Monkey::scrollList() {
    const Objects lists = reachable(isAnyOf<ListView>);
    if (lists.empty())
        return {};
    const Point from = centreOf(*random_.pick(lists));
    return swipe(from, anywhere());
}

std::string Monkey::tapFarmObject() {
    const auto point = anyFarmObject();
    if (!point)
        return {};
    screen_->tap(*point);
    return "tap the farm at " + describe(*point);
}

std::string Monkey::swipeFarmObjects() {
    const auto from = anyFarmObject();
    if (!from)
        return {};
    const auto to = anyFarmObject();
    return swipe(*from, to ? *to : anywhere());
}

std::string Monkey::swipeAnywhere() {
    const Point from = anywhere();
    return swipe(from, anywhere());
}

std::string Monkey::touchWithSecondFinger() {
    const auto held = anyFarmObject();
    if (!held)
        return {};
    screen_->press(*held, 1);
    // This may find no control and come back empty; the move still counts, since the finger on the
    // farm has acted.
    const std::string meanwhile = tapControl();
    screen_->moveTo(anywhere(), 1);
    screen_->release(1);
    return "hold the farm at " + describe(*held) + " and " + meanwhile;
}

std::string Monkey::pinch() {
    const Point centre = anywhere();
    // Both fingers stay on the screen, as real ones do.
    const double widest = std::min(400.0, 2 * std::min(centre.x, screen_->stage().size().width - centre.x));
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // two draws inside one call could trade places between compilers.
    const double from = random_.between(0, widest);
    screen_->pinch(centre, from, random_.between(0, widest), 2);
    return "pinch at " + describe(centre);
}

std::string Monkey::turnWheel() {
    const Point point = anywhere();
    screen_->wheel(point, random_.between(-5, 5));
    return "turn the wheel at " + describe(point);
}

std::string Monkey::hover() {
    // The fallback point is drawn even when a farm object is found, because value_or evaluates its
    // argument regardless.
    const Point point = anyFarmObject().value_or(anywhere());
    screen_->hover(point);
    return "hover at " + describe(point);
}

std::string Monkey::type() {
    const Objects inputs = reachable(isAnyOf<TextInput>);
    if (inputs.empty())
        return {};
    screen_->tap(centreOf(*inputs.back()));
    const std::string& word = random_.pick(WORDS);
    const bool isUnfinished = random_.next() < 0.1;
    isUnfinished ? screen_->compose(word) : screen_->type(word);
    return (isUnfinished ? "compose " : "type ") + word;
}

std::string Monkey::pressEditKey() {
    if (!screen_->stage().keyboard().focus())
        return {};
    // Covers the key values from 0 up to Enter; a key added after Enter would not be drawn.
    const auto key = random_.index(static_cast<int>(EditKey::Enter) + 1);
    screen_->pressKey(static_cast<EditKey>(key));
    return fmt::format("press edit key {}", key);
}

std::string Monkey::pressBack() {
    screen_->back();
    return "press back";
}

std::string Monkey::leaveAndReturn() {
    const Point point = anyFarmObject().value_or(anywhere());
    // The finger goes down before the game turns inactive and is lifted only after it is active
    // again, so the touch spans the whole absence of up to 300 milliseconds.
    screen_->press(point);
    screen_->runtime().setActive(false);
    screen_->advance(static_cast<Milliseconds>(random_.between(0, 300)));
    screen_->runtime().setActive(true);
    screen_->release();
    return "leave with a finger at " + describe(point) + " and return";
}

} // namespace tamblewick
