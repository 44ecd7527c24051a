#pragma once
// The offline atlas: the places of the system's geonames library (Debian's libgeonames),
// searched by city name without regard to accents or case. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zodiara::places {

struct Place {
    std::string name;          // in the atlas's language where it has a translation
    std::string state;         // state, province or region
    std::string country;       // country name
    std::string countryCode;   // ISO 3166 two-letter code, for example "US"
    double latitude = 0;       // degrees, north positive
    double longitude = 0;      // degrees, east positive
    std::string timeZone;      // IANA zone id, for example "America/New_York"
    std::uint32_t population = 0;
};

// The languages the desktop asks for, as a gettext language list ("de_DE.UTF-8", "fr:de"):
// LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG. Empty when none is set or the first
// one set is "C" or "POSIX": the atlas's own (English) names.
std::string LanguageFromEnvironment();

class Atlas {
public:
    Atlas() = default;  // an atlas without places: every search finds nothing
    explicit Atlas(std::vector<Place> places);

    // Every place of the geonames library, with names, states and countries in `language`
    // (a gettext language list; "", "C" or "en" for the atlas's English names) where the
    // library has a translation. An empty atlas when the library has no places, or when the
    // atlas module can't be loaded (problem() then says why).
    static Atlas FromGeonames(std::string_view language = LanguageFromEnvironment());

    bool isEmpty() const { return entries_.empty(); }
    // Why an empty atlas could not be read, ready to show; empty otherwise.
    const std::string& problem() const { return problem_; }
    std::size_t size() const { return entries_.size(); }

    // Places whose name is the city, or begins with it as whole words ("Frankfurt" finds
    // "Frankfurt am Main"); exact names first, each group by population, largest first.
    // The state and the country then narrow the list where they match some of it; a state
    // or country that matches none of it is ignored. An empty city finds nothing.
    // The country may be its name, a whole-word part of it, its ISO code or a common short
    // form ("USA", "UK").
    std::vector<Place> search(std::string_view city, std::string_view state, std::string_view country) const;

private:
    struct Entry {
        Place place;
        std::string key;  // the name folded for searching
    };
    std::vector<Entry> entries_;
    std::string problem_;
};

}  // namespace zodiara::places
