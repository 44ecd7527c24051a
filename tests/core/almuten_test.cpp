#include "reading/almuten.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zodiara {
namespace {

// Points per place worked by hand from the tables (domicile 5, exaltation 4, triplicity ruler
// for the sect 3, term 2, face 1; decan k = 3 × sign + ⌊degree/10⌋ ruled by the (k + 2) mod 7-th
// of Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon):
// - Aries 0.5: domicile Mars, exaltation Sun, fire day Sun / night Jupiter, term Jupiter,
//   face Mars. Night: Mars 6, Jupiter 5, Sun 4. Day: Sun 7, Mars 6, Jupiter 2.
// - Libra 0.5: domicile Venus, exaltation Saturn, air day Saturn / night Mercury, term
//   Saturn, face Moon. Night: Saturn 6, Venus 5, Mercury 3, Moon 1. Day: Saturn 9, Venus 5,
//   Moon 1.
// - Gemini 20: domicile Mercury, air day Saturn / night Mercury, term Mars (17-24), face Sun.
//   Night: Mercury 8, Mars 2, Sun 1. Day: Mercury 5, Saturn 3, Mars 2, Sun 1.
// With the Sun and the Ascendant at Aries 0.5, the Moon and Fortune at Libra 0.5 and the
// syzygy at Gemini 20:
//   night: Sun 9, Moon 2, Mercury 14, Venus 10, Mars 14, Jupiter 10, Saturn 12: Mercury and
//          Mars tie;
//   day:   Sun 15, Moon 2, Mercury 5, Venus 10, Mars 14, Jupiter 4, Saturn 21: Saturn alone.
TEST(Almuten, PointsOverFivePlacesByTheSect) {
    const AlmutenPlaces places{.sunDeg = 0.5, .moonDeg = 180.5, .ascendantDeg = 0.5, .fortuneDeg = 180.5, .syzygyDeg = 80.0};

    const Almuten night = AlmutenOf(places, Sect::Night);
    EXPECT_EQ(night.points, (std::array<int, kClassicalBodyCount>{9, 2, 14, 10, 14, 10, 12}));
    EXPECT_EQ(night.bodies, (std::vector<Body>{Body::Mercury, Body::Mars}));

    const Almuten day = AlmutenOf(places, Sect::Day);
    EXPECT_EQ(day.points, (std::array<int, kClassicalBodyCount>{15, 2, 5, 10, 14, 4, 21}));
    EXPECT_EQ(day.bodies, (std::vector<Body>{Body::Saturn}));
}

}  // namespace
}  // namespace zodiara
