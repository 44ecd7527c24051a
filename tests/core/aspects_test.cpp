/*
 * Tests the aspect helpers of reading/aspects.h. Separation gives the shorter arc between two
 * longitudes. MatchAspect is checked against five kinds with inclusive orb limits, each case in
 * both argument orders, and AspectName against the text for each kind. FindAspects is checked for
 * the pairs it finds in a worked birth and for their order: each pair once, lower body first,
 * sorted by body index.
 */
#include "reading/aspects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace zodiara {
namespace {

TEST(Separation, IsTheSmallerAngleBetweenTwoLongitudes) {
    struct Case {
        double a, b, separation;
    };
    // Inputs need not be reduced to 0..360 first, e.g. 725 against 0 is 5°, and 90 against 300
    // gives 150 because the other way round is 210.
    for (const Case& c : std::vector<Case>{
             {350.0, 10.0, 20.0},  // across 0° Aries, either order
             {10.0, 350.0, 20.0},
             {0.0, 180.0, 180.0},
             {90.0, 300.0, 150.0},
             {-10.0, 10.0, 20.0},   // longitudes outside 0..360 still work
             {725.0, 0.0, 5.0},
         }) {
        EXPECT_DOUBLE_EQ(Separation(c.a, c.b), c.separation) << c.a << " " << c.b;
    }
}

// Each orb limit from both sides: at the limit the aspect holds, a hundredth of a degree
// beyond it it does not.
TEST(MatchAspect, OrbLimitsHoldInclusiveOnBothSides) {
    // The orb is the distance from the exact angle, e.g. 0 and 128 are 8 off the trine's 120.
    struct Case {
        double a, b;
        std::optional<AspectKind> kind;
        double orb;
    };
    using K = AspectKind;
    // The limits shown are 8° for conjunction, trine and opposition, 7° for square and 5° for
    // sextile; a hundredth beyond each yields no match.
    for (const Case& c : std::vector<Case>{
             {0.0, 8.0, K::Conjunction, 8.0},
             {0.0, 8.01, std::nullopt, 0},
             {355.0, 3.0, K::Conjunction, 8.0},  // across 0° Aries
             {10.0, 75.0, K::Sextile, 5.0},
             {10.0, 75.01, std::nullopt, 0},
             {10.0, 65.0, K::Sextile, 5.0},
             {10.0, 64.99, std::nullopt, 0},
             {0.0, 97.0, K::Square, 7.0},
             {0.0, 97.01, std::nullopt, 0},
             {0.0, 83.0, K::Square, 7.0},
             {0.0, 82.99, std::nullopt, 0},
             {10.3, 107.3, K::Square, 7.0},  // 97.0 only up to rounding: still a square
             {0.0, 128.0, K::Trine, 8.0},
             {0.0, 128.01, std::nullopt, 0},
             {0.0, 112.0, K::Trine, 8.0},
             {0.0, 111.99, std::nullopt, 0},
             {0.0, 172.0, K::Opposition, 8.0},
             {0.0, 171.99, std::nullopt, 0},
             {350.0, 178.0, K::Opposition, 8.0},  // 172° apart the long way round 0°
             {10.0, 190.0, K::Opposition, 0.0},
             {0.0, 30.0, std::nullopt, 0},   // a semisextile is not one of the five
             {0.0, 45.0, std::nullopt, 0},
         }) {
        // Every case runs with its arguments swapped, so a match must not depend on which
        // longitude comes first.
        for (auto [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            const std::optional<AspectMatch> match = MatchAspect(a, b);
            // ASSERT stops the test if presence differs, so the dereference of c.kind below only
            // runs when both optionals hold a value.
            ASSERT_EQ(match.has_value(), c.kind.has_value()) << a << " " << b;
            if (!match) continue;
            EXPECT_EQ(match->kind, *c.kind) << a << " " << b;
            // The 1e-9 tolerance lets the 10.3/107.3 square pass although its difference is 97
            // only up to floating-point rounding.
            EXPECT_NEAR(match->orbDeg, c.orb, 1e-9) << a << " " << b;
        }
    }
}

TEST(MatchAspect, NotANumberMakesNoAspect) {
    // A NaN longitude must give no aspect at all rather than a spurious match.
    EXPECT_FALSE(MatchAspect(std::nan(""), 0.0).has_value());
}

TEST(AspectName, NamesEveryKind) {
    EXPECT_EQ(AspectName(AspectKind::Conjunction), "conjunction");
    EXPECT_EQ(AspectName(AspectKind::Sextile), "sextile");
    EXPECT_EQ(AspectName(AspectKind::Square), "square");
    EXPECT_EQ(AspectName(AspectKind::Trine), "trine");
    EXPECT_EQ(AspectName(AspectKind::Opposition), "opposition");
}

// The worked birth (15 July 1980, 10:30 EST, New York) with the longitudes zodiara-cli
// prints for it; the expected aspects were worked out separately from those longitudes.
TEST(FindAspects, WorkedBirthInBodyOrder) {
    PerBody<double> lon;
    lon[Body::Sun] = 113.55382771365929;
    lon[Body::Moon] = 152.70105558790965;
    lon[Body::Mercury] = 107.54422731179294;
    lon[Body::Venus] = 77.72867788036906;
    lon[Body::Mars] = 183.04089405444682;
    lon[Body::Jupiter] = 158.80673640820245;
    lon[Body::Saturn] = 172.85953574805555;
    lon[Body::Uranus] = 231.87711651768845;
    lon[Body::Neptune] = 260.7408680699151;
    lon[Body::Pluto] = 199.3318361692235;

    using B = Body;
    using K = AspectKind;
    // Orbs are rounded to four decimals, e.g. Sun 113.5538 and Saturn 172.8595 lie 59.3057 apart,
    // 0.6943 short of the sextile's 60.
    const std::vector<Aspect> expected = {
        {B::Sun, B::Mercury, K::Conjunction, 6.0096},  {B::Sun, B::Saturn, K::Sextile, 0.6943},
        {B::Sun, B::Uranus, K::Trine, 1.6767},         {B::Sun, B::Pluto, K::Square, 4.2220},
        {B::Moon, B::Jupiter, K::Conjunction, 6.1057}, {B::Mercury, B::Uranus, K::Trine, 4.3329},
        {B::Mercury, B::Pluto, K::Square, 1.7876},     {B::Venus, B::Saturn, K::Square, 5.1309},
        {B::Venus, B::Neptune, K::Opposition, 3.0122}, {B::Venus, B::Pluto, K::Trine, 1.6032},
        {B::Saturn, B::Uranus, K::Sextile, 0.9824},    {B::Saturn, B::Neptune, K::Square, 2.1187},
        {B::Neptune, B::Pluto, K::Sextile, 1.4090},
    };
    const std::vector<Aspect> found = FindAspects(lon);
    // Checking the size first keeps the index loop below within both vectors.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].first, expected[i].first) << i;
        EXPECT_EQ(found[i].second, expected[i].second) << i;
        EXPECT_EQ(found[i].kind, expected[i].kind) << i;
        // 5e-5 is half the last kept decimal of the rounded expected orbs.
        EXPECT_NEAR(found[i].orbDeg, expected[i].orbDeg, 5e-5) << i;
    }
}

// Bodies all at one place: every pair is a conjunction of orb 0, listed Sun-Moon first and
// Neptune-Pluto last.
TEST(FindAspects, EveryPairOnceWhenAllConjoin) {
    PerBody<double> lon;
    for (double& l : lon.values) l = 42.0;
    const std::vector<Aspect> found = FindAspects(lon);
    // With every body at 42.0, every separation is 0, so each unordered pair must appear exactly
    // once as a conjunction.
    ASSERT_EQ(found.size(), kBodyCount * (kBodyCount - 1) / 2);
    EXPECT_EQ(found.front(), (Aspect{Body::Sun, Body::Moon, AspectKind::Conjunction, 0.0}));
    EXPECT_EQ(found.back(), (Aspect{Body::Neptune, Body::Pluto, AspectKind::Conjunction, 0.0}));
    for (std::size_t i = 1; i < found.size(); ++i) {
        // Pairs of indices compare first body then second, so strictly rising keys mean no
        // duplicates and the order is by first body, then by second.
        const auto key = [](const Aspect& x) { return std::pair{Index(x.first), Index(x.second)}; };
        EXPECT_LT(key(found[i - 1]), key(found[i]));
    }
}

}  // namespace
}  // namespace zodiara
