#!/usr/bin/env python3
"""Independent check of Zodiara's astronomical engine.

Computes the Moon and the planets for random births from the engine's formulas, written out
here once more, step by step, in plain Python, and compares them with what the C++ engine
prints through bench/engine_dump (or a given executable): every position text must be equal
and every longitude within 1e-9 degree.

    scripts/crosscheck_engine.py [--count 2000] [--seed 1] [--dump build/bin/engine_dump]
                                 [--cli build/bin/zodiara-cli --cli-count 200]

With --cli, a further set of births also goes through the command-line tool (one process
per birth, JSON output), whose ten longitudes and short positions are compared the same way.
"""

import argparse
import datetime
import json
import math
import random
import subprocess
import sys

PI = 3.14159265358979
TWO_PI = 6.28318530717958
DEG_TO_RAD = 0.0174532925199433
RAD_TO_DEG = 180 / 3.14159265358979
SIGNS = "AriTauGemCanLeoVirLibScoSagCapAquPis"
TOLERANCE_DEG = 1e-9

# Zone list: (hour text, minute text), reversed sign of the offset, in list order.
ZONES = [
    ("9", "0"), ("10", "0"), ("9", "0"), ("4", "0"), ("3", "0"), ("-10", "-30"), ("-9", "-30"),
    ("-11", "0"), ("-10", "0"), ("-9", "0"), ("-8", "0"), ("2", "0"), ("-3", "0"), ("11", "0"),
    ("3", "0"), ("-2", "0"), ("-1", "0"), ("-2", "0"), ("5", "0"), ("-2", "0"), ("-1", "0"),
    ("6", "0"), ("5", "0"), ("-8", "0"), ("4", "0"), ("-3", "0"), ("-2", "0"), ("5", "0"),
    ("4", "0"), ("0", "0"), ("-10", "0"), ("9", "30"), ("10", "30"), ("9", "30"), ("-5", "-30"),
    ("-12", "0"), ("12", "0"), ("-3", "-30"), ("-9", "0"), ("-7", "-30"), ("-2", "0"), ("-1", "0"),
    ("-8", "-30"), ("6", "0"), ("7", "0"), ("6", "0"), ("-13", "0"), ("-12", "0"), ("-12", "-30"),
    ("-11", "-30"), ("3", "30"), ("11", "0"), ("-6", "-30"), ("7", "0"), ("8", "0"), ("7", "0"),
    ("-10", "-30"), ("-10", "-30"), ("-9", "-30"), ("-9", "-30"), ("-7", "0"), ("0", "0"),
    ("-11", "0"), ("-4", "0"), ("-5", "0"), ("-6", "0"), ("-7", "0"), ("1", "0"), ("8", "0"),
    ("9", "0"), ("8", "0"),
]
assert len(ZONES) == 71

# Mean elements of J2000 and their rates per Julian century:
# a (AU), a rate, e, e rate, i (deg), i rate ("), node (deg), node rate ("),
# perihelion (deg), perihelion rate ("), mean longitude (deg), mean longitude rate (").
ELEMENTS = [
    (0.38709893, 0.00000066, 0.20563069, 0.00002527, 7.00487, -23.51, 48.33167, -446.30,
     77.45645, 573.57, 252.25084, 538101628.29),
    (0.72333199, 0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86, 76.68069, -996.89,
     131.53298, -108.80, 181.97973, 210664136.06),
    (1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25,
     102.94719, 1198.28, 100.46435, 129597740.63),
    (1.52366231, -0.00007221, 0.09341233, 0.00011902, 1.85061, -25.47, 49.57854, -1020.19,
     336.04084, 1560.78, 355.45332, 68905103.78),
    (5.20336301, 0.00060737, 0.04839266, -0.00012880, 1.30530, -4.15, 100.55615, 1217.17,
     14.75385, 839.93, 34.40438, 10925078.35),
    (9.53707032, -0.00301530, 0.05415060, -0.00036762, 2.48446, 6.11, 113.71504, -1591.05,
     92.43194, -1948.89, 49.94432, 4401052.95),
    (19.19126393, 0.00152025, 0.04716771, -0.00019150, 0.76986, -2.09, 74.22988, -1681.40,
     170.96424, 1312.56, 313.23218, 1542547.79),
    (30.06896348, -0.00125196, 0.00858587, 0.00002510, 1.76917, -3.64, 131.72169, -151.25,
     44.97135, -844.43, 304.88003, 786449.21),
    (39.48168677, -0.00076912, 0.24880766, 0.00006465, 17.14175, 11.07, 110.30347, -37.33,
     224.06676, -132.25, 238.92881, 522747.90),
]

