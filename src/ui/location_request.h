#pragma once
// What the entry form hands to the location search, and what a chosen place gives back.

#include <QString>
#include <functional>

namespace zodiara::ui {

struct PlaceChoice {
    int latDeg = 0, latMin = 0;   // degrees and minutes of latitude
    bool north = true;
    int lonDeg = 0, lonMin = 0;   // degrees and minutes of longitude
    bool east = true;
    int zoneIndex = -1;           // zone list entry with exactly the offset in force, -1 none
    QString name;                 // the place's name, as the atlas gives it ("New York")
    QString country;              // the place's country
    QString timeZone;             // its IANA zone ("America/New_York"); empty when unknown
};

struct LocationRequest {
    QString phrase;        // city, state, country and " Latitude Longitude", as typed
    QString siteAddress;   // the forum's home address
    QString city, state, country;  // as typed
    int year = 1901, month = 1, day = 1, hour = 0, minute = 0;  // local date and time in the form
    // Fills latitude, longitude, both directions and the zone entry, and clears daylight saving.
    std::function<void(const PlaceChoice&)> usePlace;
};

using LocationSearchHook = std::function<void(const LocationRequest&)>;

}  // namespace zodiara::ui
