/*
 * Checks ValidateInput on a form that Complete() fills, changing one thing per case. ValidateInput
 * returns nothing when the form passes, otherwise a ValidationFailure carrying a step number,
 * message, message kind, field to focus and option to select. The cases show that the checks run
 * in a fixed order and that only the first failure is reported, and that only emptiness,
 * directions and day-of-month are judged.
 */
#include "chart/validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zodiara {
namespace {

// Only the text fields are filled; direction flags and date fields keep their FormValues defaults,
// and the tests rely on those defaults passing.
FormValues Complete() {
    return FormValues{
        .name = "Ada",
        .latDegText = "40",
        .latMinText = "43",
        .lonDegText = "74",
        .lonMinText = "0",
        .city = "New York",
        .state = "New York",
        .country = "USA",
    };
}

// The day is held twice, as a zero-based list index and as its text, and both must agree: day 31
// is index 30 and "31".
void SetDay(FormValues& f, int day) {
    f.dayIndex = day - 1;
    f.dayText = std::to_string(day);
}

// One row per failing check: change spoils a complete form, and the other fields give the failure
// expected, compared whole with ValidationFailure's equality.
struct CheckCase {
    const char* what;
    std::function<void(FormValues&)> change;
    int step;
    const char* message;
    MessageKind kind;
    FormField focus;
    OptionToSelect select;
};

TEST(ValidateInput, EachCheckInItsOrder) {
    using K = MessageKind;
    using F = FormField;
    using O = OptionToSelect;
    // Direction failures focus no field but name an option to select: South for latitude, East for
    // longitude. Step 11 reports February past its length as Information: 29 in 1901, 30 even in
    // leap 2000, 31 in 1999. Step 12 takes day 31 in monthIndex 3, 5, 8 and 10, the zero-based
    // April, June, September and November, with a slightly different message.
    const CheckCase cases[] = {
        {"everything empty", [](FormValues& f) { f = FormValues{}; }, 1, "Please Enter Your Name", K::Error, F::Name, O::None},
        {"name", [](FormValues& f) { f.name.clear(); }, 1, "Please Enter Your Name", K::Error, F::Name, O::None},
        {"lat deg", [](FormValues& f) { f.latDegText.clear(); }, 2, "Please Enter Degree of Latitude", K::Error, F::LatDeg, O::None},
        {"lat min", [](FormValues& f) { f.latMinText.clear(); }, 3, "Please Enter Minutes of Latitude", K::Error, F::LatMin, O::None},
        {"lon deg", [](FormValues& f) { f.lonDegText.clear(); }, 4, "Please Enter Degree of Longitude", K::Error, F::LonDeg, O::None},
        {"lon min", [](FormValues& f) { f.lonMinText.clear(); }, 5, "Please Enter Minute of Longitude", K::Error, F::LonMin, O::None},
        {"city", [](FormValues& f) { f.city.clear(); }, 6, "Please Enter Your City name", K::Error, F::City, O::None},
        {"state", [](FormValues& f) { f.state.clear(); }, 7, "Please Enter Your State name", K::Error, F::State, O::None},
        {"country", [](FormValues& f) { f.country.clear(); }, 8, "Please Enter Your Country name", K::Error, F::Country, O::None},
        {"latitude direction", [](FormValues& f) { f.northSelected = f.southSelected = false; }, 9,
         "Please Select Direction For The Latitude", K::Error, F::None, O::South},
        {"longitude direction", [](FormValues& f) { f.eastSelected = f.westSelected = false; }, 10,
         "Please Select Direction For The Longitude", K::Error, F::None, O::East},
        {"29 February 1901", [](FormValues& f) { f.monthIndex = 1; SetDay(f, 29); f.yearText = "1901"; }, 11,
         "Please Enter Correct Date Or Month!", K::Information, F::None, O::None},
        {"30 February 2000", [](FormValues& f) { f.monthIndex = 1; SetDay(f, 30); f.yearText = "2000"; }, 11,
         "Please Enter Correct Date Or Month!", K::Information, F::None, O::None},
        {"31 February 1999", [](FormValues& f) { f.monthIndex = 1; SetDay(f, 31); f.yearText = "1999"; }, 11,
         "Please Enter Correct Date Or Month!", K::Information, F::None, O::None},
        {"31 April", [](FormValues& f) { f.monthIndex = 3; SetDay(f, 31); }, 12,
         "Please Enter Correct Date Or Month !", K::Information, F::None, O::None},
        {"31 June", [](FormValues& f) { f.monthIndex = 5; SetDay(f, 31); }, 12,
         "Please Enter Correct Date Or Month !", K::Information, F::None, O::None},
        {"31 September", [](FormValues& f) { f.monthIndex = 8; SetDay(f, 31); }, 12,
         "Please Enter Correct Date Or Month !", K::Information, F::None, O::None},
        {"31 November", [](FormValues& f) { f.monthIndex = 10; SetDay(f, 31); }, 12,
         "Please Enter Correct Date Or Month !", K::Information, F::None, O::None},
        // An earlier failure hides a later one.
        {"city and bad date", [](FormValues& f) { f.city.clear(); f.monthIndex = 3; SetDay(f, 31); }, 6,
         "Please Enter Your City name", K::Error, F::City, O::None},
    };
    for (const auto& c : cases) {
        FormValues f = Complete();
        c.change(f);
        const auto failure = ValidateInput(f);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(*failure, (ValidationFailure{c.step, c.message, c.kind, c.focus, c.select})) << c.what;
    }
}

// monthIndex 1 is February: the 29th passes in 2000 and 1904, the 28th in 1901; month 2 is March,
// so day 31 passes.
TEST(ValidateInput, AcceptsValidDates) {
    struct Ok { int month; int day; const char* year; };
    const Ok cases[] = {{1, 29, "2000"}, {1, 29, "1904"}, {1, 28, "1901"}, {2, 31, "1950"},
                        {0, 31, "2050"}, {11, 31, "1901"}, {3, 30, "1980"}};
    for (const auto& c : cases) {
        FormValues f = Complete();
        f.monthIndex = c.month;
        SetDay(f, c.day);
        f.yearText = c.year;
        EXPECT_FALSE(ValidateInput(f)) << c.month << '/' << c.day << '/' << c.year;
    }
}

// Only emptiness is checked here: a single space counts as a name, and latitude 95° 75′ passes,
// with west chosen instead of east.
TEST(ValidateInput, BlanksCountAsTextAndSizesAreNotChecked) {
    FormValues f = Complete();
    f.name = " ";
    f.latDegText = "95";
    f.latMinText = "75";
    f.westSelected = true;
    f.eastSelected = false;
    EXPECT_FALSE(ValidateInput(f));
}

}  // namespace
}  // namespace zodiara
