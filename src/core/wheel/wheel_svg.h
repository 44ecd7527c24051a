#pragma once
// The wheel as a standalone SVG document.
//
// The viewBox is the layout's square, so the wheel's centre is the viewBox's centre. Each body
// is one <g data-body="Sun" data-longitude="113.55…" transform="translate(x y)"> whose origin
// is the centre of its symbol, with a <title> ("Sun 23°33′ Cancer, house 10"); each house
// cusp is a <line data-house="1"> .. "12". Longitudes are printed as the JSON output prints
// them (shortest text that reads back as the same double).

#include <string>

#include "wheel/wheel_layout.h"
#include "wheel/wheel_palette.h"

namespace zodiara {

std::string WheelSvg(const WheelLayout& layout, WheelBackground background = WheelBackground::Light);

}  // namespace zodiara
