#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/display/Sprite.h"

namespace tamblewick {

class GreenProgressBar;

/// The display root: the game, and above it the load bar.
class Game : public Sprite {
public:
    /// Every texture and document of the run.
    static AssetStore& assets() { return Current<AssetStore>::get(); }

    /// Sizes the view, shows the clouds and loads the queued assets; then the game starts.
    void start();
    bool isLoaded() const { return isLoaded_; }

private:
    void onProgress(double ratio);
    void enterFrame() override;

    std::shared_ptr<GreenProgressBar> loadBar_;
    bool isLoaded_ = false;
};

} // namespace tamblewick
