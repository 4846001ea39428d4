#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Current.h"
#include "engine/core/Numbers.h"

#include <string>

namespace tamblewick {

/// The server's time, kept from its last answer and moved on by the run clock; and durations as short texts, in which
/// a negative or unknown duration shows as zero.
class SystemDate : Singleton<SystemDate> {
public:
    explicit SystemDate(const Clock& clock) : clock_(clock) {}

    static void setSystemTime(double serverSeconds);
    /// In whole seconds; NaN before the first answer that carried a time.
    static double systemTimeS();
    /// The whole seconds from now to a server second, rounded up; 0 when it has come or is unknown.
    static int secondsUntil(double moment);

    /// Whole years above a year ("2y"), whole days above a day ("3d"), else as `getHTimeLeftString`.
    static std::string getTimeLeftString(double seconds);
    /// Hours, minutes and seconds: "26:04:05".
    static std::string getHTimeLeftString(double seconds);
    /// The largest unit only: "2h", "45m", "30s".
    static std::string getSTimeLeftString(double seconds);

private:
    friend class Singleton<SystemDate>;

    double runSeconds() const;

    const Clock& clock_;
    double base_ = NOT_A_NUMBER;
};

} // namespace tamblewick