# Lunar longitude terms: kD, kM, kM', kF, coefficient (degrees).
LUNAR = [
    (0, 0, 1, 0, 6.288774), (2, 0, -1, 0, 1.274027), (2, 0, 0, 0, 0.658314),
    (0, 0, 2, 0, 0.213618), (0, 1, 0, 0, -0.185116), (0, 0, 0, 2, -0.114332),
    (2, 0, -2, 0, 0.058793), (2, -1, -1, 0, 0.057066), (2, 0, 1, 0, 0.053322),
    (2, -1, 0, 0, 0.045758), (0, 1, -1, 0, -0.040923), (1, 0, 0, 0, -0.034720),
    (0, 1, 1, 0, -0.030383), (2, 0, 0, -2, 0.015327), (0, 0, 1, 2, -0.012528),
    (0, 0, 1, -2, 0.010980), (4, 0, -1, 0, 0.010675), (0, 0, 3, 0, 0.010034),
    (4, 0, -2, 0, 0.008548), (2, 1, -1, 0, -0.007888), (2, 1, 0, 0, -0.006766),
    (1, 0, -1, 0, -0.005163), (1, 1, 0, 0, 0.004987), (2, -1, 1, 0, 0.004036),
    (2, 0, 2, 0, 0.003994),
]

# Chart slot -> planet body index; None for the Moon.
SLOT_BODY = [2, None, 0, 1, 3, 4, 5, 6, 7, 8]


# ---- planets ---------------------------------------------------------------------------

def reduce_angle(x):
    b = x / TWO_PI
    f = math.floor(b) if b >= 0 else math.floor(b) + 1
    a = TWO_PI * (b - f)
    if a < 0:
        a = a + TWO_PI
    return a


def true_anomaly(m, e):
    big_e = m + e * math.sin(m) * (1 + e * math.cos(m))
    while True:  # no step limit here: every orbit of the table converges in a few steps
        e1 = big_e
        big_e = e1 - (e1 - e * math.sin(e1) - m) / (1 - e * math.cos(e1))
        if abs(big_e - e1) <= 1e-12:
            break
    nu = 2 * math.atan(math.sqrt((1 + e) / (1 - e)) * math.tan(0.5 * big_e))
    if nu < 0:
        nu = nu + TWO_PI
    return nu


def sgn(v):
    return (v > 0) - (v < 0)


def arctan2(y, x):
    if x > 0:
        return math.atan(y / x)
    if x < 0:
        if y == 0:
            return PI
        return sgn(y) * (PI - math.atan(abs(y / x)))
    if y == 0:
        return 0.0
    return sgn(y) * PI / 2


def orbital_elements(body, d):
    a0, ar, e0, er, i0, ir, n0, nr, w0, wr, l0, lr = ELEMENTS[body]
    t = d / 36525
    a = a0 + ar * t
    e = e0 + er * t
    i = (i0 + ir * t / 3600) * DEG_TO_RAD
    node = (n0 + nr * t / 3600) * DEG_TO_RAD
    peri = (w0 + wr * t / 3600) * DEG_TO_RAD
    mean = reduce_angle((l0 + lr * t / 3600) * DEG_TO_RAD)
    return a, e, i, node, peri, mean


def planet_longitude(body, d):
    a_p, e_p, i_p, node_p, peri_p, l_p = orbital_elements(body, d)
    a_e, e_e, _, _, peri_e, l_e = orbital_elements(2, d)
    m_e = reduce_angle(l_e - peri_e)
    nu_e = true_anomaly(m_e, e_e)
    r_e = a_e * (1 - e_e * e_e) / (1 + e_e * math.cos(nu_e))
    x_e = r_e * math.cos(nu_e + peri_e)
    y_e = r_e * math.sin(nu_e + peri_e)
    m_p = reduce_angle(l_p - peri_p)
    nu_p = true_anomaly(m_p, e_p)
    r_p = a_p * (1 - e_p * e_p) / (1 + e_p * math.cos(nu_p))
    u = nu_p + peri_p - node_p
    x_h = r_p * (math.cos(node_p) * math.cos(u) - math.sin(node_p) * math.sin(u) * math.cos(i_p))
    y_h = r_p * (math.sin(node_p) * math.cos(u) + math.cos(node_p) * math.sin(u) * math.cos(i_p))
    if body == 2:
        x_h = y_h = 0.0
    lam = arctan2(y_h - y_e, x_h - x_e) * RAD_TO_DEG
    while lam > 360:
        lam -= 360
    while lam < 0:
        lam += 360
    if lam >= 360:  # a hair below 0 plus 360 rounds to 360: that is 0 degrees Aries
        lam -= 360
    return lam


