#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// Native code that comes with the application on a phone. What it does not know is the empty text.
class DeviceExtension {
public:
    virtual ~DeviceExtension() = default;

    virtual std::string storedValue(const std::string& key) const = 0;
    virtual std::string telephonyId() const = 0;
};

/// The named records that a phone keeps for the application.
class SharedObjectStore {
public:
    virtual ~SharedObjectStore() = default;

    /// Nothing when there is no such record.
    virtual Value data(const std::string& name, const std::string& localPath) const = 0;
};

} // namespace tamblewick
