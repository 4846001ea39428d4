#pragma once

#include "engine/device/Phone.h"

namespace tamblewick {

class Runtime;
struct PhoneSettings;

/// The phone that the phone entry runs on where there is no real one. Its store lists the game's gem packs.
Phone standInPhone(const Runtime& runtime, const PhoneSettings& settings);

} // namespace tamblewick