def day_number(y, m, day, h, n):
    return (367 * y - math.floor(7 * (y + math.floor((m + 9) / 12)) / 4) + math.floor(275 * m / 9)
            + day - 730531.5 + (h + n / 60) / 24)


def planet_universal_time(year, month, day, hour, minute, hours_text, minutes_text):
    local = datetime.datetime(year, month, day, hour, minute)
    ut = local + datetime.timedelta(hours=int(hours_text))
    ut = ut + datetime.timedelta(minutes=int(minutes_text))
    return ut


# ---- Moon ------------------------------------------------------------------------------

def julian_day_number(month, day, year):
    m = 12 * (year + 4800) + month - 3
    r = m - 12 * math.floor(m / 12)
    j = day + math.floor((365 * m + 7 + 2 * r) / 12) + math.floor(m / 48) - 32083
    if j > 2299171:
        j = j + math.floor(m / 4800) - math.floor(m / 1200) + 38
    return float(j)


def moon_longitude(jd, ut_hours):
    t = (jd - 2451545 + ut_hours / 24 - 0.5) / 36525
    lp = 218.3164591 + 481267.88134236 * t
    d = (297.8502042 + 445267.1115168 * t) * DEG_TO_RAD
    m = (357.5291092 + 35999.0502909 * t) * DEG_TO_RAD
    mp = (134.9634114 + 477198.8676313 * t) * DEG_TO_RAD
    f = (93.2720993 + 483202.0175273 * t) * DEG_TO_RAD
    e = 1 - 0.002516 * t - 0.0000074 * t * t
    total = 0.0
    for kd, km, kmp, kf, coefficient in LUNAR:
        term = coefficient * math.sin(kd * d + km * m + kmp * mp + kf * f)
        if km != 0:
            term = term * e
        total += term
    lon = lp + total
    while lon < 0:
        lon += 360
    while lon >= 360:
        lon -= 360
    return lon


def moon_ut_hours(hour, minute, zone_hours, zone_minutes, lon_deg, lon_min, east, dst):
    local = hour + minute / 60
    zone = zone_hours + zone_minutes / 60
    signed = lon_deg + lon_min / 60
    if east:
        signed = -signed
    if dst:
        zone = zone + 1 if signed < 0 else zone - 1
    return local - zone if signed < 0 else local + zone


# ---- texts -----------------------------------------------------------------------------

def format_position(lon):
    x = abs(lon)
    deg = math.floor(x)
    minutes = 60 * (x - deg)
    mins = math.floor(minutes)
    secs = math.floor(60 * (minutes - mins))
    s = math.floor(deg / 30)
    return f"{deg - 30 * s}\u00b0 {mins}' {secs}\" {SIGNS[3 * s:3 * s + 3]}"


def short_position(p):
    p = p.strip(" ")
    at = p.index("\u00b0")
    deg = p[:at].strip(" ")
    mins = p[at + 1:p.index("'")].strip(" ")
    sign = p[-3:].strip(" ")
    if len(deg) <= 1:
        deg = "0" + deg
    if len(mins) <= 1:
        mins = "0" + mins
    return f"{deg} {sign} {mins}"


# ---- one birth -------------------------------------------------------------------------

def expected(birth):
    year, month, day, hour, minute, zone, lon_deg, lon_min, east, dst = birth
    hours_text, minutes_text = ZONES[zone]
    zone_hours, zone_minutes = abs(int(hours_text)), abs(int(minutes_text))

    moon = moon_longitude(julian_day_number(month, day, year),
                          moon_ut_hours(hour, minute, zone_hours, zone_minutes, lon_deg, lon_min, east, dst))
    ut = planet_universal_time(year, month, day, hour, minute, hours_text, minutes_text)
    d = day_number(ut.year, ut.month, ut.day, ut.hour, ut.minute)
    planets = [planet_longitude(body, d) for body in range(9)]
    moon_text = format_position(moon)
    planet_texts = [format_position(lon) for lon in planets]
    chart = [short_position(moon_text if body is None else planet_texts[body]) for body in SLOT_BODY]
    return [moon] + planets, [moon_text] + planet_texts + chart


