#pragma once

#include <cstdint>

namespace zodiara {

enum Dignity : std::int16_t {
    Rulership = 0,
    Exaltation = 1,
    Detriment = 2,
    Fall = 3,
    Peregrine = 4,
};

}  // namespace zodiara
