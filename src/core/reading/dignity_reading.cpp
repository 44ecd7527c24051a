/*
 * Turns a chart's body positions into dignity readings and writes them out. Compile-time checks
 * first prove that the placement, paragraph, secondary-text and sign tables agree with each other.
 * Two body-by-sign lookups, kPlacementIndex and kDignityIndex, are then built from the first
 * placement of each body in each sign. FillReadingTables and ClassifyBodies both read these
 * lookups, so the dignity they store for a body always matches ClassifyDignity. WriteReading sends
 * the legend and one section per body, in kBodies order, through a SinkWriter that catches
 * std::exception from any single sink call, so ShowReading still runs.
 */
#include "reading/dignity_reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "reading/dignity_table_data.h"
#include "reading/reading_text_data.h"
#include "reading/reading_texts.h"

namespace zodiara {

namespace {

// Every written line ends with this carriage-return and line-feed pair, and a lone one makes the
// blank line after each body section.
constexpr std::string_view kLineBreak = "\r\n";

// The reading's own colours.
constexpr int kLegendTitleColour = kColourWhite;
constexpr int kLegendTextColour = kColourLightCyan;
constexpr int kBodyNameColour = kColourDarkBlue;
constexpr int kReadingTextColour = kColourYellow;
constexpr int kResultColour = kColourLightGreen;

// The tables must agree with each other; a slip while editing them fails the build.
constexpr bool IsKnownSign(std::string_view sign) {
    // The comparison is exact and case-sensitive, so "leo" or "Leo " is not a known sign.
    for (const SignName& name : kSignNames) {
        if (name.abbreviation == sign) return true;
    }
    return false;
}

// Holds when every placement names a known sign and a non-Peregrine dignity, its hasParagraph flag
// matches whether some paragraph shares its body and sign, and the flagged placements are as many
// as the paragraphs. A Peregrine entry is refused because being absent from the table is what
// makes a body Peregrine.
constexpr bool PlacementsAreConsistent() {
    std::size_t withParagraph = 0;
    for (const DignityPlacement& placement : kDignityPlacements) {
        if (placement.dignity == Dignity::Peregrine || !IsKnownSign(placement.sign)) return false;
        bool paragraphFound = false;
        for (const PrimaryParagraph& paragraph : kPrimaryParagraphs) {
            if (paragraph.body == placement.body && paragraph.sign == placement.sign) {
                paragraphFound = true;
            }
        }
        if (paragraphFound != placement.hasParagraph) return false;
        if (placement.hasParagraph) ++withParagraph;
    }
    return withParagraph == kPrimaryParagraphs.size();
}
static_assert(PlacementsAreConsistent(),
              "every placement marked with a paragraph needs exactly its own paragraph");

// Compares row i with kBodies[i] for each row present, so two rows swapped between bodies fail the
// build.
constexpr bool SecondaryRowsInBodyOrder() {
    for (std::size_t i = 0; i < kSecondaryTexts.size(); ++i) {
        if (kSecondaryTexts[i].body != kBodies[i]) return false;
    }
    return true;
}
static_assert(SecondaryRowsInBodyOrder(), "result lines must be listed by body, Sun to Pluto");

// A three-letter abbreviation as one number, for comparing it without a library call.
constexpr std::uint32_t Packed(std::string_view abbreviation) {
    // Puts the first byte in bits 16 to 23, the second in bits 8 to 15 and the third in bits 0 to
    // 7: "Leo" gives 76 << 16 | 101 << 8 | 111 = 5006703. It reads exactly three characters, so
    // the caller must check the length first. The unsigned char casts keep a high-bit character
    // from sign-extending into the upper bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(abbreviation[0])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(abbreviation[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(abbreviation[2]));
}

// Three-letter, pairwise distinct abbreviations make Packed one-to-one on them, so comparing
// packed numbers in SignIndexOf is the same as comparing the text.
constexpr bool AbbreviationsAreDistinctAndThreeLetters() {
    for (std::size_t i = 0; i < kSignNames.size(); ++i) {
        if (kSignNames[i].abbreviation.size() != 3) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kSignNames[j].abbreviation == kSignNames[i].abbreviation) return false;
        }
    }
    return true;
}
static_assert(AbbreviationsAreDistinctAndThreeLetters(), "each sign its own three-letter abbreviation");

