#include "json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "output.h"

namespace zodiara::cli {

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    needsComma_ = false;
    return *this;
}

void JsonWriter::String(std::string_view text) {
    Separate();
    needsComma_ = true;
    // Printable ASCII other than the quote and the backslash is written as it is; anything
    // else goes through the library, so that escapes and replacements are its own.
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            out_ += JsonString(text);
            return;
        }
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

void JsonWriter::Number(double value) {
    Separate();
    needsComma_ = true;
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    std::array<char, 64> buffer;
    char* const end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    needsComma_ = true;
    std::array<char, 24> buffer;
    const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonWriter::Bool(bool value) {
    Separate();
    needsComma_ = true;
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    Separate();
    needsComma_ = true;
    out_ += "null";
}

}  // namespace zodiara::cli
