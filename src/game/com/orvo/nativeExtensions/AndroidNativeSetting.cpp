/*
 * Looks up the game's extension once, at construction; if the phone has none, extension_ stays
 * null and the getters allow for that.
 */
#include "game/com/orvo/nativeExtensions/AndroidNativeSetting.h"

#include "engine/core/Trace.h"

namespace tamblewick {

AndroidNativeSetting::AndroidNativeSetting(const Phone& phone) {
    if (const auto found = phone.extensions.find(EXTENSION_ID); found != phone.extensions.end())
        extension_ = found->second;
    else
        trace("[AndroidUid] extCtx is null.");
}

} // namespace tamblewick
