/*
 * Tests house computation. JulianDayUt turns a universal-time instant into a Julian day, and
 * ComputeHouses turns that day, a latitude and an east-positive longitude into the Ascendant, the
 * Midheaven and twelve cusps for a chosen system. HouseOf places a longitude among those cusps,
 * and NormalizedLongitudeDeg folds longitudes into [0, 360). Cusps are checked against fixed
 * figures from separate computations and against the Swiss Ephemeris's swe_houses_ex2 at random
 * instants and places. Where a system's cusps cannot be drawn or would run backwards, the result
 * keeps the requested system but reports Porphyry as its fallback and carries Porphyry's cusps.
 */
#include "engine/houses.h"
#include "engine/zodiac_sign.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <vector>
#include <string>

namespace zodiara {
namespace {

// Reference cusps are given to four decimals, so differences up to 0.00005° come from rounding
// alone; the tolerance leaves room above that.
constexpr double kAngleToleranceDeg = 0.001;  // 3.6 arcseconds

// Signed difference a - b on the circle, (-180, 180].
double Arc(double a, double b) { return std::remainder(a - b, 360.0); }

// 15 July 1980, 10:30 EST = 15:30 UT.
double WorkedBirthJd() { return JulianDayUt(1980, 7, 15, 15, 30); }
// 40°43′ as decimal degrees, north positive.
constexpr double kNewYorkLatDeg = 40.0 + 43.0 / 60.0;
// West of Greenwich is negative, since longitudes here are east-positive (Sydney is 151.2).
constexpr double kNewYorkLonDeg = -74.0;

TEST(Houses, JulianDayOfTheUniversalTime) {
    EXPECT_DOUBLE_EQ(JulianDayUt(2000, 1, 1, 12, 0), 2451545.0);       // J2000
    // A Julian day starts at noon, so 15:30 UT is 3.5 hours, or 0.1458333 of a day, past the
    // start.
    EXPECT_NEAR(WorkedBirthJd(), 2444436.1458333, 1e-6);              // Meeus ch. 7
}

// Reference figures from scripts/crosscheck_angles.py, which computes without the ephemeris
// library: apparent sidereal time (Meeus, Astronomical Algorithms, eq. 12.4 with the nutation
// of ch. 22), true obliquity (eq. 22.2 plus nutation), the Midheaven and Ascendant from their
// closed formulas (ch. 13), Placidus cusps by iterating the semi-arc trisection.
TEST(Houses, AnglesAndPlacidusCuspsAgreeWithAnIndependentComputation) {
    // One instant and place with both angles and four intermediate Placidus cusps; the other six
    // cusps lie opposite these.
    struct Case {
        const char* what;
        int year, month, day, hour, minute;
        double latDeg, lonDeg;
        double ascendantDeg, midheavenDeg;
        double cusp11Deg, cusp12Deg, cusp2Deg, cusp3Deg;
    };
    const Case cases[] = {
        {"worked birth, New York", 1980, 7, 15, 15, 30, kNewYorkLatDeg, kNewYorkLonDeg,
         181.694457, 91.958744, 125.4841, 155.7951, 207.8738, 238.3640},
        {"Sydney, J2000 midnight UT", 2000, 1, 1, 0, 0, -33.866666667, 151.2,
         344.125320, 252.620942, 285.2618, 316.1070, 10.1812, 40.1558},
        {"Oslo, 60° North", 1955, 3, 21, 22, 45, 59.95, 10.75,
         229.713611, 169.850037, 197.9584, 216.4297, 259.9578, 306.3614},
        {"Ushuaia, far south", 2031, 11, 2, 6, 10, -54.8, -68.3,
         123.231779, 67.338163, 83.5772, 99.9095, 190.1755, 226.4097},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<HouseCusps> h =
            ComputeHouses(JulianDayUt(c.year, c.month, c.day, c.hour, c.minute), c.latDeg, c.lonDeg, HouseSystem::Placidus);
        ASSERT_TRUE(h.has_value());
        // Every place here is within 60° of the equator, where Placidus has cusps of its own, so
        // no fallback is expected.
        EXPECT_FALSE(h->fallback.has_value());
        // Arc folds the difference onto (-180, 180], so a cusp at 359.9999 still matches a
        // reference of 0.0001.
        EXPECT_NEAR(Arc(h->ascendantDeg, c.ascendantDeg), 0.0, kAngleToleranceDeg);
        EXPECT_NEAR(Arc(h->midheavenDeg, c.midheavenDeg), 0.0, kAngleToleranceDeg);
        // cuspsDeg is indexed from 0, so house n is read at index n - 1.
        EXPECT_NEAR(Arc(h->cuspsDeg[10], c.cusp11Deg), 0.0, kAngleToleranceDeg);
        EXPECT_NEAR(Arc(h->cuspsDeg[11], c.cusp12Deg), 0.0, kAngleToleranceDeg);
        EXPECT_NEAR(Arc(h->cuspsDeg[1], c.cusp2Deg), 0.0, kAngleToleranceDeg);
        EXPECT_NEAR(Arc(h->cuspsDeg[2], c.cusp3Deg), 0.0, kAngleToleranceDeg);
    }
}

// Every system's twelve cusps at three latitudes, against scripts/crosscheck_houses.py: the
// sidereal time and obliquity of crosscheck_angles.py (Meeus), then each system from its
// geometric definition in 40-digit arithmetic (mpmath) without the ephemeris library:
// Regiomontanus and Campanus as the ecliptic's intersections with the great circles through
// the horizon's north and south points and the equator's (prime vertical's) 30° points,
// Placidus by trisecting each cusp's own semi-arc, Koch as the Ascendants for the meridian
// moved by thirds of the Midheaven's diurnal semi-arc, Porphyry by trisecting the quadrants.
TEST(Houses, EverySystemsCuspsAgreeWithAnIndependentComputation) {
    struct Moment {
        int year, month, day, hour, minute;
        double latDeg, lonDeg;
    };
    // Twelve reference cusps for one system, house 1 first.
    struct SystemCusps {
        HouseSystem system;
        std::array<double, kHouseCount> cuspsDeg;
    };
    struct Place {
        const char* what;
        Moment at;
        // One entry per house system, sized from kHouseSystems.
        SystemCusps systems[kHouseSystems.size()];
    };
    const Place places[] = {
        {"New York, 40°43' North (the worked birth)", {1980, 7, 15, 15, 30, kNewYorkLatDeg, kNewYorkLonDeg},
         {
          {HouseSystem::WholeSign, {180.0000, 210.0000, 240.0000, 270.0000, 300.0000, 330.0000, 0.0000, 30.0000, 60.0000, 90.0000, 120.0000, 150.0000}},
          {HouseSystem::Placidus, {181.6945, 207.8738, 238.3640, 271.9587, 305.4841, 335.7951, 1.6945, 27.8738, 58.3640, 91.9587, 125.4841, 155.7951}},
          {HouseSystem::Koch, {181.6945, 211.1470, 240.3987, 271.9587, 302.9839, 332.2022, 1.6945, 31.1470, 60.3987, 91.9587, 122.9839, 152.2022}},
          {HouseSystem::Regiomontanus, {181.6945, 206.3602, 235.8355, 271.9587, 307.8991, 337.1205, 1.6945, 26.3602, 55.8355, 91.9587, 127.8991, 157.1205}},
          {HouseSystem::Campanus, {181.6945, 212.9225, 243.0283, 271.9587, 300.7660, 330.6079, 1.6945, 32.9225, 63.0283, 91.9587, 120.7660, 150.6079}},
          {HouseSystem::Equal, {181.6945, 211.6945, 241.6945, 271.6945, 301.6945, 331.6945, 1.6945, 31.6945, 61.6945, 91.6945, 121.6945, 151.6945}},
          {HouseSystem::Porphyry, {181.6945, 211.7826, 241.8706, 271.9587, 301.8706, 331.7826, 1.6945, 31.7826, 61.8706, 91.9587, 121.8706, 151.7826}},
         }},
        {"Sydney, 33°52' South", {2000, 1, 1, 0, 0, -33.866666667, 151.2},
         {
          {HouseSystem::WholeSign, {330.0000, 0.0000, 30.0000, 60.0000, 90.0000, 120.0000, 150.0000, 180.0000, 210.0000, 240.0000, 270.0000, 300.0000}},
          {HouseSystem::Placidus, {344.1253, 10.1812, 40.1558, 72.6209, 105.2618, 136.1070, 164.1253, 190.1812, 220.1558, 252.6209, 285.2618, 316.1070}},
          {HouseSystem::Koch, {344.1253, 13.9051, 43.3030, 72.6209, 105.3812, 134.7663, 164.1253, 193.9051, 223.3030, 252.6209, 285.3812, 314.7663}},
          {HouseSystem::Regiomontanus, {344.1253, 9.7120, 38.6120, 72.6209, 107.5948, 137.9656, 164.1253, 189.7120, 218.6120, 252.6209, 287.5948, 317.9656}},
          {HouseSystem::Campanus, {344.1253, 14.0327, 43.2872, 72.6209, 102.6934, 133.4525, 164.1253, 194.0327, 223.2872, 252.6209, 282.6934, 313.4525}},
          {HouseSystem::Equal, {344.1253, 14.1253, 44.1253, 74.1253, 104.1253, 134.1253, 164.1253, 194.1253, 224.1253, 254.1253, 284.1253, 314.1253}},
          {HouseSystem::Porphyry, {344.1253, 13.6239, 43.1224, 72.6209, 103.1224, 133.6239, 164.1253, 193.6239, 223.1224, 252.6209, 283.1224, 313.6239}},
         }},
        {"Oslo, 59°57' North", {1955, 3, 21, 22, 45, 59.95, 10.75},
         {
          {HouseSystem::WholeSign, {210.0000, 240.0000, 270.0000, 300.0000, 330.0000, 0.0000, 30.0000, 60.0000, 90.0000, 120.0000, 150.0000, 180.0000}},
          {HouseSystem::Placidus, {229.7136, 259.9578, 306.3614, 349.8500, 17.9584, 36.4297, 49.7136, 79.9578, 126.3614, 169.8500, 197.9584, 216.4297}},
          {HouseSystem::Koch, {229.7136, 250.3162, 276.6912, 349.8500, 9.9724, 29.9358, 49.7136, 70.3162, 96.6912, 169.8500, 189.9724, 209.9358}},
          {HouseSystem::Regiomontanus, {229.7136, 253.8052, 299.9934, 349.8500, 16.3644, 33.3125, 49.7136, 73.8052, 119.9934, 169.8500, 196.3644, 213.3125}},
          {HouseSystem::Campanus, {229.7136, 280.0186, 326.0096, 349.8500, 6.1306, 23.0465, 49.7136, 100.0186, 146.0096, 169.8500, 186.1306, 203.0465}},
          {HouseSystem::Equal, {229.7136, 259.7136, 289.7136, 319.7136, 349.7136, 19.7136, 49.7136, 79.7136, 109.7136, 139.7136, 169.7136, 199.7136}},
          {HouseSystem::Porphyry, {229.7136, 269.7591, 309.8046, 349.8500, 9.8046, 29.7591, 49.7136, 89.7591, 129.8046, 169.8500, 189.8046, 209.7591}},
         }},
    };
    // Every place is computed with every system listed for it, and the trace names both, so a
    // failing cusp points to its row.
    for (const Place& p : places) {
        for (const SystemCusps& expected : p.systems) {
            SCOPED_TRACE(std::string(p.what) + ", " + std::string(HouseSystemName(expected.system)));
            const Moment& m = p.at;
            const std::optional<HouseCusps> h =
                ComputeHouses(JulianDayUt(m.year, m.month, m.day, m.hour, m.minute), m.latDeg, m.lonDeg, expected.system);
            ASSERT_TRUE(h.has_value());
            EXPECT_FALSE(h->fallback.has_value());
            for (std::size_t i = 0; i < kHouseCount; ++i)
                EXPECT_NEAR(Arc(h->cuspsDeg[i], expected.cuspsDeg[i]), 0.0, kAngleToleranceDeg) << "cusp " << i + 1;
        }
    }
}

// What each system makes of the angles, at the worked birth.
TEST(Houses, EachSystemFromTheAngles) {
    // All systems at one moment. Each must report the requested system, no fallback, and the same
    // Ascendant and Midheaven, since the angles do not depend on the system.
    for (const HouseSystem system : kHouseSystems) {
        SCOPED_TRACE(std::string(HouseSystemName(system)));
        const std::optional<HouseCusps> h = ComputeHouses(WorkedBirthJd(), kNewYorkLatDeg, kNewYorkLonDeg, system);
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->system, system);
        EXPECT_FALSE(h->fallback.has_value());
        EXPECT_NEAR(h->ascendantDeg, 181.694457, kAngleToleranceDeg);
        EXPECT_NEAR(h->midheavenDeg, 91.958744, kAngleToleranceDeg);
        for (std::size_t i = 0; i < kHouseCount; ++i) {
            EXPECT_GE(h->cuspsDeg[i], 0.0);
            EXPECT_LT(h->cuspsDeg[i], 360.0);
            // Cusp i and cusp i + 6 must lie exactly opposite in every system. fabs is needed
            // because std::remainder rounds half to even and gives -180, not 180, for a difference
            // of exactly -180.
            EXPECT_NEAR(std::fabs(Arc(h->cuspsDeg[(i + 6) % 12], h->cuspsDeg[i])), 180.0, 1e-9);  // opposite cusps
        }
        switch (system) {
            case HouseSystem::WholeSign:  // Libra rising: 0° Libra, then every 30°
                // Cusp i is (180 + 30i) mod 360, so fmod wraps cusp 7 to 0.
                for (std::size_t i = 0; i < kHouseCount; ++i) EXPECT_DOUBLE_EQ(h->cuspsDeg[i], std::fmod(180.0 + 30.0 * i, 360.0));
                break;
            case HouseSystem::Equal:
                for (std::size_t i = 0; i < kHouseCount; ++i) EXPECT_NEAR(Arc(h->cuspsDeg[i], h->ascendantDeg + 30.0 * i), 0.0, 1e-9);
                break;
            case HouseSystem::Porphyry: {  // each quadrant in three equal parts
                // Worked example: 181.694 - 91.959 = 89.736, so cusp 11 is 91.959 + 29.912 =
                // 121.871 and cusp 12 is 151.783, matching the Porphyry row of the reference
                // table.
                const double quadrantDeg = h->ascendantDeg - h->midheavenDeg;  // MC to Asc, 89.74°
                EXPECT_NEAR(Arc(h->cuspsDeg[10], h->midheavenDeg + quadrantDeg / 3), 0.0, 1e-9);
                EXPECT_NEAR(Arc(h->cuspsDeg[11], h->midheavenDeg + 2 * quadrantDeg / 3), 0.0, 1e-9);
                // Porphyry also puts the angles on cusps 1 and 10, so it falls through to that
                // check. Whole sign and Equal break first; Whole sign does so because its cusp 1
                // is the start of the rising sign, not the Ascendant.
                [[fallthrough]];
            }
            default:  // the quadrant systems put the angles on cusps 1 and 10
                EXPECT_NEAR(Arc(h->cuspsDeg[0], h->ascendantDeg), 0.0, 1e-9);
                EXPECT_NEAR(Arc(h->cuspsDeg[9], h->midheavenDeg), 0.0, 1e-9);
        }
    }
}

// Against the library's own house routine (swe_houses_ex2, which works out the sidereal time
// itself) at random instants over the supported years 1901..2050, at their ends and around the
// start of 2050, where the library's sidereal-time model changes, at places up to 60° from
// the equator.
TEST(Houses, AgreeWithTheLibrarysHouseRoutineWithinAnArcsecond) {
    // One arcsecond in degrees, the bound on the worst disagreement with the library.
    constexpr double kArcsecDeg = 1.0 / 3600.0;
    // A fixed seed gives the same instants and places on every run, so a failure can be
    // reproduced.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> instant(JulianDayUt(1901, 1, 1, 0, 0), JulianDayUt(2050, 12, 31, 23, 59));
    std::uniform_real_distribution<double> latitude(-60.0, 60.0), longitude(-180.0, 180.0);
    // Fixed instants at both ends of the range and on either side of the start of 2050. Below, 400
    // are added across the whole range and 100 within the months around that start.
    std::vector<double> instants = {JulianDayUt(1901, 1, 1, 0, 0),     JulianDayUt(2049, 11, 30, 23, 59),
                                    JulianDayUt(2049, 12, 1, 0, 0),     JulianDayUt(2049, 12, 31, 23, 59),
                                    JulianDayUt(2050, 1, 1, 0, 0),      JulianDayUt(2050, 1, 1, 0, 2),
                                    JulianDayUt(2050, 12, 31, 23, 59)};
    for (int i = 0; i < 400; ++i) instants.push_back(instant(random));
    std::uniform_real_distribution<double> aroundTheChange(JulianDayUt(2049, 11, 1, 0, 0), JulianDayUt(2050, 2, 1, 0, 0));
    for (int i = 0; i < 100; ++i) instants.push_back(aroundTheChange(random));
    const struct {
        HouseSystem system;
        // The library selects a house system by a letter code; 'O' is its Porphyry.
        int code;
    } systems[] = {{HouseSystem::Placidus, 'P'},      {HouseSystem::Koch, 'K'},  {HouseSystem::Regiomontanus, 'R'},
                   {HouseSystem::Campanus, 'C'},      {HouseSystem::Equal, 'E'}, {HouseSystem::Porphyry, 'O'},
                   {HouseSystem::WholeSign, 'W'}};
    double worstAngleDeg = 0, worstCuspDeg = 0;
    for (const double jd : instants) {
        // One random place per instant, shared by all seven systems.
        const double latDeg = latitude(random), lonDeg = longitude(random);
        for (const auto& s : systems) {
            // The library fills cusps from index 1, so house i + 1 is cusps[i + 1]; angles[0]
            // holds its Ascendant and angles[1] its Midheaven.
            double cusps[13], angles[10];
            char error[AS_MAXCH];
            // Flags 0 asks for the library's default tropical computation. A negative return means
            // failure, and the message is then in error.
            ASSERT_GE(swe_houses_ex2(jd, 0, latDeg, lonDeg, s.code, cusps, angles, nullptr, nullptr, error), 0) << error;
            const std::optional<HouseCusps> h = ComputeHouses(jd, latDeg, lonDeg, s.system);
            ASSERT_TRUE(h.has_value());
            ASSERT_FALSE(h->fallback.has_value());
            // Differences are kept as running maxima instead of being asserted per case, so the
            // printed figures show the margin even when the test passes.
            worstAngleDeg = std::max({worstAngleDeg, std::fabs(Arc(h->ascendantDeg, angles[0])),
                                      std::fabs(Arc(h->midheavenDeg, angles[1]))});
            for (std::size_t i = 0; i < kHouseCount; ++i)
                worstCuspDeg = std::max(worstCuspDeg, std::fabs(Arc(h->cuspsDeg[i], cusps[i + 1])));
        }
    }
    std::cout << "worst Ascendant/Midheaven " << worstAngleDeg / kArcsecDeg << "\", worst cusp "
              << worstCuspDeg / kArcsecDeg << "\" over " << instants.size() << " instants\n";
    EXPECT_LT(worstAngleDeg, kArcsecDeg);
    EXPECT_LT(worstCuspDeg, kArcsecDeg);
}

// Beyond the polar circles, at 70° on either side and at 89° North, Placidus and Koch keep their
// system field but report Porphyry as the fallback and carry Porphyry's cusps.
TEST(Houses, PlacidusAndKochFallBackToPorphyryInsideThePolarCircles) {
    for (const double latDeg : {70.0, -70.0, 89.0}) {
        SCOPED_TRACE(latDeg);
        const std::optional<HouseCusps> porphyry = ComputeHouses(WorkedBirthJd(), latDeg, kNewYorkLonDeg, HouseSystem::Porphyry);
        ASSERT_TRUE(porphyry.has_value());
        for (const HouseSystem system : {HouseSystem::Placidus, HouseSystem::Koch}) {
            const std::optional<HouseCusps> h = ComputeHouses(WorkedBirthJd(), latDeg, kNewYorkLonDeg, system);
            ASSERT_TRUE(h.has_value());
            EXPECT_EQ(h->system, system);
            EXPECT_EQ(h->fallback, HouseSystem::Porphyry);
            // Compared with ==, so the cusps must equal Porphyry's exactly, not just within a
            // tolerance.
            EXPECT_EQ(h->cuspsDeg, porphyry->cuspsDeg);
        }
        // The other systems have cusps of their own there, but for Regiomontanus and Campanus
        // at 70° South, whose cusps would run backwards from the lower meridian on cusp 10;
        // every system has the same angles.
        for (const HouseSystem system : kHouseSystems) {
            const std::optional<HouseCusps> h = ComputeHouses(WorkedBirthJd(), latDeg, kNewYorkLonDeg, system);
            ASSERT_TRUE(h.has_value());
            // At 70° South, Regiomontanus and Campanus fall back as well; at 70° and 89° North
            // they keep their own cusps.
            const bool backwards = latDeg < 0 && (system == HouseSystem::Regiomontanus || system == HouseSystem::Campanus);
            if (backwards) {
                EXPECT_EQ(h->fallback, HouseSystem::Porphyry) << HouseSystemName(system);
            } else if (system != HouseSystem::Placidus && system != HouseSystem::Koch) {
                EXPECT_FALSE(h->fallback.has_value()) << HouseSystemName(system);
            }
            // The angles must match exactly across systems, whether or not a system falls back.
            EXPECT_EQ(h->ascendantDeg, porphyry->ascendantDeg) << HouseSystemName(system);
            EXPECT_EQ(h->midheavenDeg, porphyry->midheavenDeg) << HouseSystemName(system);
        }
        // (Ascendant - Midheaven) folded into [0, 360) must lie strictly between 0 and 180, which
        // is how the eastern intersection of horizon and ecliptic is recognized.
        const double ascendantPastMidheaven = std::fmod(porphyry->ascendantDeg - porphyry->midheavenDeg + 360.0, 360.0);
        EXPECT_GT(ascendantPastMidheaven, 0.0);  // the Ascendant is the eastern intersection
        EXPECT_LT(ascendantPastMidheaven, 180.0);
    }
    // At 70° North the closed formula needs no choice of intersection: crosscheck_angles.py
    // gives Ascendant 181.061839, Midheaven 91.958744.
    const std::optional<HouseCusps> north = ComputeHouses(WorkedBirthJd(), 70.0, kNewYorkLonDeg, HouseSystem::Placidus);
    ASSERT_TRUE(north.has_value());
    EXPECT_NEAR(north->ascendantDeg, 181.061839, kAngleToleranceDeg);
    EXPECT_NEAR(north->midheavenDeg, 91.958744, kAngleToleranceDeg);
    // Just south of the Arctic Circle Placidus still has its own cusps.
    const std::optional<HouseCusps> below = ComputeHouses(WorkedBirthJd(), 66.0, kNewYorkLonDeg, HouseSystem::Placidus);
    ASSERT_TRUE(below.has_value());
    EXPECT_FALSE(below->fallback.has_value());
}

// 1999-06-19 05:17 at UTC+3 (02:17 UT), 83°25' North 7°19' West: the library's Regiomontanus
// and Campanus cusps run backwards there from the lower meridian on cusp 10; such cusps are
// not shown.
TEST(Houses, PolarRegiomontanusAndCampanusFallBackWhereTheirCuspsRunBackwards) {
    const double jd = JulianDayUt(1999, 6, 19, 2, 17);
    // 83°25′ North and 7°19′ West as decimal degrees, west negative.
    const double latDeg = 83.0 + 25.0 / 60.0, lonDeg = -(7.0 + 19.0 / 60.0);
    const std::optional<HouseCusps> porphyry = ComputeHouses(jd, latDeg, lonDeg, HouseSystem::Porphyry);
    ASSERT_TRUE(porphyry.has_value());
    // Both keep their requested system but report Porphyry as the fallback and use its cusps.
    for (const HouseSystem system : {HouseSystem::Regiomontanus, HouseSystem::Campanus}) {
        SCOPED_TRACE(std::string(HouseSystemName(system)));
        const std::optional<HouseCusps> h = ComputeHouses(jd, latDeg, lonDeg, system);
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->system, system);
        EXPECT_EQ(h->fallback, HouseSystem::Porphyry);
        EXPECT_EQ(h->cuspsDeg, porphyry->cuspsDeg);
    }
}

