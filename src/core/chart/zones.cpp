/*
 * Answers lookups on the fixed zone list in data::kZoneRows. They cover an entry's name, its
 * offset texts and signed offset, its abbreviation, a search by exact name, and a match of an
 * offset, abbreviation and country to one entry. Any index outside the list gives empty texts,
 * which read as a zero offset. The table stores offsets with the sign reversed: ZoneOffsetMinutes
 * flips it to East-positive minutes, and SetZoneOffset writes it back reversed into BirthData.
 * InitZoneTables copies the list into a ChartState's ZoneTables.
 */
#include "chart/zones.h"

#include <charconv>
#include <string>

#include "chart/zone_table_data.h"

namespace zodiara {
namespace {

// Returns null for an index outside 0..kZoneCount-1, so each accessor gives an empty view instead
// of reading past the table.
const data::ZoneRow* Row(int index) {
    if (index < 0 || index >= kZoneCount) return nullptr;
    return &data::kZoneRows[static_cast<std::size_t>(index)];
}

// The table's texts are plain integers ("-10", "30").
int WholeNumber(std::string_view text) {
    int value = 0;
    // The from_chars result is ignored: an empty or unreadable text leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Only spaces are removed.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Plain substring search with ASCII-only case folding; an empty part matches at position 0.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < part.size() && LowerAscii(text[at + i]) == LowerAscii(part[i])) ++i;
        if (i == part.size()) return true;
    }
    return false;
}

// Today's abbreviations that the zone list knows under an older name, for the same offset.
struct OlderName {
    std::string_view current;
    std::string_view inList;
};
// Consulted only after the exact abbreviation fails, and the offset must still match, so both
// "CST" and "HKT" find the "CCT" entry only at that entry's offset.
constexpr OlderName kOlderNames[] = {
    {"CEST", "CED"},   // Central European Summer Time
    {"EEST", "EED"},   // Eastern European Summer Time
    {"MEST", "MED"},   // Middle European Summer Time
    {"NZST", "NZT"},   // New Zealand Standard Time, +12
    {"NZDT", "NZST"},  // New Zealand Daylight Time, +13
    {"CST", "CCT"},    // China Standard Time, +8 (US Central keeps CST at -6)
    {"HKT", "CCT"},    // Hong Kong Time
    {"UTC", "UT"},
};

// The comparison is in seconds, so an offset that is not a whole number of minutes never matches.
bool HasOffset(int index, int offsetSeconds) { return ZoneOffsetMinutes(index) * 60 == offsetSeconds; }

std::optional<int> FindWithAbbreviation(int offsetSeconds, std::string_view abbreviation) {
    if (abbreviation.empty()) return std::nullopt;
    for (int i = 0; i < kZoneCount; ++i)
        if (HasOffset(i, offsetSeconds) && ZoneAbbreviation(i) == abbreviation) return i;
    return std::nullopt;
}

}  // namespace

std::string_view ZoneName(int index) {
    const auto* row = Row(index);
    return row ? row->name : std::string_view{};
}

std::string_view ZoneHourText(int index) {
    const auto* row = Row(index);
    return row ? row->hourText : std::string_view{};
}

std::string_view ZoneMinuteText(int index) {
    const auto* row = Row(index);
    return row ? row->minuteText : std::string_view{};
}

int ZoneOffsetMinutes(int index) {
    // Example: hour "5" and minute "30" give -(300 + 30) = -330, five and a half hours west.
    return -(WholeNumber(ZoneHourText(index)) * 60 + WholeNumber(ZoneMinuteText(index)));
}

void SetZoneOffset(BirthData& birth, int offsetMinutes) {
    const int reversed = -offsetMinutes;
    // Example: offset 330 gives reversed -330, hours -5 and minutes -30; the fields become 5 and
    // 30, and the texts "-5" and "-30". Offset -90 gives "1" and "30".
    const int hours = reversed / 60;    // truncated toward zero: both parts carry the sign
    const int minutes = reversed % 60;
    birth.ZoneHours = static_cast<std::int16_t>(hours < 0 ? -hours : hours);
    birth.ZoneMinutes = static_cast<std::int16_t>(minutes < 0 ? -minutes : minutes);
    birth.ZoneHoursText = std::to_string(hours);
    birth.ZoneMinutesText = std::to_string(minutes);
}

std::string_view ZoneAbbreviation(int index) {
    const std::string_view name = ZoneName(index);
    const auto first = name.find(',');
    if (first == std::string_view::npos) return {};
    const auto second = name.find(',', first + 1);
    // Only a name with exactly two commas has an abbreviation: the trimmed middle part, so "X, Y,
    // Z" gives "Y".
    if (second == std::string_view::npos || name.find(',', second + 1) != std::string_view::npos) return {};
    return Trimmed(name.substr(first + 1, second - first - 1));
}

// Preferences in order: an entry with this offset and abbreviation; then one under the older
// abbreviation; then one whose name before the first comma contains the country; then the first
// entry with the offset. No entry with the offset gives empty.
std::optional<int> MatchZoneEntry(int offsetSeconds, std::string_view abbreviation, std::string_view country) {
    if (const auto exact = FindWithAbbreviation(offsetSeconds, abbreviation)) return exact;
    for (const auto& older : kOlderNames)
        if (abbreviation == older.current)
            if (const auto found = FindWithAbbreviation(offsetSeconds, older.inList)) return found;
    const std::string_view place = Trimmed(country);
    if (!place.empty())
        for (int i = 0; i < kZoneCount; ++i) {
            const std::string_view name = ZoneName(i);
            // Without a comma, find returns npos and the whole name is searched.
            if (HasOffset(i, offsetSeconds) && ContainsIgnoringCase(name.substr(0, name.find(',')), place)) return i;
        }
    for (int i = 0; i < kZoneCount; ++i)
        if (HasOffset(i, offsetSeconds)) return i;
    return std::nullopt;
}

// Exact, case-sensitive comparison with the full name; the first equal row wins.
std::optional<int> ZoneIndexOf(std::string_view name) {
    for (int i = 0; i < kZoneCount; ++i)
        if (data::kZoneRows[static_cast<std::size_t>(i)].name == name) return i;
    return std::nullopt;
}

void InitZoneTables(ZoneTables& tables) {
    // A slot that holds its text already is left alone: a chart state reused for many
    // charts is filled once, not copied into again for each.
    const auto fill = [](std::string& slot, std::string_view text) {
        if (slot != text) slot = text;
    };
    for (int i = 0; i < kZoneCount; ++i) {
        fill(tables.ZoneNameTable[static_cast<std::size_t>(i)], ZoneName(i));
        fill(tables.ZoneHourTable[static_cast<std::size_t>(i)], ZoneHourText(i));
        fill(tables.ZoneMinuteTable[static_cast<std::size_t>(i)], ZoneMinuteText(i));
    }
}

}  // namespace zodiara
