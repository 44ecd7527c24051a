#pragma once
// Letters that keep their identity under compatibility decomposition, spelled the way an
// English keyboard user types them (the usual English transliteration of each letter).
// Keys are case-folded code points.

namespace zodiara::places::data {

struct SpelledLetter {
    char32_t folded;
    const char* spelled;  // ASCII
};

inline constexpr SpelledLetter kSpelledLetters[] = {
    {U'ß', "ss"}, {U'æ', "ae"}, {U'œ', "oe"}, {U'ø', "o"}, {U'đ', "d"}, {U'ð', "d"},
    {U'ł', "l"},  {U'ı', "i"},  {U'ħ', "h"},  {U'þ', "th"},
};

}  // namespace zodiara::places::data
