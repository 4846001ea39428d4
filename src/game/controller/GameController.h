#pragma once

#include "engine/core/Owner.h"
#include "game/model/player/GamePlayer.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class CloudLoadingScreen;
class FarmScene;
class Sprite;
class TweenEffectLayer;

/// The running game: its display layers, the two players, the chosen tool, and the way from a login to a farm.
class GameController : public Owner, public Singleton<GameController> {
public:
    /// The logged-in player; replaced by every login.
    std::shared_ptr<GamePlayer> localPlayer;
    /// The player whose farm is shown.
    std::shared_ptr<GamePlayer> _curPlayer;
    /// Replaced by every farm load; null before the first, and while the next is being built.
    std::shared_ptr<FarmScene> currentFarm;
    /// Above the dialogs.
    std::shared_ptr<TweenEffectLayer> effectLayer;
    /// Empty while no tool, or no seed, is chosen.
    std::string selectTool;
    std::string selectSeed;
    bool isNewer = false;
    std::string userID;

    bool isHomeModel() const { return localPlayer == _curPlayer; }
    /// Null before the first login.
    GamePlayer* currentPlayer() const { return _curPlayer.get(); }
    const std::shared_ptr<Sprite>& layer() const { return layer_; }
    /// The lines of the version news.
    const std::vector<std::string>& VersionMes() const { return versionMes_; }
    void setVersionMes(std::vector<std::string> lines) { versionMes_ = std::move(lines); }

    /// Builds the layers inside the container and shows the clouds.
    void show(std::shared_ptr<Sprite> layer);
    /// Starts the game, or restarts it after a failed request.
    void start();
    /// Builds the current player's farm and HUD anew, and closes every dialog.
    void LoginFarm();
    /// Shows another player's farm; without an id, or with the local player's, goes home.
    void visitFriend(const std::string& tgameuid = "");
    /// Selects a tool and shows its badge with the texture of this name.
    void takeTool(const std::string& tool, std::string_view icon);
    /// Clears the tool and the seed, and removes the badge.
    void dropTool();
    /// Drops the tool, and sends the batched farm actions.
    void resetTools();
    void tick();
    void levelUp();
    void onKeyCancel();
    /// Closes every dialog, but leaves the clouds of a login that is out.
    void closeDialogs();
    void showLoading();
    void hideLoading();
    /// A new language takes effect at the next start, so there is nothing to do.
    void refreshLanguage() {}

private:
    static constexpr int ADVERT_COUNTER_START = 3;

    /// Sends a login, whose clouds hold touches until its farm stands.
    void logIn();
    void onLogin();
    void countDownToAdvert();

    std::shared_ptr<Sprite> layer_;
    std::shared_ptr<Sprite> sceneLayer_;
    std::shared_ptr<Sprite> uiLayer_;
    std::shared_ptr<Sprite> dialogLayer_;
    std::shared_ptr<CloudLoadingScreen> loadingScreen_;
    std::vector<std::string> versionMes_;
    int advertCounter_ = ADVERT_COUNTER_START;
    bool hasLoggedIn_ = false;
    bool hasAskedForProfile_ = false;
    /// The last login or visit sent, which is the last to arrive, since requests go one at a time. While it is out the
    /// clouds hold touches, and no other visit or return home starts. Its failure frees it, since from the third
    /// failure no login comes.
    RequestGuard loading_{RequestGuard::AfterFailure::Release};
    /// Whether that is a login.
    bool isLoggingIn_ = false;
};

// The two players, for code that runs only after a login. Every login replaces them: ask again, never keep them.
GamePlayer& localPlayer();
GamePlayer& currentPlayer();

} // namespace tamblewick
