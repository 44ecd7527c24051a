/*
 * Builds a searchable list of places from the city records the atlas module reads, and answers
 * typed city queries against it. FromGeonames gets the records through AtlasModule, and Translator
 * swaps in translated names while keeping the originals as alternatives. The constructor folds
 * every name, state and country into search keys with FoldForSearch. find matches the city key
 * exactly or as a whole-word prefix, then checks the state, country or region given. It returns
 * the full matches, or else ranked candidates, falling back to near-miss spellings by edit
 * distance. ParsePlaceText turns "City, Region" text into a query.
 */
#include "places/atlas.h"

#include <libintl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "places/atlas_module.h"
#include "places/country_aliases_data.h"
#include "places/message_catalog.h"
#include "places/search_fold.h"
#include "places/us_state_codes_data.h"

namespace zodiara::places {
namespace {

constexpr const char* kGeonamesDomain = "geonames";  // the library's gettext domain

// Whether `words` occurs in `text` as a run of whole words; both are folded keys.
bool ContainsWords(const std::string& text, const std::string& words) {
    // An empty key would be sought as two spaces, which the padded form of an empty text contains;
    // the guard makes an empty key match nothing.
    if (words.empty()) return false;
    // Padding both sides with a space makes the run start and end at word boundaries: "zurich" is
    // found as " zurich " within " canton of zurich ", while "zur" is not.
    return (" " + text + " ").find(" " + words + " ") != std::string::npos;
}

// Only A-Z change, so multibyte UTF-8 bytes are left as they are; it is used to compare the
// two-letter country code with the typed key.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether the typed key is one of the state's names, whole words of one, or, for a US state,
// its postal code.
bool StateMatches(const std::string& typedKey, const Place& place, const std::vector<std::string>& states) {
    for (const auto& state : states) {
        if (ContainsWords(state, typedKey)) return true;
        // The table's code must equal the typed key and its name must equal this state key, both
        // compared as they stand, so its entries match only when they are in folded form.
        if (place.countryCode != "US") continue;
        for (const auto& code : data::kUsStateCodes)
            if (typedKey == code.code && state == code.name) return true;
    }
    return false;
}

bool CountryMatches(const std::string& typedKey, const Place& place, const std::vector<std::string>& countries) {
    for (const auto& country : countries)
        if (ContainsWords(country, typedKey)) return true;
    // The ISO code itself, lowered, counts: "us" matches a place coded "US".
    if (typedKey == AsciiLower(place.countryCode)) return true;
    // An alias matches only together with the place's own code, so "uk" finds places coded GB and
    // never those of another country.
    for (const auto& alias : data::kCountryAliases)
        if (typedKey == alias.typed && place.countryCode == alias.code) return true;
    return false;
}

// The number of single-byte insertions, deletions and substitutions that turn `a` into `b`,
// or `limit + 1` when it is more than `limit`.
std::size_t EditDistance(const std::string& a, const std::string& b, std::size_t limit) {
    const std::size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    // The distance is at least the difference in length, so pairs too far apart in length skip the
    // table.
    if (longer - shorter > limit) return limit + 1;
    // One row of the usual dynamic-programming table: after row i, row[j] is the distance between
    // the first i bytes of a and the first j bytes of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous row's value at j − 1 before it is overwritten, the cost of
        // reaching this cell by a match or a substitution.
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        // No later row can fall below the smallest value of this one, so once that exceeds the
        // limit the answer is known. For "pariss" against "paris" no row exceeds 1, and the result
        // is 1.
        if (least > limit) return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
}

// The folded names, each once, without empty ones.
std::vector<std::string> Keys(const std::string& name, const std::vector<std::string>& others) {
    // The primary name is folded first, so it leads the keys when it is non-empty; duplicates keep
    // their first place.
    std::vector<std::string> keys{FoldForSearch(name)};
    for (const auto& other : others) keys.push_back(FoldForSearch(other));
    // A place none of whose names folds to anything ends with no keys, and the constructor then
    // skips it.
    std::erase(keys, std::string());
    std::vector<std::string> unique;
    for (auto& key : keys)
        if (std::find(unique.begin(), unique.end(), key) == unique.end()) unique.push_back(std::move(key));
    return unique;
}

class Translator {
public:
    explicit Translator(std::string_view language) {
        if (language.empty()) return;
        // A null folder makes bindtextdomain report the domain's current folder without setting
        // it; when none is reported, the system locale folder is used.
        const char* dir = bindtextdomain(kGeonamesDomain, nullptr);
        catalogs_ = LoadCatalogs(language, kGeonamesDomain, dir ? dir : "/usr/share/locale");
    }
    // Puts the first translation of `key` in `text` and keeps the English text and the other
    // translations in `others`.
    void apply(const std::string& key, std::string& text, std::vector<std::string>& others) const {
        bool shown = false;  // the first catalogue that has the key names the place
        for (const auto& catalog : catalogs_) {
            const std::string* found = catalog.find(key);
            if (!found) continue;
            if (!shown) {
                shown = true;
                // The first translation found replaces the shown text, and the replaced text moves
                // to others so a search still finds it. For "Munich" with German, then French
                // catalogues: the text becomes "München" and others gains "Munich". A French
                // "Munich" is then already in others and is skipped.
                if (*found != text) others.push_back(std::exchange(text, *found));
            } else if (*found != text && std::find(others.begin(), others.end(), *found) == others.end()) {
                others.push_back(*found);
            }
        }
    }
    // False for an empty language or when no catalogue was loaded; FromGeonames then leaves the
    // names untranslated.
    bool active() const { return !catalogs_.empty(); }

private:
    std::vector<MessageCatalog> catalogs_;
};

}  // namespace

std::string LanguageFromEnvironment() {
    // The first variable that is set and non-empty decides, whatever the later ones say.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view language(value);
        // A C or POSIX locale asks for untranslated names, so an empty list is returned instead of
        // the value.
        if (language == "C" || language == "POSIX" || language.starts_with("C.")) return {};
        return std::string(language);
    }
    return {};
}

