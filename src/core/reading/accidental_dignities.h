#pragma once
// The accidental dignities and debilities of the seven classical bodies with their points,
// and the strength: the essential score plus the accidental score.
//
// Each condition that holds adds its points (the tables: accidental_dignities_data.h):
// - the house, 1..12, in the house system in use;
// - Mercury to Saturn: direct (speed ≥ 0) or retrograde;
// - all seven: swift when the absolute speed exceeds the mean daily motion, else slow;
// - Mars, Jupiter, Saturn and Mercury, Venus: oriental when (λSun − λbody) mod 360 lies
//   strictly between 0° and 180°, else occidental;
// - the Moon: increasing in light when (λMoon − λSun) mod 360 < 180°, else decreasing;
// - Moon to Saturn, by the smaller angle s to the Sun: cazimi s ≤ 0°17′, else combust
//   s ≤ 8°30′, else under the beams s ≤ 17°, else free from combustion;
// - partile aspects (the same whole degree of their signs, the signs 0, 2, 3, 4 or 6 apart
//   either way) with Jupiter or Venus (conjunction, trine, sextile), with Saturn or Mars
//   (conjunction, opposition, square), and conjunctions with the nodes; a body never aspects
//   itself, and a pair counts for both;
// - besieged: not Mars or Saturn, strictly inside the shorter arc between them, that arc at
//   most 30°;
// - conjunction within 5° of longitude with Regulus, Spica or Algol, whose longitudes precess
//   from J2000 by the Julian day.
// Positions and speeds must be fine enough to decide fractions of a degree: the precise
// engine's. Everything here takes values and returns values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/body.h"
#include "reading/essential_dignities.h"
#include "result.h"

namespace zodiara {

// The kinds of condition, in the order they are listed.
enum class AccidentalKind {
    House,
    Direct,
    Retrograde,
    Swift,
    Slow,
    Oriental,
    Occidental,
    IncreasingInLight,
    DecreasingInLight,
    Cazimi,
    Combust,
    UnderTheBeams,
    FreeFromCombustion,
    Partile,
    Besieged,
    FixedStar,
};

struct AccidentalCondition {
    AccidentalKind kind = AccidentalKind::House;
    // "house 10", "direct", "retrograde", "swift", "slow", "oriental", "occidental",
    // "increasing in light", "decreasing in light", "cazimi", "combust", "under the beams",
    // "free from combustion", "partile trine Jupiter", "partile conjunction North Node",
    // "besieged", "Regulus", "Spica", "Algol".
    std::string name;
    int points = 0;
    bool operator==(const AccidentalCondition&) const = default;
};

struct AccidentalDignities {
    std::vector<AccidentalCondition> conditions;  // in the order of AccidentalKind
    int score = 0;                                // the sum of their points
    int strength = 0;                             // the essential score plus the accidental score
    bool operator==(const AccidentalDignities&) const = default;
};

// What the accidental state is judged from. Only the seven classical bodies are read.
struct AccidentalInput {
    PerBody<double> longitudesDeg;    // any finite values, taken into [0, 360)
    PerBody<double> speedsDegPerDay;  // negative when retrograde
    PerBody<int> houses;              // 1..12
    double northNodeDeg = 0.0;        // the South Node opposite
    double julianDayUt = 0.0;         // the moment, for the fixed stars' precession
    Sect sect = Sect::Day;            // for the essential score
};

// The longitude of date of a fixed star of the table ("Regulus", "Spica", "Algol"); empty for
// any other name.
std::optional<double> FixedStarLongitudeDeg(std::string_view name, double julianDayUt);

// The seven classical bodies' accidental state, Sun to Saturn; empty for Uranus, Neptune and
// Pluto. An error when a house lies outside 1..12 or a value is not finite.
Result<PerBody<std::optional<AccidentalDignities>>> AccidentalTable(const AccidentalInput& input);

}  // namespace zodiara
