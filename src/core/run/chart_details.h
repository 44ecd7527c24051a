#pragma once
// What a chart shows beside its reading: the angles and houses of the birth place, the sect,
// each body's essential dignities with their score, the mutual receptions, the aspects, and
// the sign the precise engine gives where it differs from the engine in use.
//
// Everything is computed from the longitudes of the engine in use at the birth's moment (its
// one Universal Time and place); the birth record tells the defined engine's own instants.
// Nothing here changes the reading.

#include <optional>
#include <string_view>
#include <vector>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "engine/body.h"
#include "engine/houses.h"
#include "engine/zodiac_sign.h"
#include "reading/aspects.h"
#include "reading/essential_dignities.h"
#include "result.h"
#include "run/chart_state.h"
#include "run/judgement.h"
#include "run/run.h"

namespace zodiara {

struct ChartDetails {
    PerBody<double> longitudesDeg;             // of the engine in use, [0, 360)
    std::optional<HouseCusps> houses;          // angles, cusps, the system asked for, any fallback;
                                               // none at the poles, which have no Ascendant
    Sect sect = Sect::Day;
    PerBody<DignityRow> dignities;             // the rulers of each place, the body's dignities and score
    PerBody<int> house{};                      // 1..12; 0 where there are no houses
    std::vector<MutualReception> receptions;   // earlier body first, pairs in body order
    std::vector<Aspect> aspects;               // in body order
    PerBody<std::optional<Sign>> preciseSign;  // only where the precise engine's sign differs
    // The traditional judgement (run/judgement.h), when it was asked for (JudgeChart): the
    // values, or why they could not be computed. Empty when not asked for.
    std::optional<Result<Judgement>> judgement;
};

// Said where the angles and houses would stand, at a pole.
inline constexpr std::string_view kNoHousesAtThePoles = "none at the poles, which have no Ascendant";

// The birth place in signed decimal degrees: North and East positive.
double LatitudeDeg(const BirthData& birth);
double LongitudeDeg(const BirthData& birth);

// The details of a chart whose bodies stand at the given longitudes. With the defined engine
// the precise engine is asked for the bodies whose sign may differ; with the precise engine
// no sign is in doubt. At the poles (latitude ±90°) there are no angles and no houses: the
// rest is worked out all the same, the sect from the Sun's declination (above the horizon
// when on the pole's side of the equator). An error when the latitude or longitude is out of
// range.
Result<ChartDetails> ComputeChartDetails(const BirthData& birth, const Moment& moment,
                                         const PerBody<double>& longitudesDeg, HouseSystem system, Engine engine);

// The same for the chart a run left in the state; an error when the birth has no Universal
// Time.
Result<ChartDetails> ComputeChartDetails(const ChartState& state, HouseSystem system, Engine engine);

}  // namespace zodiara