constexpr std::array<std::uint32_t, kSignCount> PackedAbbreviations() {
    std::array<std::uint32_t, kSignCount> packed{};
    for (std::size_t i = 0; i < kSignNames.size(); ++i) packed[i] = Packed(kSignNames[i].abbreviation);
    return packed;
}
constexpr std::array<std::uint32_t, kSignCount> kPackedAbbreviations = PackedAbbreviations();

// The position of an exact abbreviation in kSignNames, or kSignCount for any other text.
constexpr std::size_t SignIndexOf(std::string_view abbreviation) {
    // Without the length check, Packed would read past a shorter view, and a longer text that
    // merely starts with an abbreviation would match.
    if (abbreviation.size() != 3) return kSignCount;
    const std::uint32_t packed = Packed(abbreviation);
    std::size_t index = kSignCount;
    // The loop runs to the end without breaking and keeps the last match. The abbreviations are
    // distinct, so there is at most one match.
    for (std::size_t i = 0; i < kPackedAbbreviations.size(); ++i) index = kPackedAbbreviations[i] == packed ? i : index;
    return index;
}

// The first placement of each body in each sign, found once: its index in
// kDignityPlacements, or kNoPlacement where the body is peregrine.
constexpr std::size_t kNoPlacement = kDignityPlacements.size();
using PlacementIndex = std::array<std::array<std::size_t, kSignCount>, kBodyCount>;
// Every slot starts at kNoPlacement and only an empty slot is filled, so the earliest row wins
// when a body and sign appear twice. SignIndexOf never returns kSignCount here, because
// PlacementsAreConsistent has already proved every placement's sign known.
constexpr PlacementIndex IndexPlacements() {
    PlacementIndex index{};
    for (auto& bySign : index) bySign.fill(kNoPlacement);
    for (std::size_t i = 0; i < kDignityPlacements.size(); ++i) {
        std::size_t& slot = index[Index(kDignityPlacements[i].body)][SignIndexOf(kDignityPlacements[i].sign)];
        if (slot == kNoPlacement) slot = i;
    }
    return index;
}
constexpr PlacementIndex kPlacementIndex = IndexPlacements();

// The dignity of each body in each sign, from those placements: Peregrine where there is none.
using DignityIndex = std::array<std::array<Dignity, kSignCount>, kBodyCount>;
// Reads kPlacementIndex rather than the placements themselves, so the dignity here is always that
// of the placement FindPlacement returns for the same body and sign.
constexpr DignityIndex IndexDignities() {
    DignityIndex index{};
    for (std::size_t body = 0; body < kBodyCount; ++body) {
        for (std::size_t sign = 0; sign < kSignCount; ++sign) {
            const std::size_t placement = kPlacementIndex[body][sign];
            index[body][sign] = placement == kNoPlacement ? Dignity::Peregrine : kDignityPlacements[placement].dignity;
        }
    }
    return index;
}
constexpr DignityIndex kDignityIndex = IndexDignities();

// Returns null both for text that is no abbreviation and for a known sign where the body has no
// placement; FillReadingTables treats both as Peregrine.
const DignityPlacement* FindPlacement(Body body, std::string_view sign) {
    const std::size_t signIndex = SignIndexOf(sign);
    if (signIndex == kSignCount) return nullptr;  // no placement names it
    const std::size_t placement = kPlacementIndex[Index(body)][signIndex];
    return placement == kNoPlacement ? nullptr : &kDignityPlacements[placement];
}

// Reserves room for the text and the break together, so the append needs no second allocation.
std::string WithLineBreak(std::string_view text) {
    std::string line;
    line.reserve(text.size() + kLineBreak.size());
    line.append(text).append(kLineBreak);
    return line;
}

