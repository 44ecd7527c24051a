#include "reading/accidental_dignities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zodiara {
namespace {

using Listed = std::vector<std::pair<std::string, int>>;

// A chart in which every body stands at its own whole degree of its sign (no partile aspect),
// far from the Sun but Mercury and Venus, with Mars and Saturn far apart, the node and the
// stars away from them (at J2000: Regulus 149.83, Spica 203.84, Algol 56.17):
//   Sun Can 10.5, Moon Sag 11.5, Mercury Leo 12.5, Venus Vir 13.5, Mars Lib 14.5,
//   Jupiter Cap 15.5, Saturn Pis 16.5; North Node Ari 22.5, South Node Lib 22.5.
AccidentalInput Base() {
    AccidentalInput in;
    in.longitudesDeg = {{100.5, 251.5, 132.5, 163.5, 194.5, 285.5, 346.5, 10.0, 20.0, 30.0}};
    in.speedsDegPerDay = {{0.95, 13.0, 1.2, 1.1, 0.6, 0.1, 0.05, 0.01, 0.01, 0.01}};
    in.houses = {{10, 3, 11, 12, 7, 4, 6, 1, 1, 1}};
    in.northNodeDeg = 22.5;
    in.julianDayUt = 2451545.0;
    in.sect = Sect::Day;
    return in;
}

AccidentalDignities Judge(const AccidentalInput& in, Body body) {
    const auto table = AccidentalTable(in);
    EXPECT_TRUE(table.ok()) << table.error().message;
    if (!table.ok() || !(*table)[body]) return {};
    return *(*table)[body];
}

Listed ListOf(const AccidentalDignities& d) {
    Listed listed;
    for (const AccidentalCondition& c : d.conditions) listed.emplace_back(c.name, c.points);
    return listed;
}

// The conditions of one kind the body has, as (name, points).
Listed OfKinds(const AccidentalDignities& d, std::initializer_list<AccidentalKind> kinds) {
    Listed listed;
    for (const AccidentalCondition& c : d.conditions) {
        for (const AccidentalKind kind : kinds) {
            if (c.kind == kind) listed.emplace_back(c.name, c.points);
        }
    }
    return listed;
}

// Mars in the base chart, by hand: house 7 +4, direct +4, 0.6°/day against 0°31′27″ = 0.5242
// swift +2, (100.5 − 194.5) mod 360 = 266: occidental −2, 94° from the Sun: free +5; no
// partile (Lib 14 against 10, 11, 12, 13, 15, 16 and the nodes' 22), Spica 9.34° away. Score
// 13. Essentially Mars in Libra 14.5 is in detriment (−5) and peregrine (−5: term Jupiter,
// face Saturn, Air ruled by Saturn, Mercury, Jupiter): −10, so the strength is 3.
TEST(AccidentalDignities, AWholeBodyByHand) {
    const AccidentalDignities mars = Judge(Base(), Body::Mars);
    EXPECT_EQ(ListOf(mars),
              (Listed{{"house 7", 4}, {"direct", 4}, {"swift", 2}, {"occidental", -2}, {"free from combustion", 5}}));
    EXPECT_EQ(mars.score, 13);
    EXPECT_EQ(mars.strength, 3);
}

// Venus with one condition of nearly every kind, to show their order: Venus Tau 26.4, house
// 10, speed −1.2; the Sun Gem 0 (3.6° ahead: oriental, combust); Mars Tau 10 and Saturn Gem 5
// (25° apart, Venus between: besieged); Jupiter Vir 26.9 (trine, four signs on); the North
// Node Sco 26.1, so the South Node Tau 26.1 (conjunction); Algol at 56.17 (0.23° away).
// Points: 5 − 5 + 2 − 2 − 5 + 4 − 4 − 5 − 5 = −15. Essentially, by night, Venus in Taurus 26.4
// is in its domicile (+5; term and face Saturn's, Earth's night ruler the Moon): strength −10.
TEST(AccidentalDignities, ConditionsInTheirOrder) {
    AccidentalInput in = Base();
    in.longitudesDeg[Body::Venus] = 56.4;
    in.speedsDegPerDay[Body::Venus] = -1.2;
    in.houses[Body::Venus] = 10;
    in.longitudesDeg[Body::Sun] = 60.0;
    in.longitudesDeg[Body::Mars] = 40.0;
    in.longitudesDeg[Body::Saturn] = 65.0;
    in.longitudesDeg[Body::Jupiter] = 176.9;
    in.northNodeDeg = 236.1;
    in.sect = Sect::Night;
    const AccidentalDignities venus = Judge(in, Body::Venus);
    EXPECT_EQ(ListOf(venus), (Listed{{"house 10", 5},
                                     {"retrograde", -5},
                                     {"swift", 2},
                                     {"oriental", -2},
                                     {"combust", -5},
                                     {"partile trine Jupiter", 4},
                                     {"partile conjunction South Node", -4},
                                     {"besieged", -5},
                                     {"Algol", -5}}));
    EXPECT_EQ(venus.score, -15);
    EXPECT_EQ(venus.strength, -10);
}

TEST(AccidentalDignities, HousePoints) {
    const int expected[] = {5, 3, 1, 4, 3, -2, 4, -2, 2, 5, 4, -5};
    for (int house = 1; house <= 12; ++house) {
        AccidentalInput in = Base();
        in.houses[Body::Jupiter] = house;
        EXPECT_EQ(OfKinds(Judge(in, Body::Jupiter), {AccidentalKind::House}),
                  (Listed{{"house " + std::to_string(house), expected[house - 1]}}));
    }
}

TEST(AccidentalDignities, DirectRetrogradeAndStation) {
    struct Case {
        const char* what;
        Body body;
        double speed;
        Listed expected;
    };
    const Case cases[] = {
        {"a station counts as direct", Body::Mars, 0.0, {{"direct", 4}}},
        {"the least backward motion is retrograde", Body::Mars, -1e-9, {{"retrograde", -5}}},
        {"Mercury retrograde", Body::Mercury, -0.5, {{"retrograde", -5}}},
        {"Saturn direct", Body::Saturn, 0.01, {{"direct", 4}}},
        {"the Sun is never judged by its direction", Body::Sun, -0.5, {}},
        {"nor the Moon", Body::Moon, -0.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccidentalInput in = Base();
        in.speedsDegPerDay[c.body] = c.speed;
        EXPECT_EQ(OfKinds(Judge(in, c.body), {AccidentalKind::Direct, AccidentalKind::Retrograde}), c.expected);
    }
}

// The mean daily motions as arcseconds a day: Saturn 2′01″ = 121″, Jupiter 4′59″ = 299″,
// Mars 31′27″ = 1887″, Sun, Venus and Mercury 59′08″ = 3548″, Moon 13°10′36″ = 47436″. A
// hundredth of an arcsecond either side, forward and backward (swift by the absolute speed).
TEST(AccidentalDignities, SwiftAndSlowAgainstEachMeanMotion) {
    const std::pair<Body, double> means[] = {
        {Body::Sun, 3548.0}, {Body::Moon, 47436.0}, {Body::Mercury, 3548.0}, {Body::Venus, 3548.0},
        {Body::Mars, 1887.0}, {Body::Jupiter, 299.0}, {Body::Saturn, 121.0},
    };
    for (const auto& [body, meanArcsec] : means) {
        SCOPED_TRACE(BodyName(body));
        for (const double sign : {1.0, -1.0}) {
            for (const auto& [arcsec, expected] : {std::pair{meanArcsec + 0.01, Listed{{"swift", 2}}},
                                                    std::pair{meanArcsec - 0.01, Listed{{"slow", -2}}}}) {
                AccidentalInput in = Base();
                in.speedsDegPerDay[body] = sign * arcsec / 3600.0;
                EXPECT_EQ(OfKinds(Judge(in, body), {AccidentalKind::Swift, AccidentalKind::Slow}), expected)
                    << arcsec << "″ a day, sign " << sign;
            }
        }
    }
}

// The Sun at Can 10.5 (100.5). Oriental: (λSun − λbody) mod 360 strictly between 0 and 180.
TEST(AccidentalDignities, OrientalAndOccidental) {
    struct Case {
        const char* what;
        Body body;
        double longitudeDeg;
        Listed expected;
    };
    const Case cases[] = {
        {"Mars 90° behind the Sun: oriental", Body::Mars, 10.5, {{"oriental", 2}}},
        {"Mars 90° ahead: occidental", Body::Mars, 190.5, {{"occidental", -2}}},
        {"Jupiter just behind", Body::Jupiter, 100.4, {{"oriental", 2}}},
        {"Saturn just ahead", Body::Saturn, 100.6, {{"occidental", -2}}},
        {"Saturn with the Sun exactly: not oriental", Body::Saturn, 100.5, {{"occidental", -2}}},
        {"Saturn opposite exactly: not oriental", Body::Saturn, 280.5, {{"occidental", -2}}},
        {"Saturn just inside the half behind", Body::Saturn, 280.6, {{"oriental", 2}}},
        {"Venus 20° behind", Body::Venus, 80.5, {{"oriental", -2}}},
        {"Venus ahead", Body::Venus, 120.5, {{"occidental", 2}}},
        {"Mercury behind", Body::Mercury, 90.0, {{"oriental", -2}}},
        {"Mercury ahead", Body::Mercury, 110.0, {{"occidental", 2}}},
        {"the Moon is never judged so", Body::Moon, 10.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccidentalInput in = Base();
        in.longitudesDeg[c.body] = c.longitudeDeg;
        EXPECT_EQ(OfKinds(Judge(in, c.body), {AccidentalKind::Oriental, AccidentalKind::Occidental}), c.expected);
    }
}

TEST(AccidentalDignities, TheMoonsLight) {
    struct Case {
        double sunDeg, moonDeg;
        Listed expected;
    };
    const Case cases[] = {
        {100.5, 100.6, {{"increasing in light", 2}}},
        {100.5, 280.4, {{"increasing in light", 2}}},
        {100.5, 280.5, {{"decreasing in light", -2}}},  // full: 180° is no longer increasing
        {100.5, 100.4, {{"decreasing in light", -2}}},
        {359.0, 1.0, {{"increasing in light", 2}}},  // over 0° Aries
        {1.0, 359.0, {{"decreasing in light", -2}}},
    };
    for (const Case& c : cases) {
        AccidentalInput in = Base();
        in.longitudesDeg[Body::Sun] = c.sunDeg;
        in.longitudesDeg[Body::Moon] = c.moonDeg;
        EXPECT_EQ(OfKinds(Judge(in, Body::Moon), {AccidentalKind::IncreasingInLight, AccidentalKind::DecreasingInLight}),
                  c.expected)
            << c.sunDeg << " " << c.moonDeg;
        EXPECT_TRUE(OfKinds(Judge(in, Body::Mars), {AccidentalKind::IncreasingInLight,
                                                    AccidentalKind::DecreasingInLight}).empty());
    }
}

// Both sides of 0°17′, 8°30′ and 17°, ahead of the Sun and behind it, and across 0° Aries.
TEST(AccidentalDignities, CazimiCombustUnderTheBeamsAndFree) {
    constexpr double e = 1e-6;
    constexpr double cazimi = 17.0 / 60.0;
    const std::pair<double, Listed> separations[] = {
        {0.0, {{"cazimi", 5}}},
        {cazimi - e, {{"cazimi", 5}}},
        {cazimi + e, {{"combust", -5}}},
        {8.5 - e, {{"combust", -5}}},
        {8.5 + e, {{"under the beams", -4}}},
        {17.0 - e, {{"under the beams", -4}}},
        {17.0 + e, {{"free from combustion", 5}}},
        {179.0, {{"free from combustion", 5}}},
    };
    const auto kinds = {AccidentalKind::Cazimi, AccidentalKind::Combust, AccidentalKind::UnderTheBeams,
                        AccidentalKind::FreeFromCombustion};
    for (const double sunDeg : {100.5, 0.1}) {
        for (const auto& [s, expected] : separations) {
            for (const double side : {1.0, -1.0}) {
                for (const Body body : {Body::Moon, Body::Venus, Body::Saturn}) {
                    AccidentalInput in = Base();
                    in.longitudesDeg[Body::Sun] = sunDeg;
                    in.longitudesDeg[body] = sunDeg + side * s;
                    EXPECT_EQ(OfKinds(Judge(in, body), kinds), expected)
                        << BodyName(body) << " " << side * s << "° from the Sun at " << sunDeg;
                }
            }
        }
    }
    // The Sun itself is none of these.
    EXPECT_TRUE(OfKinds(Judge(Base(), Body::Sun), kinds).empty());
}

// Partile: the same whole degree of their signs, the signs 0, 2, 3, 4 or 6 apart either way.
// The base chart's partners: Venus Vir 13.5, Mars Lib 14.5, Jupiter Cap 15.5, Saturn Pis 16.5.
TEST(AccidentalDignities, PartileAspectsWithBeneficsMaleficsAndNodes) {
    struct Case {
        const char* what;
        Body body;
        double longitudeDeg;
        Listed expected;
    };
    const Case cases[] = {
        {"conjunction Jupiter", Body::Moon, 285.99, {{"partile conjunction Jupiter", 5}}},
        {"the same sign and 0.5° apart, but the next degree: none", Body::Moon, 286.0, {}},
        {"conjunction at the degree's very start", Body::Moon, 285.0, {{"partile conjunction Jupiter", 5}}},
        {"trine Jupiter from Taurus", Body::Moon, 45.2, {{"partile trine Jupiter", 4}}},
        {"trine Jupiter from Virgo, the other way", Body::Moon, 165.9, {{"partile trine Jupiter", 4}}},
        {"sextile Venus from Cancer", Body::Moon, 103.0, {{"partile sextile Venus", 3}}},
        {"sextile Venus from Scorpio", Body::Moon, 223.7, {{"partile sextile Venus", 3}}},
        {"conjunction Venus", Body::Sun, 163.1, {{"partile conjunction Venus", 5}}},
        {"square Jupiter: no points, no condition", Body::Moon, 195.2, {}},
        {"opposition Venus: no points, no condition", Body::Moon, 343.2, {}},
        {"square Saturn from Gemini", Body::Moon, 76.4, {{"partile square Saturn", -3}}},
        {"square Saturn from Sagittarius", Body::Moon, 256.4, {{"partile square Saturn", -3}}},
        {"opposition Mars", Body::Moon, 14.8, {{"partile opposition Mars", -4}}},
        {"conjunction Saturn", Body::Moon, 346.0, {{"partile conjunction Saturn", -5}}},
        {"sextile Mars: no points", Body::Moon, 134.1, {}},
        {"conjunction North Node (Ari 22.5)", Body::Sun, 22.9, {{"partile conjunction North Node", 4}}},
        {"conjunction South Node (Lib 22.5)", Body::Moon, 202.0, {{"partile conjunction South Node", -4}}},
        {"opposite the North Node is conjunct the South", Body::Sun, 202.99,
         {{"partile conjunction South Node", -4}}},
        {"a square to the node counts nothing", Body::Moon, 112.5, {}},
        {"the next degree from the node: none", Body::Sun, 23.0, {}},
        {"Jupiter with itself never: Jupiter's own degree", Body::Jupiter, 285.5, {}},
        {"Mars trine Jupiter", Body::Mars, 45.5, {{"partile trine Jupiter", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccidentalInput in = Base();
        in.longitudesDeg[c.body] = c.longitudeDeg;
        EXPECT_EQ(OfKinds(Judge(in, c.body), {AccidentalKind::Partile}), c.expected);
    }
}

// 0.02° apart but across a whole degree: Moon Cap 14.99, Jupiter Cap 15.01 (Mars moved off
// the Moon's 14th degree, where it would stand square).
TEST(AccidentalDignities, PartileNeedsTheSameWholeDegree) {
    AccidentalInput in = Base();
    in.longitudesDeg[Body::Mars] = 200.0;
    in.longitudesDeg[Body::Jupiter] = 285.01;
    in.longitudesDeg[Body::Moon] = 284.99;
    EXPECT_TRUE(OfKinds(Judge(in, Body::Moon), {AccidentalKind::Partile}).empty());
    in.longitudesDeg[Body::Moon] = 285.0;
    EXPECT_EQ(OfKinds(Judge(in, Body::Moon), {AccidentalKind::Partile}), (Listed{{"partile conjunction Jupiter", 5}}));
}

TEST(AccidentalDignities, APairCountsForBothAndSeveralFollowBodyOrderNodesLast) {
    // Venus Vir 13.5 and Jupiter moved to Tau 13.2: trine, +4 each.
    AccidentalInput in = Base();
    in.longitudesDeg[Body::Jupiter] = 43.2;
    EXPECT_EQ(OfKinds(Judge(in, Body::Venus), {AccidentalKind::Partile}), (Listed{{"partile trine Jupiter", 4}}));
    EXPECT_EQ(OfKinds(Judge(in, Body::Jupiter), {AccidentalKind::Partile}), (Listed{{"partile trine Venus", 4}}));

    // Mars conjunct Saturn: −5 each.
    in = Base();
    in.longitudesDeg[Body::Mars] = 346.9;
    EXPECT_EQ(OfKinds(Judge(in, Body::Mars), {AccidentalKind::Partile}), (Listed{{"partile conjunction Saturn", -5}}));
    EXPECT_EQ(OfKinds(Judge(in, Body::Saturn), {AccidentalKind::Partile}), (Listed{{"partile conjunction Mars", -5}}));

    // The Moon at Cap 22.4 with Venus Tau 22.1, Mars Ari 22.8, Jupiter Vir 22.0, Saturn Lib 22.6
    // and the North Node Ari 22.5: trine Venus, square Mars, trine Jupiter, square Saturn and
    // square the node (nothing).
    in = Base();
    in.longitudesDeg[Body::Moon] = 292.4;
    in.longitudesDeg[Body::Venus] = 52.1;
    in.longitudesDeg[Body::Mars] = 22.8;
    in.longitudesDeg[Body::Jupiter] = 172.0;
    in.longitudesDeg[Body::Saturn] = 202.6;
    EXPECT_EQ(OfKinds(Judge(in, Body::Moon), {AccidentalKind::Partile}),
              (Listed{{"partile trine Venus", 4},
                      {"partile square Mars", -3},
                      {"partile trine Jupiter", 4},
                      {"partile square Saturn", -3}}));
    // Mars itself, Ari 22.8 on the North Node's degree: Venus one sign on and Jupiter five
    // make no aspect; opposition Saturn, then the conjunction with the North Node, last.
    EXPECT_EQ(OfKinds(Judge(in, Body::Mars), {AccidentalKind::Partile}),
              (Listed{{"partile opposition Saturn", -4}, {"partile conjunction North Node", 4}}));
}

TEST(AccidentalDignities, BesiegedBetweenMarsAndSaturn) {
    struct Case {
        const char* what;
        double marsDeg, saturnDeg;
        Body body;
        double longitudeDeg;
        bool besieged;
    };
    const Case cases[] = {
        {"inside an arc of 30°", 10.0, 40.0, Body::Venus, 25.0, true},
        {"Saturn first, Mars after", 40.0, 10.0, Body::Venus, 25.0, true},
        {"just outside 30°", 10.0, 40.001, Body::Venus, 25.0, false},
        {"on Mars itself: not strictly inside", 10.0, 40.0, Body::Venus, 10.0, false},
        {"on Saturn itself", 10.0, 40.0, Body::Venus, 40.0, false},
        {"just inside the end", 10.0, 40.0, Body::Venus, 39.999, true},
        {"on the longer side", 10.0, 40.0, Body::Venus, 200.0, false},
        {"the arc across 0° Aries", 15.0, 350.0, Body::Mercury, 5.0, true},
        {"the Sun", 100.0, 120.0, Body::Sun, 110.0, true},
        {"the Moon", 100.0, 120.0, Body::Moon, 101.0, true},
        {"Jupiter", 100.0, 120.0, Body::Jupiter, 119.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccidentalInput in = Base();
        in.longitudesDeg[Body::Mars] = c.marsDeg;
        in.longitudesDeg[Body::Saturn] = c.saturnDeg;
        in.longitudesDeg[c.body] = c.longitudeDeg;
        EXPECT_EQ(OfKinds(Judge(in, c.body), {AccidentalKind::Besieged}),
                  (c.besieged ? Listed{{"besieged", -5}} : Listed{}));
    }
    // Mars and Saturn are never besieged, whatever lies between.
    AccidentalInput in = Base();
    in.longitudesDeg[Body::Mars] = 10.0;
    in.longitudesDeg[Body::Saturn] = 20.0;
    EXPECT_TRUE(OfKinds(Judge(in, Body::Mars), {AccidentalKind::Besieged}).empty());
    EXPECT_TRUE(OfKinds(Judge(in, Body::Saturn), {AccidentalKind::Besieged}).empty());
}

// At J2000 the stars stand at their table longitudes; a century later (36525 days) they have
// moved on by 50.29″ × 100 = 5029″ = 1.396944°.
TEST(AccidentalDignities, FixedStarsWithinFiveDegrees) {
    EXPECT_NEAR(*FixedStarLongitudeDeg("Regulus", 2451545.0), 149.83, 1e-12);
    EXPECT_NEAR(*FixedStarLongitudeDeg("Regulus", 2451545.0 + 36525.0), 151.226944, 1e-6);
    EXPECT_NEAR(*FixedStarLongitudeDeg("Algol", 2451545.0 - 36525.0), 54.773056, 1e-6);
    EXPECT_FALSE(FixedStarLongitudeDeg("Sirius", 2451545.0).has_value());

    struct Case {
        const char* what;
        double julianDayUt;
        double longitudeDeg;
        Listed expected;
    };
    constexpr double e = 1e-6;
    constexpr double century = 36525.0;
    const Case cases[] = {
        {"Regulus just within 5° after", 2451545.0, 154.83 - e, {{"Regulus", 6}}},
        {"Regulus just beyond 5° after", 2451545.0, 154.83 + e, {}},
        {"Regulus just within 5° before", 2451545.0, 144.83 + e, {{"Regulus", 6}}},
        {"Regulus just beyond 5° before", 2451545.0, 144.83 - e, {}},
        {"Spica within", 2451545.0, 208.84 - e, {{"Spica", 5}}},
        {"Spica beyond", 2451545.0, 208.84 + e, {}},
        {"Algol within", 2451545.0, 51.17 + e, {{"Algol", -5}}},
        {"Algol beyond", 2451545.0, 51.17 - e, {}},
        {"a century on Regulus has come within reach", 2451545.0 + century, 156.0, {{"Regulus", 6}}},
        {"a century on it has left this place behind", 2451545.0 + century, 145.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccidentalInput in = Base();
        in.julianDayUt = c.julianDayUt;
        in.longitudesDeg[Body::Jupiter] = c.longitudeDeg;
        EXPECT_EQ(OfKinds(Judge(in, Body::Jupiter), {AccidentalKind::FixedStar}), c.expected);
    }
}

TEST(AccidentalDignities, OnlyTheClassicalBodiesAndSoundInput) {
    const auto table = AccidentalTable(Base());
    ASSERT_TRUE(table.ok());
    for (const Body body : kBodies) EXPECT_EQ((*table)[body].has_value(), IsClassical(body)) << BodyName(body);

    for (const int badHouse : {0, 13, -1}) {
        AccidentalInput in = Base();
        in.houses[Body::Saturn] = badHouse;
        const auto bad = AccidentalTable(in);
        ASSERT_FALSE(bad.ok());
        EXPECT_EQ(bad.error().message, "The house of Saturn is not one of 1 to 12.");
    }
    // The outer planets' houses are not read.
    AccidentalInput outer = Base();
    outer.houses[Body::Pluto] = 0;
    EXPECT_TRUE(AccidentalTable(outer).ok());

    AccidentalInput nan = Base();
    nan.speedsDegPerDay[Body::Moon] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(AccidentalTable(nan).ok());
    nan = Base();
    nan.northNodeDeg = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(AccidentalTable(nan).ok());
}

}  // namespace
}  // namespace zodiara
