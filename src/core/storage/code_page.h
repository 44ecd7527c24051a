#pragma once
// UTF-8 text to and from the Windows-1252 single-byte code page.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zodiara {

struct Cp1252Text {
    std::string bytes;       // the characters that have a byte
    std::string unmappable;  // UTF-8 characters without one, in order (left out of bytes)
};

// Characters without a Windows-1252 byte are left out and listed in unmappable; a byte of the
// input that is not part of a valid UTF-8 sequence is listed there as U+FFFD.
Cp1252Text Utf8ToCp1252(std::string_view utf8);

// Every byte has a character, so this never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// The code point of the first character of a UTF-8 text and how many bytes it takes.
// An invalid sequence gives U+FFFD and the length of its longest valid-looking beginning
// (at least one byte), so that decoding goes on after it. The text must not be empty.
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
};
Utf8Character FirstUtf8Character(std::string_view utf8);

// The UTF-8 form of one code point (U+FFFD for surrogates and values past U+10FFFF).
std::string EncodeUtf8(char32_t codePoint);

// The Windows-1252 byte of a character, if it has one.
std::optional<unsigned char> Cp1252ByteOf(char32_t codePoint);

}  // namespace zodiara