// Writes through the sink one operation at a time. When the view behind the sink fails on
// one operation (an insert it cannot take, say), only that piece of the reading is lost: the
// following writes still happen and the reading is still shown, rather than the user being
// left on the entry panel with half a reading.
class SinkWriter {
public:
    explicit SinkWriter(ReadingSink& sink) : sink_(sink) {}

    void Clear() { Attempt([this] { sink_.Clear(); }); }
    void SetBold(bool bold) { Attempt([this, bold] { sink_.SetBold(bold); }); }
    void SetColour(int colour) { Attempt([this, colour] { sink_.SetColour(colour); }); }
    // The lambda copies only the view, which stays valid because Attempt runs the lambda at once,
    // inside this call.
    void Insert(std::string_view text) { Attempt([this, text] { sink_.InsertText(text); }); }
    void InsertLine(std::string_view text) {
        // The joined line is built inside the attempt, so an exception while building it is caught
        // too.
        Attempt([this, text] { sink_.InsertText(WithLineBreak(text)); });
    }
    void ShowReading() { Attempt([this] { sink_.ShowReading(); }); }

private:
    // Only std::exception is caught; anything else a sink throws still propagates out and ends the
    // reading.
    template <typename Operation>
    static void Attempt(Operation&& operation) {
        try {
            operation();
        } catch (const std::exception&) {
            // This piece is skipped; the reading goes on with the next one.
        }
    }

    ReadingSink& sink_;
};

// Returns a view into the reading tables' own string, valid while those tables are unchanged.
// Peregrine has no slot and gives an empty view.
std::string_view SecondarySlot(const ReadingTables& reading, Body body, Dignity dignity) {
    switch (dignity) {
        case Dignity::Rulership: return reading.RulershipText[body];
        case Dignity::Exaltation: return reading.ExaltationText[body];
        case Dignity::Detriment: return reading.DetrimentText[body];
        case Dignity::Fall: return reading.FallText[body];
        case Dignity::Peregrine: break;
    }
    return {};
}

// Each entry is a bold title line followed by a plain explanation line, and bold and colour are
// set again before each of them.
void WriteLegend(SinkWriter& out) {
    for (std::size_t k = 0; k < kLegend.size(); ++k) {
        out.SetBold(true);
        out.SetColour(kLegendTitleColour);
        out.InsertLine(kLegend[k].title);
        out.SetBold(false);
        out.SetColour(kLegendTextColour);
        if (k + 1 < kLegend.size()) {
            out.InsertLine(kLegend[k].explanation);
        } else {
            // The legend ends with an empty line before the first body.
            out.InsertLine(WithLineBreak(kLegend[k].explanation));
        }
    }
}

// Writes the body name in bold, then the reading text if there is any, then one result line, then
// a blank line. For Peregrine the result line is PeregrineSentence of the name. Otherwise it is
// the body's text for its own dignity, left out when that slot is empty, as it is after
// ClassifyBodies.
void WriteBodySection(SinkWriter& out, const ChartResult& result, const ReadingTables& reading, Body body) {
    const std::string& name = result.BodyNames[body];
    out.SetBold(true);
    out.SetColour(kBodyNameColour);
    out.InsertLine(name);

    out.SetBold(false);
    out.SetColour(kReadingTextColour);
    if (!reading.ReadingText[body].empty()) out.InsertLine(reading.ReadingText[body]);

    out.SetColour(kResultColour);
    const Dignity dignity = reading.BodyDignity[body];
    if (dignity == Dignity::Peregrine) {
        out.InsertLine(PeregrineSentence(name));
    } else {
        const std::string_view resultLine = SecondarySlot(reading, body, dignity);
        if (!resultLine.empty()) out.InsertLine(resultLine);
    }
    out.Insert(kLineBreak);
}

}  // namespace

