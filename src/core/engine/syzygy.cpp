#include "engine/syzygy.h"

#include <cmath>

#include "engine/zodiac_sign.h"

namespace zodiara {
namespace {

constexpr double kStepDays = 1.0;            // the elongation moves about 12° a step: never past a syzygy unseen
constexpr double kMaxSearchDays = 40.0;      // more than a synodic month
constexpr double kToleranceDays = 1.0 / 86400.0;  // a second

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
    double before = julianDayUt;
    for (;;) {
        before = after - kStepDays;
        if (julianDayUt - before > kMaxSearchDays) return Error{"No new or full Moon found in the 40 days before the moment."};
        const Result<double> past = PastTarget(elongationDeg, before, targetDeg);
        if (!past) return past.error();
        if (*past < 0.0) break;
        after = before;
    }
    while (after - before > kToleranceDays) {
        const double middle = before + (after - before) / 2.0;
        const Result<double> past = PastTarget(elongationDeg, middle, targetDeg);
        if (!past) return past.error();
        (*past < 0.0 ? before : after) = middle;
    }
    return Syzygy{kind, after};
}

}  // namespace zodiara
