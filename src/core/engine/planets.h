#pragma once
// Geocentric ecliptic longitudes of the Sun and the planets Mercury..Pluto from mean
// Keplerian elements of the ecliptic and equinox of J2000 (the Earth's orbit gives the Sun).
// Time d: days from 2000 January 1, 12:00 UT.

#include <optional>

#include "chart/birth_data.h"
#include "engine/body.h"

namespace zodiara {

struct Elements {
    double a;                  // semi-major axis, AU
    double e;                  // eccentricity
    double inclinationRad;     // i, radians, not reduced
    double nodeRad;            // longitude of the ascending node, radians, not reduced
    double perihelionRad;      // longitude of perihelion, radians, not reduced
    double meanLongitudeRad;   // mean longitude, radians, in [0, 2*pi)
};

// Element set of one planet at d days from the epoch.
Elements OrbitalElements(Planet planet, double d);

// Angle in radians brought into [0, 2*pi).
double ReduceAngle(double radians);

// Solves Kepler's equation for mean anomaly M (radians) and eccentricity e; returns the
// true anomaly in radians, [0, 2*pi). At most 100 Newton steps.
double TrueAnomaly(double meanAnomalyRad, double e);

// Quadrant-correct arctangent of y/x in radians, [-pi, pi]; (0, x<0) gives pi.
double ArcTan2(double y, double x);

// Geocentric ecliptic longitude of one planet in degrees, [0, 360). The Earth gives the Sun.
double PlanetLongitude(Planet planet, double d);

// All nine longitudes at once, with the Earth's orbit solved once.
PerPlanet<double> PlanetLongitudes(double d);

// The nine longitudes at the birth, at the Universal Time of the zone texts (PlanetUniversalTime).
// Empty when that time does not exist.
std::optional<PerPlanet<double>> PlanetLongitudesOf(const BirthData& birth);

}  // namespace zodiara
