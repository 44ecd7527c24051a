#pragma once
// What produced an output: the program's version, its engines, the Swiss Ephemeris and the
// source of its positions, and the time-zone data. For --version, the JSON's "ephemeris" and
// the Python module.

#include <string>
#include <vector>

namespace zodiara::cli {

struct Provenance {
    std::string program;                // "1.15"
    std::vector<std::string> engines;   // "defined: …", "precise: …"
    std::string swissEphemeris;         // the library's version, "2.10.03"
    std::string ephemerisSource;        // "data files" or "analytic theory"
    std::string tzdata;                 // "2025b", or "unknown"
};

// This program on this machine; found on the first call (which settles where the precise
// engine takes its positions from), the same for every later one.
const Provenance& ThisBuild();

// The lines --version prints: "zodiara-cli 1.15", then the engines, the Swiss Ephemeris with
// its source, and the time-zone data.
std::string VersionText();

}  // namespace zodiara::cli
