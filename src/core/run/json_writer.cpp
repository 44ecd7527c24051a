/*
 * Writes the parts of JsonWriter that are not inlined: number text, emptying its buffer into the
 * output string, and the slow path for strings that need escaping or do not fit the buffer. It
 * also holds two free helpers, JsonString and IndentedJson. A string of pure ASCII is escaped here
 * piece by piece through Piece, which either buffers each piece or appends it straight to out_. A
 * string holding any non-ASCII byte is handed whole to nlohmann, so its UTF-8 checking and
 * replacement match the library's. Anything appended straight to out_ comes after a Flush, so the
 * text keeps the order of the calls.
 */
#include "run/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace zodiara {
namespace {

// Whole numbers below 10^15 are written as nlohmann writes them, the integer and ".0",
// without working out their shortest digits.
constexpr double kWholeLimit = 1e15;

// How the library writes an ASCII character that is not plain: its escape, or the character
// itself (DEL). `room` holds a \u escape.
std::string_view AsciiEscape(char c, std::array<char, 6>& room) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        case '\x7F': return "\x7F";
        default: {
            constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            room = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            return {room.data(), room.size()};
        }
    }
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void JsonWriter::Flush() {
    // Appends the bytes between the buffer's start and the cursor, then rewinds the cursor so the
    // buffer is reused.
    out_.append(buffer_.data(), static_cast<std::size_t>(cursor_ - buffer_.data()));
    cursor_ = buffer_.data();
}

char* JsonWriter::NumberText(char* p, double value) {
    if (!std::isfinite(value)) return Copy(p, "null");
    // The limit keeps the int64 cast in range. For 40.0, whole is 40, which equals the value,
    // giving "40" and ".0". For 2.5, whole is 2, which does not equal it, so 2.5 falls through to
    // nlohmann.
    if (std::fabs(value) < kWholeLimit) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            // whole is 0 for -0.0, so signbit is what gives "-0.0". The magnitude is written
            // unsigned so that the sign appears once.
            if (std::signbit(value)) *p++ = '-';  // -0.0 as well
            p = std::to_chars(p, p + kNumberSize, static_cast<std::uint64_t>(whole < 0 ? -whole : whole)).ptr;
            return Copy(p, ".0");
        }
    }
    // Values that are not whole, or at least 1e15 in size, take nlohmann's own shortest digits,
    // matching its dump.
    return nlohmann::detail::to_chars(p, p + kNumberSize, value);
}

char* JsonWriter::IntegerText(char* p, std::int64_t value) {
    return std::to_chars(p, p + kNumberSize, value).ptr;
}

void JsonWriter::KeyIntoString(std::string_view key) {
    Flush();
    // The buffer was flushed first, so this comma lands after what it held. needsComma_ is then
    // cleared, so the value that follows writes no second comma.
    if (needsComma_) out_ += ',';
    out_.append(1, '"').append(key).append("\":");
    needsComma_ = false;
}

void JsonWriter::OtherString(KeyOrNone key, std::string_view text) {
    // ASCII is escaped here as the library escapes it; anything else goes through the library,
    // so that UTF-8 is checked and replaced as it does.
    if (key) KeyIntoString(*key);
    // The quoted text from JsonString goes straight after the flushed buffer, with a comma before
    // it when one is due.
    if (!IsAscii(text)) {
        Flush();
        if (needsComma_) out_ += ',';
        out_ += JsonString(text);
        needsComma_ = true;
        return;
    }
    // A key, if any, is already in out_ and has cleared needsComma_. So the comma here is only for
    // a value that stands on its own.
    Piece(needsComma_ ? ",\"" : "\"");
    std::array<char, 6> room;
    while (!text.empty()) {
        // Copies runs of plain characters whole, then one escape per other character: a"b gives a,
        // \", b.
        const auto plain = static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin());
        Piece(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) break;
        Piece(AsciiEscape(text.front(), room));
        text.remove_prefix(1);
    }
    Piece("\"");
    needsComma_ = true;
}

void JsonWriter::Piece(std::string_view piece) {
    // Reserve may flush. A piece longer than the whole buffer is appended after the flushed text,
    // which keeps the order.
    if (Reserve(piece.size())) {
        cursor_ = Copy(cursor_, piece);
    } else {
        out_.append(piece);  // longer than the buffer, which Reserve emptied
    }
}

std::string JsonString(std::string_view text) {
    // Uses the same dump settings the writer imitates: one line, with invalid UTF-8 replaced
    // rather than thrown on.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Lays the text out without parsing it. It only tracks nesting depth and treats string contents as
// opaque, so brackets, commas and colons inside strings change nothing.
std::string IndentedJson(std::string_view line) {
    constexpr std::string_view kIndent = "  ";
    std::string out;
    out.reserve(line.size() * 2);
    std::size_t depth = 0;
    const auto newLine = [&] {
        out += '\n';
        for (std::size_t i = 0; i < depth; ++i) out += kIndent;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        switch (c) {
            case '"': {  // a string as it is, escapes and all
                const std::size_t start = i++;
                while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
                out.append(line.substr(start, i - start + 1));
                break;
            }
            case '{':
            case '[':
                out += c;
                // An opener directly followed by a closer stays as "{}" or "[]", and the depth is
                // unchanged.
                if (i + 1 < line.size() && (line[i + 1] == '}' || line[i + 1] == ']')) {
                    out += line[++i];
                } else {
                    ++depth;
                    newLine();
                }
                break;
            case '}':
            case ']':
                // The depth stays at 0 when a closer comes with no opener before it.
                if (depth > 0) --depth;
                newLine();
                out += c;
                break;
            case ',':
                out += c;
                newLine();
                break;
            case ':': out += ": "; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace zodiara