// Unknown text gives Peregrine, the same as a known sign with no placement. For example, Mercury
// with "Vir" reads Mercury's row and Virgo's column of kDignityIndex, which holds Exaltation.
Dignity ClassifyDignity(Body body, std::string_view signAbbreviation) {
    const std::size_t signIndex = SignIndexOf(signAbbreviation);
    return signIndex == kSignCount ? Dignity::Peregrine : kDignityIndex[Index(body)][signIndex];
}

std::string_view SignOfPosition(std::string_view shortPosition) {
    // Below three characters, substr(3, 3) would throw std::out_of_range, so the check returns
    // empty instead. The view returned points into shortPosition and lives only as long as that
    // text.
    if (shortPosition.size() <= 3) return {};
    return shortPosition.substr(3, 3);
}

std::string_view SignFullName(std::string_view signAbbreviation) {
    // Linear search with exact, case-sensitive comparison of the abbreviations.
    for (const SignName& name : kSignNames) {
        if (name.abbreviation == signAbbreviation) return name.fullName;
    }
    return {};
}

std::string Headline(std::string_view bodyName, std::string_view signAbbreviation,
                     Dignity dignity) {
    const std::string_view signName = SignFullName(signAbbreviation);
    // Also empty for a sign this table does not know, even when a real dignity is given, so a
    // headline never lacks its sign name.
    if (signName.empty() || dignity == Dignity::Peregrine) return {};
    std::string headline(bodyName);
    headline.append(" is in ").append(signName).append(" ").append(DignityName(dignity));
    return headline;
}

// The first loop sets each body's reading text and dignity: kNotApplicableText and Peregrine when
// there is no placement. Otherwise it stores the headline, followed after a line break by the
// paragraph when hasParagraph is set; Venus in "Ari" gets the headline alone. The second loop
// fills all four secondary texts for every body, whatever its dignity.
void FillReadingTables(const ChartResult& result, ReadingTables& reading) {
    for (const Body body : kBodies) {
        const std::string_view sign = SignOfPosition(result.BodyPositions[body]);
        const DignityPlacement* placement = FindPlacement(body, sign);
        if (placement == nullptr) {
            reading.ReadingText[body] = std::string(kNotApplicableText);
            reading.BodyDignity[body] = Dignity::Peregrine;
            continue;
        }
        std::string text = Headline(result.BodyNames[body], sign, placement->dignity);
        if (placement->hasParagraph) {
            text.append(kLineBreak).append(PrimaryParagraphText(body, sign));
        }
        reading.ReadingText[body] = std::move(text);
        reading.BodyDignity[body] = placement->dignity;
    }
    for (const Body body : kBodies) {
        reading.RulershipText[body] = std::string(SecondaryText(body, Dignity::Rulership));
        reading.ExaltationText[body] = std::string(SecondaryText(body, Dignity::Exaltation));
        reading.DetrimentText[body] = std::string(SecondaryText(body, Dignity::Detriment));
        reading.FallText[body] = std::string(SecondaryText(body, Dignity::Fall));
    }
}

// Gets the dignity through ClassifyDignity, which reads the same first-placement lookup as
// FindPlacement, so it equals what FillReadingTables would store. All five text tables are cleared
// for each body, so no earlier chart's text is written.
void ClassifyBodies(const ChartResult& result, ReadingTables& reading) {
    for (const Body body : kBodies) {
        reading.BodyDignity[body] = ClassifyDignity(body, SignOfPosition(result.BodyPositions[body]));
        for (PerBody<std::string>* texts : {&reading.ReadingText, &reading.RulershipText, &reading.ExaltationText,
                                            &reading.DetrimentText, &reading.FallText})
            (*texts)[body].clear();
    }
}

// Every step goes through the SinkWriter, so a piece that fails does not stop ShowReading from
// being called at the end.
void WriteReading(const ChartResult& result, const ReadingTables& reading, ReadingSink& sink) {
    SinkWriter out(sink);
    out.Clear();
    WriteLegend(out);
    for (const Body body : kBodies) WriteBodySection(out, result, reading, body);
    out.ShowReading();
}

}  // namespace zodiara
