#include "reading/chart_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zodiara {
namespace {

constexpr int kMinutesPerDegree = 60;

std::string DegreesAndMinutes(int minutes) {
    return fmt::format("{}°{:02}′", minutes / kMinutesPerDegree, minutes % kMinutesPerDegree);
}

}  // namespace

std::string DegreeMinuteText(double longitudeDeg) {
    // Whole degrees first, then the minutes of what is left: both steps are exact in binary, so
    // the text is that of the longitude's own digits, as the reading's positions are.
    const double inSign = DegreeInSign(longitudeDeg);
    const int degree = std::clamp(static_cast<int>(std::floor(inSign)), 0, 29);
    const int minute = std::clamp(static_cast<int>(std::floor((inSign - degree) * kMinutesPerDegree)), 0, 59);
    return DegreesAndMinutes(degree * kMinutesPerDegree + minute);
}

std::string ZodiacPlaceText(double longitudeDeg) {
    return fmt::format("{} {}", DegreeMinuteText(longitudeDeg), SignFullName(SignOf(longitudeDeg)));
}

std::string OrbText(double orbDeg) {
    return DegreesAndMinutes(static_cast<int>(std::floor(std::fabs(orbDeg) * kMinutesPerDegree)));
}

}  // namespace zodiara
