#include "reading/dignity_reading.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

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

constexpr bool SecondaryRowsInBodyOrder() {
    for (std::size_t i = 0; i < kSecondaryTexts.size(); ++i) {
        if (kSecondaryTexts[i].body != kBodies[i]) return false;
    }
    return true;
}
static_assert(SecondaryRowsInBodyOrder(), "result lines must be listed by body, Sun to Pluto");

const DignityPlacement* FindPlacement(Body body, std::string_view sign) {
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

Dignity ClassifyDignity(Body body, std::string_view signAbbreviation) {
    const DignityPlacement* placement = FindPlacement(body, signAbbreviation);
    return placement == nullptr ? Dignity::Peregrine : placement->dignity;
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
    if (signName.empty() || dignity == Dignity::Peregrine) return {};
    std::string headline(bodyName);
    headline.append(" is in ").append(signName).append(" ").append(DignityName(dignity));
    return headline;
}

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

void ClassifyBodies(const ChartResult& result, ReadingTables& reading) {
    for (const Body body : kBodies) {
        reading.BodyDignity[body] = ClassifyDignity(body, SignOfPosition(result.BodyPositions[body]));
        for (PerBody<std::string>* texts : {&reading.ReadingText, &reading.RulershipText, &reading.ExaltationText,
                                            &reading.DetrimentText, &reading.FallText})
            (*texts)[body].clear();
    }
}

void WriteReading(const ChartResult& result, const ReadingTables& reading, ReadingSink& sink) {
    SinkWriter out(sink);
    out.Clear();
    WriteLegend(out);
    for (const Body body : kBodies) WriteBodySection(out, result, reading, body);
    out.ShowReading();
}

}  // namespace zodiara
