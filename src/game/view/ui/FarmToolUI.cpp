#include "game/view/ui/FarmToolUI.h"

#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Inputs.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/ui/SeedList.h"

namespace tamblewick {
namespace {

constexpr Size TILE{120, 140};

/// The design pixels that make so many screen pixels.
double onScreen(double pixels) {
    return pixels / Configrations::instance().ViewScale;
}

Ui<> seedPicker() {
    const auto list = make<SeedList>(Size{TILE.width, TILE.height - 20});
    const double width = std::min(0.8 * designView().width, list->count() * TILE.width + onScreen(100));
    return column({list.size(width, TILE.height), pageIndicator(list, onScreen(10))}).gap(0);
}

Ui<> actionTile(const std::string& type, GameEntity* entity) {
    return column({make<FarmToolsRender>(type, entity, TILE)});
}

} // namespace

FarmToolUI::FarmToolUI() {
    scaleToView(*this);
}

void FarmToolUI::show(const std::string& type, GameEntity* entity) {
    setContent(type == UiController::TOOL_SEED ? seedPicker() : actionTile(type, entity));
    layoutNow();
    alignPivot(0.5, 1);
}

} // namespace tamblewick
