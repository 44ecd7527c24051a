#pragma once
// The fields of a reading file, one per line, in line order. Only the free-text fields can
// hold characters the file cannot store.

#include <array>

#include "storage/reading_file.h"

namespace zodiara {

struct ReadingFileField {
    const char* name;
    bool freeText;
};

inline constexpr std::array<ReadingFileField, kReadingFileLines> kReadingFileFields{{
    {"Name", true},     {"Month", false},   {"Day", false},     {"Year", false},
    {"Hour", false},    {"Minute", false},  {"Time zone", false},
    {"Longitude degrees", false},           {"Longitude minutes", false},
    {"Latitude degrees", false},            {"Latitude minutes", false},
    {"East", false},    {"North", false},   {"Daylight saving", false},
    {"City", true},     {"State", true},    {"Country", true},
}};

}  // namespace zodiara
