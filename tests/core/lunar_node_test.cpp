/*
 * Checks that MeanLunarNodes evaluates the mean ascending node's polynomial in Julian centuries
 * from J2000 and reduces it to one turn, against the hand-worked values above: J2000 itself, a
 * century on each side and the worked birth. The south node is not given per case; each is checked
 * as the north node turned half a circle, kept in [0, 360).
 */
#include "engine/lunar_node.h"

#include <gtest/gtest.h>

namespace zodiara {
namespace {

// Ω = 125.0445479 − 1934.1362891 T + 0.0020754 T² + T³/467441 − T⁴/60616000, worked by hand:
// - T = 0 (J2000): 125.0445479.
// - T = 1 (JD 2488070.0): 125.0445479 − 1934.1362891 + 0.0020754 + 0.0000021393 − 0.0000000165
//   = −1809.0896636772; + 6 × 360 = 350.9103363228.
// - T = −1 (JD 2415020.0): 125.0445479 + 1934.1362891 + 0.0020754 − 0.0000021393 − 0.0000000165
//   = 2059.1829102442; − 5 × 360 = 259.1829102442.
// - The worked birth, 1980-07-15 14:30 UT, JD 2444436.1041666667, T = −7108.8958333/36525
//   = −0.1946309605: 125.0445479 + 376.4428037 + 0.0000786 − 0.0000000158 − 0.0000000000
//   = 501.4874302450; − 360 = 141.4874302450.
TEST(MeanLunarNodes, PolynomialInJulianCenturiesFromJ2000) {
    // julianDayUt is a Universal Time Julian day; northDeg is the expected value after reduction,
    // so the century-later case expects 350.91 rather than −1809.09.
    struct Case {
        const char* what;
        double julianDayUt;
        double northDeg;
    };
    const Case cases[] = {
        {"J2000", 2451545.0, 125.0445479},
        {"a century later: the node has gone back five turns and more", 2488070.0, 350.9103363228},
        {"a century earlier", 2415020.0, 259.1829102442},
        {"the worked birth", 2444436.1041666667, 141.4874302450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LunarNodes nodes = MeanLunarNodes(c.julianDayUt);
        EXPECT_NEAR(nodes.northDeg, c.northDeg, 1e-9);
        // The expected south node adds 180 up to 180 and subtracts it above, so 350.9103 gives
        // 170.9103 and 125.0445 gives 305.0445.
        EXPECT_NEAR(nodes.southDeg, c.northDeg > 180.0 ? c.northDeg - 180.0 : c.northDeg + 180.0, 1e-6);
        EXPECT_GE(nodes.southDeg, 0.0);
        EXPECT_LT(nodes.southDeg, 360.0);
    }
}

}  // namespace
}  // namespace zodiara
