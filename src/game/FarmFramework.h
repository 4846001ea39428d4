#pragma once

#include "engine/core/Owner.h"

namespace tamblewick {

class Application;
class Game;
class Image;
class Runtime;
struct Settings;

/// The desktop entry, and the base of the phone's. The client runs for as long as its entry lives.
class FarmFramework : public Owner {
public:
    FarmFramework(Runtime& runtime, const Settings& settings);
    ~FarmFramework() override;

    /// Measures the screen and starts up. This is apart from the constructor so that a subclass's steps are called.
    void launch();

protected:
    virtual void setPlatform();
    /// Shows the start-up picture.
    void setBackGround();
    /// Chooses the language, queues the assets, creates the display root and listens to the runtime.
    void init();

private:
    void onRootCreated();
    void listenToRuntime();

    Runtime& runtime_;
    std::unique_ptr<Application> application_;
    std::shared_ptr<Image> background_;
    std::weak_ptr<Game> root_;
};

} // namespace tamblewick
