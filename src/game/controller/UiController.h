#pragma once

#include "engine/core/Owner.h"
#include "engine/display/Texture.h"

namespace tamblewick {

class GameEntity;
class HudLayout;
class Sprite;

/// Composes the HUD: which elements are shown at home and on a visit. An element is made when it is first needed and
/// kept for the run.
class UiController : public Owner, public Singleton<UiController> {
public:
    // Tools that can be selected.
    static constexpr const char* TOOL_HARVEST = "harvest";
    static constexpr const char* TOOL_SEED = "seed";
    static constexpr const char* TOOL_SPEED = "speed";
    static constexpr const char* TOOL_ADDFEILD = "addFeild";
    static constexpr const char* TOOL_MOVE = "move";
    static constexpr const char* TOOL_SCOOP = "scoop";
    static constexpr const char* TOOL_HARVEST_ANIMAL = "harvestanimal";
    static constexpr const char* TOOL_FEED_ANIMAL = "feedanimal";
    // Actions of the toolbar and the popup, which never are.
    static constexpr const char* TOOL_Interface = "interface";
    static constexpr const char* TOOL_EXTEND = "extend";
    static constexpr const char* TOOL_CANCEL = "cancel";
    static constexpr const char* TOOL_EXCAVATE = "excavate";
    static constexpr const char* TOOL_RANCH_INFO = "ranchinfo";
    static constexpr const char* TOOL_PET_INFO = "petinfo";

    UiController();
    ~UiController() override;

    /// False after the player has hidden the HUD.
    bool UI_Showing = true;
    /// False while the toolbar is tucked into the corner.
    bool isEditToolShowing = true;

    /// Null until the first `refresh`.
    const std::shared_ptr<Sprite>& UILayer() const;

    /// Arranges the HUD for the farm that is shown. Whatever else is on the layer stays.
    void refresh(std::shared_ptr<Sprite> layer);
    /// Shows or hides the HUD at home.
    void setUI(bool showing);

    void configNameText();
    // Each redraws its bar, and at home brings it into the view.
    void configExpBar(bool isTween = true);
    void configCoinBar(bool isTween = true);
    void configGemBar(bool isTween = true);
    void configLoveBar(bool isTween = true);

    /// Sets the toolbar in its corner, and closes the popup.
    void showEditUiTools(bool open = false);
    /// Slides a tucked toolbar back.
    void reShowEditUiTools();

    /// Opens the popup of that type. It neither keeps the object alive nor acts on one that has left the farm.
    void showUiTools(const std::string& type, GameEntity* entity = nullptr);
    /// Closes the popup, and ends any move as its "cancel" does.
    void hideUiTools();

    /// Shows the badge of a tool, without selecting the tool.
    void showToolStateButton(const std::string& type, const Texture& texture);
    void hideToolStateButton();
    void showToolStateEffect();

    void showFriendList();
    void hideFriendList();
    /// Shows the friends strip, or takes it off when it is shown.
    void resetFriendsBut();

    void removeActivityBut();

    // The single buttons.
    void showCommunicationButton();
    void showSkillButton();
    void hideSkillButton();
    void showFriendButton();
    void hideFriendButton();
    void showTaskButton();
    void hideTaskButton();
    void showInviteBut();
    void hideInviteBut();
    void showHelpBut();
    void hideHelpBut();
    void showHomeButton();
    void hideHomeButton();

private:
    void showNameBarsAndMenu();
    void showActivityBut();

    std::unique_ptr<HudLayout> hud_;
};

} // namespace tamblewick
