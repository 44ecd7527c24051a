#include "engine/sunrise.h"

#include <algorithm>
#include <cmath>

namespace zodiara {
namespace {

constexpr double kDayWindow = 1.0;                // 24 hours
constexpr double kToleranceDays = 1.0 / 86400.0;  // a second

enum class Crossing { Rising, Setting };

// The Sun's height above the line of sunrise, degrees.
Result<double> AboveLine(const AltitudeAt& sunAltitudeDeg, double julianDayUt) {
    const Result<double> altitude = sunAltitudeDeg(julianDayUt);
    if (!altitude) return altitude.error();
    if (!std::isfinite(*altitude)) return Error{"The ephemeris gave no altitude of the Sun."};
    return *altitude - kSunriseAltitudeDeg;
}

// The moment of the crossing between two moments that bracket it (below the line on the
// rising's early side, above it on its late side; the other way round for a setting), to
// within a second.
Result<double> Refine(const AltitudeAt& sunAltitudeDeg, double early, double late, Crossing crossing) {
    while (late - early > kToleranceDays) {
        const double middle = early + (late - early) / 2.0;
        const Result<double> above = AboveLine(sunAltitudeDeg, middle);
        if (!above) return above.error();
        const bool lateSide = crossing == Crossing::Rising ? *above >= 0.0 : *above < 0.0;
        (lateSide ? late : early) = middle;
    }
    return late;
}

bool Crosses(double earlyAbove, double lateAbove, Crossing crossing) {
    return crossing == Crossing::Rising ? (earlyAbove < 0.0 && lateAbove >= 0.0) : (earlyAbove >= 0.0 && lateAbove < 0.0);
}

// The first crossing after `from` (exclusive) up to `from` + a day, stepping forward.
Result<std::optional<double>> FirstAfter(const AltitudeAt& sunAltitudeDeg, double from, Crossing crossing) {
    Result<double> earlyAbove = AboveLine(sunAltitudeDeg, from);
    if (!earlyAbove) return earlyAbove.error();
    double early = from;
    while (early < from + kDayWindow) {
        const double late = std::min(early + kSunStepDays, from + kDayWindow);
        const Result<double> lateAbove = AboveLine(sunAltitudeDeg, late);
        if (!lateAbove) return lateAbove.error();
        if (Crosses(*earlyAbove, *lateAbove, crossing)) {
            const Result<double> moment = Refine(sunAltitudeDeg, early, late, crossing);
            if (!moment) return moment.error();
            return std::optional<double>(*moment);
        }
        early = late;
        earlyAbove = lateAbove;
    }
    return std::optional<double>();
}

// The last rising at or before `to`, back to `to` − a day, stepping backward.
Result<std::optional<double>> LastRisingUpTo(const AltitudeAt& sunAltitudeDeg, double to) {
    Result<double> lateAbove = AboveLine(sunAltitudeDeg, to);
    if (!lateAbove) return lateAbove.error();
    double late = to;
    while (late > to - kDayWindow) {
        const double early = std::max(late - kSunStepDays, to - kDayWindow);
        const Result<double> earlyAbove = AboveLine(sunAltitudeDeg, early);
        if (!earlyAbove) return earlyAbove.error();
        if (Crosses(*earlyAbove, *lateAbove, Crossing::Rising)) {
            const Result<double> moment = Refine(sunAltitudeDeg, early, late, Crossing::Rising);
            if (!moment) return moment.error();
            return std::optional<double>(*moment);
        }
        late = early;
        lateAbove = earlyAbove;
    }
    return std::optional<double>();
}

}  // namespace

Result<std::optional<SolarDay>> SolarDayAround(const AltitudeAt& sunAltitudeDeg, double julianDayUt) {
    const Result<std::optional<double>> sunrise = LastRisingUpTo(sunAltitudeDeg, julianDayUt);
    if (!sunrise) return sunrise.error();
    if (!*sunrise) return std::optional<SolarDay>();
    const Result<std::optional<double>> sunset = FirstAfter(sunAltitudeDeg, **sunrise, Crossing::Setting);
    if (!sunset) return sunset.error();
    if (!*sunset) return std::optional<SolarDay>();
    const Result<std::optional<double>> next = FirstAfter(sunAltitudeDeg, **sunset, Crossing::Rising);
    if (!next) return next.error();
    if (!*next) return std::optional<SolarDay>();
    return std::optional<SolarDay>(SolarDay{**sunrise, **sunset, **next});
}

}  // namespace zodiara
