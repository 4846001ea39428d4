/*
 * Shows a portrait beside a speech bubble and builds both anew for each text. The bubble is made
 * first, because the portrait's height is derived from it.
 */
#include "game/view/panel/tutorial/TutorialMesPanel.h"

#include "game/view/component/Basics.h"

namespace tamblewick {
namespace {

constexpr double MARGIN = 10;
constexpr double LEAST_TEXT_HEIGHT = 100;
/// The bubble's tail lies in its left border.
constexpr Insets BUBBLE_PADDING{32, MARGIN, 20, MARGIN};

} // namespace

TutorialMesPanel::TutorialMesPanel(std::string mes) {
    setTouchable(false);
    scaleToView(*this);
    talk(std::move(mes));
}

void TutorialMesPanel::talk(std::string mes) {
    const auto bubble = framed(Skins::SPEECH, label(std::move(mes)).wrapped(Align::Start))
                            .padding(BUBBLE_PADDING)
                            .width(designView().width / 2)
                            .minHeight(LEAST_TEXT_HEIGHT + 2 * MARGIN);
    // The bubble is at least 100 + 2 * 10 = 120 high, so the portrait is at least 140 and grows
    // with longer texts.
    const auto portrait = picture("femaleIcon").height(bubble->measure({UNBOUNDED, UNBOUNDED}).height + 2 * MARGIN);
    setContent(framed(Skins::WELL, row({portrait, bubble}).gap(0)).padding(MARGIN));
    layoutNow();
}

} // namespace tamblewick
