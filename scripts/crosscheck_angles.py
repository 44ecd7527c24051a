#!/usr/bin/env python3
"""Independent check of the Ascendant, the Midheaven and Placidus cusps.

Computes them from closed formulas in plain Python, without the ephemeris library:
- Julian day from the civil date (Meeus, Astronomical Algorithms, 2nd ed., ch. 7);
- mean sidereal time at Greenwich (ch. 12, eq. 12.4), made apparent with the nutation in
  longitude (ch. 22, the short series good to 0.5"), plus the east longitude;
- true obliquity: the mean obliquity (eq. 22.2) plus the nutation in obliquity;
- Midheaven: the ecliptic point on the meridian, tan λ = tan RAMC / cos ε (ch. 13, the
  transformation from equatorial to ecliptic coordinates with β = 0);
- Ascendant: the ecliptic point rising in the east,
  λ = atan2(cos RAMC, -(sin RAMC cos ε + tan φ sin ε));
- Placidus cusps 11, 12, 2, 3: the ecliptic points whose hour angle is one or two thirds of
  their own diurnal (nocturnal) semi-arc, found by fixed-point iteration.

    scripts/crosscheck_angles.py YEAR MONTH DAY HOUR MINUTE LATITUDE LONGITUDE

UT date and time; latitude and longitude in degrees, North and East positive.
"""

import math
import sys


def julian_day(year, month, day, hours):
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + hours / 24.0 + b - 1524.5


def nutation(t):
    """Nutation in longitude and obliquity, degrees (Meeus ch. 22, short series)."""
    omega = math.radians(125.04452 - 1934.136261 * t)
    sun = math.radians(280.4665 + 36000.7698 * t)
    moon = math.radians(218.3165 + 481267.8813 * t)
    dpsi = -17.20 * math.sin(omega) - 1.32 * math.sin(2 * sun) - 0.23 * math.sin(2 * moon) + 0.21 * math.sin(2 * omega)
    deps = 9.20 * math.cos(omega) + 0.57 * math.cos(2 * sun) + 0.10 * math.cos(2 * moon) - 0.09 * math.cos(2 * omega)
    return dpsi / 3600.0, deps / 3600.0


def angles(jd, lat, lon):
    t = (jd - 2451545.0) / 36525.0
    gmst = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * t * t - t ** 3 / 38710000.0
    dpsi, deps = nutation(t)
    eps0 = 23.0 + 26.0 / 60 + 21.448 / 3600 - (46.8150 * t + 0.00059 * t * t - 0.001813 * t ** 3) / 3600.0
    eps = eps0 + deps
    ramc = (gmst + dpsi * math.cos(math.radians(eps)) + lon) % 360.0
    e, r, p = math.radians(eps), math.radians(ramc), math.radians(lat)
    mc = math.degrees(math.atan2(math.sin(r), math.cos(r) * math.cos(e))) % 360.0
    asc = math.degrees(math.atan2(math.cos(r), -(math.sin(r) * math.cos(e) + math.tan(p) * math.sin(e)))) % 360.0
    return ramc, eps, asc, mc


def longitude_of_ra(ra, eps):
    return math.degrees(math.atan2(math.sin(math.radians(ra)), math.cos(math.radians(ra)) * math.cos(math.radians(eps)))) % 360.0


def placidus_cusp(ramc, eps, lat, fraction, above):
    """Cusp whose hour angle is `fraction` of its semi-arc: above the horizon east of the
    meridian (houses 11, 12), or below it east of the lower meridian (houses 3, 2)."""
    lam = (ramc + (90.0 if above else 270.0) * fraction) % 360.0
    for _ in range(200):
        dec = math.asin(math.sin(math.radians(eps)) * math.sin(math.radians(lam)))
        diurnal = math.degrees(math.acos(-math.tan(math.radians(lat)) * math.tan(dec)))
        if above:
            ra = ramc + fraction * diurnal
        else:
            ra = ramc + 180.0 - fraction * (180.0 - diurnal)
        new = longitude_of_ra(ra % 360.0, eps)
        if abs((new - lam + 180.0) % 360.0 - 180.0) < 1e-10:
            return new
        lam = new
    return lam


def main():
    year, month, day, hour, minute = (int(v) for v in sys.argv[1:6])
    lat, lon = float(sys.argv[6]), float(sys.argv[7])
    jd = julian_day(year, month, day, hour + minute / 60.0)
    ramc, eps, asc, mc = angles(jd, lat, lon)
    print(f"JD(UT) {jd:.6f}  RAMC {ramc:.6f}  obliquity {eps:.6f}")
    print(f"Ascendant {asc:.6f}  Midheaven {mc:.6f}")
    c11 = placidus_cusp(ramc, eps, lat, 1 / 3, True)
    c12 = placidus_cusp(ramc, eps, lat, 2 / 3, True)
    c2 = placidus_cusp(ramc, eps, lat, 2 / 3, False)
    c3 = placidus_cusp(ramc, eps, lat, 1 / 3, False)
    cusps = [asc, c2, c3, (mc + 180) % 360, (c11 + 180) % 360, (c12 + 180) % 360,
             (asc + 180) % 360, (c2 + 180) % 360, (c3 + 180) % 360, mc, c11, c12]
    print("Placidus " + " ".join(f"{c:.4f}" for c in cusps))


if __name__ == "__main__":
    main()
