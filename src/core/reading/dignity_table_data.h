#pragma once
// Which body is in which dignity in which sign. A body in a sign not listed for it is
// Peregrine. hasParagraph marks the placements whose reading text carries an interpretive
// paragraph after the headline; the others get the headline alone.
//
// Mercury in Virgo is Exaltation only and Mercury in Pisces Fall only; every body has a
// single Detriment sign, so Venus in Scorpio, Mars in Taurus, Jupiter in Virgo and Saturn
// in Leo are Peregrine.

#include <array>
#include <string_view>

#include "reading/dignity.h"

namespace zodiara {

struct DignityPlacement {
    int body;               // 0 Sun .. 9 Pluto
    std::string_view sign;  // three-letter abbreviation, exact case
    Dignity dignity;
    bool hasParagraph;
};

inline constexpr std::array<DignityPlacement, 44> kDignityPlacements{{
    // Sun
    {0, "Leo", Rulership, true},
    {0, "Ari", Exaltation, true},
    {0, "Aqu", Detriment, true},
    {0, "Lib", Fall, true},
    // Moon
    {1, "Can", Rulership, true},
    {1, "Tau", Exaltation, true},
    {1, "Cap", Detriment, true},
    {1, "Sco", Fall, true},
    // Mercury
    {2, "Gem", Rulership, true},
    {2, "Vir", Exaltation, true},
    {2, "Sag", Detriment, true},
    {2, "Pis", Fall, true},
    // Venus
    {3, "Tau", Rulership, true},
    {3, "Lib", Rulership, true},
    {3, "Pis", Exaltation, true},
    {3, "Ari", Detriment, false},
    {3, "Vir", Fall, true},
    // Mars
    {4, "Ari", Rulership, true},
    {4, "Sco", Rulership, true},
    {4, "Cap", Exaltation, true},
    {4, "Lib", Detriment, true},
    {4, "Can", Fall, true},
    // Jupiter
    {5, "Sag", Rulership, true},
    {5, "Pis", Rulership, true},
    {5, "Can", Exaltation, true},
    {5, "Gem", Detriment, true},
    {5, "Cap", Fall, true},
    // Saturn
    {6, "Cap", Rulership, true},
    {6, "Aqu", Rulership, true},
    {6, "Lib", Exaltation, false},
    {6, "Can", Detriment, true},
    {6, "Ari", Fall, true},
    // Uranus
    {7, "Aqu", Rulership, false},
    {7, "Sco", Exaltation, false},
    {7, "Leo", Detriment, false},
    {7, "Tau", Fall, false},
    // Neptune
    {8, "Pis", Rulership, false},
    {8, "Leo", Exaltation, false},
    {8, "Vir", Detriment, false},
    {8, "Aqu", Fall, false},
    // Pluto
    {9, "Sco", Rulership, false},
    {9, "Ari", Exaltation, false},
    {9, "Tau", Detriment, false},
    {9, "Lib", Fall, false},
}};

// Sign abbreviations with the full names the headlines use, in zodiac order.
struct SignName {
    std::string_view abbreviation;
    std::string_view fullName;
};

inline constexpr std::array<SignName, 12> kSignNames{{
    {"Ari", "Aries"},
    {"Tau", "Taurus"},
    {"Gem", "Gemini"},
    {"Can", "Cancer"},
    {"Leo", "Leo"},
    {"Vir", "Virgo"},
    {"Lib", "Libra"},
    {"Sco", "Scorpio"},
    {"Sag", "Sagittarius"},
    {"Cap", "Capricorn"},
    {"Aqu", "Aquarius"},
    {"Pis", "Pisces"},
}};

// The dignity word ending a headline, by Dignity code (Rulership .. Fall).
inline constexpr std::array<std::string_view, 4> kDignityWords{
    "Rulership", "Exaltation", "Detriment", "Fall"};

}  // namespace zodiara
