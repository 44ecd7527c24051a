#pragma once
// What the reading step leaves behind, one slot per body in chart order.

#include <string>

#include "engine/body.h"
#include "reading/dignity.h"

namespace zodiara {

struct ReadingTables {
    PerBody<Dignity> BodyDignity{};
    PerBody<std::string> ReadingText;  // headline [+ CR LF + paragraph], or "NA"
    PerBody<std::string> RulershipText;
    PerBody<std::string> ExaltationText;
    PerBody<std::string> DetrimentText;
    PerBody<std::string> FallText;
};

}  // namespace zodiara
