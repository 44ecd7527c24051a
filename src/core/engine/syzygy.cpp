#include "engine/syzygy.h"

#include <algorithm>
#include <cmath>

#include "engine/zodiac_sign.h"

namespace zodiara {
namespace {

constexpr double kStepDays = 1.0;            // the elongation moves about 12° a step: never past a syzygy unseen
constexpr double kMaxSearchDays = 40.0;      // more than a synodic month
constexpr double kToleranceDays = 1.0 / 86400.0;  // a second
constexpr double kSlowestRateDegPerDay = 10.0;    // below the elongation's least daily growth
constexpr double kMarginDays = 0.1;

// The elongation past the target, wrapped into [−180, 180): negative before it, positive after.
Result<double> PastTarget(const ElongationAt& elongationDeg, double julianDayUt, double targetDeg) {
    const Result<double> e = elongationDeg(julianDayUt);
    if (!e) return e.error();
    if (!std::isfinite(*e)) return Error{"The elongation of the Moon from the Sun is not a finite number."};
    const double past = NormalizedLongitudeDeg(*e - targetDeg);  // [0, 360)
    return past >= 180.0 ? past - kZodiacLengthDeg : past;
}

}  // namespace

std::string_view SyzygyKindName(SyzygyKind kind) { return kind == SyzygyKind::New ? "new" : "full"; }

Result<Syzygy> PrenatalSyzygy(const ElongationAt& elongationDeg, double julianDayUt) {
    const Result<double> e = elongationDeg(julianDayUt);
    if (!e) return e.error();
    if (!std::isfinite(*e)) return Error{"The elongation of the Moon from the Sun is not a finite number."};
    // Below 180° the Moon last passed the Sun (new); from 180° on, the opposition (full).
    const SyzygyKind kind = NormalizedLongitudeDeg(*e) < 180.0 ? SyzygyKind::New : SyzygyKind::Full;
    const double targetDeg = kind == SyzygyKind::New ? 0.0 : 180.0;

    // after: at or past the target (the birth itself is); before: short of it.
    double after = julianDayUt;
    double afterPast = NormalizedLongitudeDeg(*e - targetDeg);  // [0, 180)
    // The elongation never grows slower than 10.6° a day (the Moon at its slowest, 11.6°, less
    // the Sun at its fastest): going back by the angle past over 10° a day and a little more
    // lands just before the syzygy, and within the half month before it.
    double before = julianDayUt - (afterPast / kSlowestRateDegPerDay + kMarginDays);
    Result<double> beforePast = PastTarget(elongationDeg, before, targetDeg);
    if (!beforePast) return beforePast.error();
    // An elongation that does not move as the Moon's does: a day at a time.
    while (*beforePast >= 0.0) {
        after = before;
        afterPast = *beforePast;
        before = after - kStepDays;
        if (julianDayUt - before > kMaxSearchDays) return Error{"No new or full Moon found in the 40 days before the moment."};
        beforePast = PastTarget(elongationDeg, before, targetDeg);
        if (!beforePast) return beforePast.error();
    }
    // False position (the elongation is nearly a straight line), each guess followed by a probe
    // a little less than a second to its other side, which usually closes the bracket; halving
    // when a step gains little.
    double beforeValue = *beforePast;
    bool halve = false;
    while (after - before > kToleranceDays) {
        const double width = after - before;
        double guess = before + width / 2.0;
        if (!halve && afterPast - beforeValue > 0.0) guess = before + width * (-beforeValue) / (afterPast - beforeValue);
        guess = std::clamp(guess, before + 0.25 * kToleranceDays, after - 0.25 * kToleranceDays);
        for (int probe = 0; probe < 2 && after - before > kToleranceDays; ++probe) {
            const Result<double> past = PastTarget(elongationDeg, guess, targetDeg);
            if (!past) return past.error();
            if (*past < 0.0) {
                before = guess;
                beforeValue = *past;
                guess = std::min(guess + 0.9 * kToleranceDays, after - 0.25 * kToleranceDays);
            } else {
                after = guess;
                afterPast = *past;
                guess = std::max(guess - 0.9 * kToleranceDays, before + 0.25 * kToleranceDays);
            }
        }
        halve = after - before > width / 2.0;
    }
    return Syzygy{kind, after};
}

}  // namespace zodiara
