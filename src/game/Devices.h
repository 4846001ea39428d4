#pragma once

#include "engine/core/Current.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace tamblewick {

/// The screen probe.
class Devices : public Singleton<Devices> {
public:
    static constexpr Size DESKTOP{1024, 768};

    /// The size of the view, in landscape; measured at the first call, which also takes the version number.
    static Size getDeviceDetails();

private:
    std::optional<Size> size_;
};

} // namespace tamblewick
