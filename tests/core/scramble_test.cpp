/*
 * Checks the byte scrambling used for storage. ScrambleText adds 85 to each byte and drops any
 * byte above 170, whose sum would pass 255, so every output byte lies in 85..255. UnscrambleText
 * subtracts 85 and skips bytes below 85.
 */
#include "storage/scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace zodiara {
namespace {

// Builds a string from raw byte values, so expected bytes above 0x7F need no char literals.
std::string Bytes(std::initializer_list<unsigned char> values) {
    std::string out;
    for (const auto v : values) out += static_cast<char>(v);
    return out;
}

TEST(ScrambleText, ShiftsEachByteBy85) {
    // 'a' is 0x61; adding 0x55 (85) gives 0xB6.
    EXPECT_EQ(ScrambleText("abc"), Bytes({0xB6, 0xB7, 0xB8}));
    EXPECT_EQ(ScrambleText("True"), Bytes({0xA9, 0xC7, 0xCA, 0xBA}));
    EXPECT_EQ(ScrambleText("5"), Bytes({0x8A}));
    EXPECT_EQ(ScrambleText(""), "");
}

TEST(ScrambleText, NeverProducesALineBreakByte) {
    std::string all;
    for (int b = 0; b <= 255; ++b) all += static_cast<char>(b);
    // Every output byte is at least 85, above CR (13) and LF (10).
    for (const char c : ScrambleText(all)) EXPECT_GE(static_cast<unsigned char>(c), 85);
}

TEST(ScrambleText, RoundTripsEveryByteUpTo170) {
    std::string all;
    for (int b = 0; b <= 170; ++b) all += static_cast<char>(b);
    const auto scrambled = ScrambleText(all);
    ASSERT_EQ(scrambled.size(), all.size());
    // Byte 0 maps to 85 and byte 170 to 255, the two ends of the output range.
    EXPECT_EQ(static_cast<unsigned char>(scrambled.front()), 85);
    EXPECT_EQ(static_cast<unsigned char>(scrambled.back()), 255);
    EXPECT_EQ(UnscrambleText(scrambled), all);
}

TEST(ScrambleText, LeavesOutBytesAbove170AndKeepsTheRestInOrder) {
    // 0xAB (171) and 0xFF are dropped. 0xAA (170) is kept and becomes 0xFF.
    EXPECT_EQ(ScrambleText(Bytes({'a', 0xAB, 'b', 0xFF, 0xAA, 'c'})),
              Bytes({0xB6, 0xB7, 0xFF, 0xB8}));
    EXPECT_EQ(ScrambleText(Bytes({0xAB, 0xEB, 0xFF})), "");
}

TEST(UnscrambleText, SkipsBytesBelow85) {
    // A stored name line of B6 B7 B8 reads as "abc", whatever else a foreign file put there.
    EXPECT_EQ(UnscrambleText(Bytes({0xB6, 0xB7, 0xB8})), "abc");
    // 0x55 unscrambles to byte 0. The bytes 0x00, 0x54, CR and LF are all below 85 and are
    // skipped.
    EXPECT_EQ(UnscrambleText(Bytes({0x00, 0xB6, 0x54, '\r', 0x55, 0xB7, '\n', 0xB8})),
              Bytes({'a', 0x00, 'b', 'c'}));
}

}  // namespace
}  // namespace zodiara
