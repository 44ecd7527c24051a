#pragma once
// The offline atlas behind the location search: the places of the system's geonames
// library (Debian's libgeonames), searched by city name without regard to accents or case.

#include <QString>
#include <cstdint>
#include <vector>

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

class Atlas {
public:
    Atlas() = default;  // an atlas without places: every search finds nothing
    explicit Atlas(std::vector<Place> places);

    // Every place of the geonames library; an empty atlas when the library has none.
    static Atlas FromGeonames();

    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Places whose name is the city, or begins with it as whole words ("Frankfurt" finds
    // "Frankfurt am Main"); exact names first, each group by population, largest first.
    // The state and the country then narrow the list where they match some of it; a state
    // or country that matches none of it is ignored. An empty city finds nothing.
    std::vector<Place> search(const QString& city, const QString& state, const QString& country) const;

private:
    struct Entry {
        Place place;
        QString key;  // the name folded for searching
    };
    std::vector<Entry> entries_;
};

// Text reduced for comparison: accents dropped, case folded, letters such as "ß" and "ø"
// spelled out, dots and apostrophes removed, other punctuation and runs of blanks turned
// into one blank, no blanks at the ends. "São Paulo" and "SAO  PAULO" both give "sao paulo".
QString FoldForSearch(const QString& text);

// An angle in whole degrees and minutes, rounded to the nearest minute; `positive` is false
// only for an angle south or west of zero that is still at least half a minute away from it.
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
    bool positive = true;
};
DegreesMinutes ToDegreesMinutes(double angle);

// "40°43'N", "23°33'S"; "74°0'W", "8°33'E".
QString FormatLatitude(double latitude);
QString FormatLongitude(double longitude);

}  // namespace zodiara::ui
