#include "run/chart_details.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/horizon.h"
#include "engine/precise.h"
#include "engine/sign_doubt.h"

namespace zodiara {
namespace {

constexpr double kMinutesPerDegree = 60.0;
constexpr const char* kNoUniversalTime = "The birth's date or time does not exist in Universal Time.";
constexpr double kPoleLatitudeDeg = 90.0;
// Below this latitude the Midheaven never sets: 90° less the largest obliquity of the
// ecliptic (23.45°), rounded down.
constexpr double kMidheavenAlwaysUpBelowLatitudeDeg = 66.0;
constexpr double kMaxLongitudeDeg = 180.0;

double SignedDegrees(std::int16_t degrees, std::int16_t minutes, bool positive) {
    const double magnitude = degrees + minutes / kMinutesPerDegree;
    return positive ? magnitude : -magnitude;
}

}  // namespace

double LatitudeDeg(const BirthData& birth) {
    return SignedDegrees(birth.LatDeg, birth.LatMin, birth.IsNorth != kFalse);
}

double LongitudeDeg(const BirthData& birth) {
    return SignedDegrees(birth.LonDeg, birth.LonMin, birth.IsEast != kFalse);
}

Result<ChartDetails> ComputeChartDetails(const BirthData& birth, const Moment& moment,
                                         const PerBody<double>& longitudesDeg, HouseSystem system, Engine engine) {
    const std::optional<HouseCusps> houses = ComputeHouses(moment, system);
    const bool atAPole = std::fabs(moment.latitudeDeg) == kPoleLatitudeDeg && std::fabs(moment.longitudeDeg) <= kMaxLongitudeDeg;
    if (!houses && !atAPole) {
        return Error{"The birth place has no houses: its latitude or longitude is out of range."};
    }

    Result<ChartDetails> result(std::in_place);  // filled where it stands, not copied on return
    ChartDetails& details = *result;
    details.longitudesDeg = longitudesDeg;
    details.houses = houses;
    // Outside the polar circles the Midheaven is always above the horizon, so the Sun is up
    // when it stands in the half of the ecliptic from the Descendant over the Midheaven to the
    // Ascendant. Within them (and at the poles, which have no Ascendant) that half may lie
    // below the horizon: the Sun's own altitude tells (the midnight Sun is a day chart).
    details.sect = houses && std::fabs(moment.latitudeDeg) < kMidheavenAlwaysUpBelowLatitudeDeg
                       ? SectOf(longitudesDeg[Body::Sun], houses->ascendantDeg)
                       : (EclipticPointAltitudeDeg(longitudesDeg[Body::Sun], moment.jdUt, moment.latitudeDeg,
                                                   moment.longitudeDeg) > 0.0
                              ? Sect::Day
                              : Sect::Night);
    details.dignities = DignityTable(longitudesDeg, details.sect);
    if (houses) {
        for (const Body body : kBodies) details.house[body] = HouseOf(longitudesDeg[body], houses->cuspsDeg);
    }
    details.receptions = MutualReceptions(longitudesDeg);
    details.aspects = FindAspects(longitudesDeg);
    if (engine == Engine::Defined) {
        details.preciseSign = SignsInDoubt(birth, moment, longitudesDeg, [&moment](Body body) -> std::optional<double> {
            const Result<double> precise = PreciseLongitudeOf(moment, body);
            return precise ? std::optional<double>(*precise) : std::nullopt;
        });
    }
    return result;
}

Result<ChartDetails> ComputeChartDetails(const ChartState& state, HouseSystem system, Engine engine) {
    PerBody<double> longitudesDeg;
    for (const Body body : kBodies) longitudesDeg[body] = state.Longitude(body);
    if (!state.moment) return Error{kNoUniversalTime};
    return ComputeChartDetails(state.birth, *state.moment, longitudesDeg, system, engine);
}

}  // namespace zodiara
