// Decimal latitudes and longitudes as typed, and whole degrees and minutes with a side.

#include "places/coordinates.h"

#include <gtest/gtest.h>

namespace zodiara::places {
namespace {

// A text without a side letter reads the same as a latitude and as a longitude. A leading plus
// sign, blanks around the number, a missing whole part and "-0" are all accepted.
TEST(DecimalCoordinates, ReadTheSignOrTheSide) {
    struct Case {
        const char* text;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"40.7128", 40.7128, 40.7128},
        {"+40.7128", 40.7128, 40.7128},
        {"-33.87", -33.87, -33.87},
        {" 12 ", 12, 12},
        {".5", 0.5, 0.5},
        {"90", 90, 90},
        {"-0", 0, 0},
    };
    // Both parsers must succeed before their values are compared; otherwise the failure message is
    // printed with the text.
    for (const auto& c : cases) {
        const auto lat = ParseDecimalLatitude(c.text);
        const auto lon = ParseDecimalLongitude(c.text);
        ASSERT_TRUE(lat) << c.text << ": " << lat.error().message;
        ASSERT_TRUE(lon) << c.text << ": " << lon.error().message;
        EXPECT_DOUBLE_EQ(*lat, c.latitude) << c.text;
        EXPECT_DOUBLE_EQ(*lon, c.longitude) << c.text;
    }
    // A side letter may be upper or lower case and may follow a blank. S and W make the value
    // negative, and 180W sits exactly on the longitude limit, so it is accepted.
    const struct {
        const char* text;
        bool latitude;
        double degrees;
    } sides[] = {
        {"40.7128N", true, 40.7128},   {"33.87 s", true, -33.87},   {"74.006W", false, -74.006},
        {"151.21e", false, 151.21},    {"180W", false, -180},       {"0S", true, 0},
    };
    for (const auto& s : sides) {
        const auto parsed = s.latitude ? ParseDecimalLatitude(s.text) : ParseDecimalLongitude(s.text);
        ASSERT_TRUE(parsed) << s.text << ": " << parsed.error().message;
        EXPECT_DOUBLE_EQ(*parsed, s.degrees) << s.text;
    }
}

// The refused forms include a side that belongs to the other axis, a sign given together with a
// side, an exponent, nan and inf, although std::strtod would accept the last three. Values past
// ±90 or ±180 get a message about the range instead.
TEST(DecimalCoordinates, RefuseOtherFormsAndValuesOutOfRange) {
    struct Case {
        bool latitude;
        const char* text;
        const char* inMessage;
    };
    const Case cases[] = {
        {true, "", "decimal degrees"},
        {true, "abc", "decimal degrees"},
        {true, "40:43N", "decimal degrees"},    // degrees and minutes are another form
        {true, "40.7128E", "decimal degrees"},  // a longitude's side on a latitude
        {false, "74.006N", "decimal degrees"},
        {true, "-40.7N", "decimal degrees"},    // a sign and a side at once
        {true, "1e1", "decimal degrees"},
        {true, "nan", "decimal degrees"},
        {true, "inf", "decimal degrees"},
        {true, "4.0.1", "decimal degrees"},
        {true, "N", "decimal degrees"},
        {true, "--5", "decimal degrees"},
        {true, "90.0001", "outside -90..90"},
        {true, "91S", "outside -90..90"},
        {false, "-180.5", "outside -180..180"},
        {false, "200", "outside -180..180"},
    };
    for (const auto& c : cases) {
        const auto parsed = c.latitude ? ParseDecimalLatitude(c.text) : ParseDecimalLongitude(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().message.find(c.inMessage), std::string::npos) << c.text << ": " << parsed.error().message;
        // Every refusal quotes the text exactly as typed, inside double quotes, whatever the
        // reason for refusing it.
        EXPECT_NE(parsed.error().message.find(std::string("\"") + c.text + "\""), std::string::npos) << parsed.error().message;
    }
}

// Rounding is to the nearest minute, with a half minute going away from zero. Sixty minutes carry
// into the degrees, and the side is chosen after rounding, so anything that rounds to 0°0' reads N
// or E. For example, 0.71427 × 60 = 42.86 gives 43'.
TEST(DegreesMinutes, RoundToTheNearestMinuteWithTheSide) {
    struct Case {
        double angle;
        const char* latitude;
        const char* longitude;
    };
    const Case cases[] = {
        {40.71427, "40°43'N", "40°43'E"},   // 42.86 minutes round up
        {-74.00597, "74°0'S", "74°0'W"},    // 0.36 minutes round down
        {-23.5475, "23°33'S", "23°33'W"},
        {10.99999, "11°0'N", "11°0'E"},     // the minutes carry into the degrees
        {-40.9916, "40°59'S", "40°59'W"},   // 59.496 minutes stay 59
        {40 + 59.5 / 60, "41°0'N", "41°0'E"},  // 59.5 minutes carry
        {179.9999, "180°0'N", "180°0'E"},
        {0.5 / 60, "0°1'N", "0°1'E"},       // half a minute rounds away from zero
        {-0.004, "0°0'N", "0°0'E"},         // rounds to zero: no southern or western zero
        {-0.01, "0°1'S", "0°1'W"},
    };
    // The two formats differ only in their side letters, so each angle is checked both ways.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLatitude(c.angle), c.latitude) << c.angle;
        EXPECT_EQ(FormatLongitude(c.angle), c.longitude) << c.angle;
    }
}

}  // namespace
}  // namespace zodiara::places
