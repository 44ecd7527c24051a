#include "engine/sunrise.h"

#include <algorithm>
#include <cmath>

namespace zodiara {
namespace {

constexpr double kDayWindow = 1.0;                // 24 hours
constexpr double kToleranceDays = 1.0 / 86400.0;  // a second
constexpr double kFineStepDays = 10.0 / 1440.0;   // ten minutes, where the Sun grazes the line
// The Sun's altitude bends at most by the square of the Earth's turning, (15.04°/h)² in
// radians × 180/π = 3.95° per hour squared. Between two moments kSunStepDays (an hour) apart
// where it stands on the same side of the line, farther than 3.95 × 1² / 8 ≈ 0.49° from it,
// it cannot have crossed the line and come back; nearer, the hour is searched in fine steps.
constexpr double kGrazingMarginDeg = 0.5;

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
// in time has end < start), at most a day apart. Hourly steps, ten-minute ones where the Sun
// stays near the line.
Result<std::optional<double>> NearestCrossing(const AltitudeAt& sunAltitudeDeg, double start, double end, Crossing crossing) {
    const double direction = end >= start ? 1.0 : -1.0;
    const auto beyond = [&](double t) { return direction * (t - end) > 0.0; };
    // Searches the interval from `from` (height fromAbove) a step on, both given in the search's
    // direction; the values at the interval's far end come back through toAbove.
    const auto interval = [&](double from, double fromAbove, double to, double toAbove) -> Result<std::optional<double>> {
        const double early = std::min(from, to);
        const double late = std::max(from, to);
        const double earlyAbove = from <= to ? fromAbove : toAbove;
        const double lateAbove = from <= to ? toAbove : fromAbove;
        if (Crosses(earlyAbove, lateAbove, crossing)) {
            const Result<double> moment = Refine(sunAltitudeDeg, early, late, earlyAbove, lateAbove, crossing);
            if (!moment) return moment.error();
            return std::optional<double>(*moment);
        }
        return std::optional<double>();
    };

    Result<double> fromAbove = AboveLine(sunAltitudeDeg, start);
    if (!fromAbove) return fromAbove.error();
    double from = start;
    while (!beyond(from) && from != end) {
        double to = from + direction * kSunStepDays;
        if (beyond(to)) to = end;
        const Result<double> toAbove = AboveLine(sunAltitudeDeg, to);
        if (!toAbove) return toAbove.error();
        const bool sameSide = (*fromAbove >= 0.0) == (*toAbove >= 0.0);
        if (sameSide && std::min(std::abs(*fromAbove), std::abs(*toAbove)) < kGrazingMarginDeg) {
            // The Sun near the line all this hour: it may have dipped across and back.
            double fineFrom = from;
            double fineAbove = *fromAbove;
            while (fineFrom != to) {
                double fineTo = fineFrom + direction * kFineStepDays;
                if (direction * (fineTo - to) > 0.0) fineTo = to;
                double fineToAbove = *toAbove;
                if (fineTo != to) {
                    const Result<double> a = AboveLine(sunAltitudeDeg, fineTo);
                    if (!a) return a.error();
                    fineToAbove = *a;
                }
                const Result<std::optional<double>> found = interval(fineFrom, fineAbove, fineTo, fineToAbove);
                if (!found || *found) return found;
                fineFrom = fineTo;
                fineAbove = fineToAbove;
            }
        } else {
            const Result<std::optional<double>> found = interval(from, *fromAbove, to, *toAbove);
            if (!found || *found) return found;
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
