/*
 * Measures the view once and keeps the result for later calls.
 */
#include "game/Devices.h"

#include "engine/device/Runtime.h"
#include "game/gameconfig/Configrations.h"

#include <algorithm>

namespace tamblewick {

Size Devices::getDeviceDetails() {
    auto& size = instance().size_;
    if (!size) {
        Configrations& config = Configrations::instance();
        const Runtime::Services& device = Runtime::instance().services();
        // Sorting the sides makes the view landscape however the device is held: 768 by 1024
        // becomes 1024 by 768.
        const auto [shorter, longer] = std::minmax(device.screenSize.width, device.screenSize.height);
        size = config.PLATFORM == "PC" ? DESKTOP : Size{longer, shorter};
        config.VERSION = device.version;
    }
    return *size;
}

} // namespace tamblewick
