/*
 * Registers --houses and --svg on the CLI11 app, listing and checking the --houses choices from
 * the engine's systems; HouseSystemOf turns the checked name back into a system.
 */
#include "details_options.h"

#include <vector>

namespace zodiara::cli {

void AddDetailsOptions(CLI::App& app, DetailsOptions& options) {
    std::vector<std::string> names;
    std::string choices;
    for (const HouseSystem system : kHouseSystems) {
        names.emplace_back(HouseSystemName(system));
        // Separators are chosen as each name is appended: none before the first, " or " before the
        // last and ", " otherwise, so three systems a, b, c give "a, b or c".
        choices += (choices.empty() ? "" : names.size() == kHouseSystems.size() ? " or " : ", ") + names.back();
    }
    app.add_option("--houses", options.houses, "House system: " + choices + " (default whole-sign)")
        ->check(CLI::IsMember(names))
        ->option_text("SYSTEM");
    app.add_option("--svg", options.svgPath, "Write the chart wheel as SVG (-: to standard output, instead "
                                             "of the chart)")
        ->option_text("FILE|-");
}

HouseSystem HouseSystemOf(const DetailsOptions& options) {
    return HouseSystemFromName(options.houses).value_or(kDefaultHouseSystem);
}

}  // namespace zodiara::cli
