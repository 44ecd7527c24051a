/*
 * Judges the accidental state of each of the seven classical bodies from a chart's longitudes,
 * speeds, houses, North Node and moment. AccidentalTable checks every input first, then calls
 * JudgeBody once per classical body. JudgeBody runs a fixed sequence of tests: house, direction,
 * speed, orientality, the Moon's light, the Sun's beams, partile aspects, besiegement and fixed
 * stars. Each test that applies appends a named condition to a ConditionList, which keeps the
 * running accidental score. Finish then adds the essential score from DignitiesOf to give the
 * strength.
 */
#include "reading/accidental_dignities.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "engine/zodiac_sign.h"
#include "reading/accidental_dignities_data.h"

namespace zodiara {
namespace {

// Used to fold separations, split oriental from occidental and waxing from waning, and place the
// South Node opposite the North.
constexpr double kHalfCircleDeg = 180.0;

// The smaller angle between two longitudes, [0, 180].
double Separation(double aDeg, double bDeg) {
    // For a=10, b=350, d is 20, and 20 is returned; for a=350, b=10, d is 340, so 360 − 340 = 20
    // is returned.
    const double d = NormalizedLongitudeDeg(aDeg - bDeg);
    return d > kHalfCircleDeg ? kZodiacLengthDeg - d : d;
}

bool IsOneOf(Body body, const std::array<Body, 2>& bodies) { return std::ranges::find(bodies, body) != bodies.end(); }

// A point's sign index and whole degree within the sign.
struct SignDegree {
    int sign;
    int degree;
};

SignDegree SignDegreeOf(double longitudeDeg) {
    const Sign sign = SignOf(longitudeDeg);
    // The clamp keeps the whole degree within 0..29 even when DegreeInSign lands on an edge value.
    const int degree = std::clamp(static_cast<int>(std::floor(DegreeInSign(longitudeDeg))), 0, 29);
    return {static_cast<int>(Index(sign)), degree};
}

// The partile aspect between two points, if any.
std::optional<data::PartileAspectRow> PartileBetween(double aDeg, double bDeg) {
    const SignDegree a = SignDegreeOf(aDeg);
    const SignDegree b = SignDegreeOf(bDeg);
    // Partile requires the same whole degree in each sign, whatever the signs are.
    if (a.degree != b.degree) return std::nullopt;
    // The sign distance is taken mod 12 so that it stays non-negative: sign 1 against sign 11
    // gives (−10 + 12) % 12 = 2, a sextile.
    const int apart = ((a.sign - b.sign) % 12 + 12) % 12;
    for (const data::PartileAspectRow& row : data::kPartileAspects) {
        // Testing 12 − signsApart counts the aspect either way round; the first matching row in
        // table order is returned.
        if (apart == row.signsApart || apart == 12 - row.signsApart) return row;
    }
    return std::nullopt;
}

double StarLongitudeDeg(const data::FixedStar& star, double julianDayUt) {
    // Precession is linear in Julian years from the epoch: one year later, Regulus moves
    // 50.29″/3600 ≈ 0.014°, from 149.83 to about 149.844.
    const double years = (julianDayUt - data::kStarEpochJulianDay) / data::kDaysPerJulianYear;
    return NormalizedLongitudeDeg(star.longitudeAtEpochDeg + years * data::kStarPrecessionArcsecPerYear / 3600.0);
}

class ConditionList {
public:
    // The score is kept as a running sum, so it always equals the total points of the listed
    // conditions.
    void Add(AccidentalKind kind, std::string name, int points) {
        score_ += points;
        conditions_.push_back({kind, std::move(name), points});
    }
    // Rvalue-qualified because it moves the conditions out, so callers must write
    // std::move(list).Finish.
    AccidentalDignities Finish(int essentialScore) && {
        return {std::move(conditions_), score_, essentialScore + score_};
    }

private:
    std::vector<AccidentalCondition> conditions_;
    int score_ = 0;
};

AccidentalDignities JudgeBody(Body body, const AccidentalInput& in) {
    ConditionList list;
    const double lambda = NormalizedLongitudeDeg(in.longitudesDeg[body]);
    const double sunDeg = NormalizedLongitudeDeg(in.longitudesDeg[Body::Sun]);
    const double speed = in.speedsDegPerDay[body];

    // House.
    const int house = in.houses[body];
    // The house must be 1..12 (AccidentalTable rejects anything else), so house − 1 indexes the 12
    // ordered rows.
    list.Add(AccidentalKind::House, "house " + std::to_string(house),
             data::kHousePoints[static_cast<std::size_t>(house - 1)].points);

    // Direction, Mercury to Saturn.
    const bool planet = body != Body::Sun && body != Body::Moon;
    if (planet) {
        if (speed >= 0.0) {
            list.Add(AccidentalKind::Direct, "direct", data::kDirectPoints);
        } else {
            list.Add(AccidentalKind::Retrograde, "retrograde", data::kRetrogradePoints);
        }
    }

    // Speed against the mean daily motion.
    if (std::abs(speed) > data::MeanDailyMotionDeg(data::kMeanDailyMotions[Index(body)])) {
        list.Add(AccidentalKind::Swift, "swift", data::kSwiftPoints);
    } else {
        list.Add(AccidentalKind::Slow, "slow", data::kSlowPoints);
    }

    // Oriental or occidental of the Sun.
    const double behindSun = NormalizedLongitudeDeg(sunDeg - lambda);
    // The body is oriental when the Sun lies ahead of it by strictly between 0° and 180°. Sun
    // 100°, Mars 40° gives 60°, so Mars is oriental; an exact conjunction or opposition counts as
    // occidental.
    const bool oriental = behindSun > 0.0 && behindSun < kHalfCircleDeg;
    if (body == Body::Mars || body == Body::Jupiter || body == Body::Saturn) {
        if (oriental) {
            list.Add(AccidentalKind::Oriental, "oriental", data::kOrientalSuperiorPoints);
        } else {
            list.Add(AccidentalKind::Occidental, "occidental", data::kOccidentalSuperiorPoints);
        }
    } else if (body == Body::Mercury || body == Body::Venus) {
        if (oriental) {
            list.Add(AccidentalKind::Oriental, "oriental", data::kOrientalInferiorPoints);
        } else {
            list.Add(AccidentalKind::Occidental, "occidental", data::kOccidentalInferiorPoints);
        }
    }

    // The Moon's light.
    if (body == Body::Moon) {
        // The Moon is increasing when it leads the Sun by less than 180°: Moon 130°, Sun 100°
        // gives 30°, so it is increasing. A new Moon at 0° also counts as increasing.
        if (NormalizedLongitudeDeg(lambda - sunDeg) < kHalfCircleDeg) {
            list.Add(AccidentalKind::IncreasingInLight, "increasing in light", data::kIncreasingInLightPoints);
        } else {
            list.Add(AccidentalKind::DecreasingInLight, "decreasing in light", data::kDecreasingInLightPoints);
        }
    }

    // The Sun's beams, Moon to Saturn.
    if (body != Body::Sun) {
        const double s = Separation(lambda, sunDeg);
        // The tiers are tested from the closest outward and all bounds are inclusive, so exactly
        // 8.5° is combust.
        if (s <= data::kCazimiMaxDeg) {
            list.Add(AccidentalKind::Cazimi, "cazimi", data::kCazimiPoints);
        } else if (s <= data::kCombustMaxDeg) {
            list.Add(AccidentalKind::Combust, "combust", data::kCombustPoints);
        } else if (s <= data::kUnderTheBeamsMaxDeg) {
            list.Add(AccidentalKind::UnderTheBeams, "under the beams", data::kUnderTheBeamsPoints);
        } else {
            list.Add(AccidentalKind::FreeFromCombustion, "free from combustion", data::kFreeFromCombustionPoints);
        }
    }

    // Partile aspects with the benefics and malefics, in body order, then the nodes.
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) {
        const Body other = kBodies[i];
        if (other == body) continue;
        // Only benefics and malefics can give partile points; other bodies are skipped.
        const bool benefic = IsOneOf(other, data::kBenefics);
        if (!benefic && !IsOneOf(other, data::kMalefics)) continue;
        const std::optional<data::PartileAspectRow> aspect = PartileBetween(lambda, in.longitudesDeg[other]);
        if (!aspect) continue;
        const int points = benefic ? aspect->withBenefic : aspect->withMalefic;
        // A zero in the table, such as a square with Jupiter, adds no condition at all.
        if (points == 0) continue;
        list.Add(AccidentalKind::Partile, std::string("partile ") + aspect->name + " " + std::string(BodyName(other)),
                 points);
    }
    const double southNodeDeg = NormalizedLongitudeDeg(in.northNodeDeg + kHalfCircleDeg);
    for (const auto& [nodeDeg, name, points] :
         {std::tuple{in.northNodeDeg, "North Node", data::kNorthNodeConjunctionPoints},
          std::tuple{southNodeDeg, "South Node", data::kSouthNodeConjunctionPoints}}) {
        const std::optional<data::PartileAspectRow> aspect = PartileBetween(lambda, nodeDeg);
        // For the nodes only the conjunction counts, that is, the same sign and the same whole
        // degree.
        if (aspect && aspect->aspect == data::PartileAspect::Conjunction) {
            list.Add(AccidentalKind::Partile, std::string("partile conjunction ") + name, points);
        }
    }

