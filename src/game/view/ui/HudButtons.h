#pragma once

#include "game/service/RequestGuard.h"
#include "game/view/ui/HudControl.h"

// The buttons along the edges of the view.
namespace tamblewick {

class HudButton : public HudControl {
protected:
    /// A picture with an optional caption across its foot, and a margin at both sides that the caption may use.
    void setFace(const WidgetPtr& picture, const WidgetPtr& caption, double margin);
    /// The usual face: a bare icon and the text of a language key.
    void setFace(std::string_view texture, std::string_view key);
};

/// A button with one request out at a time. It outlives the restart after a failure, so that frees it too.
class RequestButton : public HudButton {
protected:
    bool isCommanding() const { return request_.isBusy(); }

    RequestGuard request_{RequestGuard::AfterFailure::Release};
};

class MenuButton : public HudButton {
public:
    MenuButton();

private:
    void press() override;
};

/// Shows and hides the friends strip.
class FriendButton : public HudButton {
public:
    FriendButton();

private:
    void press() override;
};

/// Opens the message board of the farm that is shown.
class CommunicationButton : public HudButton {
public:
    CommunicationButton();

private:
    void press() override;
};

/// Fills the empty mission slots and opens the mission board.
class TaskButton : public RequestButton {
public:
    TaskButton();

private:
    void press() override;
};

/// Uses the farmer skill, or offers to end its cooldown.
class SkillButton : public HudButton {
public:
    SkillButton();

private:
    void press() override;
};

/// Opens the timed gem offer, and leaves the HUD when that has ended.
class TreasureActivityButton : public HudButton {
public:
    TreasureActivityButton();

private:
    void press() override;
    void enterFrame() override;
};

class HomeButton : public HudButton {
public:
    HomeButton();

private:
    void press() override;
};

/// Speeds the crops of a visited farm, once a day.
class HelpButton : public HudButton {
public:
    HelpButton();

    static bool canHelp();

private:
    void press() override;
};

/// Asks the owner of a visited farm to be a friend.
class InviteButton : public RequestButton {
public:
    InviteButton();

private:
    void press() override;
};

} // namespace tamblewick