Atlas::Atlas(std::vector<Place> places) {
    entries_.reserve(places.size());
    for (auto& place : places) {
        std::vector<std::string> names = Keys(place.name, place.otherNames);
        // A place without a usable name could never be found, so it is left out, and size() can be
        // less than the number of places given.
        if (names.empty()) continue;
        std::vector<std::string> states = Keys(place.state, place.otherStates);
        std::vector<std::string> countries = Keys(place.country, place.otherCountries);
        // The keys were computed from place before it is moved into the entry.
        entries_.push_back(Entry{std::move(place), std::move(names), std::move(states), std::move(countries)});
    }
}

Atlas Atlas::FromGeonames(std::string_view language) {
    const auto& module = AtlasModule();
    // A failed load leaves an empty atlas whose problem_ carries the module's message.
    if (!module) {
        Atlas atlas;
        atlas.problem_ = module.error().message;
        return atlas;
    }
    std::vector<CityRecord> cities = (*module)->readCities();
    const Translator translator(language);
    std::vector<Place> places;
    places.reserve(cities.size());
    for (auto& city : cities) {
        Place& place = city.place;
        // Translation is applied only when catalogues were loaded and the record had the layout
        // its keys come from; the country's translation is keyed by its code.
        if (translator.active() && !city.nameKey.empty()) {
            translator.apply(city.nameKey, place.name, place.otherNames);
            translator.apply(city.stateKey, place.state, place.otherStates);
            translator.apply(place.countryCode, place.country, place.otherCountries);
        }
        places.push_back(std::move(place));
    }
    return Atlas(std::move(places));
}

std::optional<PlaceQuery> ParsePlaceText(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto comma = text.find(',', from);
        std::string_view part = text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        const auto first = part.find_first_not_of(" \t");
        // An all-blank part rejects the whole input, which includes an empty text and a trailing
        // comma.
        if (first == std::string_view::npos) return std::nullopt;
        // Trims spaces and tabs at both ends: " Paris , Texas" gives "Paris" and "Texas".
        part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
        parts.emplace_back(part);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // All parts are split before the count is checked; four or more parts give nothing.
    if (parts.size() > 3) return std::nullopt;
    PlaceQuery query;
    query.city = parts[0];
    // Two parts leave open whether the second is a state or a country; find tries both.
    if (parts.size() == 2) query.region = parts[1];
    if (parts.size() == 3) {
        query.state = parts[1];
        query.country = parts[2];
    }
    return query;
}

