/*
 * Shifts each byte up or back by a fixed amount, dropping any byte the shift would carry outside
 * 0..255, so bytes 0 to 170 survive a scramble and unscramble unchanged.
 */
#include "storage/scramble.h"

namespace zodiara {

namespace {
constexpr unsigned kShift = 85;
}

std::string ScrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Through unsigned char, so bytes above 127 count as 128..255, not negative.
        const unsigned byte = static_cast<unsigned char>(c);
        if (byte + kShift <= 255) out += static_cast<char>(byte + kShift);
    }
    return out;
}

std::string UnscrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned byte = static_cast<unsigned char>(c);
        if (byte >= kShift) out += static_cast<char>(byte - kShift);
    }
    return out;
}

}  // namespace zodiara
