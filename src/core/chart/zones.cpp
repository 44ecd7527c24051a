#include "chart/zones.h"

#include <charconv>
#include <string>

#include "chart/zone_table_data.h"

namespace zodiara {
namespace {

const data::ZoneRow* Row(int index) {
    if (index < 0 || index >= kZoneCount) return nullptr;
    return &data::kZoneRows[static_cast<std::size_t>(index)];
}

// The table's texts are plain integers ("-10", "30").
int WholeNumber(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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
    return -(WholeNumber(ZoneHourText(index)) * 60 + WholeNumber(ZoneMinuteText(index)));
}

void SetZoneOffset(BirthData& birth, int offsetMinutes) {
    const int reversed = -offsetMinutes;
    const int hours = reversed / 60;    // truncated toward zero: both parts carry the sign
    const int minutes = reversed % 60;
    birth.ZoneHours = static_cast<std::int16_t>(hours < 0 ? -hours : hours);
    birth.ZoneMinutes = static_cast<std::int16_t>(minutes < 0 ? -minutes : minutes);
    birth.ZoneHoursText = std::to_string(hours);
    birth.ZoneMinutesText = std::to_string(minutes);
}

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
