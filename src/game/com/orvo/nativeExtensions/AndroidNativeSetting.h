#pragma once

#include "engine/core/Current.h"
#include "engine/device/Phone.h"

namespace tamblewick {

/// The game's own device extension. On a phone without it every answer is the empty text.
class AndroidNativeSetting : public Singleton<AndroidNativeSetting> {
public:
    static constexpr const char* EXTENSION_ID = "com.orvo.nativeExtensions";

    explicit AndroidNativeSetting(const Phone& phone);
    static AndroidNativeSetting& getInstance() { return instance(); }

    std::string getValue(const std::string& key) const { return extension_ ? extension_->storedValue(key) : ""; }
    std::string getTelephonyId() const { return extension_ ? extension_->telephonyId() : ""; }

private:
    std::shared_ptr<DeviceExtension> extension_;
};

} // namespace tamblewick
