// Inside libzodiara-atlas.so: the city list of Debian's libgeonames.
#include <geonames.h>
#include <locale.h>

#include <memory>

#include "places/atlas_module.h"

namespace zodiara::places {
namespace {

// The library's records: geonames id, name, first-level division code, state name, country
// code, country name, zone, population, latitude, longitude. Its translations are keyed by
// the geonames id (the name), "CC.division" (the state) and the country code (the country).
constexpr const char* kCityRecordType = "(sssssssudd)";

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

}  // namespace

std::vector<CityRecord> ReadGeonamesCities() {
    const CLocaleOnThisThread originals;
    const gint count = geonames_get_n_cities();
    std::vector<CityRecord> cities;
    if (count > 0) cities.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(i));
        if (!city) continue;
        CityRecord record;
        Place& place = record.place;
        place.name = Text(geonames_city_get_name(city.get()));
        place.state = Text(geonames_city_get_state(city.get()));
        place.country = Text(geonames_city_get_country(city.get()));
        place.countryCode = Text(geonames_city_get_country_code(city.get()));
        place.timeZone = Text(geonames_city_get_timezone(city.get()));
        place.latitude = geonames_city_get_latitude(city.get());
        place.longitude = geonames_city_get_longitude(city.get());
        place.population = geonames_city_get_population(city.get());
        if (g_variant_is_of_type(city.get(), G_VARIANT_TYPE(kCityRecordType))) {
            record.nameKey = Child(city.get(), 0);
            record.stateKey = place.countryCode + "." + Child(city.get(), 2);
        }
        cities.push_back(std::move(record));
    }
    return cities;
}

}  // namespace zodiara::places
