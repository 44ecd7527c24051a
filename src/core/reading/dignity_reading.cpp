#include "reading/dignity_reading.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "engine/chart_result.h"
#include "reading/dignity_table_data.h"
#include "reading/reading_text_data.h"
#include "reading/reading_texts.h"

namespace zodiara {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The reading's own colours.
constexpr int kLegendTitleColour = kColourWhite;
constexpr int kLegendTextColour = kColourLightCyan;
constexpr int kBodyNameColour = kColourDarkBlue;
constexpr int kReadingTextColour = kColourYellow;
constexpr int kResultColour = kColourLightGreen;

// The tables must agree with each other; a slip while editing them fails the build.
constexpr bool IsKnownSign(std::string_view sign) {
    for (const SignName& name : kSignNames) {
        if (name.abbreviation == sign) return true;
    }
    return false;
}

constexpr bool PlacementsAreConsistent() {
    std::size_t withParagraph = 0;
    for (const DignityPlacement& placement : kDignityPlacements) {
        if (placement.body < 0 || placement.body >= static_cast<int>(kBodyCount)) return false;
        if (placement.dignity == Peregrine || !IsKnownSign(placement.sign)) return false;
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

constexpr bool SecondaryRowsInBodyOrder() {
    for (std::size_t i = 0; i < kSecondaryTexts.size(); ++i) {
        if (kSecondaryTexts[i].body != static_cast<int>(i)) return false;
    }
    return kSecondaryTexts.size() == static_cast<std::size_t>(kBodyCount);
}
static_assert(SecondaryRowsInBodyOrder(), "result lines must be listed by body, Sun to Pluto");

const DignityPlacement* FindPlacement(int body, std::string_view sign) {
    for (const DignityPlacement& placement : kDignityPlacements) {
        if (placement.body == body && placement.sign == sign) return &placement;
    }
    return nullptr;
}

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
    void Insert(std::string_view text) { Attempt([this, text] { sink_.InsertText(text); }); }
    void InsertLine(std::string_view text) {
        Attempt([this, text] { sink_.InsertText(WithLineBreak(text)); });
    }
    void ShowReading() { Attempt([this] { sink_.ShowReading(); }); }

private:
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

std::string_view SecondarySlot(const ReadingTables& reading, std::size_t i, Dignity dignity) {
    switch (dignity) {
        case Rulership: return reading.RulershipText[i];
        case Exaltation: return reading.ExaltationText[i];
        case Detriment: return reading.DetrimentText[i];
        case Fall: return reading.FallText[i];
        case Peregrine: break;
    }
    return {};
}

void FillTables(const ChartResult& result, ReadingTables& reading) {
    for (int body = 0; body < static_cast<int>(kBodyCount); ++body) {
        const auto i = static_cast<std::size_t>(body);
        const std::string_view sign = SignOfPosition(result.BodyPositions[i]);
        const DignityPlacement* placement = FindPlacement(body, sign);
        if (placement == nullptr) {
            reading.ReadingText[i] = std::string(kNotApplicableText);
            reading.BodyDignity[i] = Peregrine;
            continue;
        }
        std::string text = Headline(result.BodyNames[i], sign, placement->dignity);
        if (placement->hasParagraph) {
            text.append(kLineBreak).append(PrimaryParagraphText(body, sign));
        }
        reading.ReadingText[i] = std::move(text);
        reading.BodyDignity[i] = placement->dignity;
    }
    for (int body = 0; body < static_cast<int>(kBodyCount); ++body) {
        const auto i = static_cast<std::size_t>(body);
        reading.RulershipText[i] = std::string(SecondaryText(body, Rulership));
        reading.ExaltationText[i] = std::string(SecondaryText(body, Exaltation));
        reading.DetrimentText[i] = std::string(SecondaryText(body, Detriment));
        reading.FallText[i] = std::string(SecondaryText(body, Fall));
    }
}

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

void WriteBodySection(SinkWriter& out, const ChartResult& result, const ReadingTables& reading,
                      std::size_t i) {
    const std::string& name = result.BodyNames[i];
    out.SetBold(true);
    out.SetColour(kBodyNameColour);
    out.InsertLine(name);

    out.SetBold(false);
    out.SetColour(kReadingTextColour);
    if (!reading.ReadingText[i].empty()) out.InsertLine(reading.ReadingText[i]);

    out.SetColour(kResultColour);
    const auto dignity = static_cast<Dignity>(reading.BodyDignity[i]);
    if (dignity == Peregrine) {
        out.InsertLine(PeregrineSentence(name));
    } else {
        const std::string_view resultLine = SecondarySlot(reading, i, dignity);
        if (!resultLine.empty()) out.InsertLine(resultLine);
    }
    out.Insert(kLineBreak);
}

}  // namespace

Dignity ClassifyDignity(int body, std::string_view signAbbreviation) {
    const DignityPlacement* placement = FindPlacement(body, signAbbreviation);
    return placement == nullptr ? Peregrine : placement->dignity;
}

std::string_view SignOfPosition(std::string_view shortPosition) {
    if (shortPosition.size() <= 3) return {};
    return shortPosition.substr(3, 3);
}

std::string_view SignFullName(std::string_view signAbbreviation) {
    for (const SignName& name : kSignNames) {
        if (name.abbreviation == signAbbreviation) return name.fullName;
    }
    return {};
}

std::string Headline(std::string_view bodyName, std::string_view signAbbreviation,
                     Dignity dignity) {
    const std::string_view signName = SignFullName(signAbbreviation);
    if (signName.empty() || dignity < Rulership || dignity > Fall) return {};
    std::string headline(bodyName);
    headline.append(" is in ")
        .append(signName)
        .append(" ")
        .append(kDignityWords[static_cast<std::size_t>(dignity)]);
    return headline;
}

void WriteDignityReading(ChartState& state, ReadingSink& sink) {
    FillTables(state.result, state.reading);

    SinkWriter out(sink);
    out.Clear();
    WriteLegend(out);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBodyCount); ++i) {
        WriteBodySection(out, state.result, state.reading, i);
    }
    out.ShowReading();
}

}  // namespace zodiara
