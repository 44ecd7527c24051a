#pragma once
// The atlas's work that needs Debian's libgeonames and GLib (reading the city list, and the
// Unicode folding of search keys) lives in a module of its own, libzodiara-atlas.so, that
// is loaded the first time a place is looked up: a program that never looks one up never
// loads those libraries and the ten it pulls in.
//
// The module is found from the folder of the program (or Python module) that loads it:
// <build>/lib/zodiara in the build folder, <prefix>/lib/zodiara once installed.

#include <string>
#include <string_view>
#include <vector>

#include "places/atlas.h"
#include "result.h"

namespace zodiara::places {

// One city as the geonames library has it, with the keys of its translations in the
// library's gettext catalogues; the keys are empty where the library's record has another
// layout than the one they are taken from.
struct CityRecord {
    Place place;            // the atlas's own (English) names
    std::string nameKey;    // the geonames id, the key of the name's translation
    std::string stateKey;   // "CC.division", the key of the state's translation
};

// What the module hands over. Built with the program, in the same build, with the same
// compiler and C++ library, so C++ types cross the boundary.
struct AtlasModuleFunctions {
    int version;  // kAtlasModuleVersion of the build that made the module
    std::vector<CityRecord> (*readCities)();
    std::string (*foldForSearch)(std::string_view text);
};

inline constexpr int kAtlasModuleVersion = 1;
inline constexpr const char* kAtlasModuleFile = "libzodiara-atlas.so";
// The module's one exported function: extern "C" const AtlasModuleFunctions* zodiara_atlas_module().
inline constexpr const char* kAtlasModuleEntry = "zodiara_atlas_module";

// The module's functions, loading it on the first call (thread-safe; it stays loaded). When it
// can't be loaded, an error naming the module and the reason, the same on every call.
const Result<const AtlasModuleFunctions*>& AtlasModule();

// Inside the module only (geonames_cities.cpp, glib_fold.cpp): what its functions do.
std::vector<CityRecord> ReadGeonamesCities();
std::string FoldForSearchWithGlib(std::string_view text);

}  // namespace zodiara::places
