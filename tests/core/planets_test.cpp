#include "engine/planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/angles.h"
#include "engine/position_text.h"

namespace zodiara {
namespace {

constexpr double kLongitudeTolerance = 1e-6;  // degrees

struct LongitudeCase {
    const char* when;
    double d;  // days from 2000 January 1, 12:00 UT
    Planet planet;
    double expectedDeg;
};

// From scripts/reference-longitudes, which evaluates orbital_elements_data.h in 40-digit
// arithmetic, e.g. `scripts/reference-longitudes planet -7109.0625`; rounded to six decimals.
constexpr LongitudeCase kLongitudeCases[] = {
    {"2000-01-01 12:00 UT", 0.0, Planet::Mercury, 271.906024},
    {"2000-01-01 12:00 UT", 0.0, Planet::Venus, 241.578068},
    {"2000-01-01 12:00 UT", 0.0, Planet::Earth, 280.379632},
    {"2000-01-01 12:00 UT", 0.0, Planet::Mars, 327.982802},
    {"2000-01-01 12:00 UT", 0.0, Planet::Jupiter, 25.361134},
    {"2000-01-01 12:00 UT", 0.0, Planet::Saturn, 40.214662},
    {"2000-01-01 12:00 UT", 0.0, Planet::Uranus, 314.790105},
    {"2000-01-01 12:00 UT", 0.0, Planet::Neptune, 303.191603},
    {"2000-01-01 12:00 UT", 0.0, Planet::Pluto, 251.454279},
    {"1980-07-15 10:30 UT", -7109.0625, Planet::Earth, 113.355103},
    {"1980-07-15 10:30 UT", -7109.0625, Planet::Mars, 182.922609},
    {"1980-07-15 10:30 UT", -7109.0625, Planet::Pluto, 199.329876},
    {"1900-01-01 00:00 UT", -36525.5, Planet::Earth, 280.530220},
    {"1900-01-01 00:00 UT", -36525.5, Planet::Neptune, 86.631111},
};

TEST(PlanetLongitude, MatchesReferenceLongitudes) {
    for (const auto& c : kLongitudeCases) {
        EXPECT_NEAR(PlanetLongitude(c.planet, c.d), c.expectedDeg, kLongitudeTolerance)
            << c.when << ", planet " << Index(c.planet);
    }
}

// The nine-at-once form must give the very same doubles as nine single calls, for instants
// spread over the years of the year list.
TEST(PlanetLongitudes, BitIdenticalToSingleCalls) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> days(-36159.5, 18627.5);  // 1901-01-01 .. 2050-12-31
    for (int i = 0; i < 2000; ++i) {
        const double d = i == 0 ? 0.0 : days(random);
        const auto all = PlanetLongitudes(d);
        for (const Planet planet : kPlanets) {
            const double single = PlanetLongitude(planet, d);
            ASSERT_EQ(all[planet], single) << "d " << d << ", planet " << Index(planet);
            ASSERT_GE(single, 0.0);
            ASSERT_LT(single, 360.0);
        }
    }
}

TEST(OrbitalElements, EarthAtEpochInRadians) {
    const Elements earth = OrbitalElements(Planet::Earth, 0.0);
    EXPECT_DOUBLE_EQ(earth.a, 1.00000011);
    EXPECT_DOUBLE_EQ(earth.e, 0.01671022);
    EXPECT_DOUBLE_EQ(earth.perihelionRad, 102.94719 * kDegToRad);
    EXPECT_DOUBLE_EQ(earth.nodeRad, -11.26064 * kDegToRad);  // not brought into range
    EXPECT_DOUBLE_EQ(earth.meanLongitudeRad, 100.46435 * kDegToRad);
}

TEST(OrbitalElements, RatesArePerCenturyAndArcseconds) {
    const Elements mercury = OrbitalElements(Planet::Mercury, 36525.0);  // one century on
    EXPECT_DOUBLE_EQ(mercury.a, 0.38709893 + 0.00000066);
    EXPECT_DOUBLE_EQ(mercury.e, 0.20563069 + 0.00002527);
    EXPECT_DOUBLE_EQ(mercury.inclinationRad, (7.00487 - 23.51 / 3600) * kDegToRad);
    // The mean longitude is reduced into [0, 2*pi).
    EXPECT_GE(mercury.meanLongitudeRad, 0.0);
    EXPECT_LT(mercury.meanLongitudeRad, kTwoPi);
    EXPECT_NEAR(mercury.meanLongitudeRad,
                std::fmod((252.25084 + 538101628.29 / 3600) * kDegToRad, kTwoPi), 1e-9);
}

TEST(ReduceAngle, BringsAnglesIntoOneTurn) {
    EXPECT_NEAR(ReduceAngle(-0.5), kTwoPi - 0.5, 1e-15);
    EXPECT_NEAR(ReduceAngle(7.0), 7.0 - kTwoPi, 1e-15);
    EXPECT_EQ(ReduceAngle(0.0), 0.0);
    EXPECT_NEAR(ReduceAngle(3 * kTwoPi + 1.0), 1.0, 1e-13);
    EXPECT_NEAR(ReduceAngle(-3 * kTwoPi - 1.0), kTwoPi - 1.0, 1e-13);
    EXPECT_EQ(ReduceAngle(-kTwoPi), 0.0);  // a whole negative turn
}

TEST(ArcTan2, QuadrantsAndAxes) {
    struct Case {
        double y, x, expected;
    };
    const Case cases[] = {
        {1.0, 0.0, kPi / 2},   {-1.0, 0.0, -kPi / 2},  {0.0, 0.0, 0.0},
        {0.0, 1.0, 0.0},       {1.0, 1.0, kPi / 4},    {1.0, -1.0, kPi - kPi / 4},
        {-1.0, -1.0, -(kPi - kPi / 4)}, {-1.0, 1.0, -kPi / 4},
    };
    for (const auto& c : cases) EXPECT_NEAR(ArcTan2(c.y, c.x), c.expected, 1e-15) << c.y << ", " << c.x;
    EXPECT_EQ(ArcTan2(1.0, 0.0), kPi / 2);  // the program's own value of pi
}

// Straight along the negative x axis the direction is pi. (Taken literally, the sign factor
// of y would make it 0, putting a body opposite the Sun at 0 degrees instead of 180.)
TEST(ArcTan2, NegativeXAxisGivesPi) {
    EXPECT_EQ(ArcTan2(0.0, -1.0), kPi);
    EXPECT_EQ(ArcTan2(-0.0, -5.0), kPi);
}

TEST(TrueAnomaly, SolvesKeplersEquation) {
    for (const double e : {0.0, 0.0167, 0.0934, 0.2056, 0.2488}) {
        for (double m = 0.0; m < kTwoPi; m += 0.37) {
            const double nu = TrueAnomaly(m, e);
            ASSERT_GE(nu, 0.0);
            ASSERT_LT(nu, kTwoPi);
            // Back from the true anomaly to the mean anomaly.
            const double ecc = 2.0 * std::atan(std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(0.5 * nu));
            const double mean = ReduceAngle(ecc - e * std::sin(ecc));
            EXPECT_NEAR(std::remainder(mean - m, kTwoPi), 0.0, 1e-12) << "M " << m << ", e " << e;
        }
    }
}

// An eccentricity no orbit of the table can reach makes the plain Newton loop run forever
// for this mean anomaly; the solver gives up after its step limit instead.
TEST(TrueAnomaly, EndsForInputsWhereNewtonDoesNotConverge) {
    const double m = 0x1.1de4518cf675bp+1;
    const double e = 0x1.4220da01f6d89p+1;  // about 2.5, a hyperbola
    EXPECT_TRUE(std::isnan(TrueAnomaly(m, e)));  // returns, with no usable anomaly
}

// The direction of the Sun a hair below 0 degrees, plus 360, rounds to 360 itself, which is
// not inside any sign. It must come out as 0 degrees Aries.
TEST(PlanetLongitude, TinyNegativeDirectionGivesZeroAries) {
    const double d = 0x1.3b3c59e0ffd7p+6;  // 2000-03-20, the Sun crossing the equinox

    // The Earth's place, as the longitude is defined, so the test shows the hazard is real.
    const Elements earth = OrbitalElements(Planet::Earth, d);
    const double nu = TrueAnomaly(ReduceAngle(earth.meanLongitudeRad - earth.perihelionRad), earth.e);
    const double r = earth.a * (1.0 - earth.e * earth.e) / (1.0 + earth.e * std::cos(nu));
    const double raw = ArcTan2(-r * std::sin(nu + earth.perihelionRad), -r * std::cos(nu + earth.perihelionRad)) *
                       kRadToDeg;
    ASSERT_LT(raw, 0.0);
    ASSERT_EQ(raw + 360.0, 360.0);

    EXPECT_EQ(PlanetLongitude(Planet::Earth, d), 0.0);
    EXPECT_EQ(PlanetLongitudes(d)[Planet::Earth], 0.0);
    EXPECT_EQ(FormatPosition(PlanetLongitude(Planet::Earth, d)), "0\xC2\xB0 0' 0\" Ari");
}

}  // namespace
}  // namespace zodiara