// Every quadrant system at every latitude, either hemisphere: cusp 1 on the Ascendant, cusp
// 10 on the Midheaven, the cusps forward through the zodiac, and a point inside each sector
// in that sector's house. Inside the polar circles Regiomontanus and Campanus keep their own
// cusps where these qualify.
TEST(Houses, QuadrantCuspsRunForwardFromTheAnglesAtEveryLatitude) {
    // A fixed seed makes the sample reproducible.
    std::mt19937_64 random(83);
    std::uniform_real_distribution<double> instant(JulianDayUt(1901, 1, 1, 0, 0), JulianDayUt(2050, 12, 31, 23, 59));
    // Latitude stops at 89.99 on either side because the poles themselves are refused.
    std::uniform_real_distribution<double> latitude(-89.99, 89.99), longitude(-180.0, 180.0);
    const HouseSystem systems[] = {HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Regiomontanus,
                                   HouseSystem::Campanus, HouseSystem::Porphyry};
    int polarOwnCusps = 0, polarFallbacks = 0;
    // 3000 random instants and places, each tried with all five quadrant systems. Checks use
    // ASSERT, so the first bad sample ends the test instead of flooding the log.
    for (int i = 0; i < 3000; ++i) {
        const double jd = instant(random), latDeg = latitude(random), lonDeg = longitude(random);
        for (const HouseSystem system : systems) {
            const std::optional<HouseCusps> h = ComputeHouses(jd, latDeg, lonDeg, system);
            ASSERT_TRUE(h.has_value());
            const std::array<double, kHouseCount>& c = h->cuspsDeg;
            ASSERT_NEAR(Arc(c[0], h->ascendantDeg), 0.0, 1e-9) << HouseSystemName(system) << " at " << latDeg;
            ASSERT_NEAR(Arc(c[9], h->midheavenDeg), 0.0, 1e-9) << HouseSystemName(system) << " at " << latDeg;
            double aroundDeg = 0.0;
            for (std::size_t k = 0; k < kHouseCount; ++k) {
                // Forward arc from cusp k to the next. Adding 720 keeps the fmod argument positive
                // for any pair in [0, 360): from 355 to 5 gives 5 - 355 + 720 = 370, and fmod
                // leaves 10. A zero arc would mean two cusps coincide, and it is rejected.
                const double arcDeg = std::fmod(c[(k + 1) % kHouseCount] - c[k] + 720.0, 360.0);
                ASSERT_GT(arcDeg, 0.0);
                aroundDeg += arcDeg;
                // After the wrap the sector midpoint can reach 360 or more, for example 355 + 5 =
                // 360, so HouseOf must fold it before placing it.
                ASSERT_EQ(HouseOf(c[k] + arcDeg / 2, c), static_cast<int>(k) + 1) << HouseSystemName(system);
            }
            // Arcs summing to one turn mean the cusps go round once in zodiac order; a cusp out of
            // order would add a whole extra turn.
            ASSERT_NEAR(aroundDeg, 360.0, 1e-6) << HouseSystemName(system) << " at " << latDeg;
            // Counts the Regiomontanus and Campanus samples beyond 67° by outcome. Both counts
            // must be positive, so the sample covers polar cases that keep their own cusps and
            // polar cases that fall back.
            if (std::fabs(latDeg) > 67.0 &&
                (system == HouseSystem::Regiomontanus || system == HouseSystem::Campanus)) {
                (h->fallback ? polarFallbacks : polarOwnCusps) += 1;
            }
        }
    }
    EXPECT_GT(polarOwnCusps, 0);
    EXPECT_GT(polarFallbacks, 0);
}

