#pragma once
// The Lots of Fortune and of Spirit, from the Ascendant, the Sun and the Moon (degrees).
//
// By day Fortune = Ascendant + Moon − Sun and Spirit = Ascendant + Sun − Moon; by night the
// two are reversed. The sect is the chart's (SectOf).

#include "reading/essential_dignities.h"

namespace zodiara {

struct Lots {
    double fortuneDeg = 0.0;  // [0, 360)
    double spiritDeg = 0.0;   // [0, 360)
    bool operator==(const Lots&) const = default;
};

Lots LotsOf(double ascendantDeg, double sunDeg, double moonDeg, Sect sect);

}  // namespace zodiara
