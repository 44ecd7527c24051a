// Reading files from arbitrary content: opening it (decoding, then putting it into the form)
// and saving it as a name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chart/birth_data.h"
#include "chart/form_values.h"
#include "chart/text_convert.h"
#include "chart/zones.h"
#include "storage/code_page.h"
#include "run/reading_form.h"
#include "storage/reading_file.h"

using namespace zodiara;

namespace {

// Characters in a UTF-8 text (each stored byte becomes one character).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(FirstUtf8Character(text).length);
        ++count;
    }
    return count;
}

bool IsOneOf(const std::string& text, int first, int last) {
    for (int value = first; value <= last; ++value) {
        if (text == std::to_string(value)) return true;
    }
    return false;
}

// Saving a name that holds the input: a file that may be written always opens again, and the
// name comes back whole unless characters were reported lost.
void SaveAndOpen(std::string_view input) {
    BirthData birth;
    birth.Name = std::string(input);
    const auto encoded = EncodeReadingFile(birth, 0);
    if (!encoded.tooLong.empty()) return;
    const auto decoded = DecodeReadingFile(encoded.bytes);
    if (!decoded || decoded->linesFound != kReadingFileLines) std::abort();
    const auto& lines = decoded->lines;
    if (encoded.lost.empty() && lines[0] != TrimBlanks(input)) std::abort();
    for (const char c : Utf8ToCp1252(lines[0]).bytes) {
        if (static_cast<unsigned char>(c) > 170) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    SaveAndOpen(input);

    const auto decoded = DecodeReadingFile(input);
    if (!decoded) return 0;
    const auto& lines = decoded->lines;

    for (const auto& line : lines) {
        if (CharacterCount(line) > kMaxReadingLineBytes) std::abort();
        if (Utf8ToCp1252(line).unmappable.size() != 0) std::abort();  // always valid text
    }

    FormValues form;
    ApplyReadingLines(lines, form);
    // Whatever the file held, every list still has one of its own items selected.
    if (form.monthIndex < 0 || form.monthIndex > 11) std::abort();
    if (form.zoneIndex < 0 || form.zoneIndex >= kZoneCount) std::abort();
    if (form.dayText != std::to_string(form.dayIndex + 1) || !IsOneOf(form.dayText, 1, 31)) std::abort();
    if (!IsOneOf(form.yearText, kFirstYear, kLastYear)) std::abort();
    if (!IsOneOf(form.hourText, 0, 23) || !IsOneOf(form.minuteText, 0, 59)) std::abort();
    if (form.eastSelected == form.westSelected || form.northSelected == form.southSelected) std::abort();
    // The coordinate boxes take their lines whole (only typing is limited to three characters).
    if (form.lonDegText != lines[7] || form.lonMinText != lines[8] || form.latDegText != lines[9] ||
        form.latMinText != lines[10])
        std::abort();
    return 0;
}
