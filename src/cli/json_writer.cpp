#include "json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "output.h"

namespace zodiara::cli {
namespace {

// Short pieces are put together on the stack and appended at once.
constexpr std::size_t kShortPiece = 120;

bool NeedsLibrary(std::string_view text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return true;
    return false;
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    if (key.size() > kShortPiece) {
        Separate();
        out_.append(1, '"').append(key).append("\":");
    } else {
        std::array<char, kShortPiece + 4> buffer;
        char* p = buffer.data();
        if (needsComma_) *p++ = ',';
        *p++ = '"';
        std::memcpy(p, key.data(), key.size());
        p += key.size();
        *p++ = '"';
        *p++ = ':';
        out_.append(buffer.data(), static_cast<std::size_t>(p - buffer.data()));
    }
    needsComma_ = false;
    return *this;
}

void JsonWriter::String(std::string_view text) {
    // Printable ASCII other than the quote and the backslash is written as it is; anything
    // else goes through the library, so that escapes and replacements are its own.
    if (NeedsLibrary(text)) {
        Separate();
        out_ += JsonString(text);
    } else if (text.size() > kShortPiece) {
        Separate();
        out_.append(1, '"').append(text).append(1, '"');
    } else {
        std::array<char, kShortPiece + 3> buffer;
        char* p = buffer.data();
        if (needsComma_) *p++ = ',';
        *p++ = '"';
        std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = '"';
        out_.append(buffer.data(), static_cast<std::size_t>(p - buffer.data()));
    }
    needsComma_ = true;
}

void JsonWriter::Number(double value) {
    std::array<char, 64> buffer;
    char* p = buffer.data();
    if (needsComma_) *p++ = ',';
    if (std::isfinite(value)) {
        p = nlohmann::detail::to_chars(p, buffer.data() + buffer.size(), value);
    } else {
        std::memcpy(p, "null", 4);
        p += 4;
    }
    out_.append(buffer.data(), static_cast<std::size_t>(p - buffer.data()));
    needsComma_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
    std::array<char, 24> buffer;
    char* p = buffer.data();
    if (needsComma_) *p++ = ',';
    p = std::to_chars(p, buffer.data() + buffer.size(), value).ptr;
    out_.append(buffer.data(), static_cast<std::size_t>(p - buffer.data()));
    needsComma_ = true;
}

void JsonWriter::Bool(bool value) {
    out_ += needsComma_ ? (value ? ",true" : ",false") : (value ? "true" : "false");
    needsComma_ = true;
}

void JsonWriter::Null() {
    out_ += needsComma_ ? ",null" : "null";
    needsComma_ = true;
}

}  // namespace zodiara::cli
