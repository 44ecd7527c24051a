/*
 * Table-driven checks of two text helpers: TextToInt16, which gives an integer or std::nullopt,
 * and TrimBlanks. Each case pairs an input with the expected optional, so one loop covers accepted
 * forms, rounding, the 16-bit range and refusals.
 */
#include "chart/text_convert.h"

#include <gtest/gtest.h>

#include <optional>

namespace zodiara {
namespace {

struct Int16Case {
    const char* text;
    std::optional<std::int16_t> expected;
};

TEST(TextToInt16, ConvertsRoundsAndRefuses) {
    // Range is judged after rounding: "32767.4" rounds to 32767 and passes, "32767.5" rounds to
    // 32768 and is refused, and "1e-400" comes to 0 and is accepted.
    const Int16Case cases[] = {
        {"0", 0}, {"42", 42}, {"-17", -17}, {"+5", 5}, {"  7  ", 7}, {"007", 7},
        // Fractions round to the nearest integer, ties to even.
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.4", 2}, {"2.6", 3}, {".5", 0}, {"1.", 1},
        {"1e2", 100}, {"1.5E1", 15},
        // The 16-bit range, after rounding.
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"32767.5", std::nullopt},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"1e400", std::nullopt}, {"1e-400", 0},
        // Not numbers.
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt},
        {"1 2", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"0x10", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e", std::nullopt}, {"\t5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToInt16(c.text), c.expected) << "text: \"" << c.text << '"';
    }
}

TEST(TrimBlanks, RemovesOnlySpacesAtTheEnds) {
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("\tx "), "\tx");
}

}  // namespace
}  // namespace zodiara
