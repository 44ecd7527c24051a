#pragma once
// The command-line options for what zodiara-cli shows beside the reading: the house system
// and the wheel as SVG.

#include <CLI/CLI.hpp>

#include <string>

#include "engine/houses.h"

namespace zodiara::cli {

struct DetailsOptions {
    std::string houses{HouseSystemName(kDefaultHouseSystem)};
    std::string svgPath;  // "-": standard output
};

// --houses whole-sign|placidus|koch|regiomontanus|campanus|equal|porphyry and --svg FILE|-.
void AddDetailsOptions(CLI::App& app, DetailsOptions& options);

// The system --houses names (checked by the option itself).
HouseSystem HouseSystemOf(const DetailsOptions& options);

}  // namespace zodiara::cli