def random_birth(rng):
    year = rng.randint(1901, 2050)
    month = rng.randint(1, 12)
    days = (datetime.date(year + (month == 12), month % 12 + 1, 1) - datetime.timedelta(days=1)).day
    return (year, month, rng.randint(1, days), rng.randint(0, 23), rng.randint(0, 59),
            rng.randint(0, len(ZONES) - 1), rng.randint(0, 180), rng.randint(0, 59),
            rng.randint(0, 1), rng.randint(0, 1))


def check_cli(cli, count, rng):
    """Births through the command-line tool; returns the number of births that differ."""
    failures = 0
    worst = 0.0
    for _ in range(count):
        birth = random_birth(rng)
        year, month, day, hour, minute, zone, lon_deg, lon_min, east, dst = birth
        command = [cli, "--format", "json", "--name", "Check", "--date", f"{year:04d}-{month:02d}-{day:02d}",
                   "--time", f"{hour:02d}:{minute:02d}", "--zone", str(zone), "--lat", "10:0N",
                   "--lon", f"{lon_deg}:{lon_min}{'E' if east else 'W'}", "--city", "C", "--state", "S",
                   "--country", "K"] + (["--dst"] if dst else [])
        result = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)
        want_lons, want_texts = expected(birth)
        slot_lons = [want_lons[0] if body is None else want_lons[1 + body] for body in SLOT_BODY]
        bad = False
        for slot, body in enumerate(result["bodies"]):
            diff = abs(body["longitude"] - slot_lons[slot])
            diff = min(diff, 360 - diff)
            worst = max(worst, diff)
            if diff > TOLERANCE_DEG or body["position"] != want_texts[10 + slot]:
                bad = True
        if bad:
            failures += 1
            print("command-line tool differs for", birth)
    print(f"command-line tool: {count} births, {failures} differing, largest longitude difference {worst:.3g} degree")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--dump", default="build/bin/engine_dump")
    parser.add_argument("--cli", help="zodiara-cli to check as well")
    parser.add_argument("--cli-count", type=int, default=200)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    births = [random_birth(rng) for _ in range(args.count)]
    stdin = "".join(" ".join(str(v) for v in b) + "\n" for b in births)
    out = subprocess.run([args.dump], input=stdin, capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    if len(lines) != len(births):
        sys.exit(f"engine_dump printed {len(lines)} lines for {len(births)} births")

    worst = {"Moon": 0.0, "planets": 0.0}
    identical = {"Moon": 0, "planets": 0}
    text_mismatches = 0
    lon_failures = 0
    for birth, line in zip(births, lines):
        fields = line.split("\t")
        got_lons = [float(v) for v in fields[:10]]
        got_texts = fields[10:]
        want_lons, want_texts = expected(birth)
        for index, (got, want) in enumerate(zip(got_lons, want_lons)):
            group = "Moon" if index == 0 else "planets"
            diff = abs(got - want)
            diff = min(diff, 360 - diff)
            worst[group] = max(worst[group], diff)
            identical[group] += got == want
            if diff > TOLERANCE_DEG:
                lon_failures += 1
                print(f"longitude {index} of {birth}: engine {got!r}, expected {want!r}")
        if got_texts != want_texts:
            text_mismatches += 1
            print("text mismatch for", birth)
            for g, w in zip(got_texts, want_texts):
                if g != w:
                    print(f"  engine {g!r} != expected {w!r}")

    cli_failures = check_cli(args.cli, args.cli_count, rng) if args.cli else 0

    texts = len(births) * 20
    print(f"births: {len(births)}, texts compared: {texts}, longitudes compared: {len(births) * 10}")
    print(f"births with a differing text: {text_mismatches}")
    print(f"longitudes beyond {TOLERANCE_DEG:g} degree: {lon_failures}")
    print(f"Moon: largest difference {worst['Moon']:.3g} degree, {identical['Moon']} of {len(births)} identical")
    print(f"planets: largest difference {worst['planets']:.3g} degree, "
          f"{identical['planets']} of {len(births) * 9} identical")
    return 1 if text_mismatches or lon_failures or cli_failures else 0


if __name__ == "__main__":
    sys.exit(main())
