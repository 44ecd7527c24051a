// The texts of a chart's numbers, and the wheel that shows them: one longitude reads the same
// in every output.

#include "reading/chart_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/boundary_longitudes.h"
#include "common/worked_wheel.h"
#include "engine/position_text.h"
#include "wheel/wheel_layout.h"

namespace zodiara {
namespace {

using testing::kBoundaryLongitudes;

TEST(ChartTexts, DegreesAndMinutesAreCutOffWithinTheSign) {
    struct Case {
        double longitude;
        const char* text;
        const char* sign;
    };
    for (const Case& c : std::vector<Case>{
             {0.0, "0°00′", "Aries"},
             {113.55382771365929, "23°33′", "Cancer"},
             {29.999999, "29°59′", "Aries"},
             {30.0, "0°00′", "Taurus"},
             {359.9999999, "29°59′", "Pisces"},
             {-0.5, "29°30′", "Pisces"},
             {360.0, "0°00′", "Aries"},
             {83.55, "23°32′", "Gemini"},
             {23.5597, "23°33′", "Aries"},
         }) {
        EXPECT_EQ(DegreeMinuteText(c.longitude), c.text) << c.longitude;
        EXPECT_EQ(ZodiacPlaceText(c.longitude), std::string(c.text) + " " + c.sign) << c.longitude;
    }
}

// The reading's own position text and the wheel's labels and titles agree with the shared text
// at the edges of a minute and of a sign.
TEST(ChartTexts, TheReadingAndTheWheelShowTheSameDegreesAndMinutes) {
    // For each boundary longitude, one degree-minute text must appear in six places: the zodiac
    // place text, the short position, the Mars title, the Ascendant and first-cusp descriptions,
    // and Mars's minute label.
    for (const auto& b : kBoundaryLongitudes) {
        const std::string place = std::string(b.degreeMinute) + " " + std::string(b.sign);
        EXPECT_EQ(ZodiacPlaceText(b.longitudeDeg), place);

        const auto parts = SplitPosition(b.longitudeDeg);
        ASSERT_TRUE(parts);
        std::string shortPosition;
        WriteShortPosition(*parts, shortPosition);
        EXPECT_EQ(shortPosition, b.shortPosition) << b.longitudeDeg;

        // The wheel is rebuilt on each pass, and Mars, the Ascendant and the first cusp are all
        // moved to the boundary, so a single layout shows the value three ways.
        WheelChart chart = testing::WorkedWheel();
        chart.longitudesDeg[Body::Mars] = b.longitudeDeg;
        chart.ascendantDeg = b.longitudeDeg;
        chart.cuspsDeg[0] = b.longitudeDeg;
        const WheelLayout layout = LayOutWheel(chart, 800);
        // Only the "Mars " prefix plus the place is compared, because a title may carry more text
        // after it, such as the house.
        EXPECT_EQ(layout.bodies[Body::Mars].title.substr(0, 5 + place.size()), "Mars " + place) << b.longitudeDeg;
        bool sawAscendant = false, sawCusp = false, sawMinute = false;
        // The minute is the text after the degree sign; "23°33′" gives "33′". The sign takes more
        // than one byte in UTF-8, so the code skips its full size rather than one byte.
        const std::string minute(b.degreeMinute.substr(b.degreeMinute.find("°") + std::string_view("°").size()));
        for (const WheelPrimitive& p : layout.primitives) {
            if (p.description == "Ascendant " + place) sawAscendant = true;
            if (p.description == "Cusp of house 1, " + place) sawCusp = true;
            if (const auto* text = std::get_if<WheelText>(&p.shape))
                if (p.body == Body::Mars && text->text == minute) sawMinute = true;
        }
        EXPECT_TRUE(sawAscendant) << b.longitudeDeg;
        EXPECT_TRUE(sawCusp) << b.longitudeDeg;
        EXPECT_TRUE(sawMinute) << b.longitudeDeg;
    }
}

// OrbText drops the sign and cuts the minutes off, so 1.999999 reads as 1°59′. MonthName gives
// text only for 1 through 12 and empty text for anything else.
TEST(ChartTexts, OrbsAndMonths) {
    EXPECT_EQ(OrbText(0.0), "0°00′");
    EXPECT_EQ(OrbText(1.999999), "1°59′");
    EXPECT_EQ(OrbText(-2.5), "2°30′");
    EXPECT_EQ(OrbText(10.0), "10°00′");
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}

}  // namespace
}  // namespace zodiara
