#pragma once
// Geocentric ecliptic longitudes of the Sun and the planets Mercury..Pluto from mean
// Keplerian elements of the ecliptic and equinox of J2000. Planet body indices:
// 0 Mercury, 1 Venus, 2 Earth (gives the Sun), 3 Mars, 4 Jupiter, 5 Saturn, 6 Uranus,
// 7 Neptune, 8 Pluto. Time d: days from 2000 January 1, 12:00 UT.

#include <array>
#include <cstdint>

namespace zodiara {

inline constexpr int kPlanetBodyCount = 9;
inline constexpr std::int16_t kEarthBody = 2;

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kRadToDeg = 180.0 / 3.14159265358979;

struct Elements {
    double a;                  // semi-major axis, AU
    double e;                  // eccentricity
    double inclinationRad;     // i, radians, not reduced
    double nodeRad;            // longitude of the ascending node, radians, not reduced
    double perihelionRad;      // longitude of perihelion, radians, not reduced
    double meanLongitudeRad;   // mean longitude, radians, in [0, 2*pi)
};

// Element set of one body at d days from the epoch.
Elements OrbitalElements(std::int16_t body, double d);

// Angle in radians brought into [0, 2*pi).
double ReduceAngle(double radians);

// Solves Kepler's equation for mean anomaly M (radians) and eccentricity e; returns the
// true anomaly in radians, [0, 2*pi). At most 100 Newton steps.
double TrueAnomaly(double meanAnomalyRad, double e);

// Quadrant-correct arctangent of y/x in radians, [-pi, pi]; (0, x<0) gives pi.
double ArcTan2(double y, double x);

// Geocentric ecliptic longitude of one body in degrees, [0, 360). Body 2 gives the Sun.
double PlanetLongitude(std::int16_t body, double d);

// All nine longitudes at once, by body index, with the Earth's orbit solved once.
std::array<double, kPlanetBodyCount> PlanetLongitudes(double d);

}  // namespace zodiara
