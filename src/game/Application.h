/*
 * Composes the game from its configuration, stores, controllers and services, all held by value,
 * so that one object sets their lifetimes. The order of the members is both the order of
 * construction and, reversed, that of destruction, and moving a member changes both.
 */
#pragma once

#include "engine/assets/AssetStore.h"
#include "game/Devices.h"
#include "game/PlatForm.h"
#include "game/controller/AnimalController.h"
#include "game/controller/DialogController.h"
#include "game/controller/FriendInfoController.h"
#include "game/controller/GameController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/VoiceController.h"
#include "game/controller/WeedController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/Settings.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/DealGuard.h"
#include "game/service/OperationManager.h"
#include "game/service/RemotingOperation.h"
#include "game/service/command/Command.h"

namespace tamblewick {

class Runtime;

/// Owns all that the `instance()` accessors reach, so that a run leaves nothing behind, and ties the models to the
/// controllers. Members are destroyed from the last to the first: whatever may hold a view comes late.
class Application final : ModelHost {
public:
    // The runtime must outlive this object, which keeps a reference to it and empties its stage
    // and overlay in the destructor.
    Application(Runtime& runtime, const Settings& settings);
    ~Application() override;

private:
    // These answers to the models are private, as is the base class, so outside code cannot call
    // them on an Application.
    GamePlayer* currentPlayer() override;
    void currencyChanged(Currency currency) override;
    void levelRose() override;
    void checkUser(const std::string& id) override;
    void addNewUser(const SimplePlayer& user) override;
    SimplePlayer getUser(const std::string& id) override;

    Runtime& runtime_;
    Configrations configrations_;
    Devices devices_;
    SystemDate date_;
    LanguageController strings_;
    SpecController specs_;
    // Built from specs_, so it has to stand after it, and it is gone before the specs are. The
    // same holds for currentAssets_ and assets_ below.
    Current<SpecController> currentSpecs_{specs_};
    AssetStore assets_;
    Current<AssetStore> currentAssets_{assets_};
    Map map_;
    VoiceController voice_;
    FriendInfoController friendInfo_;
    UpdateController updates_;
    PlatForm platform_;
    WeedController weeds_;
    TaskController tasks_;
    DealGuard deals_;

    GameController game_;
    AnimalController wildlife_;
    UiController hud_;
    TutorialController tutorial_;
    DialogController dialogs_;

    // Being last, the services are built when the controllers above exist and are destroyed before
    // them.
    RemotingOperation::Shared remoting_;
    Command command_;
    OperationManager operations_;
};

} // namespace tamblewick
