/*
 * Describes this build once per process. ThisBuild fills a Provenance in a function-local static
 * on its first call, and VersionText formats that same object as lines.
 */
#include "provenance.h"

#include "engine/precise.h"
#include "places/time_zones.h"
#include "version.h"

namespace zodiara::cli {
namespace {

constexpr const char* kEphemerisName = "Swiss Ephemeris";

}  // namespace

const Provenance& ThisBuild() {
    // The lambda runs once, on the first call; every later call returns the same object.
    static const Provenance build = [] {
        Provenance p;
        p.program = std::string(kVersion);
        p.swissEphemeris = SwissEphemerisVersion();
        p.ephemerisSource = std::string(PreciseEphemerisName(PreciseEphemerisInUse()));
        // Example: a library version "2.10.03" read from data files gives "precise: Swiss
        // Ephemeris 2.10.03, data files".
        p.engines = {"defined: mean orbital elements of J2000 and a 25-term lunar series",
                     "precise: " + std::string(kEphemerisName) + " " + p.swissEphemeris + ", " + p.ephemerisSource};
        p.tzdata = places::TimeZoneDataVersion();
        return p;
    }();
    return build;
}

std::string VersionText() {
    const Provenance& p = ThisBuild();
    std::string text = "zodiara-cli " + p.program + "\n";
    for (const std::string& engine : p.engines) text += "engine " + engine + "\n";
    // The time-zone line has no line feed after it, unlike the lines before it.
    text += "time-zone data " + p.tzdata;
    return text;
}

}  // namespace zodiara::cli