    // Besieged between Mars and Saturn.
    if (body != Body::Mars && body != Body::Saturn) {
        const double marsDeg = NormalizedLongitudeDeg(in.longitudesDeg[Body::Mars]);
        const double saturnDeg = NormalizedLongitudeDeg(in.longitudesDeg[Body::Saturn]);
        const double marsToSaturn = NormalizedLongitudeDeg(saturnDeg - marsDeg);
        // The shorter arc, from its start forward over its length.
        const double startDeg = marsToSaturn <= kHalfCircleDeg ? marsDeg : saturnDeg;
        const double arcDeg = marsToSaturn <= kHalfCircleDeg ? marsToSaturn : kZodiacLengthDeg - marsToSaturn;
        const double into = NormalizedLongitudeDeg(lambda - startDeg);
        // The strict bounds mean a body exactly on Mars or Saturn is not besieged. A body at 15°
        // inside that 10°–30° arc has into = 5 and is besieged.
        if (arcDeg <= data::kBesiegedMaxArcDeg && into > 0.0 && into < arcDeg) {
            list.Add(AccidentalKind::Besieged, "besieged", data::kBesiegedPoints);
        }
    }

    // Fixed stars.
    for (const data::FixedStar& star : data::kFixedStars) {
        // Each star within the inclusive 5° orb adds its own condition, named after the star.
        if (Separation(lambda, StarLongitudeDeg(star, in.julianDayUt)) <= data::kStarOrbDeg) {
            list.Add(AccidentalKind::FixedStar, star.name, star.points);
        }
    }

