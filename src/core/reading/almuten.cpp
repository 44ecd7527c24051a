/*
 * Adds up, for each classical body, the essential-dignity points it earns at the five chart
 * places, using the day or night triplicity ruler by sect. It returns every body tied for the
 * highest total, in Sun to Saturn order.
 */
#include "reading/almuten.h"

#include <algorithm>
#include <cstddef>

#include "reading/essential_dignities_data.h"

namespace zodiara {

Almuten AlmutenOf(const AlmutenPlaces& places, Sect sect) {
    Almuten almuten;
    auto add = [&](Body body, int points) { almuten.points[Index(body)] += points; };
    for (const double placeDeg : {places.sunDeg, places.moonDeg, places.ascendantDeg, places.fortuneDeg, places.syzygyDeg}) {
        const PlaceRulers rulers = RulersAt(placeDeg);
        add(rulers.domicileRuler, data::kDomicilePoints);
        if (rulers.exaltationRuler) add(*rulers.exaltationRuler, data::kExaltationPoints);
        add(sect == Sect::Day ? rulers.triplicityDayRuler : rulers.triplicityNightRuler, data::kTriplicityPoints);
        add(rulers.termRuler, data::kTermPoints);
        add(rulers.faceRuler, data::kFacePoints);
    }
    // Ties are all kept: two bodies that both reach the highest total, say 17, are both listed.
    const int best = *std::ranges::max_element(almuten.points);
    for (std::size_t i = 0; i < kClassicalBodyCount; ++i) {
        if (almuten.points[i] == best) almuten.bodies.push_back(kBodies[i]);
    }
    return almuten;
}

}  // namespace zodiara
