#pragma once
// The two-letter postal codes of the fifty US states and the District of Columbia, with the
// state's English name as the atlas gives it. Source: USPS Publication 28, Appendix B
// ("Two-Letter State and Possession Abbreviations").

namespace zodiara::places::data {

struct UsStateCode {
    const char* code;  // folded for searching
    const char* name;  // folded for searching
};

inline constexpr UsStateCode kUsStateCodes[] = {
    {"al", "alabama"},        {"ak", "alaska"},         {"az", "arizona"},
    {"ar", "arkansas"},       {"ca", "california"},     {"co", "colorado"},
    {"ct", "connecticut"},    {"de", "delaware"},       {"dc", "district of columbia"},
    {"fl", "florida"},        {"ga", "georgia"},        {"hi", "hawaii"},
    {"id", "idaho"},          {"il", "illinois"},       {"in", "indiana"},
    {"ia", "iowa"},           {"ks", "kansas"},         {"ky", "kentucky"},
    {"la", "louisiana"},      {"me", "maine"},          {"md", "maryland"},
    {"ma", "massachusetts"},  {"mi", "michigan"},       {"mn", "minnesota"},
    {"ms", "mississippi"},    {"mo", "missouri"},       {"mt", "montana"},
    {"ne", "nebraska"},       {"nv", "nevada"},         {"nh", "new hampshire"},
    {"nj", "new jersey"},     {"nm", "new mexico"},     {"ny", "new york"},
    {"nc", "north carolina"}, {"nd", "north dakota"},   {"oh", "ohio"},
    {"ok", "oklahoma"},       {"or", "oregon"},         {"pa", "pennsylvania"},
    {"ri", "rhode island"},   {"sc", "south carolina"}, {"sd", "south dakota"},
    {"tn", "tennessee"},      {"tx", "texas"},          {"ut", "utah"},
    {"vt", "vermont"},        {"va", "virginia"},       {"wa", "washington"},
    {"wv", "west virginia"},  {"wi", "wisconsin"},      {"wy", "wyoming"},
};

}  // namespace zodiara::places::data
