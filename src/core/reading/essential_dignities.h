#pragma once
// The essential dignities of the seven classical bodies with their points, the sect of the
// chart, and the mutual receptions, from ecliptic longitudes (degrees, tropical).
//
// A body in its domicile scores +5, in its exaltation sign +4, in a sign of the element whose
// triplicity it rules for the chart's sect +3 (the day ruler by day, the night ruler by night;
// the participating role is shown and scores nothing), in its own term +2, in its own face +1,
// in its detriment (the sign opposite a domicile) -5, in its fall (opposite its exaltation)
// -4. A body with none of domicile, exaltation, scored triplicity, term and face is peregrine
// and scores -5 more. Uranus, Neptune and Pluto have no traditional dignities.
//
// Everything here takes values and returns values; the longitudes may come from either
// engine.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/body.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

enum class Sect { Day, Night };

// Day when the Sun stands above the horizon, taken on the ecliptic:
// (sunLongitude - ascendant) mod 360 >= 180. Otherwise night.
Sect SectOf(double sunLongitudeDeg, double ascendantDeg);

// At a pole the horizon is the celestial equator: day when the Sun stands on the pole's side
// of it (north of the equator, longitude in (0, 180), at the North Pole; south of it at the
// South Pole). On the equator itself, night.
Sect SectAtPole(double sunLongitudeDeg, bool northPole);

// "day", "night".
std::string_view SectName(Sect sect);

// The role a body holds in the triplicity of its sign's element.
enum class TriplicityRole { Day, Night, Participating };

// "day", "night", "participating".
std::string_view TriplicityRoleName(TriplicityRole role);

// Who rules what at one place of the zodiac: the same for every body standing there.
struct PlaceRulers {
    Sign sign = Sign::Aries;
    double degreeInSign = 0.0;                // [0, 30)
    Body domicileRuler = Body::Mars;          // the sign's ruler
    std::optional<Body> exaltationRuler;      // none in Gemini, Leo, Sagittarius, Aquarius
    std::optional<int> exaltationDegree;      // with exaltationRuler
    Body triplicityDayRuler = Body::Sun;
    Body triplicityNightRuler = Body::Jupiter;
    Body triplicityParticipatingRuler = Body::Saturn;
    Body termRuler = Body::Jupiter;
    int termEndDegree = 6;                    // the term runs up to this degree, exclusive
    Body faceRuler = Body::Mars;
    bool operator==(const PlaceRulers&) const = default;
};

// Any finite longitude; it is taken into [0, 360) first.
PlaceRulers RulersAt(double longitudeDeg);

// The dignities and debilities of one classical body at its place.
struct EssentialDignities {
    bool domicile = false;
    bool exaltation = false;
    std::optional<TriplicityRole> triplicity;  // its role in the element, whether scored or not
    bool triplicityScored = false;             // the role is the ruler for the chart's sect
    bool term = false;
    bool face = false;
    bool detriment = false;
    bool fall = false;
    bool peregrine = false;
    int score = 0;
    bool operator==(const EssentialDignities&) const = default;
};

// Empty for Uranus, Neptune and Pluto.
std::optional<EssentialDignities> DignitiesOf(Body body, double longitudeDeg, Sect sect);

// One row of the table of essential dignities.
struct DignityRow {
    Body body = Body::Sun;
    double longitudeDeg = 0.0;                    // [0, 360)
    PlaceRulers place;
    std::optional<EssentialDignities> dignities;  // empty for the three outer planets
    bool operator==(const DignityRow&) const = default;
};

// The table for the ten bodies, Sun to Pluto.
PerBody<DignityRow> DignityTable(const PerBody<double>& longitudesDeg, Sect sect);

enum class ReceptionKind { Domicile, Exaltation, Mixed };

// "domicile", "exaltation", "mixed".
std::string_view ReceptionKindName(ReceptionKind kind);

struct MutualReception {
    Body first;   // the earlier body in Sun..Saturn order
    Body second;
    ReceptionKind kind;
    bool operator==(const MutualReception&) const = default;
};

// The mutual receptions among the seven classical bodies, one per pair, pairs in Sun..Saturn
// order. By domicile when each is in a sign the other rules; else by exaltation when each is
// in the other's exaltation sign; else mixed when one is in the other's domicile and the other
// in the first's exaltation sign. The outer planets' longitudes are not read.
std::vector<MutualReception> MutualReceptions(const PerBody<double>& longitudesDeg);

}  // namespace zodiara