// Each bad input must give an empty result for every system: latitudes beyond ±90, the pole
// itself, a longitude beyond 180, and NaN in any input.
TEST(Houses, PlacesWithoutAnAnswerAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double jd, latDeg, lonDeg;
    };
    const Case cases[] = {
        {"latitude beyond the pole", WorkedBirthJd(), 91.0, 0.0},
        {"the pole itself", WorkedBirthJd(), -90.0, 0.0},
        {"longitude beyond 180", WorkedBirthJd(), 40.0, 181.0},
        {"latitude not a number", WorkedBirthJd(), nan, 0.0},
        {"longitude not a number", WorkedBirthJd(), 40.0, nan},
        {"time not a number", nan, 40.0, 0.0},
    };
    for (const Case& c : cases) {
        for (const HouseSystem system : kHouseSystems) {
            EXPECT_FALSE(ComputeHouses(c.jd, c.latDeg, c.lonDeg, system).has_value()) << c.what << ", " << HouseSystemName(system);
        }
    }
    // Unlike 181 above, a longitude of exactly 180 is still accepted.
    EXPECT_TRUE(ComputeHouses(WorkedBirthJd(), 0.0, 180.0, HouseSystem::Placidus).has_value());  // the equator, the date line
}

TEST(Houses, SystemNames) {
    // Whole sign is the default system.
    EXPECT_EQ(kDefaultHouseSystem, HouseSystem::WholeSign);
    // Names in the order of kHouseSystems; each name must map to its system and back.
    const char* const names[] = {"whole-sign", "placidus", "koch", "regiomontanus", "campanus", "equal", "porphyry"};
    for (std::size_t i = 0; i < kHouseSystems.size(); ++i) {
        EXPECT_EQ(HouseSystemName(kHouseSystems[i]), names[i]);
        EXPECT_EQ(HouseSystemFromName(names[i]), kHouseSystems[i]);
        EXPECT_FALSE(HouseSystemDisplayName(kHouseSystems[i]).empty());
    }
    EXPECT_EQ(HouseSystemDisplayName(HouseSystem::WholeSign), "Whole sign");
    // Name lookup is exact: an empty name, other capitalization, spaces, trailing spaces and
    // unlisted systems are all refused.
    for (const char* unknown : {"", "Placidus", "whole sign", "wholesign", "placidus ", "topocentric"}) {
        EXPECT_FALSE(HouseSystemFromName(unknown).has_value()) << '"' << unknown << '"';
    }
}

