#pragma once
// UTF-8 text to and from the Windows-1252 single-byte code page.

#include <string>
#include <string_view>

namespace zodiara {

struct Cp1252Text {
    std::string bytes;       // the characters that have a byte
    std::string unmappable;  // UTF-8 characters without one, in order (left out of bytes)
};

Cp1252Text Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

}  // namespace zodiara
