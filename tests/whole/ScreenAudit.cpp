#include "whole/ScreenAudit.h"

#include "engine/display/NineSliceImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/FarmScene.h"
#include "game/view/ui/HudControl.h"
#include "support/TestStage.h"

#include <fmt/format.h>

namespace tamblewick {
namespace {

/// In design pixels, of which the smallest screen has 1.6 to a real one.
constexpr double SMALLEST_TEXT = 12.5;
/// A text may lose this much of the size that its screen asked for.
constexpr double LEAST_SHRINK = 0.6;
/// The share of a line's height that lies above and below its letters, and so may overlap something else.
constexpr double LEADING = 0.2;

Rect view() {
    return {0, 0, Stage::instance().size().width, Stage::instance().size().height};
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.inflated(1).contains(inner);
}

/// Whether this part of an object is out of sight on purpose: a list or the camera has moved on, or the HUD has slid a
/// control wholly out of the view.
bool isPutAway(const DisplayObject& object, const Rect& part) {
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        const auto* container = dynamic_cast<const Sprite*>(level);
        if (container && container->clip() && !holds(level->globalTransform().apply(*container->clip()), part))
            return true;
        if (dynamic_cast<const FarmScene*>(level) ||
            (dynamic_cast<const HudControl*>(level) && !level->globalBounds().intersects(view().inflated(-1))))
            return true;
    }
    return false;
}

Rect lettersOf(const TextField& field) {
    const Rect lines = field.textBounds();
    const double leading = LEADING * field.format().size * field.fit().shrink;
    return field.globalTransform().apply(Rect{lines.x, lines.y + leading, lines.width, lines.height - 2 * leading});
}

/// The skin that a text stands on; null for one that floats over an edge on purpose, or stands on the farm.
const Widget* boxOf(const TextField& field) {
    for (const Sprite* above = field.parent(); above; above = above->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(above)) {
            if (widget->background() && widget->background()->isVisible())
                return widget;
            if (widget->layout().floating)
                break;
        }
    return nullptr;
}

std::string faultOf(const TextField& field) {
    const TextFit fit = field.fit();
    const double scale = field.globalTransform().apply(Rect{0, 0, 1, 1}).height / Configrations::instance().ViewScale;
    const double size = field.format().size * fit.shrink * scale;
    const Rect letters = lettersOf(field);
    if (fit.cut)
        return "is cut";
    if (fit.fellBack)
        return "lacks a glyph";
    if (size < SMALLEST_TEXT || fit.shrink < LEAST_SHRINK)
        return fmt::format("is too small: {:.1f}, at {:.0f} %", size, 100 * fit.shrink);
    if (const Widget* box = boxOf(field); box && !holds(box->globalBounds(), letters))
        return "leaves its box";
    if (!holds(view(), letters) && !isPutAway(field, letters))
        return "leaves the view";
    return "";
}

void auditTexts(TestStage& screen, DisplayObject& front, std::vector<std::string>& faults) {
    std::vector<std::shared_ptr<TextField>> seen;
    for (const auto& field : screen.findAll<TextField>(&front)) {
        if (field->text().find_first_not_of(' ') == std::string::npos)
            continue;
        if (const std::string fault = faultOf(*field); !fault.empty())
            faults.push_back(fmt::format("the text \"{}\" {}", field->text(), fault));
        if (isPutAway(*field, lettersOf(*field)))
            continue;
        for (const auto& other : seen)
            if (lettersOf(*field).inflated(-1).intersects(lettersOf(*other)))
                faults.push_back(fmt::format("the text \"{}\" lies on \"{}\"", field->text(), other->text()));
        seen.push_back(field);
    }
}

bool isControl(const Widget& widget) {
    return dynamic_cast<const Button*>(&widget) || dynamic_cast<const HudControl*>(&widget) ||
           dynamic_cast<const TextInput*>(&widget);
}

/// Whether touches in the middle of a control, and half way from there to each side, all reach it.
bool isReachable(TestStage& screen, const Widget& control) {
    const Rect area = control.globalBounds();
    for (const Point share : {Point{0.5, 0.5}, {0.25, 0.5}, {0.75, 0.5}, {0.5, 0.25}, {0.5, 0.75}}) {
        const auto* hit = screen.stage().hitTest({area.x + share.x * area.width, area.y + share.y * area.height});
        if (!hit || !hit->isWithin(control))
            return false;
    }
    return true;
}

void auditControls(TestStage& screen, DisplayObject& front, std::vector<std::string>& faults) {
    for (const auto& control : screen.findAll<Widget>(&front)) {
        if (!isControl(*control) || isPutAway(*control, control->globalBounds()))
            continue;
        const auto texts = screen.texts(control.get());
        const std::string name = texts.empty() ? control->name() : texts.front();
        if (!holds(view(), control->globalBounds()))
            faults.push_back(fmt::format("the control \"{}\" leaves the view", name));
        else if (!isReachable(screen, *control))
            faults.push_back(fmt::format("the control \"{}\" is covered", name));
    }
}

} // namespace

std::vector<std::string> layoutFaults(TestStage& screen, DisplayObject& front) {
    std::vector<std::string> faults;
    auditTexts(screen, front, faults);
    auditControls(screen, front, faults);
    return faults;
}

} // namespace tamblewick
