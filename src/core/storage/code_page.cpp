/*
 * Converts text between UTF-8 and Windows-1252. Utf8ToCp1252 walks the input with
 * FirstUtf8Character, which strictly decodes one code point at a time. Each code point either
 * becomes a byte through Cp1252ByteOf or is re-encoded by EncodeUtf8 into the unmappable list.
 * Cp1252ToUtf8 goes the other way: it takes bytes 0x80..0x9F from the table and treats every other
 * byte as its own code point.
 */
#include "storage/code_page.h"

#include "storage/cp1252_table_data.h"

namespace zodiara {

namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Character FirstUtf8Character(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return {lead, 1};

    // Sequence length and the allowed range of the second byte, which rules out overlong
    // forms, surrogates and values past U+10FFFF (the usual well-formed table).
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // A narrowed second byte rules out encodings that are too short or out of range. E0 80..9F
        // would encode a value below U+0800, and ED A0..BF would encode surrogates. F0 80..8F
        // would encode a value below U+10000, and F4 90 or above would pass U+10FFFF.
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        // Lone continuation bytes, the overlong leads C0 and C1, and leads F5..FF each consume one
        // byte.
        return {kReplacementCharacter, 1};
    }

    for (std::size_t i = 1; i < length; ++i) {
        // Returns the number of bytes that fitted so far. For example, E2 82 followed by 41 gives
        // U+FFFD with length 2, and 41 then decodes as 'A'.
        if (i >= utf8.size()) return {kReplacementCharacter, i};
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool fits = i == 1 ? (byte >= secondLow && byte <= secondHigh) : IsContinuation(byte);
        if (!fits) return {kReplacementCharacter, i};
        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
}

std::string EncodeUtf8(char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::optional<unsigned char> Cp1252ByteOf(char32_t codePoint) {
    // Code points 0x80..0x9F fall through to the table, which maps only the five C1 controls back.
    // U+0080 therefore has no byte, while U+20AC gives 0x80.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (const auto& entry : kCp1252Table) {
        if (entry.codePoint == codePoint) return entry.byte;
    }
    return std::nullopt;
}

Cp1252Text Utf8ToCp1252(std::string_view utf8) {
    Cp1252Text result;
    result.bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto character = FirstUtf8Character(utf8);
        if (const auto byte = Cp1252ByteOf(character.codePoint)) {
            result.bytes += static_cast<char>(*byte);
        } else {
            // Invalid input arrives here as U+FFFD, which has no Windows-1252 byte.
            result.unmappable += EncodeUtf8(character.codePoint);
        }
        utf8.remove_prefix(character.length);
    }
    return result;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The table is indexed by byte minus 0x80, so it must stay ordered by byte. For example,
        // 0x92 selects entry 0x12, which is U+2019.
        if (byte >= kCp1252TableFirstByte && byte < kCp1252TableFirstByte + std::size(kCp1252Table)) {
            out += EncodeUtf8(kCp1252Table[byte - kCp1252TableFirstByte].codePoint);
        } else {
            out += EncodeUtf8(byte);
        }
    }
    return out;
}

}  // namespace zodiara
