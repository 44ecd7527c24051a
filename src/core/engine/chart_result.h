#pragma once
// The chart: the ten bodies in chart order (Body), each with its short position text
// "DD Sig MM" (degree within the sign, sign abbreviation, minute).

#include <string>

#include "engine/body.h"

namespace zodiara {

struct ChartResult {
    PerBody<std::string> BodyNames;
    PerBody<std::string> BodyPositions;

    bool operator==(const ChartResult&) const = default;
};

}  // namespace zodiara
