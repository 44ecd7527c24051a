// GLib's headers name struct members "signals", which Qt's headers define as a keyword:
// they come before anything from Qt.
#include <geonames.h>

#include "atlas.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zodiara::ui {
namespace {

// Letters that keep their identity under canonical decomposition, spelled the way an
// English keyboard user would type them. Keys are case-folded.
QString SpelledOut(char32_t folded) {
    switch (folded) {
    case U'ß': return QStringLiteral("ss");
    case U'æ': return QStringLiteral("ae");
    case U'œ': return QStringLiteral("oe");
    case U'ø': return QStringLiteral("o");
    case U'đ': case U'ð': return QStringLiteral("d");
    case U'ł': return QStringLiteral("l");
    case U'ı': return QStringLiteral("i");
    case U'ħ': return QStringLiteral("h");
    case U'þ': return QStringLiteral("th");
    default: return QString::fromUcs4(&folded, 1);
    }
}

bool IsDroppedPunctuation(char32_t c) {
    return c == U'.' || c == U'\'' || c == U'\u2019' || c == U'\u02BB' || c == U'`';
}

// Whether `words` occurs in `text` as a run of whole words; both are folded keys.
bool ContainsWords(const QString& text, const QString& words) {
    if (words.isEmpty()) return false;
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    return padded.contains(QLatin1Char(' ') + words + QLatin1Char(' '));
}

// Short forms people type for a country whose atlas name does not contain them,
// mapped to the country's ISO code.
struct CountryAlias {
    const char* typed;  // folded
    const char* code;
};
constexpr CountryAlias kCountryAliases[] = {
    {"usa", "US"},         {"uk", "GB"},       {"britain", "GB"},
    {"great britain", "GB"}, {"england", "GB"}, {"scotland", "GB"},
    {"wales", "GB"},       {"south korea", "KR"}, {"holland", "NL"},
};

bool StateMatches(const QString& typedKey, const Place& place) {
    return ContainsWords(FoldForSearch(place.state), typedKey);
}

bool CountryMatches(const QString& typedKey, const Place& place) {
    if (ContainsWords(FoldForSearch(place.country), typedKey)) return true;
    if (typedKey == place.countryCode.toCaseFolded()) return true;
    for (const auto& alias : kCountryAliases)
        if (typedKey == QLatin1String(alias.typed) && place.countryCode == QLatin1String(alias.code))
            return true;
    return false;
}

// Keeps the places that match, unless none does.
template <typename Matches>
void Narrow(std::vector<Place>& places, const QString& typedKey, Matches matches) {
    if (typedKey.isEmpty()) return;
    std::vector<Place> kept;
    for (const auto& place : places)
        if (matches(typedKey, place)) kept.push_back(place);
    if (!kept.empty()) places = std::move(kept);
}

struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

QString FromUtf8(const gchar* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QString FormatAngle(double angle, QChar positiveSide, QChar negativeSide) {
    const DegreesMinutes dm = ToDegreesMinutes(angle);
    return QStringLiteral("%1°%2'%3")
        .arg(dm.degrees)
        .arg(dm.minutes)
        .arg(dm.positive ? positiveSide : negativeSide);
}

}  // namespace

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    bool pendingBlank = false;
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::isMark(c) || IsDroppedPunctuation(c)) continue;
        if (!QChar::isLetterOrNumber(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !folded.isEmpty()) folded += QLatin1Char(' ');
        pendingBlank = false;
        folded += SpelledOut(QChar::toCaseFolded(c));
    }
    return folded;
}

DegreesMinutes ToDegreesMinutes(double angle) {
    const long totalMinutes = std::lround(std::fabs(angle) * 60.0);
    DegreesMinutes dm;
    dm.degrees = static_cast<int>(totalMinutes / 60);
    dm.minutes = static_cast<int>(totalMinutes % 60);
    dm.positive = angle >= 0 || totalMinutes == 0;
    return dm;
}

QString FormatLatitude(double latitude) {
    return FormatAngle(latitude, QLatin1Char('N'), QLatin1Char('S'));
}

QString FormatLongitude(double longitude) {
    return FormatAngle(longitude, QLatin1Char('E'), QLatin1Char('W'));
}

Atlas::Atlas(std::vector<Place> places) {
    entries_.reserve(places.size());
    for (auto& place : places) {
        QString key = FoldForSearch(place.name);
        if (key.isEmpty()) continue;
        entries_.push_back(Entry{std::move(place), std::move(key)});
    }
}

Atlas Atlas::FromGeonames() {
    const gint count = geonames_get_n_cities();
    std::vector<Place> places;
    if (count > 0) places.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(i));
        if (!city) continue;
        Place place;
        place.name = FromUtf8(geonames_city_get_name(city.get()));
        place.state = FromUtf8(geonames_city_get_state(city.get()));
        place.country = FromUtf8(geonames_city_get_country(city.get()));
        place.countryCode = FromUtf8(geonames_city_get_country_code(city.get()));
        place.timeZone = FromUtf8(geonames_city_get_timezone(city.get()));
        place.latitude = geonames_city_get_latitude(city.get());
        place.longitude = geonames_city_get_longitude(city.get());
        place.population = geonames_city_get_population(city.get());
        places.push_back(std::move(place));
    }
    return Atlas(std::move(places));
}

std::vector<Place> Atlas::search(const QString& city, const QString& state, const QString& country) const {
    const QString cityKey = FoldForSearch(city);
    if (cityKey.isEmpty()) return {};
    const QString prefix = cityKey + QLatin1Char(' ');

    std::vector<const Entry*> exact, longer;
    for (const auto& entry : entries_) {
        if (entry.key == cityKey) exact.push_back(&entry);
        else if (entry.key.startsWith(prefix)) longer.push_back(&entry);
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

}  // namespace zodiara::ui
