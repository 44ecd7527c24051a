/*
 * Computes traditional essential dignities from ecliptic longitudes using the tables in the data
 * namespace. RulersAt wraps a longitude and finds its sign and degree. It then collects the
 * domicile, exaltation, triplicity, term and face rulers of that place, reading the exaltation row
 * and the term of each whole degree from arrays built at compile time. DignitiesAt compares one
 * classical body against those rulers and adds up the points; DignitiesOf and DignityTable are its
 * public entry points. Sect and mutual receptions are worked out separately from the same
 * longitudes.
 */
#include "reading/essential_dignities.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "reading/essential_dignities_data.h"

namespace zodiara {
namespace {

constexpr double kHalfCircleDeg = 180.0;

// The domicile table is indexed by sign and gives one ruler per sign, so a body rules a sign only
// when it is that entry.
bool Rules(Body body, Sign sign) { return data::kDomiciles[Index(sign)].ruler == body; }

// IsClassical is tested first, so an outer body is never exalted and kExaltations is indexed only
// by a classical body.
bool ExaltedIn(Body body, Sign sign) {
    return IsClassical(body) && data::kExaltations[Index(body)].sign == sign;
}

// Checks day, then night, then participating, and reports the first role that matches.
std::optional<TriplicityRole> RoleIn(Body body, Element element) {
    const data::TriplicityRow& row = data::kTriplicities[static_cast<std::size_t>(element)];
    if (row.dayRuler == body) return TriplicityRole::Day;
    if (row.nightRuler == body) return TriplicityRole::Night;
    if (row.participatingRuler == body) return TriplicityRole::Participating;
    return std::nullopt;
}

// The exaltation of each sign, looked up once for all: the index of its row in
// kExaltations, or kNoExaltation where no body is exalted.
constexpr std::size_t kNoExaltation = data::kExaltations.size();
// A sign without a row keeps kNoExaltation; if two rows named the same sign, the later one would
// win.
constexpr std::array<std::size_t, kSignCount> ExaltationRowsBySign() {
    std::array<std::size_t, kSignCount> rows{};
    rows.fill(kNoExaltation);
    for (std::size_t i = 0; i < data::kExaltations.size(); ++i) rows[Index(data::kExaltations[i].sign)] = i;
    return rows;
}
constexpr std::array<std::size_t, kSignCount> kExaltationRowBySign = ExaltationRowsBySign();

// The term of each whole degree of each sign, looked up once for all: the index of the
// first term whose end lies beyond the degree. Every degree of [d, d + 1) lies in that term,
// the ends being whole degrees.
constexpr int kDegreesPerSign = 30;
using TermsByDegree = std::array<std::array<std::size_t, kDegreesPerSign>, kSignCount>;
// For each whole degree, the inner loop steps past every term whose end is at or below that
// degree. It stops at the last term, so a degree beyond every end still gets a term. With ends 6
// and 12, degree 5 maps to term 0 and degree 6 to term 1.
constexpr TermsByDegree IndexTerms() {
    TermsByDegree index{};
    for (std::size_t sign = 0; sign < kSignCount; ++sign) {
        const auto& terms = data::kEgyptianTerms[sign].terms;
        for (int degree = 0; degree < kDegreesPerSign; ++degree) {
            std::size_t term = 0;
            while (term + 1 < terms.size() && !(degree < terms[term].endDegree)) ++term;
            index[sign][static_cast<std::size_t>(degree)] = term;
        }
    }
    return index;
}
constexpr TermsByDegree kTermByDegree = IndexTerms();

// degreeInSign as DegreeInSign gives it: in (-1e-13, 30), a hair below 0 where the sign was
// rounded up to the next.
const data::Term& TermAt(Sign sign, double degreeInSign) {
    // Clamping sends the hair below 0 to degree 0 and anything at or above 30 to degree 29, so the
    // lookup stays inside the array. For example, -1e-14 reads degree 0 and 17.8 reads degree 17.
    const int wholeDegree = std::min(degreeInSign > 0.0 ? static_cast<int>(degreeInSign) : 0, kDegreesPerSign - 1);
    const std::size_t term = kTermByDegree[Index(sign)][static_cast<std::size_t>(wholeDegree)];
    return data::kEgyptianTerms[Index(sign)].terms[term];
}

Body FaceRulerAt(Sign sign, double degreeInSign) {
    constexpr std::size_t kFacesPerSign = 3;
    // The face is the whole number of face widths in the degree, capped at the third face so the
    // sign's end stays in it.
    const auto faceInSign = std::min<std::size_t>(static_cast<std::size_t>(degreeInSign / data::kFaceWidthDeg), kFacesPerSign - 1);
    const std::size_t decan = kFacesPerSign * Index(sign) + faceInSign;
    // Faces are numbered across the zodiac, three per sign, and the Chaldean order is walked
    // cyclically from kFirstFaceOffset. The third face of the sign at index 1 is decan 5, so its
    // ruler is entry (5 + offset) modulo the order's length.
    return data::kChaldeanOrder[(decan + data::kFirstFaceOffset) % data::kChaldeanOrder.size()];
}

// The dignities of a classical body standing at a place with these rulers.
EssentialDignities DignitiesAt(Body body, const PlaceRulers& place, Sect sect) {
    // triplicity records the body's role whatever the sect, but only the ruler for the chart's
    // sect scores. Comparing an optional with a value is false when the body holds no role.
    // Detriment and fall come from the opposite sign, and peregrine ignores them, so a body in its
    // detriment with no dignity gets both the detriment and the peregrine points.
    EssentialDignities d;
    d.domicile = place.domicileRuler == body;
    d.exaltation = place.exaltationRuler == body;
    d.triplicity = RoleIn(body, ElementOf(place.sign));
    d.triplicityScored = d.triplicity == (sect == Sect::Day ? TriplicityRole::Day : TriplicityRole::Night);
    d.term = place.termRuler == body;
    d.face = place.faceRuler == body;
    d.detriment = Rules(body, Opposite(place.sign));
    d.fall = ExaltedIn(body, Opposite(place.sign));
    d.peregrine = !(d.domicile || d.exaltation || d.triplicityScored || d.term || d.face);

    if (d.domicile) d.score += data::kDomicilePoints;
    if (d.exaltation) d.score += data::kExaltationPoints;
    if (d.triplicityScored) d.score += data::kTriplicityPoints;
    if (d.term) d.score += data::kTermPoints;
    if (d.face) d.score += data::kFacePoints;
    if (d.detriment) d.score += data::kDetrimentPoints;
    if (d.fall) d.score += data::kFallPoints;
    if (d.peregrine) d.score += data::kPeregrinePoints;
    return d;
}

}  // namespace

Sect SectOf(double sunLongitudeDeg, double ascendantDeg) {
    // Normalizing the difference handles the wrap past 0: Sun 10 with ascendant 100 gives 270,
    // which is day, and Sun 100 with ascendant 10 gives 90, which is night.
    return NormalizedLongitudeDeg(sunLongitudeDeg - ascendantDeg) >= kHalfCircleDeg ? Sect::Day : Sect::Night;
}

Sect SectAtPole(double sunLongitudeDeg, bool northPole) {
    const double longitudeDeg = NormalizedLongitudeDeg(sunLongitudeDeg);
    // Both tests are strict, so longitudes of exactly 0 and 180 give night at either pole.
    const bool northOfEquator = longitudeDeg > 0.0 && longitudeDeg < kHalfCircleDeg;
    const bool southOfEquator = longitudeDeg > kHalfCircleDeg;
    return (northPole ? northOfEquator : southOfEquator) ? Sect::Day : Sect::Night;
}

std::string_view SectName(Sect sect) { return sect == Sect::Day ? "day" : "night"; }

std::string_view TriplicityRoleName(TriplicityRole role) {
    switch (role) {
        case TriplicityRole::Day: return "day";
        case TriplicityRole::Night: return "night";
        case TriplicityRole::Participating: return "participating";
    }
    return "";
}

PlaceRulers RulersAt(double longitudeDeg) {
    PlaceRulers place;
    const double wrappedDeg = NormalizedLongitudeDeg(longitudeDeg);
    place.sign = SignOf(wrappedDeg);  // the same as SignOf and DegreeInSign of longitudeDeg
    // The degree comes from the same wrapped value and sign index as the sign itself, so the two
    // always agree.
    place.degreeInSign = wrappedDeg - kSignWidthDeg * static_cast<double>(Index(place.sign));
    place.domicileRuler = data::kDomiciles[Index(place.sign)].ruler;
    // Left empty when the sign has no exaltation row; exaltationDegree is set only together with
    // exaltationRuler.
    if (const std::size_t row = kExaltationRowBySign[Index(place.sign)]; row != kNoExaltation) {
        place.exaltationRuler = data::kExaltations[row].body;
        place.exaltationDegree = data::kExaltations[row].degree;
    }
    const data::TriplicityRow& triplicity = data::kTriplicities[static_cast<std::size_t>(ElementOf(place.sign))];
    place.triplicityDayRuler = triplicity.dayRuler;
    place.triplicityNightRuler = triplicity.nightRuler;
    place.triplicityParticipatingRuler = triplicity.participatingRuler;
    const data::Term& term = TermAt(place.sign, place.degreeInSign);
    place.termRuler = term.ruler;
    place.termEndDegree = term.endDegree;
    place.faceRuler = FaceRulerAt(place.sign, place.degreeInSign);
    return place;
}

std::optional<EssentialDignities> DignitiesOf(Body body, double longitudeDeg, Sect sect) {
    if (!IsClassical(body)) return std::nullopt;
    return DignitiesAt(body, RulersAt(longitudeDeg), sect);
}

PerBody<DignityRow> DignityTable(const PerBody<double>& longitudesDeg, Sect sect) {
    PerBody<DignityRow> table;
    for (const Body body : kBodies) {
        // Every row, outer bodies included, gets the wrapped longitude and its place; dignities
        // are filled only when IsClassical holds.
        DignityRow& row = table[body];
        row.body = body;
        row.longitudeDeg = NormalizedLongitudeDeg(longitudesDeg[body]);
        row.place = RulersAt(row.longitudeDeg);
        if (IsClassical(body)) row.dignities = DignitiesAt(body, row.place, sect);
    }
    return table;
}

std::string_view ReceptionKindName(ReceptionKind kind) {
    switch (kind) {
        case ReceptionKind::Domicile: return "domicile";
        case ReceptionKind::Exaltation: return "exaltation";
        case ReceptionKind::Mixed: return "mixed";
    }
    return "";
}

std::vector<MutualReception> MutualReceptions(const PerBody<double>& longitudesDeg) {
    std::array<Sign, kClassicalBodyCount> signs{};
    // The first kClassicalBodyCount entries of kBodies are taken as the classical bodies, so
    // kBodies must list them first.
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) signs[i] = SignOf(longitudesDeg[kBodies[i]]);
    // Gathered on the stack first, so that the list is allocated once at its size (or not at
    // all, the usual case).
    std::array<MutualReception, kClassicalBodyCount * (kClassicalBodyCount - 1) / 2> found;
    // found has one slot per unordered pair, n(n - 1) / 2 slots, which is 21 for seven bodies.
    // Each pair adds at most one entry, so count stays within the array.
    std::size_t count = 0;
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) {
        for (std::size_t j = i + 1; j < kClassicalBodyCount; ++j) {
            const Body a = kBodies[i];
            const Body b = kBodies[j];
            const Sign signA = signs[i];
            const Sign signB = signs[j];
            std::optional<ReceptionKind> kind;
            // Domicile is tested before exaltation and exaltation before mixed, so a pair meeting
            // several kinds is reported once, as the first. Mixed accepts either body holding the
            // domicile side.
            if (Rules(b, signA) && Rules(a, signB)) {
                kind = ReceptionKind::Domicile;
            } else if (ExaltedIn(b, signA) && ExaltedIn(a, signB)) {
                kind = ReceptionKind::Exaltation;
            } else if ((Rules(b, signA) && ExaltedIn(a, signB)) || (Rules(a, signB) && ExaltedIn(b, signA))) {
                kind = ReceptionKind::Mixed;
            }
            if (kind) found[count++] = {a, b, *kind};
        }
    }
    // Copies only the count entries found; with none found, the vector is empty.
    return std::vector<MutualReception>(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace zodiara
