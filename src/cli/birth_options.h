#pragma once
// The command-line options that stand in for the entry form, and their checks.

#include <optional>
#include <string>

#include "chart/form_values.h"

namespace zodiara::cli {

struct BirthOptions {
    std::string name, date, time, zone, lat, lon, city, state, country;
    bool dst = false;
};

// Fills the form the way the window's controls would hold these values. On a value the
// window's lists or boxes could not hold, returns the message naming the option.
std::optional<std::string> ToFormValues(const BirthOptions& options, FormValues& form);

// Zone list position of "--zone": an index 0..70 or a zone's exact name.
std::optional<int> ZoneIndexOf(const std::string& text);

}  // namespace zodiara::cli
