#pragma once
// Sunrise and sunset at a place: the moments when the Sun's centre stands 0°50′ below the
// horizon (34′ of refraction and the Sun's half-diameter of 16′), rising or setting. The
// altitude is geocentric, the Sun seen from the Earth's centre.
//
// The search takes the Sun's altitude as a function of the moment (a Julian day, UT), so that
// it holds no ephemeris of its own (the precise engine gives one: PreciseSunAltitudeDeg). It
// steps through time as far as the Sun's distance from the line allows (the altitude changes
// by at most 15.1° an hour), never less than kMinSunStepDays, and closes in on each crossing
// to within a second. A dip across the line and back within those ten minutes, which only the
// edge of the polar day can give, may pass unseen.

#include <functional>
#include <optional>

#include "result.h"

namespace zodiara {

inline constexpr double kSunriseAltitudeDeg = -50.0 / 60.0;
inline constexpr double kMinSunStepDays = 10.0 / 1440.0;  // ten minutes

// The Sun's altitude in degrees at a Julian day (UT).
using AltitudeAt = std::function<Result<double>(double julianDayUt)>;

// The Sun's day around a moment: the last sunrise at or before it, the sunset after that
// sunrise and the sunrise after that sunset.
struct SolarDay {
    double sunriseJulianDayUt = 0.0;
    double sunsetJulianDayUt = 0.0;
    double nextSunriseJulianDayUt = 0.0;
    bool operator==(const SolarDay&) const = default;
};

// The day around the moment, or none where the Sun does not rise or set there that day: no
// sunrise in the 24 hours before the moment, no sunset in the 24 hours after that sunrise, or
// no sunrise in the 24 hours after that sunset. An error when the altitude function fails or
// gives a value that is not finite.
Result<std::optional<SolarDay>> SolarDayAround(const AltitudeAt& sunAltitudeDeg, double julianDayUt);

}  // namespace zodiara
