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

#include "engine/body.h"
#include "engine/position_text.h"
#include "reading/dignity.h"

namespace zodiara {

struct DignityPlacement {
    Body body;
    std::string_view sign;  // three-letter abbreviation, exact case
    Dignity dignity;
    bool hasParagraph;
};

inline constexpr std::array<DignityPlacement, 44> kDignityPlacements{{
    // Sun
    {Body::Sun, "Leo", Dignity::Rulership, true},
    {Body::Sun, "Ari", Dignity::Exaltation, true},
    {Body::Sun, "Aqu", Dignity::Detriment, true},
    {Body::Sun, "Lib", Dignity::Fall, true},
    // Moon
    {Body::Moon, "Can", Dignity::Rulership, true},
    {Body::Moon, "Tau", Dignity::Exaltation, true},
    {Body::Moon, "Cap", Dignity::Detriment, true},
    {Body::Moon, "Sco", Dignity::Fall, true},
    // Mercury
    {Body::Mercury, "Gem", Dignity::Rulership, true},
    {Body::Mercury, "Vir", Dignity::Exaltation, true},
    {Body::Mercury, "Sag", Dignity::Detriment, true},
    {Body::Mercury, "Pis", Dignity::Fall, true},
    // Venus
    {Body::Venus, "Tau", Dignity::Rulership, true},
    {Body::Venus, "Lib", Dignity::Rulership, true},
    {Body::Venus, "Pis", Dignity::Exaltation, true},
    {Body::Venus, "Ari", Dignity::Detriment, false},
    {Body::Venus, "Vir", Dignity::Fall, true},
    // Mars
    {Body::Mars, "Ari", Dignity::Rulership, true},
    {Body::Mars, "Sco", Dignity::Rulership, true},
    {Body::Mars, "Cap", Dignity::Exaltation, true},
    {Body::Mars, "Lib", Dignity::Detriment, true},
    {Body::Mars, "Can", Dignity::Fall, true},
    // Jupiter
    {Body::Jupiter, "Sag", Dignity::Rulership, true},
    {Body::Jupiter, "Pis", Dignity::Rulership, true},
    {Body::Jupiter, "Can", Dignity::Exaltation, true},
    {Body::Jupiter, "Gem", Dignity::Detriment, true},
    {Body::Jupiter, "Cap", Dignity::Fall, true},
    // Saturn
    {Body::Saturn, "Cap", Dignity::Rulership, true},
    {Body::Saturn, "Aqu", Dignity::Rulership, true},
    {Body::Saturn, "Lib", Dignity::Exaltation, false},
    {Body::Saturn, "Can", Dignity::Detriment, true},
    {Body::Saturn, "Ari", Dignity::Fall, true},
    // Uranus
    {Body::Uranus, "Aqu", Dignity::Rulership, false},
    {Body::Uranus, "Sco", Dignity::Exaltation, false},
    {Body::Uranus, "Leo", Dignity::Detriment, false},
    {Body::Uranus, "Tau", Dignity::Fall, false},
    // Neptune
    {Body::Neptune, "Pis", Dignity::Rulership, false},
    {Body::Neptune, "Leo", Dignity::Exaltation, false},
    {Body::Neptune, "Vir", Dignity::Detriment, false},
    {Body::Neptune, "Aqu", Dignity::Fall, false},
    // Pluto
    {Body::Pluto, "Sco", Dignity::Rulership, false},
    {Body::Pluto, "Ari", Dignity::Exaltation, false},
    {Body::Pluto, "Tau", Dignity::Detriment, false},
    {Body::Pluto, "Lib", Dignity::Fall, false},
}};

// Sign abbreviations with the full names the headlines use, in zodiac order: the names of
// engine/zodiac_sign.h, paired for the reading's look-ups.
struct SignName {
    std::string_view abbreviation;
    std::string_view fullName;
};

inline constexpr std::array<SignName, kSignCount> kSignNames = [] {
    std::array<SignName, kSignCount> names{};
    for (std::size_t i = 0; i < kSignCount; ++i) names[i] = {kSignAbbreviations[i], kSignFullNames[i]};
    return names;
}();

}  // namespace zodiara
