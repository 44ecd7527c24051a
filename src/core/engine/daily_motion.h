#pragma once
// A body's daily motion from two longitudes a day apart, for an engine that gives positions
// only: λ(t + 12 h) − λ(t − 12 h), in degrees per day, negative when the body goes backward
// (retrograde).

namespace zodiara {

// The difference after − before wrapped into (−180, 180]: the shorter way round the circle,
// so that a body crossing 0° Aries moves a little, not nearly a whole turn.
double DailyMotionDeg(double longitudeBeforeDeg, double longitudeAfterDeg);

}  // namespace zodiara
