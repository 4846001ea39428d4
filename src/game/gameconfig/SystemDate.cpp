/*
 * Keeps the server's time as an offset: setSystemTime stores the server second minus the run
 * clock's seconds at that moment, and systemTimeS adds the current run seconds back. The offset
 * starts as NaN, so every reading is NaN until the first call. The text functions pass their input
 * through one shared filter before they split it into units.
 */
#include "game/gameconfig/SystemDate.h"

#include <cmath>

namespace tamblewick {
namespace {

constexpr double MINUTE = 60, HOUR = 3600, DAY = 86400, YEAR = 31536000;

double shown(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

std::string whole(double number) {
    return numberText(std::floor(number));
}

std::string twoDigits(double number) {
    return (number < 10 ? "0" : "") + whole(number);
}

} // namespace

double SystemDate::runSeconds() const {
    return std::floor(static_cast<double>(clock_.runTime()) / 1000);
}

void SystemDate::setSystemTime(double serverSeconds) {
    instance().base_ = serverSeconds - instance().runSeconds();
}

double SystemDate::systemTimeS() {
    return instance().base_ + instance().runSeconds();
}

int SystemDate::secondsUntil(double moment) {
    // NaN fails the test below and gives 0, and the cap keeps a distant moment within an int.
    const double left = std::ceil(moment - systemTimeS());
    return left > 0 ? toInt(std::min<double>(left, std::numeric_limits<int>::max())) : 0;
}

std::string SystemDate::getTimeLeftString(double seconds) {
    seconds = shown(seconds);
    // Strict, so exactly 31536000 seconds still reads "365d".
    if (seconds > YEAR)
        return whole(seconds / YEAR) + "y";
    if (seconds > DAY)
        return whole(seconds / DAY) + "d";
    return getHTimeLeftString(seconds);
}

std::string SystemDate::getHTimeLeftString(double seconds) {
    seconds = shown(seconds);
    // Hours don't roll over into days: 93845 seconds give "26:04:05".
    return twoDigits(seconds / HOUR) + ":" + twoDigits(std::fmod(seconds, HOUR) / MINUTE) + ":" +
           twoDigits(std::fmod(seconds, MINUTE));
}

std::string SystemDate::getSTimeLeftString(double seconds) {
    seconds = shown(seconds);
    if (seconds > HOUR)
        return whole(seconds / HOUR) + "h";
    if (seconds > MINUTE)
        return whole(seconds / MINUTE) + "m";
    return numberText(seconds) + "s";
}

} // namespace tamblewick