    const int essential = DignitiesOf(body, lambda, in.sect)->score;
    // std::move is required because Finish is rvalue-qualified.
    return std::move(list).Finish(essential);
}

}  // namespace

std::optional<double> FixedStarLongitudeDeg(std::string_view name, double julianDayUt) {
    for (const data::FixedStar& star : data::kFixedStars) {
        // The lookup is a linear scan by exact name; unknown names fall through to an empty
        // result.
        if (name == star.name) return StarLongitudeDeg(star, julianDayUt);
    }
    return std::nullopt;
}

Result<PerBody<std::optional<AccidentalDignities>>> AccidentalTable(const AccidentalInput& input) {
    // All inputs are validated before any body is judged, so an error never comes with a partial
    // table.
    if (!std::isfinite(input.northNodeDeg) || !std::isfinite(input.julianDayUt))
        return Error{"The node or the moment of the chart is not a finite number."};
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) {
        const Body body = kBodies[i];
        if (input.houses[body] < 1 || input.houses[body] > 12)
            return Error{std::string("The house of ") + std::string(BodyName(body)) + " is not one of 1 to 12."};
        if (!std::isfinite(input.longitudesDeg[body]) || !std::isfinite(input.speedsDegPerDay[body]))
            return Error{std::string("The position of ") + std::string(BodyName(body)) + " is not a finite number."};
    }
    PerBody<std::optional<AccidentalDignities>> table;
    // Only the classical bodies are filled; the entries for the other bodies are left as
    // constructed.
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) table[kBodies[i]] = JudgeBody(kBodies[i], input);
    return table;
}

}  // namespace zodiara
