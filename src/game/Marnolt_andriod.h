#pragma once

#include "game/FarmFramework.h"
#include "game/PlatForm.h"
#include "game/com/orvo/nativeExtensions/AndroidNativeSetting.h"

namespace tamblewick {

/// The phone entry: the real screen, the platform's services, and a user id that is bound to the device.
class Marnolt_andriod final : public FarmFramework {
public:
    /// Under this name the device extension and the shared objects may hold a user id.
    static constexpr const char* USER_ID_KEY = "Andriod_marnolt";

    Marnolt_andriod(Runtime& runtime, const Settings& settings, Phone phone);

private:
    void setPlatform() override;
    /// Throws a `FileError` rather than replace an id that it cannot read, which would lose the account.
    std::string getUserNewId() const;
    std::string findDeviceId() const;

    Phone phone_;
    PlatForm::Keys keys_;
    AndroidNativeSetting nativeSetting_{phone_};
};

} // namespace tamblewick
