#pragma once
// Text helpers shared by the capture of the form, the input checks and reading files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zodiara {

// Removes leading and trailing blanks (spaces only; tabs and other characters stay).
std::string_view TrimBlanks(std::string_view text);

// Reads a decimal number: optional blanks around it, an optional sign, digits with an optional
// decimal point and fraction, an optional exponent ("1e3"). Empty on anything else.
std::optional<double> ParseNumber(std::string_view text);

// Text to a 16-bit integer: the number rounded to the nearest integer, ties to even.
// Empty when the text is not a number or the rounded value lies outside -32768..32767.
std::optional<std::int16_t> TextToInt16(std::string_view text);

}  // namespace zodiara
