/*
 * ValidateInput makes up to twelve checks in a fixed order and returns the first failure with its
 * step, message, kind, and the field to focus or option to select. Steps 1 to 8 come from
 * kEmptyChecks, a table of pointers to FormValues members, so each step number is a table
 * position. Steps 9 and 10 fail when neither option of a direction pair is selected. Steps 11 and
 * 12 reject a day past the end of its month, using zero-based list positions.
 */
#include "chart/validation.h"

#include "chart/text_convert.h"

namespace zodiara {
namespace {

// `text` is a pointer to member; `form.*check.text` reads that field from any form.
struct EmptyCheck {
    const std::string FormValues::*text;
    const char* message;
    FormField focus;
};

// Steps 1 to 8: a text that is exactly empty (blanks count as text).
constexpr EmptyCheck kEmptyChecks[] = {
    {&FormValues::name, "Please Enter Your Name", FormField::Name},
    {&FormValues::latDegText, "Please Enter Degree of Latitude", FormField::LatDeg},
    {&FormValues::latMinText, "Please Enter Minutes of Latitude", FormField::LatMin},
    {&FormValues::lonDegText, "Please Enter Degree of Longitude", FormField::LonDeg},
    {&FormValues::lonMinText, "Please Enter Minute of Longitude", FormField::LonMin},
    {&FormValues::city, "Please Enter Your City name", FormField::City},
    {&FormValues::state, "Please Enter Your State name", FormField::State},
    {&FormValues::country, "Please Enter Your Country name", FormField::Country},
};

// Position 1 is February because position 0 is January.
constexpr int kFebruary = 1;  // month list positions

// Leap years by the four-year rule alone, which is exact for the listed years. A year text
// that is not a number counts as a leap year, the lenient side of the check.
bool IsLeapYear(const std::string& yearText) {
    // "2000" gives 2000 % 4 == 0, a leap year; "abc" gives no number and also counts as leap, so
    // 29 February passes.
    const auto year = TextToInt16(yearText);
    return !year || *year % 4 == 0;
}

}  // namespace

std::optional<ValidationFailure> ValidateInput(const FormValues& form) {
    int step = 0;
    for (const auto& check : kEmptyChecks) {
        // The step is counted before the test, so the first entry is step 1.
        ++step;
        if ((form.*check.text).empty())
            return ValidationFailure{step, check.message, MessageKind::Error, check.focus, OptionToSelect::None};
    }
    if (!form.southSelected && !form.northSelected)
        return ValidationFailure{9, "Please Select Direction For The Latitude", MessageKind::Error,
                                 FormField::None, OptionToSelect::South};
    if (!form.eastSelected && !form.westSelected)
        return ValidationFailure{10, "Please Select Direction For The Longitude", MessageKind::Error,
                                 FormField::None, OptionToSelect::East};
    if (form.monthIndex == kFebruary) {
        // Day positions are zero-based: index 28 is day 29. In a leap year indexes 29 and 30 (days
        // 30 and 31) fail; otherwise 28 to 30 fail.
        const int firstMissingDayIndex = IsLeapYear(form.yearText) ? 29 : 28;
        if (form.dayIndex >= firstMissingDayIndex && form.dayIndex <= 30)
            return ValidationFailure{11, "Please Enter Correct Date Or Month!", MessageKind::Information,
                                     FormField::None, OptionToSelect::None};
    }
    // Positions 3, 5, 8 and 10 are April, June, September and November; index 30 is day 31.
    const bool thirtyDayMonth = form.monthIndex == 3 || form.monthIndex == 5 || form.monthIndex == 8 ||
                                form.monthIndex == 10;
    if (thirtyDayMonth && form.dayIndex == 30)
        return ValidationFailure{12, "Please Enter Correct Date Or Month !", MessageKind::Information,
                                 FormField::None, OptionToSelect::None};
    return std::nullopt;
}

}  // namespace zodiara
