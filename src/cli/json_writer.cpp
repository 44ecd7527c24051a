#include "json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "output.h"

namespace zodiara::cli {
namespace {

// The longest number either way: nlohmann's formatting asks for 23 bytes, an integer takes 20.
constexpr std::size_t kNumberRoom = 32;

// Whole numbers below 10^15 are written as nlohmann writes them, the integer and ".0",
// without working out their shortest digits.
constexpr double kWholeLimit = 1e15;

}  // namespace

void JsonWriter::Flush() {
    out_.append(buffer_.data(), static_cast<std::size_t>(cursor_ - buffer_.data()));
    cursor_ = buffer_.data();
}

void JsonWriter::LongPiece(std::string_view key, std::string_view after) {
    Flush();
    if (needsComma_) out_ += ',';
    out_.append(1, '"').append(key).append(after);
    needsComma_ = false;
}

void JsonWriter::OtherString(std::string_view text) {
    // Anything but plain ASCII goes through the library, so that escapes and replacements are its own.
    Flush();
    if (needsComma_) out_ += ',';
    if (std::all_of(text.begin(), text.end(), IsPlain))
        out_.append(1, '"').append(text).append(1, '"');
    else
        out_ += JsonString(text);
    needsComma_ = true;
}

void JsonWriter::Number(double value) {
    char* p = Comma(Room(kNumberRoom));
    if (!std::isfinite(value)) {
        p = Copy(p, "null");
    } else if (std::fabs(value) < kWholeLimit && std::trunc(value) == value) {
        if (std::signbit(value)) *p++ = '-';
        p = std::to_chars(p, p + kNumberRoom, static_cast<std::uint64_t>(std::fabs(value))).ptr;
        p = Copy(p, ".0");
    } else {
        p = nlohmann::detail::to_chars(p, p + kNumberRoom, value);
    }
    cursor_ = p;
    needsComma_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
    char* p = Comma(Room(kNumberRoom));
    cursor_ = std::to_chars(p, p + kNumberRoom, value).ptr;
    needsComma_ = true;
}

}  // namespace zodiara::cli
