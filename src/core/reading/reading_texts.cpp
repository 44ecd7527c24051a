/*
 * Looks up the fixed reading texts: a linear scan of the paragraph table by body and sign, a
 * per-body row picked by dignity, and the Peregrine line built from a lead, the body's name and a
 * tail.
 */
#include "reading/reading_texts.h"

#include "reading/reading_text_data.h"

namespace zodiara {

std::string_view PrimaryParagraphText(Body body, std::string_view signAbbreviation) {
    for (const PrimaryParagraph& entry : kPrimaryParagraphs) {
        // The first entry matching both body and sign wins; when none match, the empty view below
        // is returned.
        if (entry.body == body && entry.sign == signAbbreviation) return entry.text;
    }
    return {};
}

std::string_view SecondaryText(Body body, Dignity dignity) {
    const SecondaryTexts& row = kSecondaryTexts[Index(body)];
    switch (dignity) {
        case Dignity::Rulership: return row.rulership;
        case Dignity::Exaltation: return row.exaltation;
        case Dignity::Detriment: return row.detriment;
        case Dignity::Fall: return row.fall;
        // Peregrine has no slot in the row, so it falls through to the empty view, as any unlisted
        // value would.
        case Dignity::Peregrine: break;
    }
    return {};
}

std::string PeregrineSentence(std::string_view bodyName) {
    std::string sentence;
    // Reserving the exact total once lets the three appends run without reallocating.
    sentence.reserve(kPeregrineLead.size() + bodyName.size() + kPeregrineTail.size());
    sentence.append(kPeregrineLead).append(bodyName).append(kPeregrineTail);
    return sentence;
}

}  // namespace zodiara
