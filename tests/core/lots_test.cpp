#include "reading/lots.h"

#include <gtest/gtest.h>

namespace zodiara {
namespace {

// By hand. Day: Fortune = Asc + Moon − Sun, Spirit = Asc + Sun − Moon; night the other way.
TEST(Lots, FortuneAndSpiritByDayAndByNight) {
    struct Case {
        const char* what;
        double ascendantDeg, sunDeg, moonDeg;
        Sect sect;
        double fortuneDeg, spiritDeg;
    };
    const Case cases[] = {
        // 10 + 250 − 100 = 160; 10 + 100 − 250 = −140 → 220.
        {"day", 10.0, 100.0, 250.0, Sect::Day, 160.0, 220.0},
        {"night: the two swap", 10.0, 100.0, 250.0, Sect::Night, 220.0, 160.0},
        // 350 + 20 − 300 = 70; 350 + 300 − 20 = 630 → 270.
        {"day, over 0° Aries", 350.0, 300.0, 20.0, Sect::Day, 70.0, 270.0},
        // 123.25 + 45.5 − 45.5 = 123.25: at the new Moon both stand on the Ascendant.
        {"new Moon", 123.25, 45.5, 45.5, Sect::Night, 123.25, 123.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lots lots = LotsOf(c.ascendantDeg, c.sunDeg, c.moonDeg, c.sect);
        EXPECT_NEAR(lots.fortuneDeg, c.fortuneDeg, 1e-9);
        EXPECT_NEAR(lots.spiritDeg, c.spiritDeg, 1e-9);
    }
}

}  // namespace
}  // namespace zodiara
