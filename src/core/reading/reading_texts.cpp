#include "reading/reading_texts.h"

#include "reading/reading_text_data.h"

namespace zodiara {

std::string_view PrimaryParagraphText(int body, std::string_view signAbbreviation) {
    for (const PrimaryParagraph& entry : kPrimaryParagraphs) {
        if (entry.body == body && entry.sign == signAbbreviation) return entry.text;
    }
    return {};
}

std::string_view SecondaryText(int body, Dignity dignity) {
    if (body < 0 || body >= static_cast<int>(kSecondaryTexts.size())) return {};
    const SecondaryTexts& row = kSecondaryTexts[static_cast<std::size_t>(body)];
    switch (dignity) {
        case Rulership: return row.rulership;
        case Exaltation: return row.exaltation;
        case Detriment: return row.detriment;
        case Fall: return row.fall;
        case Peregrine: break;
    }
    return {};
}

std::string PeregrineSentence(std::string_view bodyName) {
    std::string sentence;
    sentence.reserve(kPeregrineLead.size() + bodyName.size() + kPeregrineTail.size());
    sentence.append(kPeregrineLead).append(bodyName).append(kPeregrineTail);
    return sentence;
}

}  // namespace zodiara
