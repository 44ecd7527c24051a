#pragma once
// The rules of a planet's accidental state and of the traditional points around it: the
// points of the accidental dignities and debilities, the mean daily motions, the three fixed
// stars, and the rulers of the planetary days and hours.
//
// Sources:
// - Points, mean daily motions and the fixed stars: William Lilly, Christian Astrology (1647),
//   p. 115, the table of the fortitudes and debilities of the planets (accidental part).
// - Star longitudes at J2000 and the precession of 50.29″ a Julian year: the positions of
//   Regulus (α Leonis), Spica (α Virginis) and Algol (β Persei) of date 2000.0, rounded to
//   0.01°.
// - Planetary days and hours: the Chaldean order of the planets (by descending period:
//   Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon) and the weekday names after the rulers
//   of their first hours, as Lilly gives them (Christian Astrology, the table of planetary
//   hours).
// The mean lunar node's coefficients are with the node itself (engine/lunar_node.h: Meeus,
// Astronomical Algorithms, ch. 47), the engine being a layer below this one.

#include <array>
#include <cstddef>

#include "engine/body.h"

namespace zodiara::data {

// ---- Houses: the body's house in the house system in use, 1..12.
struct HousePoints {
    int house;
    int points;
};

inline constexpr std::array<HousePoints, 12> kHousePoints{{
    {1, 5}, {2, 3}, {3, 1}, {4, 4}, {5, 3}, {6, -2}, {7, 4}, {8, -2}, {9, 2}, {10, 5}, {11, 4}, {12, -5},
}};

// ---- Motion. Direct means a speed of 0 or more; only Mercury to Saturn are judged by it.
inline constexpr int kDirectPoints = 4;
inline constexpr int kRetrogradePoints = -5;

// Swift when the absolute speed exceeds the mean daily motion, slow otherwise.
inline constexpr int kSwiftPoints = 2;
inline constexpr int kSlowPoints = -2;

struct MeanMotion {
    Body body;
    int degrees;
    int minutes;
    int seconds;
};

inline constexpr std::array<MeanMotion, kClassicalBodyCount> kMeanDailyMotions{{
    {Body::Sun, 0, 59, 8},
    {Body::Moon, 13, 10, 36},
    {Body::Mercury, 0, 59, 8},
    {Body::Venus, 0, 59, 8},
    {Body::Mars, 0, 31, 27},
    {Body::Jupiter, 0, 4, 59},
    {Body::Saturn, 0, 2, 1},
}};

constexpr double MeanDailyMotionDeg(const MeanMotion& motion) {
    return motion.degrees + motion.minutes / 60.0 + motion.seconds / 3600.0;
}

// ---- Oriental and occidental. The superior planets (Mars, Jupiter, Saturn) are strong
// oriental, the inferior (Mercury, Venus) occidental; the lights are not judged by it.
inline constexpr int kOrientalSuperiorPoints = 2;
inline constexpr int kOccidentalSuperiorPoints = -2;
inline constexpr int kOccidentalInferiorPoints = 2;
inline constexpr int kOrientalInferiorPoints = -2;

// ---- The Moon's light.
inline constexpr int kIncreasingInLightPoints = 2;
inline constexpr int kDecreasingInLightPoints = -2;

// ---- The Sun: by the separation from it, the smaller angle (0..180°), Moon to Saturn.
inline constexpr double kCazimiMaxDeg = 17.0 / 60.0;         // 0°17′
inline constexpr double kCombustMaxDeg = 8.5;                // 8°30′
inline constexpr double kUnderTheBeamsMaxDeg = 17.0;         // 17°
inline constexpr int kCazimiPoints = 5;
inline constexpr int kCombustPoints = -5;
inline constexpr int kUnderTheBeamsPoints = -4;
inline constexpr int kFreeFromCombustionPoints = 5;

// ---- Partile aspects: equal whole degrees within the signs, the signs this many apart.
enum class PartileAspect { Conjunction, Sextile, Square, Trine, Opposition };

struct PartileAspectRow {
    PartileAspect aspect;
    const char* name;
    int signsApart;
    int withBenefic;  // with Jupiter or Venus
    int withMalefic;  // with Saturn or Mars
};

// Zero where the table gives no points: that aspect with that partner is no condition.
inline constexpr std::array<PartileAspectRow, 5> kPartileAspects{{
    {PartileAspect::Conjunction, "conjunction", 0, 5, -5},
    {PartileAspect::Sextile, "sextile", 2, 3, 0},
    {PartileAspect::Square, "square", 3, 0, -3},
    {PartileAspect::Trine, "trine", 4, 4, 0},
    {PartileAspect::Opposition, "opposition", 6, 0, -4},
}};

inline constexpr std::array<Body, 2> kBenefics = {Body::Venus, Body::Jupiter};
inline constexpr std::array<Body, 2> kMalefics = {Body::Mars, Body::Saturn};

// Conjunctions with the nodes (the only aspect the nodes make here).
inline constexpr int kNorthNodeConjunctionPoints = 4;
inline constexpr int kSouthNodeConjunctionPoints = -4;

// ---- Besieged between Mars and Saturn (not Mars or Saturn themselves), the shorter arc
// between them being at most this.
inline constexpr double kBesiegedMaxArcDeg = 30.0;
inline constexpr int kBesiegedPoints = -5;

// ---- Fixed stars: conjunction within this many degrees of longitude.
inline constexpr double kStarOrbDeg = 5.0;
inline constexpr double kStarEpochJulianDay = 2451545.0;            // J2000
inline constexpr double kStarPrecessionArcsecPerYear = 50.29;       // a Julian year
inline constexpr double kDaysPerJulianYear = 365.25;

struct FixedStar {
    const char* name;
    double longitudeAtEpochDeg;
    int points;
};

inline constexpr std::array<FixedStar, 3> kFixedStars{{
    {"Regulus", 149.83, 6},
    {"Spica", 203.84, 5},
    {"Algol", 56.17, -5},
}};

// ---- Planetary days and hours.
// The ruler of the day by the weekday, from Monday (the weekday of Julian day number 0).
inline constexpr std::array<Body, 7> kDayRulersFromMonday = {
    Body::Moon, Body::Mars, Body::Mercury, Body::Jupiter, Body::Venus, Body::Saturn, Body::Sun};

// The hours follow one another in this order, round and round, from the day's ruler.
inline constexpr std::array<Body, 7> kHourOrder = {
    Body::Saturn, Body::Jupiter, Body::Mars, Body::Sun, Body::Venus, Body::Mercury, Body::Moon};

// ---- Consistency: a slip while editing the tables fails the build.
namespace check {

constexpr bool HousesAreConsistent() {
    for (std::size_t i = 0; i < kHousePoints.size(); ++i) {
        if (kHousePoints[i].house != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(HousesAreConsistent(), "house points: one row per house, 1..12 in order");

constexpr bool MeanMotionsAreConsistent() {
    for (std::size_t i = 0; i < kMeanDailyMotions.size(); ++i) {
        const MeanMotion& m = kMeanDailyMotions[i];
        if (Index(m.body) != i || m.minutes < 0 || m.minutes > 59 || m.seconds < 0 || m.seconds > 59) return false;
    }
    return true;
}
static_assert(MeanMotionsAreConsistent(), "mean motions: one row per classical body in order, minutes and seconds 0..59");

constexpr bool PartileAspectsAreConsistent() {
    for (std::size_t i = 0; i < kPartileAspects.size(); ++i) {
        if (static_cast<std::size_t>(kPartileAspects[i].aspect) != i) return false;
        if (kPartileAspects[i].signsApart < 0 || kPartileAspects[i].signsApart > 6) return false;
    }
    return true;
}
static_assert(PartileAspectsAreConsistent(), "partile aspects: one row per aspect in order, 0..6 signs apart");

constexpr bool HoursAreConsistent() {
    // Each day's first hour is ruled by the day's ruler, and the day's 25th hour, the next day's
    // first, by the next day's ruler: three places on in the order of the hours.
    for (std::size_t day = 0; day < kDayRulersFromMonday.size(); ++day) {
        std::size_t at = 0;
        while (kHourOrder[at] != kDayRulersFromMonday[day]) ++at;
        if (kHourOrder[(at + 24) % 7] != kDayRulersFromMonday[(day + 1) % 7]) return false;
    }
    return true;
}
static_assert(HoursAreConsistent(), "planetary hours: the 25th hour of each day is the next day's ruler");

}  // namespace check
}  // namespace zodiara::data
