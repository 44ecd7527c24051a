#pragma once
// The prenatal syzygy: the last new Moon (the Moon's longitude less the Sun's is 0°) or full
// Moon (180°) before a moment, whichever is later.
//
// The search takes the elongation λMoon − λSun as a function of the moment (a Julian day,
// UT), so that either engine can be asked. The elongation grows by 10.6° to 15.5° a day and
// never goes back (the Moon is always the faster), which the search relies on: from the moment
// it goes back far enough to lie just before the syzygy (a day at a time more should the
// elongation move slower than the Moon can), then closes in on the syzygy to within a second.

#include <functional>
#include <string_view>

#include "result.h"

namespace zodiara {

enum class SyzygyKind { New, Full };

// "new", "full".
std::string_view SyzygyKindName(SyzygyKind kind);

struct Syzygy {
    SyzygyKind kind = SyzygyKind::New;
    double julianDayUt = 0.0;  // the moment, at most a second after the true one and never after the birth
    bool operator==(const Syzygy&) const = default;
};

// λMoon − λSun in degrees (any finite value; it is taken modulo 360) at a Julian day (UT).
using ElongationAt = std::function<Result<double>(double julianDayUt)>;

// The last syzygy at or before the moment. An error when the elongation function fails or
// gives a value that is not finite, or when no syzygy turns up within 40 days before (an
// elongation that does not move as the Moon's does).
Result<Syzygy> PrenatalSyzygy(const ElongationAt& elongationDeg, double julianDayUt);

}  // namespace zodiara
