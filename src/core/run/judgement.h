#pragma once
// The traditional judgement of a chart beyond its essential dignities: each body's daily
// motion, the accidental dignities of the seven classical bodies (only where the positions can
// bear them: with the precise engine), the mean lunar nodes, the Lots of Fortune and Spirit,
// the prenatal syzygy, the planetary day and hour, and the almuten of the chart.
//
// Everything is computed for the birth's moment at its place, with the engine in use for the
// bodies (the defined engine evaluated at the birth's local time shifted, as its own clock
// reads it); sunrise and sunset always with the precise engine's Sun, as moments of the sky at
// the place rather than part of the reading.

#include <optional>
#include <string>
#include <string_view>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "engine/body.h"
#include "engine/lunar_node.h"
#include "engine/syzygy.h"
#include "reading/accidental_dignities.h"
#include "reading/almuten.h"
#include "reading/lots.h"
#include "reading/planetary_hour.h"
#include "result.h"
#include "run/chart_state.h"
#include "run/run.h"

namespace zodiara {

struct ChartDetails;  // run/chart_details.h, which holds a chart's judgement once computed

// The prenatal syzygy: the last new or full Moon before the birth.
struct SyzygyDetails {
    SyzygyKind kind = SyzygyKind::New;
    double julianDayUt = 0.0;
    double longitudeDeg = 0.0;  // the Moon's, by the engine in use, [0, 360)
    ClockReading local;         // on the birth's own clock (zone and daylight saving as entered)
    bool operator==(const SyzygyDetails&) const = default;
};

struct Judgement {
    PerBody<double> speedsDegPerDay{};  // negative while retrograde
    // The seven classical bodies' accidental dignities; empty with the defined engine, whose
    // positions cannot decide them ("Accidental dignities need precise positions …").
    std::optional<PerBody<std::optional<AccidentalDignities>>> accidental;
    std::string_view accidentalNote;  // why `accidental` is empty (one of the sentences below)
    LunarNodes nodes{};
    std::optional<Lots> lots;               // empty without an Ascendant (at the poles)
    SyzygyDetails syzygy;
    std::optional<PlanetaryHour> planetaryHour;  // empty where the Sun does not rise or set that day
    std::optional<Almuten> almuten;         // empty without an Ascendant
};

// The mark after the position of a retrograde body.
inline constexpr std::string_view kRetrogradeMark = "℞";

// The syzygy's local time as "YYYY-MM-DD HH:MM".
std::string SyzygyLocalTimeText(const SyzygyDetails& syzygy);

// The sentence every output shows in place of the accidental dignities with the defined engine.
inline constexpr const char* kAccidentalNeedPrecise =
    "Accidental dignities need precise positions (File > Precise Positions, or --precise)";

// Said in place of the accidental dignities at the poles, which have no houses.
inline constexpr const char* kAccidentalNeedHouses =
    "Accidental dignities need houses, which the poles do not have";

// The judgement of a chart whose details were computed at this moment with this engine. An
// error when an engine fails, or when a time the defined engine is run at (the birth's local
// time shifted) leaves the calendar's range.
Result<Judgement> ComputeJudgement(const BirthData& birth, const Moment& moment, const ChartDetails& details,
                                   Engine engine);

// The same for the chart a run left in the state, kept in details.judgement (an error there
// when it could not be computed: the birth has no Universal Time, or an engine failed).
void JudgeChart(const ChartState& state, ChartDetails& details, Engine engine);

}  // namespace zodiara
