/*
 * Freezes an animated drawing at one moment. poseDrawing walks the tree in document order and
 * hands each animation to apply, which gets the value for that time from valueAt and writes it
 * into the animation's parent. valueAt finds the two values around the moment and blends them
 * number by number, with Numbers to take them apart and join them again. Results are written
 * before the next animation is read, so a later additive one builds on an earlier one.
 */
#include "bake/Animation.h"

#include "bake/Support.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tamblewick {

namespace {

/// Authors round their times ("0.667" for two thirds), so a frame this close before a step counts as on it.
constexpr double STEP_TOLERANCE = 0.002;

/// A value taken apart into its numbers and the words around them, such as a path's commands.
struct Numbers {
    std::vector<double> numbers;
    std::vector<std::string> words{""}; ///< One before each number, and one after the last.

    // "M1,2 L3 4" gives the numbers 1, 2, 3, 4 and the words "M", "", "L", "", "". Commas and
    // spaces are dropped, so values that differ only in their separators still have equal words.
    explicit Numbers(std::string_view text) {
        for (const char *next = text.data(), *end = next + text.size(); next != end;) {
            double number = 0;
            const auto [after, error] = std::from_chars(next, end, number);
            if (error == std::errc() && std::isfinite(number)) {
                append(number);
                next = after;
            } else if (const char letter = *next++; letter != ',' && !std::isspace(std::uint8_t(letter))) {
                words.back() += letter;
            }
        }
    }

    void append(double number) {
        numbers.push_back(number);
        words.emplace_back();
    }

