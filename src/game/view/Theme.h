/*
 * Gathers the constants that give the interface one look: colours, text sizes, texture names and
 * backdrops. All of it is known at compile time and no object of these types but Backdrop holds
 * data. The one piece of logic, outlineOf, ties a text colour to its outline, and the text formats
 * in Basics.cpp take their outlines from it.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <optional>

// The look of the interface. Sizes are design pixels: those of a 1024 x 768 view.
namespace tamblewick {

// Values are written as 0xRRGGBB: COIN, 0xFBCE00, is red 251, green 206 and blue 0.
struct Colours {
    static constexpr Colour INK = 0x4A2C12;
    static constexpr Colour FADED_INK = 0x8A6A48;
    static constexpr Colour BLACK = 0x000000;
    static constexpr Colour WHITE = 0xFFFFFF;
    static constexpr Colour RED = 0xFF0000;
    static constexpr Colour GREEN = 0x00FF00;
    static constexpr Colour YELLOW = 0xFFFF00;
    static constexpr Colour LEMON = 0xEEEE00;
    static constexpr Colour LEAF = 0x2F6B14;
    static constexpr Colour ACTION = 0x6CC13B;
    static constexpr Colour EXP = 0xFFFF33;
    static constexpr Colour COIN = 0xFBCE00;
    static constexpr Colour GEM = 0x3FA8DF;
    static constexpr Colour LOVE = 0xB71F1A;
    static constexpr Colour BLUSH = 0xFF8FA3;
    static constexpr Colour GLOW = 0xFFD21F;

    /// The outline that keeps a bright text readable on parchment and on grass alike.
    static constexpr std::optional<Colour> outlineOf(Colour text) {
        // Matches exact values, so a bright colour added above has no outline until it gets a case
        // here. COIN gives INK, while INK itself gives none. Two colours with cases must not share
        // a value, or the switch does not compile.
        switch (text) {
        case RED:
            return WHITE;
        case GREEN:
            return 0x174008;
        case YELLOW:
        case LEMON:
        case COIN:
        case WHITE:
            return INK;
        default:
            return std::nullopt;
        }
    }
};

// TINY and LARGE are also the limits between which iconCount keeps its text, so changing them
// changes counts beside small and large icons.
struct TextSize {
    static constexpr double TINY = 16;
    static constexpr double CAPTION = 18;
    static constexpr double SMALL = 20;
    static constexpr double BODY = 25;
    static constexpr double BUTTON = 26;
    static constexpr double LARGE = 30;
    static constexpr double TITLE = 35;
    static constexpr double HEADLINE = 46;
    static constexpr double TOAST = 50;
};

/// The names of the nine-slice textures.
struct Skins {
    // The asset store is asked for these very strings. The compiler cannot catch a misspelt one,
    // so rename a texture and its constant together.
    static constexpr const char* DIALOG = "simplePanelSkin";
    static constexpr const char* TITLE = "titleSkin";
    static constexpr const char* SHADE = "BlackSkin";
    /// A sunken area that holds cards or tiles.
    static constexpr const char* WELL = "PanelBackSkin";
    static constexpr const char* CARD = "panelSkin";
    static constexpr const char* BLUE_CARD = "BPanelSkin";
    static constexpr const char* RED_CARD = "RPanelSkin";
    static constexpr const char* TILE = "PanelRenderSkin";
    static constexpr const char* BLUE_TILE = "iconBlueBackSkin";
    static constexpr const char* GREEN_TILE = "iconGreenBackSkin";
    static constexpr const char* PADDOCK = "paddockSkin";
    static constexpr const char* TOOL_TILE = "toolBackSkin";
    static constexpr const char* EDIT_TILE = "editButtonSkin";
    static constexpr const char* TIP = "whitePanelSkin";
    static constexpr const char* ITEM_FRAME = "toolsStateSkin";
    static constexpr const char* PORTRAIT_FRAME = "picBackSkin";
    // Also the plate behind labels made by plated(), except for red text, which gets INPUT.
    static constexpr const char* TIMER = "timerSkin";
    static constexpr const char* SPEECH = "speechBackSkin";
    static constexpr const char* INPUT = "inputSkin";
    static constexpr const char* GREEN_BUTTON = "greenButtonSkin";
    static constexpr const char* BLUE_BUTTON = "blueButtonSkin";
    // Passed as the second skin of each button that Basics.cpp builds with a skin.
    static constexpr const char* GREY_BUTTON = "cancelButtonSkin";
    static constexpr const char* TAB = "tabSkin";
    static constexpr const char* SELECTED_TAB = "tabSelectedSkin";
    static constexpr const char* SWITCH_ON = "okButtonSkin";
    static constexpr const char* SWITCH_OFF = "offButtonSkin";
};

/// What lies between a dialog and the farm.
struct Backdrop {
    // Not owned. It has to point to text that lasts, as the literals in Skins do.
    const char* skin;
    // Opacity from 0 to 1: at 0.45 a little over half of what lies behind still shows through.
    double alpha;
};

// DIM and DARK share one skin and differ only in opacity, while PALE lays the dialog's own skin
// thinly over the farm.
struct Backdrops {
    static constexpr Backdrop DIM{Skins::SHADE, 0.45};
    static constexpr Backdrop DARK{Skins::SHADE, 0.8};
    static constexpr Backdrop PALE{Skins::DIALOG, 0.3};
};

} // namespace tamblewick
