#pragma once
// The worked birth the program is checked against: 15 July 1980, 10:30 local time in
// "Eastern Standard Time,EST,-5.0", 40°43' North, 74°0' West, no daylight saving, New York.
// Its chart: Sun "23 Can 33", Moon "02 Vir 42", Mercury "17 Can 32", Venus "17 Gem 43",
// Mars "03 Lib 02", Jupiter "08 Vir 48", Saturn "22 Vir 51", Uranus "21 Sco 52",
// Neptune "20 Sag 44", Pluto "19 Lib 19".

#include "chart/form_values.h"

namespace zodiara::testing {

inline constexpr int kEasternStandardTime = 27;  // zone list position

inline FormValues WorkedBirthForm() {
    return FormValues{
        .name = "Ada Lovelace",
        .monthIndex = 6,
        .dayIndex = 14,
        .dayText = "15",
        .yearText = "1980",
        .hourText = "10",
        .minuteText = "30",
        .zoneIndex = kEasternStandardTime,
        .latDegText = "40",
        .latMinText = "43",
        .lonDegText = "74",
        .lonMinText = "0",
        .southSelected = false,
        .northSelected = true,
        .eastSelected = false,
        .westSelected = true,
        .city = "New York",
        .state = "New York",
        .country = "USA",
    };
}

}  // namespace zodiara::testing
