#include "engine/sunrise.h"

#include <algorithm>
#include <cmath>

namespace zodiara {
namespace {

constexpr double kDayWindow = 1.0;                // 24 hours
constexpr double kToleranceDays = 1.0 / 86400.0;  // a second
// The Sun's altitude changes by at most the Earth's turning against the Sun, 15°/h, and the
// Sun's own motion in declination, under 0.02°/h: 15.1°/h bounds it.
constexpr double kMaxAltitudeRateDegPerDay = 15.1 * 24.0;
constexpr double kMaxSunStepDays = 6.0 / 24.0;  // six hours

enum class Crossing { Rising, Setting };

// The Sun's height above the line of sunrise, degrees.
Result<double> AboveLine(const AltitudeAt& sunAltitudeDeg, double julianDayUt) {
    const Result<double> altitude = sunAltitudeDeg(julianDayUt);
    if (!altitude) return altitude.error();
    if (!std::isfinite(*altitude)) return Error{"The ephemeris gave no altitude of the Sun."};
    return *altitude - kSunriseAltitudeDeg;
}

// Whether a height lies on the crossing's later side: above the line after a rising, below it
// after a setting.
bool LateSide(double above, Crossing crossing) { return crossing == Crossing::Rising ? above >= 0.0 : above < 0.0; }

bool Crosses(double earlyAbove, double lateAbove, Crossing crossing) {
    return !LateSide(earlyAbove, crossing) && LateSide(lateAbove, crossing);
}

// The moment of the crossing between two moments that bracket it, to within a second: the
// later end of a bracket at most a second wide. False position (the altitude is nearly a
// straight line over the bracket), each guess followed by a probe a little less than a second
// to its other side that usually closes the bracket at once; halving when a step gains little.
Result<double> Refine(const AltitudeAt& sunAltitudeDeg, double early, double late, double earlyAbove, double lateAbove,
                      Crossing crossing) {
    const double sign = crossing == Crossing::Rising ? 1.0 : -1.0;  // increasing through the crossing
    bool halve = false;
    while (late - early > kToleranceDays) {
        const double width = late - early;
        double guess = early + width / 2.0;
        const double rise = sign * (lateAbove - earlyAbove);
        if (!halve && rise > 0.0) guess = early + width * (-sign * earlyAbove) / rise;
        guess = std::clamp(guess, early + 0.25 * kToleranceDays, late - 0.25 * kToleranceDays);
        const Result<double> above = AboveLine(sunAltitudeDeg, guess);
        if (!above) return above.error();
        const bool guessLate = LateSide(*above, crossing);
        (guessLate ? late : early) = guess;
        (guessLate ? lateAbove : earlyAbove) = *above;
        if (late - early > kToleranceDays) {
            const double probe = guessLate ? std::max(guess - 0.9 * kToleranceDays, early + 0.25 * kToleranceDays)
                                           : std::min(guess + 0.9 * kToleranceDays, late - 0.25 * kToleranceDays);
            const Result<double> probeAbove = AboveLine(sunAltitudeDeg, probe);
            if (!probeAbove) return probeAbove.error();
            const bool probeLate = LateSide(*probeAbove, crossing);
            (probeLate ? late : early) = probe;
            (probeLate ? lateAbove : earlyAbove) = *probeAbove;
        }
        halve = late - early > width / 2.0;
    }
    return late;
}

// The crossing nearest to `start` between `start` and `end` (either way round: a search back
// in time has end < start), at most a day apart. The Sun's altitude changes by at most the
// Earth's turning, kMaxAltitudeRateDegPerDay, so that where the Sun stands X degrees from the
// line no crossing can come sooner than X over that rate: each step goes that far (at least
// kMinSunStepDays, at most kMaxSunStepDays), and a crossing between two samples shows as a
// change of side.
Result<std::optional<double>> NearestCrossing(const AltitudeAt& sunAltitudeDeg, double start, double end, Crossing crossing) {
    const double direction = end >= start ? 1.0 : -1.0;
    Result<double> fromAbove = AboveLine(sunAltitudeDeg, start);
    if (!fromAbove) return fromAbove.error();
    double from = start;
    while (from != end) {
        const double step = std::clamp(std::abs(*fromAbove) / kMaxAltitudeRateDegPerDay, kMinSunStepDays, kMaxSunStepDays);
        double to = from + direction * step;
        if (direction * (to - end) > 0.0) to = end;
        const Result<double> toAbove = AboveLine(sunAltitudeDeg, to);
        if (!toAbove) return toAbove.error();
        const double early = std::min(from, to);
        const double late = std::max(from, to);
        const double earlyAbove = from <= to ? *fromAbove : *toAbove;
        const double lateAbove = from <= to ? *toAbove : *fromAbove;
        if (Crosses(earlyAbove, lateAbove, crossing)) {
            const Result<double> moment = Refine(sunAltitudeDeg, early, late, earlyAbove, lateAbove, crossing);
            if (!moment) return moment.error();
            return std::optional<double>(*moment);
        }
        from = to;
        fromAbove = toAbove;
    }
    return std::optional<double>();
}

}  // namespace

Result<std::optional<SolarDay>> SolarDayAround(const AltitudeAt& sunAltitudeDeg, double julianDayUt) {
    const Result<std::optional<double>> sunrise =
        NearestCrossing(sunAltitudeDeg, julianDayUt, julianDayUt - kDayWindow, Crossing::Rising);
    if (!sunrise) return sunrise.error();
    if (!*sunrise) return std::optional<SolarDay>();
    const Result<std::optional<double>> sunset =
        NearestCrossing(sunAltitudeDeg, **sunrise, **sunrise + kDayWindow, Crossing::Setting);
    if (!sunset) return sunset.error();
    if (!*sunset) return std::optional<SolarDay>();
    const Result<std::optional<double>> next =
        NearestCrossing(sunAltitudeDeg, **sunset, **sunset + kDayWindow, Crossing::Rising);
    if (!next) return next.error();
    if (!*next) return std::optional<SolarDay>();
    return std::optional<SolarDay>(SolarDay{**sunrise, **sunset, **next});
}

}  // namespace zodiara
