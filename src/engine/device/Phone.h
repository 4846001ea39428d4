#pragma once

#include "engine/device/DeviceStorage.h"
#include "engine/device/SocialService.h"
#include "engine/device/StoreService.h"

#include <map>

namespace tamblewick {

/// What a phone offers beyond the `Runtime`. None of the pointers is null.
struct Phone {
    std::shared_ptr<StoreService> store;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<SharedObjectStore> sharedObjects;
    /// Those that are present, by their ids.
    std::map<std::string, std::shared_ptr<DeviceExtension>> extensions;
};

} // namespace tamblewick
