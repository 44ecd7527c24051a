#pragma once
// The tables of the essential dignities of the seven classical bodies, Sun to Saturn.
//
// Sources:
// - Domiciles: the sign rulerships of Ptolemy, Tetrabiblos I.17 (the Sun Leo, the Moon
//   Cancer, each planet two signs in the order of its distance from them).
// - Exaltations: Tetrabiblos I.19 for the signs; the degrees are the traditional ones of
//   Firmicus Maternus, Mathesis II.3. The degree is shown, never scored.
// - Triplicities: Dorotheus of Sidon, Carmen Astrologicum I.1: a day ruler, a night ruler and
//   a participating ruler for each element.
// - Terms: the Egyptian terms as Ptolemy reports them, Tetrabiblos I.20-21. Each term runs
//   from the previous term's end degree (0 for the first) up to its own end degree,
//   exclusive.
// - Faces: the decans ruled by the planets in the Chaldean order (by descending period:
//   Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon), the first ten degrees of Aries given to
//   Mars and the order running on unbroken through the 36 decans.
// - Points: William Lilly, Christian Astrology (1647), the table of essential dignities and
//   debilities: domicile 5, exaltation 4, triplicity 3, term 2, face 1, detriment -5, fall -4,
//   peregrine -5.

#include <array>
#include <cstddef>

#include "engine/body.h"
#include "engine/zodiac_sign.h"