PlaceMatches Atlas::find(const PlaceQuery& query) const {
    const std::string cityKey = FoldForSearch(query.city);
    if (cityKey.empty()) return {};
    // The trailing space makes the prefix end at a word boundary: "frankfurt " matches "frankfurt
    // am main" but not "frankfurter".
    const std::string prefix = cityKey + ' ';
    const std::string stateKey = FoldForSearch(query.state);
    const std::string countryKey = FoldForSearch(query.country);
    const std::string regionKey = FoldForSearch(query.region);

    struct Found {
        const Entry* entry;
        bool exact;
        int partsMatched;  // of the parts given beside the city
        int partsGiven;
    };
    std::vector<Found> found;
    for (const auto& entry : entries_) {
        bool exact = false, longer = false;
        for (const auto& name : entry.names) {
            // An exact match on any one of the entry's names outranks a prefix match on another.
            if (name == cityKey) exact = true;
            else if (name.starts_with(prefix)) longer = true;
        }
        if (!exact && !longer) continue;
        found.push_back(Found{&entry, exact, 0, 0});
    }
    // Only the parts a query gives count toward partsGiven, so with a city alone every found entry
    // matches fully, 0 of 0.
    const auto countParts = [&](Found& f) {
        const auto count = [&f](const std::string& key, bool matches) {
            if (key.empty()) return;
            ++f.partsGiven;
            if (matches) ++f.partsMatched;
        };
        const Entry& entry = *f.entry;
        const Place& place = entry.place;
        count(stateKey, !stateKey.empty() && StateMatches(stateKey, place, entry.states));
        count(countryKey, !countryKey.empty() && CountryMatches(countryKey, place, entry.countries));
        // A region matches when it matches either the state or the country.
        count(regionKey, !regionKey.empty() && (StateMatches(regionKey, place, entry.states) ||
                                                CountryMatches(regionKey, place, entry.countries)));
    };
    for (Found& f : found) countParts(f);

    if (found.empty()) {
        // No place of that name: the candidates are the names a slip of the keys away.
        const std::size_t limit = cityKey.size() <= 4 ? 1 : 2;
        std::vector<std::pair<std::size_t, Found>> near;
        for (const auto& entry : entries_) {
            std::size_t best = limit + 1;
            for (const auto& name : entry.names) best = std::min(best, EditDistance(cityKey, name, limit));
            if (best > limit) continue;
            Found f{&entry, false, 0, 0};
            countParts(f);
            near.emplace_back(best, f);
        }
        // Nearer names come first, then more of the other parts matched, then larger population;
        // here every result is a candidate and places stays empty.
        std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            if (a.second.partsMatched != b.second.partsMatched) return a.second.partsMatched > b.second.partsMatched;
            return a.second.entry->place.population > b.second.entry->place.population;
        });
        PlaceMatches matches;
        for (const auto& [distance, f] : near) matches.candidates.push_back(f.entry->place);
        return matches;
    }
    const auto exactThenPopulation = [](const Found& a, const Found& b) {
        // Returning a.exact when the two differ puts exact names before prefix matches; ties go by
        // population, largest first.
        if (a.exact != b.exact) return a.exact;
        return a.entry->place.population > b.entry->place.population;
    };
    std::stable_sort(found.begin(), found.end(), exactThenPopulation);

    PlaceMatches matches;
    for (const Found& f : found) {
        // Only entries matching every given part become places. Because exact entries were sorted
        // first, the first `exact` places are the exact ones.
        if (f.partsMatched != f.partsGiven) continue;
        matches.places.push_back(f.entry->place);
        if (f.exact) ++matches.exact;
    }
    if (!matches.places.empty()) return matches;
    // Being stable, this sort keeps the exact-then-population order among entries that matched the
    // same number of parts.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.partsMatched > b.partsMatched; });
    for (const Found& f : found) matches.candidates.push_back(f.entry->place);
    return matches;
}

std::vector<Place> Atlas::search(std::string_view city, std::string_view state, std::string_view country) const {
    // The region is left empty, so the state and the country are each checked as given.
    return find(PlaceQuery{std::string(city), std::string(state), std::string(country), {}}).places;
}

}  // namespace zodiara::places
