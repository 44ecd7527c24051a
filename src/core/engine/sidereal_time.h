#pragma once
// How the sky stands at an instant: the Greenwich apparent sidereal time and the true
// obliquity of the ecliptic, which with a place's latitude and longitude give its angles and
// house cusps.
//
// Sidereal time: the Earth rotation angle plus the IAU 2006 polynomial (IERS Conventions
// 2010, eqs. 5.15 and 5.32), made apparent with the equation of the equinoxes Δψ cos ε, as the
// ephemeris library has it up to 2050; from 2050, where the library changes to a long-term
// model of its own, the library's (swe_sidtime0) for the obliquity and nutation worked out
// here, so that the angles follow its house routine over every supported year.
// Obliquity: the IAU 2006 mean obliquity (IERS Conventions 2010, eq. 5.40) plus the nutation
// in obliquity. Nutation: the largest terms of the IAU 1980 theory (nutation_data.h).
// Universal Time stands in for Terrestrial Time in the slow terms: a minute between them
// moves these by less than 0.001".
//
// Against the Swiss Ephemeris's own (swe_houses_ex2's ARMC, swe_calc_ut's SE_ECL_NUT) over
// 1901..2050: sidereal time within 0.06", obliquity within 0.03"; the angles and cusps of
// swe_houses_ex2 within 0.1".

namespace zodiara {

struct SkyOrientation {
    double apparentSiderealTimeDeg;  // at Greenwich, degrees [0, 360)
    double trueObliquityDeg;         // degrees
};

SkyOrientation SkyOrientationAt(double julianDayUt);

}  // namespace zodiara
