#pragma once

#include "engine/display/TextField.h"

namespace tamblewick {

/// Makes the text fields. They are centred in their box and take no touches. A size of 0 means 0.75 × the height.
struct FieldController {
    /// The bitmap font face of the player's language.
    static std::string FONT_FAMILY();

    /// In the bitmap font. The size is multiplied by the view scale and kept within 0.75 × the height.
    static std::shared_ptr<TextField> createSingleLineDynamicField(double width, double height, std::string txt,
                                                                   Colour colour, double size = 0, bool bold = false);

    /// Bold, in the device's font, at the size as it is given.
    static std::shared_ptr<TextField> createNoFontField(double width, double height, std::string txt, Colour colour,
                                                        double size = 0);
};

} // namespace tamblewick
