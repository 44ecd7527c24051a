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
    FormValues f;
    f.name = "Ada Lovelace";
    f.monthIndex = 6;
    f.dayIndex = 14;
    f.dayText = "15";
    f.yearText = "1980";
    f.hourText = "10";
    f.minuteText = "30";
    f.zoneIndex = kEasternStandardTime;
    f.latDegText = "40";
    f.latMinText = "43";
    f.lonDegText = "74";
    f.lonMinText = "0";
    f.northSelected = true;
    f.southSelected = false;
    f.eastSelected = false;
    f.westSelected = true;
    f.city = "New York";
    f.state = "New York";
    f.country = "USA";
    return f;
}

}  // namespace zodiara::testing
