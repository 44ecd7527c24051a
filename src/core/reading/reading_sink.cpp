/*
 * Maps palette indices to RGB and implements RecordingSink, which stamps each inserted text with
 * the bold flag and colour set last.
 */
#include "reading/reading_sink.h"

#include <string>

#include "reading/palette_data.h"

namespace zodiara {

std::optional<Rgb> PaletteRgb(int index) {
    if (index < 0 || index >= static_cast<int>(kPalette.size())) return std::nullopt;
    return kPalette[static_cast<std::size_t>(index)];
}

void RecordingSink::Clear() { runs_.clear(); }

void RecordingSink::SetBold(bool bold) { bold_ = bold; }

void RecordingSink::SetColour(int paletteIndex) { colour_ = paletteIndex; }

void RecordingSink::InsertText(std::string_view text) {
    // The attributes are copied into each run, so later SetBold or SetColour calls leave runs
    // already kept unchanged; Clear resets neither of them.
    runs_.push_back(TextRun{std::string(text), bold_, colour_});
}

void RecordingSink::ShowReading() { ++shown_; }

std::string RecordingSink::plainText() const {
    std::string text;
    for (const TextRun& run : runs_) text += run.text;
    return text;
}

}  // namespace zodiara
