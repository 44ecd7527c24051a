#include "engine/sign_doubt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chart/zones.h"
#include "run/chart_state.h"
#include "run/steps.h"

namespace zodiara {
namespace {

TEST(SignDoubt, MayBeInDoubtOnlyNearASignBoundary) {
    struct Case {
        Body body;
        double longitudeDeg;
        bool inDoubt;
    };
    const Case cases[] = {
        {Body::Moon, 149.96, true},  {Body::Moon, 149.94, false}, {Body::Moon, 150.04, true},
        {Body::Moon, 150.06, false}, {Body::Moon, 359.99, true},  {Body::Moon, 0.0, true},
        {Body::Sun, 1.5, true},      {Body::Sun, 1.7, false},     {Body::Sun, 28.5, true},
        {Body::Sun, 28.3, false},    {Body::Pluto, 360.0, true},  {Body::Saturn, 15.0, false},
        {Body::Mercury, -1.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayBeInDoubt(c.body, c.longitudeDeg), c.inDoubt) << BodyName(c.body) << ' ' << c.longitudeDeg;
    }
}

TEST(SignDoubt, ThePreciseSignWhereItDiffers) {
    PerBody<double> defined;
    PerBody<double> precise;
    for (const Body body : kBodies) defined[body] = precise[body] = 15.0 + 30.0 * static_cast<double>(Index(body));
    defined[Body::Mars] = 149.5;  // Leo 29.5
    precise[Body::Mars] = 150.3;  // Virgo 0.3
    defined[Body::Moon] = 0.01;   // Aries 0.01
    precise[Body::Moon] = 359.98;  // Pisces, across 0° Aries
    defined[Body::Venus] = 88.5;  // near a boundary, but on the same side by both engines
    precise[Body::Venus] = 89.5;

    PerBody<std::optional<Sign>> expected;
    expected[Body::Mars] = Sign::Virgo;
    expected[Body::Moon] = Sign::Pisces;
    EXPECT_EQ(SignsInDoubt(defined, precise), expected);

    // The callback form asks only for the bodies near a boundary.
    std::vector<Body> asked;
    const auto lookUp = [&](Body body) -> std::optional<double> {
        asked.push_back(body);
        return precise[body];
    };
    EXPECT_EQ(SignsInDoubt(defined, lookUp), expected);
    EXPECT_EQ(asked, (std::vector<Body>{Body::Moon, Body::Venus, Body::Mars}));

    // A precise position that cannot be had gives no note.
    PerBody<std::optional<Sign>> none;
    EXPECT_EQ(SignsInDoubt(defined, [](Body) { return std::optional<double>(); }), none);
}

// The margins against the two engines themselves: over random births 1901..2050 (zones on the
// same side of Greenwich as the longitude, daylight saving either way) every body whose sign
// differs between the engines must have been let through by MayBeInDoubt.
TEST(SignDoubt, TheMarginsCoverEveryDifferenceBetweenTheEngines) {
    ChartState state;
    InitZoneTables(state.zones);
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> year(1901, 2050), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_int_distribution<int> zone(0, kZoneCount - 1), coin(0, 1);
    std::uniform_real_distribution<double> spreadDeg(-10.0, 10.0);

    int differing = 0;
    for (int i = 0; i < 3000; ++i) {
        BirthData& b = state.birth;
        b.Year = static_cast<std::int16_t>(year(random));
        b.Month = static_cast<std::int16_t>(month(random));
        b.Day = static_cast<std::int16_t>(day(random));
        b.Hour = static_cast<std::int16_t>(hour(random));
        b.Minute = static_cast<std::int16_t>(minute(random));
        const int z = zone(random);
        b.ZoneHoursText = state.zones.ZoneHourTable[z];
        b.ZoneMinutesText = state.zones.ZoneMinuteTable[z];
        b.ZoneHours = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneHoursText)));
        b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneMinutesText)));
        const double eastHours = -(std::stod(b.ZoneHoursText) + std::stod(b.ZoneMinutesText) / 60.0);
        double longitudeDeg = std::clamp(15.0 * eastHours + spreadDeg(random), -179.9, 179.9);
        if (eastHours > 0 && longitudeDeg < 0) longitudeDeg = 0.5;
        if (eastHours < 0 && longitudeDeg >= 0) longitudeDeg = -0.5;
        b.IsEast = longitudeDeg > 0 ? kTrue : kFalse;
        b.LonDeg = static_cast<std::int16_t>(std::fabs(longitudeDeg));
        b.LonMin = static_cast<std::int16_t>((std::fabs(longitudeDeg) - b.LonDeg) * 60.0);
        b.IsDaylightSaving = coin(random) ? kTrue : kFalse;

        ComputeMoon(state);
        ComputePlanets(state);
        PerBody<double> defined;
        for (const Body body : kBodies) defined[body] = state.Longitude(body);
        ComputePrecisePositions(state);
        PerBody<double> precise;
        for (const Body body : kBodies) precise[body] = state.Longitude(body);
        const PerBody<std::optional<Sign>> inDoubt = SignsInDoubt(defined, precise);
        for (const Body body : kBodies) {
            if (!inDoubt[body]) continue;
            ++differing;
            EXPECT_TRUE(MayBeInDoubt(body, defined[body]))
                << BodyName(body) << " defined " << defined[body] << " precise " << precise[body] << ", birth "
                << b.Year << '-' << b.Month << '-' << b.Day << ' ' << b.Hour << ':' << b.Minute << " zone " << z;
        }
    }
    EXPECT_GT(differing, 100);  // the sample does reach the boundaries
}

}  // namespace
}  // namespace zodiara
