#include "storage/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace zodiara {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Pair {
    const char* utf8;
    unsigned char byte;
};

// Characters and their Windows-1252 bytes, from both ends of every range of the code page.
constexpr Pair kPairs[] = {
    {"A", 0x41},          {"\x7F", 0x7F},
    {"\u20AC", 0x80},     // euro sign
    {"\u0081", 0x81},     // undefined bytes stand for the control of the same number
    {"\u201A", 0x82},     {"\u0160", 0x8A},  {"\u008D", 0x8D},  {"\u017D", 0x8E},
    {"\u008F", 0x8F},     {"\u0090", 0x90},  {"\u2019", 0x92},  {"\u2122", 0x99},
    {"\u009D", 0x9D},     {"\u0178", 0x9F},  {"\u00A0", 0xA0},  {"\u00AA", 0xAA},
    {"\u00AB", 0xAB},     {"\u00E9", 0xE9},  {"\u00EB", 0xEB},  {"\u00FF", 0xFF},
};

TEST(CodePage, MapsCharactersToBytesBothWays) {
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(static_cast<int>(pair.byte));
        const std::string byte(1, static_cast<char>(pair.byte));
        const auto encoded = Utf8ToCp1252(pair.utf8);
        EXPECT_EQ(encoded.bytes, byte);
        EXPECT_EQ(encoded.unmappable, "");
        EXPECT_EQ(Cp1252ToUtf8(byte), pair.utf8);
    }
}

TEST(CodePage, EveryByteReadsBackUnchanged) {
    std::string all;
    for (int b = 0; b <= 255; ++b) all += static_cast<char>(b);
    const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(back.unmappable, "");
}

TEST(CodePage, CharactersWithoutAByteAreListedInOrder) {
    // U+0080 has no byte: 0x80 is the euro sign.
    const auto encoded = Utf8ToCp1252("Zo\u00EB \u4E2D\u03A9\u0080x\U0001F600");
    EXPECT_EQ(encoded.bytes, "Zo\xEB x");
    EXPECT_EQ(encoded.unmappable, "\u4E2D\u03A9\u0080\U0001F600");
}

TEST(CodePage, InvalidUtf8CountsAsUnmappable) {
    struct Case {
        const char* input;
        const char* bytes;
        int replacements;
    };
    const Case cases[] = {
        {"a\xFF" "b", "ab", 1},          // a byte that never starts a character
        {"a\x80", "a", 1},               // a lone continuation byte
        {"\xC0\xAF", "", 2},             // overlong "/" must not become a slash
        {"\xE2\x82" "x", "x", 1},        // a cut-off character counts once
        {"\xED\xA0\x80", "", 3},         // a surrogate half
        {"\xF4\x90\x80\x80", "", 4},     // past U+10FFFF
        {"\xE9t\xE9", "t", 2},           // Windows-1252 bytes passed as if they were UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto encoded = Utf8ToCp1252(c.input);
        EXPECT_EQ(encoded.bytes, c.bytes);
        std::string expected;
        for (int i = 0; i < c.replacements; ++i) expected += kReplacement;
        EXPECT_EQ(encoded.unmappable, expected);
    }
}

}  // namespace
}  // namespace zodiara
