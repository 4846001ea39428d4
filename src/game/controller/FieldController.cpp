/*
 * Turns a box, a text and a format into a text field. The two public makers settle font and size,
 * and createField() builds the field and deals with over-wide boxes.
 */
#include "game/controller/FieldController.h"

#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

constexpr double WIDEST_FIELD = 2048;
constexpr double SIZE_FOR_HEIGHT = 0.75;

/// A very wide field is built smaller and scaled up.
std::shared_ptr<TextField> createField(Size box, std::string text, TextFormat format) {
    // A box 4096 wide gives 2: the field is built 2048 wide with half the height and half the font
    // size, then scaled by 2 to the size asked for. Up to 2048 the factor is 1.
    const double factor = std::max(1.0, box.width / WIDEST_FIELD);
    format.size = std::trunc(format.size) / factor;
    auto field = std::make_shared<TextField>(box * (1 / factor), std::move(text), std::move(format));
    field->setScale(factor);
    return field;
}

} // namespace

std::string FieldController::FONT_FAMILY() {
    // Looked up at each call, so a field made after a change of language gets the new face.
    return std::string(LanguageController::languageOf(Configrations::instance().Language).fontFace);
}

std::shared_ptr<TextField> FieldController::createSingleLineDynamicField(double width, double height, std::string txt,
                                                                         Colour colour, double size, bool bold) {
    const double largest = SIZE_FOR_HEIGHT * height;
    // Adding 0.5 before the floor rounds to the nearest whole size. With a height of 40 and a view
    // scale of 1.5, size 20 becomes 30, and size 0 becomes 45, which is then cut to 30.
    const double scaled = std::floor((size == 0 ? largest : size) * Configrations::instance().ViewScale + 0.5);
    return createField({width, height}, std::move(txt),
                       {.font = FONT_FAMILY(), .size = std::min(scaled, largest), .colour = colour, .bold = bold});
}

std::shared_ptr<TextField> FieldController::createNoFontField(double width, double height, std::string txt,
                                                              Colour colour, double size) {
    return createField({width, height}, std::move(txt),
                       {.size = size == 0 ? SIZE_FOR_HEIGHT * height : size, .colour = colour, .bold = true});
}

} // namespace tamblewick
