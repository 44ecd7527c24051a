/*
 * Decides which bodies' signs may differ between the defined and the precise engine, so that the
 * precise engine is asked only for those. PreciseEstimates moves each defined longitude to where
 * the precise engine should put it, with a margin. Planets and Sun are shifted by the general
 * precession, and their margin is widened for the lag between the two instants. The Moon is
 * re-evaluated at the precise instant. The callback form of SignsInDoubt then trusts any estimate
 * that lies clear of a boundary and asks the callback for the rest.
 */
#include "engine/sign_doubt.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/defined_instants.h"
#include "engine/moon.h"
#include "engine/sign_doubt_data.h"

namespace zodiara {
namespace {

constexpr double kHoursPerDay = 24.0;
// Within this the Moon is not re-evaluated, so its defined longitude passes through unchanged and
// two series evaluations are saved.
constexpr double kSameInstantHours = 1e-9;  // instants closer than this are one

// The span of precise instants the margins were measured over, as Julian dates.
constexpr double kMeasuredFromJd = 2415383.5;  // 1900-12-30 0h
constexpr double kMeasuredToJd = 2470173.5;    // 2051-01-02 0h

// Degrees from the equinox of J2000 to the equinox of date at the Julian date.
double PrecessionSinceJ2000Deg(double julianDate) {
    // Half a century after J2000: 5028.796195 × 0.5 + 1.1054348 × 0.25 ≈ 2514.674″ ≈ 0.6985°.
    const double centuries = (julianDate - kJ2000) / kDaysPerCentury;
    return (data::kPrecessionArcsecPerCentury * centuries + data::kPrecessionArcsecPerCenturySquared * centuries * centuries) /
           kArcsecPerDegree;
}

// The signed shortest way from one longitude to another, degrees in [-180, 180).
double ArcDeg(double fromDeg, double toDeg) { return NormalizedLongitudeDeg(toDeg - fromDeg + 180.0) - 180.0; }

}  // namespace

std::optional<double> DefinedTimeLagHours(const BirthData& birth, const Moment& moment, Body body) {
    const std::optional<DayAndHours> defined = DefinedInstantOf(birth, body);
    if (!defined) return std::nullopt;
    return HoursBetween(DayAndHoursOf(moment.ut), *defined);
}

std::optional<PerBody<PreciseEstimate>> PreciseEstimates(const BirthData& birth, const Moment& moment,
                                                         const PerBody<double>& definedLongitudesDeg) {
    const DayAndHours precise = DayAndHoursOf(moment.ut);
    const double julianDate = precise.JulianDate();
    // Written as a negated range test so that a NaN date also fails and yields no estimates.
    if (!(julianDate >= kMeasuredFromJd && julianDate <= kMeasuredToJd)) return std::nullopt;
    // Every body but the Moon shares one defined instant, from the zone texts without
    // daylight saving.
    const std::optional<DayAndHours> planets = DefinedInstantOf(birth, Body::Sun);
    if (!planets) return std::nullopt;
    const DayAndHours moon = *DefinedInstantOf(birth, Body::Moon);

    const double precessionDeg = PrecessionSinceJ2000Deg(julianDate);
    // The direction of the lag does not matter to the margin. One hour of daylight saving gives
    // 1/24 day, so Mercury's margin becomes 0.035 + 2.21/24 ≈ 0.127°.
    const double planetLagDays = std::fabs(HoursBetween(precise, *planets)) / kHoursPerDay;
    PerBody<PreciseEstimate> estimates;
    for (const Body body : kBodies) {
        const data::SignDoubtRow& row = data::kSignDoubt[Index(body)];
        const double defined = definedLongitudesDeg[body];
        if (body == Body::Moon) {
            // The defined Moon moved on to the precise instant along its own series.
            const bool sameInstant = std::fabs(HoursBetween(moon, precise)) < kSameInstantHours;
            // ArcDeg keeps a move across 0° short, so 359° to 1° counts as +2°, not −358°. The
            // Moon takes no precession and no motion margin.
            const double movedDeg = sameInstant ? 0.0
                                                : ArcDeg(MoonLongitudeAt(moon.julianDayNumber, moon.hours),
                                                         MoonLongitudeAt(precise.julianDayNumber, precise.hours));
            estimates[body] = {NormalizedLongitudeDeg(defined + movedDeg), row.errorOfDateDeg};
        } else {
            estimates[body] = {NormalizedLongitudeDeg(defined + precessionDeg),
                               row.errorOfDateDeg + row.greatestDailyMotionDeg * planetLagDays};
        }
    }
    return estimates;
}

bool MayBeInDoubt(double longitudeDeg, double marginDeg) {
    const double degree = DegreeInSign(longitudeDeg);
    // At 29.95° into a sign the nearest boundary is 0.05° away. A distance equal to the margin
    // still counts as doubt.
    const double toNearestBoundaryDeg = std::min(degree, kSignWidthDeg - degree);
    return toNearestBoundaryDeg <= marginDeg;
}

PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const PerBody<double>& preciseLongitudesDeg) {
    PerBody<std::optional<Sign>> differing;
    for (const Body body : kBodies) {
        const Sign precise = SignOf(preciseLongitudesDeg[body]);
        if (precise != SignOf(definedLongitudesDeg[body])) differing[body] = precise;
    }
    return differing;
}

PerBody<std::optional<Sign>> SignsInDoubt(const BirthData& birth, const Moment& moment,
                                          const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg) {
    const std::optional<PerBody<PreciseEstimate>> estimates = PreciseEstimates(birth, moment, definedLongitudesDeg);
    PerBody<std::optional<Sign>> differing;
    for (const Body body : kBodies) {
        std::optional<Sign> preciseSign;
        // With no estimates, from a missing defined Universal Time or a date outside the measured
        // span, every body falls through to the callback.
        if (estimates && !MayBeInDoubt((*estimates)[body].longitudeDeg, (*estimates)[body].marginDeg)) {
            preciseSign = SignOf((*estimates)[body].longitudeDeg);
        } else if (const std::optional<double> precise = preciseLongitudeDeg(body)) {
            preciseSign = SignOf(*precise);
        }
        // A body whose callback returned empty leaves preciseSign empty and so gets no entry.
        if (preciseSign && *preciseSign != SignOf(definedLongitudesDeg[body])) differing[body] = preciseSign;
    }
    return differing;
}

}  // namespace zodiara
