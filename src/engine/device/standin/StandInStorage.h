#pragma once

#include "engine/device/DeviceStorage.h"

namespace tamblewick {

/// A device extension that knows what it is given.
class StandInExtension final : public DeviceExtension {
public:
    StandInExtension(Record values, std::string telephonyId)
        : values_(std::move(values)), telephonyId_(std::move(telephonyId)) {}

    std::string storedValue(const std::string& key) const override { return values_[key].toText(); }
    std::string telephonyId() const override { return telephonyId_; }

private:
    Record values_;
    std::string telephonyId_;
};

/// Shared objects that are given by their names, and are the same under every path.
class StandInSharedObjects final : public SharedObjectStore {
public:
    explicit StandInSharedObjects(Record objects) : objects_(std::move(objects)) {}

    Value data(const std::string& name, const std::string&) const override { return objects_[name]; }

private:
    Record objects_;
};

} // namespace tamblewick
