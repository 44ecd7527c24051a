#include "places/atlas.h"

#include <geonames.h>
#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "places/country_aliases_data.h"
#include "places/message_catalog.h"
#include "places/search_fold.h"

namespace zodiara::places {
namespace {

constexpr const char* kGeonamesDomain = "geonames";  // the library's gettext domain
// The library's records: geonames id, name, first-level division code, state name, country
// code, country name, zone, population, latitude, longitude. Its translations are keyed by
// the geonames id (the name), "CC.division" (the state) and the country code (the country).
constexpr const char* kCityRecordType = "(sssssssudd)";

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

struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

std::string Child(GeonamesCity* city, gsize index) {
    const gchar* text = nullptr;
    g_variant_get_child(city, index, "&s", &text);
    return Text(text);
}

// Runs the library's lookups on this thread in the C locale, so that they give the atlas's
// own names whatever the process's locale and LANGUAGE say.
class CLocaleOnThisThread {
public:
    CLocaleOnThisThread() : locale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (locale_) previous_ = uselocale(locale_);
    }
    ~CLocaleOnThisThread() {
        if (!locale_) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    CLocaleOnThisThread(const CLocaleOnThisThread&) = delete;
    CLocaleOnThisThread& operator=(const CLocaleOnThisThread&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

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
    const Translator translator(language);
    const CLocaleOnThisThread originals;
    const gint count = geonames_get_n_cities();
    std::vector<Place> places;
    if (count > 0) places.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(i));
        if (!city) continue;
        Place place;
        place.name = Text(geonames_city_get_name(city.get()));
        place.state = Text(geonames_city_get_state(city.get()));
        place.country = Text(geonames_city_get_country(city.get()));
        place.countryCode = Text(geonames_city_get_country_code(city.get()));
        place.timeZone = Text(geonames_city_get_timezone(city.get()));
        place.latitude = geonames_city_get_latitude(city.get());
        place.longitude = geonames_city_get_longitude(city.get());
        place.population = geonames_city_get_population(city.get());
        if (translator.active() && g_variant_is_of_type(city.get(), G_VARIANT_TYPE(kCityRecordType))) {
            translator.apply(Child(city.get(), 0), place.name);
            translator.apply(place.countryCode + "." + Child(city.get(), 2), place.state);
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
