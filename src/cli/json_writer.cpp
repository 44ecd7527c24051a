#include "json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "output.h"

namespace zodiara::cli {
namespace {

// Whole numbers below 10^15 are written as nlohmann writes them, the integer and ".0",
// without working out their shortest digits.
constexpr double kWholeLimit = 1e15;

}  // namespace

void JsonWriter::Flush() {
    out_.append(buffer_.data(), static_cast<std::size_t>(cursor_ - buffer_.data()));
    cursor_ = buffer_.data();
}

char* JsonWriter::NumberText(char* p, double value) {
    if (!std::isfinite(value)) return Copy(p, "null");
    if (std::fabs(value) < kWholeLimit) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            if (std::signbit(value)) *p++ = '-';  // -0.0 as well
            p = std::to_chars(p, p + kNumberSize, static_cast<std::uint64_t>(whole < 0 ? -whole : whole)).ptr;
            return Copy(p, ".0");
        }
    }
    return nlohmann::detail::to_chars(p, p + kNumberSize, value);
}

char* JsonWriter::IntegerText(char* p, std::int64_t value) {
    return std::to_chars(p, p + kNumberSize, value).ptr;
}

void JsonWriter::KeyIntoString(std::string_view key) {
    Flush();
    if (needsComma_) out_ += ',';
    out_.append(1, '"').append(key).append("\":");
    needsComma_ = false;
}

void JsonWriter::OtherString(KeyOrNone key, std::string_view text) {
    // Anything but plain ASCII goes through the library, so that escapes and replacements are its own.
    if (key) KeyIntoString(*key);
    Flush();
    if (needsComma_) out_ += ',';
    if (std::all_of(text.begin(), text.end(), IsPlain))
        out_.append(1, '"').append(text).append(1, '"');
    else
        out_ += JsonString(text);
    needsComma_ = true;
}

}  // namespace zodiara::cli