// Around each turn the longitude comes back into [0, 360) by whole turns, exactly: the
// results below are the exact remainders (each representable).
TEST(NormalizedLongitude, WholeTurnsOffEveryWhere) {
    // The largest double below 720. Subtracting 360 from it is exact, so the expected value is
    // representable.
    const double justBelow720 = std::nextafter(720.0, 0.0);
    const struct {
        double longitudeDeg;
        double expectedDeg;
    } cases[] = {
        {0.0, 0.0},      {359.5, 359.5},   {360.0, 0.0},     {360.25, 0.25}, {719.75, 359.75},
        {justBelow720, justBelow720 - 360.0}, {720.0, 0.0},  {1080.5, 0.5},  {1e16, 280.0},
        {-0.25, 359.75}, {-1e-17, 0.0},    {-359.75, 0.25},  {-360.0, 0.0},  {-720.5, 359.5},
    };
    // Compared with EXPECT_EQ, not a tolerance. -1e-17 must give 0.0, not 360 - 1e-17, which
    // rounds to 360 and would fall outside [0, 360). 1e16 is an exact double whose remainder by
    // 360 is exactly 280.
    for (const auto& c : cases) EXPECT_EQ(NormalizedLongitudeDeg(c.longitudeDeg), c.expectedDeg) << c.longitudeDeg;
    // NaN and infinity have no place on the circle and come back as NaN.
    EXPECT_TRUE(std::isnan(NormalizedLongitudeDeg(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(NormalizedLongitudeDeg(std::numeric_limits<double>::infinity())));
}

// A longitude belongs to the house whose cusp it passed most recently going forward. Exactly on
// cusp 1 (181.6945) is house 1, and a ten-thousandth before it is house 12.
TEST(HouseOf, TheCuspPassedLastGoingForward) {
    // The worked birth's Placidus cusps (houses 1..12): cusp 7 just past 0° Aries.
    const std::array<double, kHouseCount> placidus = {181.6945, 207.8738, 238.3640, 271.9587, 305.4841, 335.7951,
                                                       1.6945,   27.8738,  58.3640,  91.9587,  125.4841, 155.7951};
    // Pisces rising in whole signs: house 1 from 330°, house 2 from 0° Aries.
    const std::array<double, kHouseCount> pisces = {330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
    // The cusp tables are held by pointer so that several rows can share them.
    struct Case {
        const std::array<double, kHouseCount>* cusps;
        double longitudeDeg;
        int house;
    };
    // Longitudes outside [0, 360) are folded first. 360.0 becomes 0°, which lies past cusp 6 at
    // 335.7951 and before cusp 7 at 1.6945, so it is house 6. In the Pisces table, house 1 spans
    // the wrap from 330 to just under 360.
    const Case cases[] = {
        {&placidus, 181.6945, 1},  {&placidus, 181.6944, 12}, {&placidus, 0.0, 6},   {&placidus, 359.9999, 6},
        {&placidus, 360.0, 6},     {&placidus, 1.6944, 6},    {&placidus, 1.6945, 7}, {&placidus, 20.0, 7},
        {&placidus, 113.55, 10},   {&placidus, 152.70, 11},   {&placidus, 158.81, 12}, {&placidus, 183.04, 1},
        {&placidus, 231.88, 2},    {&placidus, 260.74, 3},    {&placidus, -10.0, 6},
        {&pisces, 330.0, 1},       {&pisces, 359.9999, 1},    {&pisces, 0.0, 2},      {&pisces, 329.9999, 12},
        {&pisces, 15.0, 2},        {&pisces, 299.0, 11},
    };
    for (const Case& c : cases) EXPECT_EQ(HouseOf(c.longitudeDeg, *c.cusps), c.house) << c.longitudeDeg;
}

}  // namespace
}  // namespace zodiara
