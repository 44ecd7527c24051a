#include "engine/sign_doubt.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/sign_doubt_data.h"

namespace zodiara {
namespace {

constexpr double kHoursPerDay = 24.0;

// An instant as a day number and hours from that day's midnight, kept apart so that the
// difference of two instants is exact.
struct Instant {
    double julianDayNumber;
    double hours;
};

Instant InstantOf(const CivilDateTime& ut) {
    return {JulianDayNumber(static_cast<std::int16_t>(ut.month), static_cast<std::int16_t>(ut.day),
                            static_cast<std::int16_t>(ut.year)),
            ut.hour + ut.minute / 60.0};
}

}  // namespace

std::optional<double> DefinedTimeLagHours(const BirthData& birth, Body body) {
    const std::optional<CivilDateTime> precise = PreciseUniversalTime(birth);
    if (!precise) return std::nullopt;
    Instant defined{};
    if (body == Body::Moon) {
        // The Moon's hours count from midnight of the date as entered.
        defined = {JulianDayNumber(birth.Month, birth.Day, birth.Year), MoonUniversalHours(birth)};
    } else {
        const std::optional<CivilDateTime> planets = PlanetUniversalTime(birth);
        if (!planets) return std::nullopt;
        defined = InstantOf(*planets);
    }
    const Instant reference = InstantOf(*precise);
    return (defined.julianDayNumber - reference.julianDayNumber) * kHoursPerDay + (defined.hours - reference.hours);
}

namespace {

double MarginForLag(Body body, const std::optional<double>& lagHours) {
    if (!lagHours) return kSignWidthDeg;
    const data::SignDoubtRow& row = data::kSignDoubt[Index(body)];
    return row.sameInstantErrorDeg + row.greatestDailyMotionDeg * std::fabs(*lagHours) / kHoursPerDay;
}

}  // namespace

double SignDoubtMarginDeg(const BirthData& birth, Body body) {
    return MarginForLag(body, DefinedTimeLagHours(birth, body));
}

bool MayBeInDoubt(double definedLongitudeDeg, double marginDeg) {
    const double degree = DegreeInSign(definedLongitudeDeg);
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

PerBody<std::optional<Sign>> SignsInDoubt(const BirthData& birth, const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg) {
    // Every body but the Moon shares one instant, so there are two lags to work out, not ten.
    const std::optional<double> moonLagHours = DefinedTimeLagHours(birth, Body::Moon);
    const std::optional<double> planetLagHours = DefinedTimeLagHours(birth, Body::Sun);
    PerBody<std::optional<Sign>> differing;
    for (const Body body : kBodies) {
        const double marginDeg = MarginForLag(body, body == Body::Moon ? moonLagHours : planetLagHours);
        if (!MayBeInDoubt(definedLongitudesDeg[body], marginDeg)) continue;
        const std::optional<double> precise = preciseLongitudeDeg(body);
        if (!precise) continue;
        const Sign preciseSign = SignOf(*precise);
        if (preciseSign != SignOf(definedLongitudesDeg[body])) differing[body] = preciseSign;
    }
    return differing;
}

}  // namespace zodiara
