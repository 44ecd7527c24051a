#pragma once
// Short forms people type for a country whose atlas name does not contain them, mapped to
// the country's ISO 3166-1 alpha-2 code (common English usage).

namespace zodiara::places::data {

struct CountryAlias {
    const char* typed;  // folded for searching
    const char* code;   // ISO 3166-1 alpha-2
};

inline constexpr CountryAlias kCountryAliases[] = {
    {"usa", "US"},           {"uk", "GB"},         {"britain", "GB"},
    {"great britain", "GB"}, {"england", "GB"},    {"scotland", "GB"},
    {"wales", "GB"},         {"south korea", "KR"}, {"holland", "NL"},
};

}  // namespace zodiara::places::data
