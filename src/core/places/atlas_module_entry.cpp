// The entry point of libzodiara-atlas.so: the functions the program loads it for.
#include "places/atlas_module.h"

extern "C" __attribute__((visibility("default"))) const zodiara::places::AtlasModuleFunctions*
zodiara_atlas_module() {
    using namespace zodiara::places;
    static const AtlasModuleFunctions functions{kAtlasModuleVersion, &ReadGeonamesCities, &FoldForSearchWithGlib};
    return &functions;
}
