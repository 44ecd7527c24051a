/*
 * Copies the chart form's values into the state's birth record. Text fields are trimmed. Numeric
 * fields take a new value only when their text converts, so a bad entry keeps the value already in
 * the record. The time zone is read from the state's zone tables at the selected slot, both as a
 * positive magnitude and as the table's own text.
 */
#include "run/steps.h"

#include <cstdlib>

#include "chart/text_convert.h"

namespace zodiara {
namespace {

// A converted field takes the new value; a field that does not convert keeps its old one.
void CaptureInt(std::string_view text, std::int16_t& field) {
    // Blanks are trimmed before conversion, so " 12 " is read as 12.
    if (const auto value = TextToInt16(TrimBlanks(text))) field = *value;
}

// A zone table text read as a number and made positive.
void CaptureZoneMagnitude(const std::string& text, std::int16_t& field) {
    const auto value = TextToInt16(text);
    // The minimum is skipped because its absolute value does not fit back into 16 bits.
    if (value && *value != INT16_MIN) field = static_cast<std::int16_t>(std::abs(*value));
}

// A slot outside the tables leaves all four zone fields as they were.
bool IsZoneSlot(int index) { return index >= 0 && index < kZoneSlots; }

}  // namespace

void CaptureForm(const FormValues& form, ChartState& state) {
    BirthData& b = state.birth;
    const ZoneTables& zones = state.zones;

    b.Name = TrimBlanks(form.name);
    // An index of -1 stores Month 0, which MomentAt later rejects; any index out of range leaves
    // Month unchanged.
    if (form.monthIndex >= -1 && form.monthIndex < kMonthCount) b.Month = static_cast<std::int16_t>(form.monthIndex + 1);
    CaptureInt(form.dayText, b.Day);
    CaptureInt(form.yearText, b.Year);
    CaptureInt(form.hourText, b.Hour);
    CaptureInt(form.minuteText, b.Minute);
    if (IsZoneSlot(form.zoneIndex)) {
        CaptureZoneMagnitude(zones.ZoneHourTable[form.zoneIndex], b.ZoneHours);
        CaptureZoneMagnitude(zones.ZoneMinuteTable[form.zoneIndex], b.ZoneMinutes);
        // The texts are kept with their sign, because MomentOfRecord reads the offset from them
        // and not from the magnitudes above.
        b.ZoneHoursText = zones.ZoneHourTable[form.zoneIndex];
        b.ZoneMinutesText = zones.ZoneMinuteTable[form.zoneIndex];
    }
    CaptureInt(form.lonDegText, b.LonDeg);
    CaptureInt(form.lonMinText, b.LonMin);
    CaptureInt(form.latDegText, b.LatDeg);
    CaptureInt(form.latMinText, b.LatMin);
    b.IsEast = form.eastSelected ? kTrue : kFalse;
    b.IsNorth = form.northSelected ? kTrue : kFalse;
    // Any check state other than Unchecked counts as daylight saving.
    b.IsDaylightSaving = form.daylightSaving != CheckState::Unchecked ? kTrue : kFalse;
    b.City = TrimBlanks(form.city);
    b.State = TrimBlanks(form.state);
    b.Country = TrimBlanks(form.country);
}

}  // namespace zodiara
