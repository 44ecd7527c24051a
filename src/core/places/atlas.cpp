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

namespace zodiara::places {
namespace {

constexpr const char* kGeonamesDomain = "geonames";  // the library's gettext domain

// Whether `words` occurs in `text` as a run of whole words; both are folded keys.
bool ContainsWords(const std::string& text, const std::string& words) {
    if (words.empty()) return false;
    return (" " + text + " ").find(" " + words + " ") != std::string::npos;
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool StateMatches(const std::string& typedKey, const Place& place) {
    return ContainsWords(FoldForSearch(place.state), typedKey);
}

bool CountryMatches(const std::string& typedKey, const Place& place) {
    if (ContainsWords(FoldForSearch(place.country), typedKey)) return true;
    if (typedKey == AsciiLower(place.countryCode)) return true;
    for (const auto& alias : data::kCountryAliases)
        if (typedKey == alias.typed && place.countryCode == alias.code) return true;
    return false;
}

// Keeps the places that match, unless none does.
template <typename Matches>
void Narrow(std::vector<Place>& places, const std::string& typedKey, Matches matches) {
    if (typedKey.empty()) return;
    std::vector<Place> kept;
    for (const auto& place : places)
        if (matches(typedKey, place)) kept.push_back(place);
    if (!kept.empty()) places = std::move(kept);
}

class Translator {
public:
    explicit Translator(std::string_view language) {
        if (language.empty()) return;
        const char* dir = bindtextdomain(kGeonamesDomain, nullptr);
        catalogs_ = LoadCatalogs(language, kGeonamesDomain, dir ? dir : "/usr/share/locale");
    }
    void apply(const std::string& key, std::string& text) const {
        for (const auto& catalog : catalogs_) {
            if (const std::string* translated = catalog.find(key)) {
                text = *translated;
                return;
            }
        }
    }
    bool active() const { return !catalogs_.empty(); }

private:
    std::vector<MessageCatalog> catalogs_;
};

}  // namespace

std::string LanguageFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view language(value);
        if (language == "C" || language == "POSIX" || language.starts_with("C.")) return {};
        return std::string(language);
    }
    return {};
}

Atlas::Atlas(std::vector<Place> places) {
    entries_.reserve(places.size());
    for (auto& place : places) {
        std::string key = FoldForSearch(place.name);
        if (key.empty()) continue;
        entries_.push_back(Entry{std::move(place), std::move(key)});
    }
}

Atlas Atlas::FromGeonames(std::string_view language) {
    const auto& module = AtlasModule();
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
        if (translator.active() && !city.nameKey.empty()) {
            translator.apply(city.nameKey, place.name);
            translator.apply(city.stateKey, place.state);
            translator.apply(place.countryCode, place.country);
        }
        places.push_back(std::move(place));
    }
    return Atlas(std::move(places));
}

std::vector<Place> Atlas::search(std::string_view city, std::string_view state, std::string_view country) const {
    const std::string cityKey = FoldForSearch(city);
    if (cityKey.empty()) return {};
    const std::string prefix = cityKey + ' ';

    std::vector<const Entry*> exact, longer;
    for (const auto& entry : entries_) {
        if (entry.key == cityKey) exact.push_back(&entry);
        else if (entry.key.starts_with(prefix)) longer.push_back(&entry);
    }
    const auto byPopulation = [](const Entry* a, const Entry* b) {
        return a->place.population > b->place.population;
    };
    std::stable_sort(exact.begin(), exact.end(), byPopulation);
    std::stable_sort(longer.begin(), longer.end(), byPopulation);

    std::vector<Place> places;
    places.reserve(exact.size() + longer.size());
    for (const Entry* entry : exact) places.push_back(entry->place);
    for (const Entry* entry : longer) places.push_back(entry->place);

    Narrow(places, FoldForSearch(state), StateMatches);
    Narrow(places, FoldForSearch(country), CountryMatches);
    return places;
}

}  // namespace zodiara::places
