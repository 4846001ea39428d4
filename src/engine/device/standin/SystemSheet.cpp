/*
 * Builds a modal question from a dark scrim and a white sheet that slides up from the lower edge.
 * Measures are in a virtual view of at least 800 by 640 units, which the panel's scale maps onto
 * the real screen. Both buttons and the back key lead to `answer`, which disposes of the panel and
 * calls the handler with the choice.
 */
#include "engine/device/standin/SystemSheet.h"

#include "engine/device/Runtime.h"
#include "engine/display/Canvas.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Containers.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr Colour PAPER = 0xFFFFFF;
constexpr Colour TEXT = 0x20242A;
constexpr Colour QUIET_TEXT = 0x5C636E;
constexpr Colour QUIET_FILL = 0xECEFF3;
constexpr Colour ACCENT = 0x3559C7;
constexpr Colour NOTICE_TEXT = 0x6B4A00;
constexpr Colour NOTICE_FILL = 0xFFE9AE;

/// The sheet is drawn for a screen of at least this size, and scaled to the real one.
constexpr Size SMALLEST_SCREEN{800, 640};
// The visible part; the widget itself is taller by `CORNER`, which hangs below the screen.
constexpr Size SHEET{700, 392};
constexpr double CORNER = 28;
constexpr double MARGIN = 36;

Ui<Label> text(std::string words, double size, Colour colour, bool bold = false) {
    return make<Label>(std::move(words), TextFormat{.size = size, .colour = colour, .bold = bold});
}

template <class T>
Ui<T> rounded(Ui<T> widget, Size size, double radius, Colour colour) {
    // The background is painted at the very size the widget is fixed to, so its corners are not
    // stretched.
    const Texture shape = Canvas(size).fillRoundedRect({0, 0, size.width, size.height}, radius, colour).texture();
    return widget.background(shape).size(size.width, size.height);
}

Ui<Button> pillButton(std::string words, Colour ink, Colour fill, Callback action) {
    // The radius of 29 is half the height of 58, which makes the ends semicircles.
    return rounded(make<Button>(text(std::move(words), 22, ink, true), std::move(action)), {190, 58}, 29, fill);
}

} // namespace

void SystemSheet::initialise() {
    Runtime& runtime = Runtime::instance();
    const Size screen = runtime.stage().size();
    // The smaller ratio wins, so neither side of the view falls below the minimum. A screen of
    // 1600 by 960 gives min(2, 1.5) = 1.5 and a view of about 1067 by 640, wide enough for the
    // sheet.
    const double scale = std::min(screen.width / SMALLEST_SCREEN.width, screen.height / SMALLEST_SCREEN.height);
    const Size view = screen * (1 / scale);
    setScale(scale);
    editLayout().width = view.width;
    editLayout().height = view.height;

    const auto scrim = add<Quad>(view, 0x000000);
    scrim->setAlpha(0);
    scrim->tween({.seconds = 0.2, .alpha = 0.55});

    // Its lower corners stay below the screen's edge.
    const auto sheet = rounded(stack({makeContent()}), {SHEET.width, SHEET.height + CORNER}, CORNER, PAPER);
    // The sheet is 420 high and moved down by 28, leaving 392 in sight. The extra bottom padding
    // keeps the content out of the hidden strip.
    append(sheet.padding({MARGIN, 28, MARGIN, 28 + CORNER}).align(Align::Centre, Align::End).offset(0, CORNER));
    // The offset runs from 108 down to 28, so the sheet rises by 80 units and comes to rest where
    // the layout above puts it.
    tween({.seconds = 0.2, .easing = Easing::EaseOut, .onUpdate = [sheet](double ratio) {
               sheet.offset(0, CORNER + (1 - ratio) * 80);
           }});
    // The back key counts as a refusal, just like Cancel.
    runtime.takeBackKey(*this, [this] { answer(false); });
}

WidgetPtr SystemSheet::makeContent() {
    const auto badge = rounded(stack({text("SANDBOX", 16, NOTICE_TEXT, true)}), {124, 32}, 16, NOTICE_FILL);
    const auto notice =
        rounded(stack({text(texts_.notice, 19, QUIET_TEXT)}), {SHEET.width - 2 * MARGIN, 54}, 12, QUIET_FILL);
    // Empty lines are skipped, so a post without a caption leaves no gap.
    const auto detail = [](const std::string& line) {
        return when(!line.empty(), text(line, 20, QUIET_TEXT).alignX(Align::Start));
    };
    // The details grow to take the spare height, which holds the notice and the buttons at the
    // bottom however few lines there are.
    return column({
                      row({text(texts_.service, 21, QUIET_TEXT, true), spacer(), badge}),
                      row({text(texts_.title, 32, TEXT, true), spacer(), text(texts_.figure, 32, TEXT, true)}),
                      column(each(texts_.details, detail)).gap(2).justify(Align::Start).grow(),
                      notice.padding(16, 0),
                      row({spacer(),
                           pillButton("Cancel", TEXT, QUIET_FILL, [this] { answer(false); }).named("sheetCancel"),
                           pillButton(texts_.confirm, PAPER, ACCENT, [this] { answer(true); }).named("sheetConfirm")})
                          .gap(16),
                  })
        .gap(16)
        .alignItems(Align::Fill)
        .fill();
}

void SystemSheet::answer(bool confirmed) {
    // The handler runs after the disposal but within this call. It is a member, so the sheet has
    // to stay alive until it has been called.
    dispose();
    onAnswer_(confirmed);
}

} // namespace tamblewick