namespace zodiara::data {

// ---- Domiciles, by sign from Aries. The detriment is the sign opposite a domicile.
struct DomicileRow {
    Sign sign;
    Body ruler;
};

inline constexpr std::array<DomicileRow, kSignCount> kDomiciles{{
    {Sign::Aries, Body::Mars},
    {Sign::Taurus, Body::Venus},
    {Sign::Gemini, Body::Mercury},
    {Sign::Cancer, Body::Moon},
    {Sign::Leo, Body::Sun},
    {Sign::Virgo, Body::Mercury},
    {Sign::Libra, Body::Venus},
    {Sign::Scorpio, Body::Mars},
    {Sign::Sagittarius, Body::Jupiter},
    {Sign::Capricorn, Body::Saturn},
    {Sign::Aquarius, Body::Saturn},
    {Sign::Pisces, Body::Jupiter},
}};

// ---- Exaltations, by body from the Sun. The fall is the sign opposite the exaltation.
struct ExaltationRow {
    Body body;
    Sign sign;
    int degree;  // degree of the sign, 1..30, shown only
};

inline constexpr std::array<ExaltationRow, kClassicalBodyCount> kExaltations{{
    {Body::Sun, Sign::Aries, 19},
    {Body::Moon, Sign::Taurus, 3},
    {Body::Mercury, Sign::Virgo, 15},
    {Body::Venus, Sign::Pisces, 27},
    {Body::Mars, Sign::Capricorn, 28},
    {Body::Jupiter, Sign::Cancer, 15},
    {Body::Saturn, Sign::Libra, 21},
}};

// ---- Triplicity rulers, by element: Fire, Earth, Air, Water.
struct TriplicityRow {
    Element element;
    Body dayRuler;
    Body nightRuler;
    Body participatingRuler;
};

inline constexpr std::array<TriplicityRow, 4> kTriplicities{{
    {Element::Fire, Body::Sun, Body::Jupiter, Body::Saturn},
    {Element::Earth, Body::Venus, Body::Moon, Body::Mars},
    {Element::Air, Body::Saturn, Body::Mercury, Body::Jupiter},
    {Element::Water, Body::Venus, Body::Mars, Body::Moon},
}};

// ---- Egyptian terms, by sign from Aries: five terms each, ruler and end degree (exclusive).
inline constexpr std::size_t kTermsPerSign = 5;

struct Term {
    Body ruler;
    int endDegree;  // the term covers [previous end, endDegree) of the sign
};

struct SignTerms {
    Sign sign;
    std::array<Term, kTermsPerSign> terms;
};

inline constexpr std::array<SignTerms, kSignCount> kEgyptianTerms{{
    {Sign::Aries, {{{Body::Jupiter, 6}, {Body::Venus, 12}, {Body::Mercury, 20}, {Body::Mars, 25}, {Body::Saturn, 30}}}},
    {Sign::Taurus, {{{Body::Venus, 8}, {Body::Mercury, 14}, {Body::Jupiter, 22}, {Body::Saturn, 27}, {Body::Mars, 30}}}},
    {Sign::Gemini, {{{Body::Mercury, 6}, {Body::Jupiter, 12}, {Body::Venus, 17}, {Body::Mars, 24}, {Body::Saturn, 30}}}},
    {Sign::Cancer, {{{Body::Mars, 7}, {Body::Venus, 13}, {Body::Mercury, 19}, {Body::Jupiter, 26}, {Body::Saturn, 30}}}},
    {Sign::Leo, {{{Body::Jupiter, 6}, {Body::Venus, 11}, {Body::Saturn, 18}, {Body::Mercury, 24}, {Body::Mars, 30}}}},
    {Sign::Virgo, {{{Body::Mercury, 7}, {Body::Venus, 17}, {Body::Jupiter, 21}, {Body::Mars, 28}, {Body::Saturn, 30}}}},
    {Sign::Libra, {{{Body::Saturn, 6}, {Body::Mercury, 14}, {Body::Jupiter, 21}, {Body::Venus, 28}, {Body::Mars, 30}}}},
    {Sign::Scorpio, {{{Body::Mars, 7}, {Body::Venus, 11}, {Body::Mercury, 19}, {Body::Jupiter, 24}, {Body::Saturn, 30}}}},
    {Sign::Sagittarius, {{{Body::Jupiter, 12}, {Body::Venus, 17}, {Body::Mercury, 21}, {Body::Saturn, 26}, {Body::Mars, 30}}}},
    {Sign::Capricorn, {{{Body::Mercury, 7}, {Body::Jupiter, 14}, {Body::Venus, 22}, {Body::Saturn, 26}, {Body::Mars, 30}}}},
    {Sign::Aquarius, {{{Body::Mercury, 7}, {Body::Venus, 13}, {Body::Jupiter, 20}, {Body::Mars, 25}, {Body::Saturn, 30}}}},
    {Sign::Pisces, {{{Body::Venus, 12}, {Body::Jupiter, 16}, {Body::Mercury, 19}, {Body::Mars, 28}, {Body::Saturn, 30}}}},
}};

// The degrees each planet holds as terms over the whole zodiac in the Egyptian scheme: its
// "greater years" (Saturn 57, Jupiter 79, Mars 66, Venus 82, Mercury 76; 360 in all).
struct TermTotal {
    Body ruler;
    int degrees;
};

inline constexpr std::array<TermTotal, 5> kEgyptianTermTotals{{
    {Body::Mercury, 76}, {Body::Venus, 82}, {Body::Mars, 66}, {Body::Jupiter, 79}, {Body::Saturn, 57},
}};

// ---- Faces: ten-degree decans. Decan k = 3 × sign + ⌊degree / 10⌋ (0..35) is ruled by
// kChaldeanOrder[(k + kFirstFaceOffset) mod 7].
inline constexpr int kFaceWidthDeg = 10;
inline constexpr std::array<Body, kClassicalBodyCount> kChaldeanOrder = {
    Body::Saturn, Body::Jupiter, Body::Mars, Body::Sun, Body::Venus, Body::Mercury, Body::Moon};
inline constexpr std::size_t kFirstFaceOffset = 2;  // Aries 0-10: Mars

// ---- Points.
inline constexpr int kDomicilePoints = 5;
inline constexpr int kExaltationPoints = 4;
inline constexpr int kTriplicityPoints = 3;  // only the ruler for the chart's sect
inline constexpr int kTermPoints = 2;
inline constexpr int kFacePoints = 1;
inline constexpr int kDetrimentPoints = -5;
inline constexpr int kFallPoints = -4;
inline constexpr int kPeregrinePoints = -5;

// ---- Consistency: a slip while editing the tables fails the build.
namespace check {

constexpr bool DomicilesAreConsistent() {
    std::array<int, kClassicalBodyCount> signsRuled{};
    for (std::size_t i = 0; i < kDomiciles.size(); ++i) {
        const DomicileRow& row = kDomiciles[i];
        if (row.sign != SignAt(i) || !IsClassical(row.ruler)) return false;
        ++signsRuled[Index(row.ruler)];
        // No body rules a sign and the sign opposite: its detriment is never its domicile.
        if (kDomiciles[Index(Opposite(row.sign))].ruler == row.ruler) return false;
    }
    // The lights one sign each, the five planets two each.
    for (std::size_t b = 0; b < kClassicalBodyCount; ++b) {
        const int expected = (b == Index(Body::Sun) || b == Index(Body::Moon)) ? 1 : 2;
        if (signsRuled[b] != expected) return false;
    }
    return true;
}
static_assert(DomicilesAreConsistent(), "domiciles: one row per sign in order; lights one sign, planets two, never opposite");

constexpr bool ExaltationsAreConsistent() {
    for (std::size_t i = 0; i < kExaltations.size(); ++i) {
        const ExaltationRow& row = kExaltations[i];
        if (Index(row.body) != i || row.degree < 1 || row.degree > 30) return false;
        // A fall is never a domicile of the same body, an exaltation never its detriment.
        if (kDomiciles[Index(Opposite(row.sign))].ruler == row.body) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kExaltations[j].sign == row.sign) return false;  // one body per exaltation sign
        }
    }
    return true;
}
static_assert(ExaltationsAreConsistent(), "exaltations: one row per body in order, distinct signs, fall never a domicile");

