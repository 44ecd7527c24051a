#include "chart/text_convert.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zodiara {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;

    // Check the shape first, so that from_chars never sees forms it would read differently
    // (hexadecimal, "inf", "nan").
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0.0;
    const auto body = text.substr(numberStart);
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Still a number: an overflow is huge (and fails any range check later), an
        // underflow is zero. A negative exponent means underflow, a positive one overflow;
        // without an exponent it overflowed when the whole-number part is not zero.
        const auto exponentAt = body.find_first_of("eE");
        bool overflow = false;
        if (exponentAt != std::string_view::npos) {
            overflow = body[exponentAt + 1] != '-';
        } else {
            overflow = body.substr(0, body.find('.')).find_first_of("123456789") != std::string_view::npos;
        }
        value = overflow ? HUGE_VAL : 0.0;
    } else if (ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> TextToInt16(std::string_view text) {
    // The usual text, a plain whole number of up to four digits ("1980", "-10"), is read
    // here directly; it has the value the general reading below would give it.
    const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digitCount = text.size() - digitsFrom;
    if (digitCount >= 1 && digitCount <= 4) {
        int value = 0;
        std::size_t i = digitsFrom;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
        if (i == text.size()) return static_cast<std::int16_t>(digitsFrom ? -value : value);
    }
    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // default rounding mode: ties to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace zodiara
