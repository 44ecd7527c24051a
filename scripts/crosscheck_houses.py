#!/usr/bin/env python3
"""Independent house cusps of every system, without the ephemeris library.

The moment's sidereal time and obliquity come from crosscheck_angles.py (Meeus, Astronomical
Algorithms, 2nd ed.: ch. 7, 12, 22). From the right ascension of the meridian (RAMC), the
obliquity and the latitude each system's cusps are worked out here in 40-digit arithmetic
(mpmath), from the systems' geometric definitions:

- Regiomontanus: the cusps of houses 11, 12, 1, 2, 3 lie on the great circles through the
  north and south points of the horizon and the points of the celestial equator 30°, 60°, 90°,
  120°, 150° east of the upper meridian.
- Campanus: the same circles through the points of the prime vertical 30°, 60°, 90°, 120°,
  150° from the zenith toward the east.
  Each cusp is that circle's intersection with the ecliptic on the half of the circle that
  holds its defining point, found with vectors (plane normal by cross products).
- Placidus: the ecliptic points whose hour angle is a third or two thirds of their own diurnal
  semi-arc east of the upper meridian (houses 11, 12), or of their nocturnal semi-arc east of
  the lower meridian (houses 3, 2), found by iteration.
- Koch: the Ascendants for the meridian moved back by two thirds and one third of the
  Midheaven's diurnal semi-arc D (houses 11, 12) and forward by a third and two thirds of it
  (houses 2, 3).
- Porphyry: each quadrant between the angles in three equal parts; Equal: every 30° from the
  Ascendant; Whole sign: every 30° from 0° of the Ascendant's sign.
Cusps 4..9 are opposite cusps 10..3.

    scripts/crosscheck_houses.py YEAR MONTH DAY HOUR MINUTE LATITUDE LONGITUDE

UT date and time; latitude and longitude in degrees, North and East positive.
"""

import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import crosscheck_angles  # noqa: E402

mp.mp.dps = 40


def vec(x, y, z):
    return mp.matrix([x, y, z])


def cross(a, b):
    return vec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


class Sky:
    """Equatorial frame: x toward the equinox, z toward the north celestial pole."""

    def __init__(self, ramc, eps, lat):
        self.t, self.e, self.f = mp.radians(ramc), mp.radians(eps), mp.radians(lat)
        t, f = self.t, self.f
        self.zenith = vec(mp.cos(f) * mp.cos(t), mp.cos(f) * mp.sin(t), mp.sin(f))
        self.east = vec(-mp.sin(t), mp.cos(t), 0)
        self.north = vec(-mp.sin(f) * mp.cos(t), -mp.sin(f) * mp.sin(t), mp.cos(f))
        self.ecliptic_pole = vec(0, -mp.sin(self.e), mp.cos(self.e))

    def longitude(self, v):
        y = v[1] * mp.cos(self.e) + v[2] * mp.sin(self.e)
        return mp.degrees(mp.atan2(y, v[0])) % 360

    def on_circle_through_north(self, point):
        """The ecliptic point on the great circle through the north and south points of the
        horizon and `point`, on the half that holds `point`."""
        side = point - self.north * dot(point, self.north)
        normal = cross(self.north, side)
        v = cross(normal, self.ecliptic_pole)
        if dot(v, side) < 0:
            v = -v
        return self.longitude(v)

    def regiomontanus(self, offset_deg):
        a = self.t + mp.radians(offset_deg)
        return self.on_circle_through_north(vec(mp.cos(a), mp.sin(a), 0))

    def campanus(self, offset_deg):
        h = mp.radians(offset_deg)
        return self.on_circle_through_north(self.zenith * mp.cos(h) + self.east * mp.sin(h))

    def ascendant_for(self, ramc_rad):
        t, e, f = ramc_rad, self.e, self.f
        return mp.degrees(mp.atan2(mp.cos(t), -(mp.sin(t) * mp.cos(e) + mp.tan(f) * mp.sin(e)))) % 360

    def midheaven(self):
        return mp.degrees(mp.atan2(mp.sin(self.t), mp.cos(self.t) * mp.cos(self.e))) % 360

    def declination(self, lam_deg):
        return mp.asin(mp.sin(self.e) * mp.sin(mp.radians(lam_deg)))

    def right_ascension(self, lam_deg):
        lam = mp.radians(lam_deg)
        return mp.atan2(mp.sin(lam) * mp.cos(self.e), mp.cos(lam))

    def diurnal_semi_arc(self, dec):
        return mp.acos(-mp.tan(self.f) * mp.tan(dec))

    def placidus(self, fraction, above):
        lam = mp.degrees(self.t) + (90 if above else 270) * fraction
        for _ in range(500):
            d = self.diurnal_semi_arc(self.declination(lam))
            ra = self.t + fraction * d if above else self.t + mp.pi - fraction * (mp.pi - d)
            new = mp.degrees(mp.atan2(mp.sin(ra), mp.cos(ra) * mp.cos(self.e))) % 360
            if abs((new - lam + 180) % 360 - 180) < mp.mpf(10) ** -30:
                return new
            lam = new
        raise RuntimeError("Placidus iteration did not settle")

    def koch(self, thirds):
        d = self.diurnal_semi_arc(self.declination(self.midheaven()))
        return self.ascendant_for(self.t + thirds * d / 3)


def full(c1, c2, c3, c10, c11, c12):
    return [c1, c2, c3, (c10 + 180) % 360, (c11 + 180) % 360, (c12 + 180) % 360,
            (c1 + 180) % 360, (c2 + 180) % 360, (c3 + 180) % 360, c10, c11, c12]


def all_systems(ramc, eps, lat):
    s = Sky(ramc, eps, lat)
    asc, mc = s.ascendant_for(s.t), s.midheaven()
    quadrant = (asc - mc) % 360
    lower = 180 - quadrant
    first = mp.floor(asc / 30) * 30
    return {
        "whole-sign": [(first + 30 * k) % 360 for k in range(12)],
        "placidus": full(asc, s.placidus(mp.mpf(2) / 3, False), s.placidus(mp.mpf(1) / 3, False), mc,
                         s.placidus(mp.mpf(1) / 3, True), s.placidus(mp.mpf(2) / 3, True)),
        "koch": full(asc, s.koch(1), s.koch(2), mc, s.koch(-2), s.koch(-1)),
        "regiomontanus": full(s.regiomontanus(90), s.regiomontanus(120), s.regiomontanus(150), mc,
                              s.regiomontanus(30), s.regiomontanus(60)),
        "campanus": full(s.campanus(90), s.campanus(120), s.campanus(150), mc, s.campanus(30), s.campanus(60)),
        "equal": [(asc + 30 * k) % 360 for k in range(12)],
        "porphyry": full(asc, asc + lower / 3, asc + 2 * lower / 3, mc, mc + quadrant / 3, mc + 2 * quadrant / 3),
    }


def main():
    year, month, day, hour, minute = (int(v) for v in sys.argv[1:6])
    lat, lon = float(sys.argv[6]), float(sys.argv[7])
    jd = crosscheck_angles.julian_day(year, month, day, hour + minute / 60.0)
    ramc, eps, _, _ = crosscheck_angles.angles(jd, lat, lon)
    print(f"JD(UT) {jd:.6f}  RAMC {ramc:.6f}  obliquity {eps:.6f}")
    for name, cusps in all_systems(ramc, eps, lat).items():
        print(f"{name:14}" + ", ".join(f"{float(c % 360):.4f}" for c in cusps))


if __name__ == "__main__":
    main()
