#include "engine/sign_doubt.h"

#include <algorithm>

namespace zodiara {

double SignDoubtMarginDeg(Body body) {
    return body == Body::Moon ? kMoonSignDoubtMarginDeg : kPlanetSignDoubtMarginDeg;
}

bool MayBeInDoubt(Body body, double definedLongitudeDeg) {
    const double degree = DegreeInSign(definedLongitudeDeg);
    const double toNearestBoundaryDeg = std::min(degree, kSignWidthDeg - degree);
    return toNearestBoundaryDeg <= SignDoubtMarginDeg(body);
}

PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const PerBody<double>& preciseLongitudesDeg) {
    PerBody<std::optional<Sign>> differing;
    for (const Body body : kBodies) {
        const Sign precise = SignOf(preciseLongitudesDeg[body]);
        if (precise != SignOf(definedLongitudesDeg[body])) differing[body] = precise;
    }
    return differing;
}

PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg) {
    PerBody<std::optional<Sign>> differing;
    for (const Body body : kBodies) {
        if (!MayBeInDoubt(body, definedLongitudesDeg[body])) continue;
        const std::optional<double> precise = preciseLongitudeDeg(body);
        if (!precise) continue;
        const Sign preciseSign = SignOf(*precise);
        if (preciseSign != SignOf(definedLongitudesDeg[body])) differing[body] = preciseSign;
    }
    return differing;
}

}  // namespace zodiara
