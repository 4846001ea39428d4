#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/remoting/HttpClient.h"

namespace tamblewick {

/// One run of an application: its services, timers and stage, and the frame that drives them.
class Runtime : public Singleton<Runtime> {
public:
    /// What a run takes from the world outside. The services outlive the runtime.
    struct Services {
        Clock& clock;
        Random& random;
        HttpClient& http;
        Audio& audio;
        Graphics& graphics;
        Size screenSize;
        std::string deviceLanguage;
        std::string homeFolder;
        std::string assetFolder;
        std::string version;
    };

    explicit Runtime(Services services);
    ~Runtime();

    Signal<> activated;
    Signal<> deactivated;
    /// Not emitted while something has taken the key.
    Signal<> backKey;
    /// Emitted once, by the first `exit`.
    Signal<> exiting;

    const Services& services() const { return services_; }
    Stage& stage() { return *stage_; }
    /// The device's own layer, above everything on the stage.
    Sprite& overlay() { return stage_->overlay(); }

    /// One frame: the network, audio and timers, and then, unless deactivated, the stage.
    void step();

    bool isActive() const { return active_; }
    void setActive(bool active);

    void pressBackKey();
    /// Until the owner ends, the key goes to this handler alone. The latest taker comes first.
    void takeBackKey(Owner& owner, Callback handler);

    void exit();
    bool isExiting() const { return exiting_; }

    /// Pumps the network alone until the condition holds or the limit has passed, and says whether it holds.
    bool waitUntil(const std::function<bool()>& condition, Milliseconds limit);

private:
    struct BackKeyTaker {
        std::weak_ptr<const void> lifetime;
        Callback handler;
    };

    Services services_;
    Current<Random> random_;
    Scheduler scheduler_;
    std::shared_ptr<Stage> stage_;
    std::vector<BackKeyTaker> backKeyTakers_;
    bool active_ = true;
    bool exiting_ = false;
};

} // namespace tamblewick
