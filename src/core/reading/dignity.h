#pragma once
// The essential dignities of a body in a sign, and their names.

#include <array>
#include <cstdint>
#include <string_view>

namespace zodiara {

enum class Dignity : std::int16_t { Rulership, Exaltation, Detriment, Fall, Peregrine };

inline constexpr std::size_t kDignityCount = 5;

// "Rulership", "Exaltation", "Detriment", "Fall" or "Peregrine".
constexpr std::string_view DignityName(Dignity dignity) {
    constexpr std::array<std::string_view, kDignityCount> kNames = {"Rulership", "Exaltation", "Detriment",
                                                                    "Fall", "Peregrine"};
    const auto i = static_cast<std::size_t>(dignity);
    return i < kNames.size() ? kNames[i] : kNames[static_cast<std::size_t>(Dignity::Peregrine)];
}

}  // namespace zodiara