    std::string text() const {
        std::string text = words.front();
        for (size_t i = 0; i < numbers.size(); ++i)
            text += fmt::format("{}{:g}{}", i ? " " : "", numbers[i], words[i + 1]);
        return text;
    }
};

// A missing attribute reads as 0, which suits begin, while valueAt refuses it for dur. "0.5s" and
// "0.5" pass; "500ms" fails because its unit is not "s".
double secondsOf(pugi::xml_attribute time) {
    const Numbers value(time.as_string("0"));
    if (value.numbers.size() != 1 || (value.words.back() != "s" && !value.words.back().empty()))
        failBake("{}=\"{}\" is not a time in seconds", time.name(), time.value());
    return value.numbers.front();
}

/// Spells out the arguments that a transform may leave out, so that "1" blends with "1 0.9".
Numbers withAllArguments(Numbers value, std::string_view transform) {
    const size_t count = transform == "rotate" ? 3 : transform == "translate" || transform == "scale" ? 2 : 0;
    // "45" becomes "45 0 0" for rotate, and "2" becomes "2 2" for scale. A value without numbers
    // stays as it is, since scale would have no first number to repeat.
    while (!value.numbers.empty() && value.numbers.size() < count)
        value.append(transform == "scale" ? value.numbers.front() : 0);
    return value;
}

// Without keyTimes the values are spread evenly: three blended values start at 0, 0.5 and 1, but
// four discrete ones at 0, 0.25, 0.5 and 0.75, as the last also needs its time on show. A single
// value is always discrete, so count - 1 is never zero here.
std::vector<double> keyTimesOf(pugi::xml_node animation, size_t count, bool discrete) {
    std::vector<double> times = Numbers(animation.attribute("keyTimes").value()).numbers;
    if (!animation.attribute("keyTimes"))
        for (size_t i = 0; i < count; ++i)
            times.push_back(double(i) / double(discrete ? count : count - 1));
    if (times.size() != count || times.front() != 0 || !std::ranges::is_sorted(times) ||
        (!discrete && times.back() != 1))
        failBake("keyTimes must rise from 0 (to 1, unless discrete) with one time for each of the {} values", count);
    return times;
}

std::string valueAt(pugi::xml_node animation, double seconds) {
    const std::vector<std::string> values = piecesOf(animation.attribute("values").value(), ";");
    const double duration = secondsOf(animation.attribute("dur"));
    if (values.empty() || duration <= 0)
        failBake("needs values and a dur");
    const std::string_view mode = animation.attribute("calcMode").as_string("linear");
    if (mode != "linear" && mode != "discrete")
        failBake("calcMode must be linear or discrete");

    // Keywords and colours have no numbers to blend.
    const bool discrete = mode == "discrete" || values.size() == 1 || values.front().starts_with('#') ||
                          Numbers(values.front()).numbers.empty();
    const std::vector<double> times = keyTimesOf(animation, values.size(), discrete);
    // Counts in whole cycles, so the tolerance is a share of dur. With dur 3, a step at 0.667 and
    // seconds 2, 0.6667 + 0.002 passes the step. Times before begin wrap as well: begin 1, dur 2
    // and seconds 0 give -0.5, hence a progress of 0.5.
    const double cycles = (seconds - secondsOf(animation.attribute("begin"))) / duration + discrete * STEP_TOLERANCE;
    // Subtracting the floor of a tiny negative number can round to exactly 1, which would leave no
    // later key to blend towards.
    const double progress = std::min(cycles - std::floor(cycles), std::nextafter(1.0, 0.0));
    // The last key at or before progress. Times start at 0, so there is one; of equal times the
    // last wins, so the share below never divides by zero.
    const size_t key = std::ranges::upper_bound(times, progress) - times.begin() - 1;
    if (discrete)
        return values[key];

    const std::string_view transform = animation.attribute("type").value();
    Numbers value = withAllArguments(Numbers(values[key]), transform);
    const Numbers next = withAllArguments(Numbers(values[key + 1]), transform);
    // Equal words also mean equally many numbers, which the loop below relies on when it indexes
    // both.
    if (value.words != next.words)
        failBake("cannot blend \"{}\" with \"{}\"", values[key], values[key + 1]);
    // For the values 0;10;30 at progress 0.75, key is 1 and share is 0.5, which gives 20.
    const double share = (progress - times[key]) / (times[key + 1] - times[key]);
    for (size_t i = 0; i < value.numbers.size(); ++i)
        value.numbers[i] = std::lerp(value.numbers[i], next.numbers[i], share);
    return value.text();
}

// Keeps the words of the addition. Numbers that the base lacks count as zero, so an absent
// attribute yields the addition alone.
std::string sumOf(std::string_view base, std::string_view addition) {
    Numbers sum(addition);
    const std::vector<double> numbers = Numbers(base).numbers;
    for (size_t i = 0; i < std::min(numbers.size(), sum.numbers.size()); ++i)
        sum.numbers[i] += numbers[i];
    return sum.text();
}

void apply(pugi::xml_node animation, double seconds) {
    const pugi::xml_node target = animation.parent();
    const char* attribute = animation.attribute("attributeName").value();
    if (!*attribute)
        failBake("needs an attributeName");
    const bool additive = animation.attribute("additive").value() == std::string_view("sum");
    // For a transform, a base of "translate(5 0)" and a rotation of 45 give "translate(5 0)
    // rotate(45 0 0)"; unless additive, the new transform replaces the whole list.
    const std::string base = additive ? target.attribute(attribute).value() : "";

    std::string value = valueAt(animation, seconds);
    if (animation.name() == std::string_view("animateTransform"))
        value = fmt::format("{}{}{}({})", base, base.empty() ? "" : " ",
                            animation.attribute("type").as_string("translate"), value);
    else if (additive)
        value = sumOf(base, value);
    setAttribute(target, attribute, value);
}

} // namespace

void poseDrawing(pugi::xml_node drawing, double seconds) {
    for (pugi::xml_node child = drawing.first_child(), next; child; child = next) {
        // Taken before the child may be removed, since a removed node no longer leads to its
        // sibling.
        next = child.next_sibling();
        const std::string_view name = child.name();
        if (name == "animate" || name == "animateTransform") {
            within(fmt::format("<{} values=\"{:.40}\">", name, child.attribute("values").value()),
                   [&] { apply(child, seconds); });
            drawing.remove_child(child);
        } else if (name == "animateMotion" || name == "set") {
            failBake("<{}> cannot be baked; use <animate> or <animateTransform>", name);
        } else {
            poseDrawing(child, seconds);
        }
    }
}

} // namespace tamblewick
