#pragma once
// The offline atlas: the places of the system's geonames library (Debian's libgeonames),
// searched by city name without regard to accents or case. Texts are UTF-8.

#include <cstdint>
#include <optional>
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
    // The same names in the atlas's other languages (its English names and those of each
    // language asked for), empty where they are the same: a search takes any of them.
    std::vector<std::string> otherNames, otherStates, otherCountries;
};

// What a place search is given: a city, and any of its state, its country, or a region that
// may be either (the second part of "City, Region"). Every part given must match.
struct PlaceQuery {
    std::string city;
    std::string state;
    std::string country;
    std::string region;  // the state or the country
};

// "City", "City, Region" ("Paris, Texas", "Paris, France") or "City, State, Country", the parts
// separated by commas and trimmed of blanks. Nothing for more parts or an empty one.
std::optional<PlaceQuery> ParsePlaceText(std::string_view text);

struct PlaceMatches {
    // The places that match every part given: those named exactly as the city first (the
    // first `exact` ones), then longer names that begin with it, each group by population.
    std::vector<Place> places;
    std::size_t exact = 0;
    // When no place matches everything: the places the city names, those that match more of
    // the other parts first, then by population; when the city names no place, the places
    // whose names are one or two letters from it ("Pariss"), the nearest first.
    std::vector<Place> candidates;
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
    // "Frankfurt am Main"), and whose state and country match each one given; names in any
    // of the atlas's languages, without regard to accents or case. A state matches by its
    // name or whole words of it ("Zurich" for "Canton of Zurich"); a US state also by its
    // postal code ("TX"). A country matches by its name, whole words of it, its ISO code or a
    // common short form ("USA", "UK"). An empty city finds nothing.
    PlaceMatches find(const PlaceQuery& query) const;
    // find({city, state, country}).places
    std::vector<Place> search(std::string_view city, std::string_view state, std::string_view country) const;

private:
    struct Entry {
        Place place;
        // Folded for searching, in every language the atlas holds.
        std::vector<std::string> names, states, countries;
    };
    std::vector<Entry> entries_;
    std::string problem_;
};

}  // namespace zodiara::places
