/*
 * Stacks one row for each setting above a red note about restarting. The switches hand their new
 * state straight to `VoiceController`, while the language picker saves the chosen code first and
 * then has `GameController` refresh the language.
 */
#include "game/view/panel/menu/SettingPanel.h"

#include "game/controller/GameController.h"
#include "game/controller/VoiceController.h"
#include "game/service/LocalFiles.h"
#include "game/view/component/Inputs.h"

namespace tamblewick {
namespace {

// Both halves grow, and each pushes its content towards the middle, so captions end and controls
// begin at the same line in every row.
WidgetPtr settingRow(std::string_view key, const WidgetPtr& control) {
    const auto half = [](const WidgetPtr& content, Align side) { return row({content}).justify(side).grow(); };
    const auto halves =
        row({half(label(getString(key) + ":", TextSize::LARGE), Align::End), half(control, Align::Start)});
    return framed(Skins::TILE, halves.gap(28).fill()).height(100).fill();
}

WidgetPtr languagePicker() {
    // Filled in the order of `LANGUAGES` with nothing left out, because `choose` uses the picked
    // index to look up the code there.
    std::vector<PickerChoice> choices;
    for (const LanguageInfo& language : LanguageController::LANGUAGES)
        choices.push_back({std::string(language.name), ""});
    const auto choose = [](int index) {
        saveLanguage(LanguageController::LANGUAGES[index].code);
        GameController::instance().refreshLanguage();
    };
    // Starts from the requested language, so the picker shows the saved wish.
    return picker(std::string(LanguageController::languageOf(requestedLanguage()).name), std::move(choices), choose)
        .minWidth(300);
}

} // namespace

void SettingPanel::initialise() {
    const VoiceController& voice = VoiceController::instance();
    const auto setMusic = [](bool on) { VoiceController::instance().setMusic(on); };
    const auto setSound = [](bool on) { VoiceController::instance().setSound(on); };
    const auto rows = column({
        settingRow("music", toggleSwitch(voice.MUSIC_DISABLE, setMusic).named("music")),
        settingRow("sound", toggleSwitch(voice.SOUND_DISABLE, setSound).named("sound")),
        settingRow("language", languagePicker()),
        stack({label(getString("needRebootGame"), TextSize::BODY, Colours::RED).wrapped()}).grow(),
    });
    setContent(framed(Skins::WELL, rows.fill()));
}

} // namespace tamblewick
