#pragma once
// The offline atlas behind the location search, for the window: the core's atlas
// (places/atlas.h) with Qt strings.

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "places/atlas.h"
#include "places/coordinates.h"

namespace zodiara::ui {

struct Place {
    QString name;          // in the desktop's language where the atlas has a translation
    QString state;         // state, province or region
    QString country;       // country name
    QString countryCode;   // ISO 3166 two-letter code, for example "US"
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    QString timeZone;      // IANA zone id, for example "America/New_York"
    std::uint32_t population = 0;
};

// See places::PlaceMatches.
struct PlaceMatches {
    std::vector<Place> places;      // the places that match every part given
    std::vector<Place> candidates;  // with none: the places of that name, the nearest first
};

class Atlas {
public:
    Atlas() = default;  // an atlas without places: every search finds nothing
    explicit Atlas(std::vector<Place> places);
    explicit Atlas(places::Atlas atlas) : atlas_(std::move(atlas)) {}

    // Every place of the geonames library, named in the desktop's language; an empty atlas
    // when the library has none.
    static Atlas FromGeonames();
    // The same named in `language` (a gettext language list such as "de" or "en").
    static Atlas FromGeonamesInLanguage(std::string_view language);

    bool isEmpty() const { return atlas_.isEmpty(); }
    std::size_t size() const { return atlas_.size(); }

    // See places::Atlas::find: every part given must match.
    PlaceMatches find(const QString& city, const QString& state, const QString& country) const;
    // find(…).places
    std::vector<Place> search(const QString& city, const QString& state, const QString& country) const;

private:
    places::Atlas atlas_;
};

// See places::FoldForSearch: "São Paulo" and "SAO  PAULO" both give "sao paulo".
QString FoldForSearch(const QString& text);

using places::DegreesMinutes;
using places::ToDegreesMinutes;

// "40°43'N", "23°33'S"; "74°0'W", "8°33'E".
QString FormatLatitude(double latitude);
QString FormatLongitude(double longitude);

}  // namespace zodiara::ui