constexpr bool TriplicitiesAreConsistent() {
    for (std::size_t i = 0; i < kTriplicities.size(); ++i) {
        const TriplicityRow& row = kTriplicities[i];
        if (static_cast<std::size_t>(row.element) != i) return false;
        if (!IsClassical(row.dayRuler) || !IsClassical(row.nightRuler) || !IsClassical(row.participatingRuler)) return false;
        if (row.dayRuler == row.nightRuler || row.dayRuler == row.participatingRuler ||
            row.nightRuler == row.participatingRuler) {
            return false;  // a body holds at most one role in an element
        }
    }
    return true;
}
static_assert(TriplicitiesAreConsistent(), "triplicities: one row per element in order, three distinct classical rulers");

constexpr bool TermsAreConsistent() {
    std::array<int, kClassicalBodyCount> totals{};
    for (std::size_t i = 0; i < kEgyptianTerms.size(); ++i) {
        const SignTerms& sign = kEgyptianTerms[i];
        if (sign.sign != SignAt(i)) return false;
        int previousEnd = 0;
        std::array<bool, kClassicalBodyCount> seen{};
        for (const Term& term : sign.terms) {
            if (term.endDegree <= previousEnd) return false;  // strictly increasing
            // The five planets, each once per sign; never a light.
            if (!IsClassical(term.ruler) || term.ruler == Body::Sun || term.ruler == Body::Moon) return false;
            if (seen[Index(term.ruler)]) return false;
            seen[Index(term.ruler)] = true;
            totals[Index(term.ruler)] += term.endDegree - previousEnd;
            previousEnd = term.endDegree;
        }
        if (previousEnd != 30) return false;  // the last term ends at the sign's end
    }
    for (const TermTotal& total : kEgyptianTermTotals) {
        if (totals[Index(total.ruler)] != total.degrees) return false;
    }
    return true;
}
static_assert(TermsAreConsistent(),
              "terms: per sign in order, increasing to 30, five planets once each, totals the planets' years");

constexpr bool FacesAreConsistent() {
    for (std::size_t i = 0; i < kChaldeanOrder.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (kChaldeanOrder[i] == kChaldeanOrder[j]) return false;
        }
    }
    // Aries 0-10 and Pisces 20-30 (decan 35) are both Mars's: the order runs on round the circle.
    constexpr std::size_t kLastDecan = 3 * kSignCount - 1;
    return kChaldeanOrder[kFirstFaceOffset % 7] == Body::Mars &&
           kChaldeanOrder[(kLastDecan + kFirstFaceOffset) % 7] == Body::Mars;
}
static_assert(FacesAreConsistent(), "faces: seven distinct bodies, Mars first in Aries and last in Pisces");

}  // namespace check
}  // namespace zodiara::data
