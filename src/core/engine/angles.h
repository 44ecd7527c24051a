#pragma once
// Angle constants and units shared by the engine's computations.

namespace zodiara {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kRadToDeg = 180.0 / 3.14159265358979;
inline constexpr double kFullCircleDeg = 360.0;
inline constexpr double kArcsecPerDegree = 3600.0;

}  // namespace zodiara
