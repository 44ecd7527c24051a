/*
 * Adapts the core places atlas to Qt strings. Each place is copied field by field between QString
 * and UTF-8 std::string, in both directions, with vector forms built on the single-place ones. A
 * UI place list is converted to core places once, at construction. find converts the three query
 * strings, asks the core atlas, then converts both its result lists back. search, FoldForSearch
 * and the coordinate formatters forward to the core in the same way.
 */
#include "atlas.h"

#include <utility>

#include "places/search_fold.h"

namespace zodiara::ui {
namespace {

// QString::fromStdString reads the bytes as UTF-8, so accented names coming from the core keep
// their letters.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

Place ToUi(const places::Place& place) {
    Place ui;
    ui.name = FromUtf8(place.name);
    ui.state = FromUtf8(place.state);
    ui.country = FromUtf8(place.country);
    ui.countryCode = FromUtf8(place.countryCode);
    ui.latitude = place.latitude;
    ui.longitude = place.longitude;
    ui.timeZone = FromUtf8(place.timeZone);
    ui.population = place.population;
    return ui;
}

std::vector<Place> ToUi(const std::vector<places::Place>& places) {
    std::vector<Place> ui;
    ui.reserve(places.size());
    for (const auto& place : places) ui.push_back(ToUi(place));
    return ui;
}

// toStdString produces UTF-8. Latitude, longitude and population are copied unchanged, so a round
// trip through ToUi keeps them exact.
places::Place ToCore(const Place& place) {
    places::Place core;
    core.name = place.name.toStdString();
    core.state = place.state.toStdString();
    core.country = place.country.toStdString();
    core.countryCode = place.countryCode.toStdString();
    core.latitude = place.latitude;
    core.longitude = place.longitude;
    core.timeZone = place.timeZone.toStdString();
    core.population = place.population;
    return core;
}

std::vector<places::Place> ToCore(const std::vector<Place>& places) {
    std::vector<places::Place> core;
    core.reserve(places.size());
    for (const auto& place : places) core.push_back(ToCore(place));
    return core;
}

}  // namespace

// The whole list is converted once here, so later searches run directly on the core atlas without
// further conversion.
Atlas::Atlas(std::vector<Place> places) : atlas_(ToCore(places)) {}

Atlas Atlas::FromGeonames() { return Atlas(places::Atlas::FromGeonames()); }

Atlas Atlas::FromGeonamesInLanguage(std::string_view language) {
    return Atlas(places::Atlas::FromGeonames(language));
}

PlaceMatches Atlas::find(const QString& city, const QString& state, const QString& country) const {
    // Only city, state and country are filled in; the query's fourth member is left at its
    // default.
    const places::PlaceMatches found =
        atlas_.find(places::PlaceQuery{city.toStdString(), state.toStdString(), country.toStdString(), {}});
    PlaceMatches matches;
    matches.places = ToUi(found.places);
    matches.candidates = ToUi(found.candidates);
    return matches;
}

// The full find still builds the candidate list, which is then dropped.
std::vector<Place> Atlas::search(const QString& city, const QString& state, const QString& country) const {
    return find(city, state, country).places;
}

QString FoldForSearch(const QString& text) { return FromUtf8(places::FoldForSearch(text.toStdString())); }

QString FormatLatitude(double latitude) { return FromUtf8(places::FormatLatitude(latitude)); }

QString FormatLongitude(double longitude) { return FromUtf8(places::FormatLongitude(longitude)); }

}  // namespace zodiara::ui
