#pragma once
// What the reading step leaves behind, one slot per body in body order.

#include <array>
#include <cstdint>
#include <string>

#include "reading/dignity.h"

namespace zodiara {

struct ReadingTables {
    std::array<std::int16_t, 10> BodyDignity{};   // Dignity codes
    std::array<std::string, 10> ReadingText;      // headline [+ CR LF + paragraph], or "NA"
    std::array<std::string, 10> RulershipText;
    std::array<std::string, 10> ExaltationText;
    std::array<std::string, 10> DetrimentText;
    std::array<std::string, 10> FallText;
};

}  // namespace zodiara
