"""Every shape of zodiara-cli's JSON holds to doc/chart.schema.json: a single chart with either
engine and each house system, a polar chart whose houses fall back, a batch's lines with and
without the reading, a refused row; and the schema refuses what breaks it. Run with
ZODIARA_CLI naming the built zodiara-cli and ZODIARA_SCHEMA the schema."""

import copy
import json
import os
import subprocess
import unittest

import jsonschema

CLI = os.environ["ZODIARA_CLI"]
with open(os.environ["ZODIARA_SCHEMA"], encoding="utf-8") as schema_file:
    SCHEMA = json.load(schema_file)
VALIDATOR = jsonschema.validators.validator_for(SCHEMA)(SCHEMA)

NEW_YORK = ["--name", "Sample Person", "--date", "1980-07-15", "--time", "10:30", "--zone", "27", "--dst",
            "--lat", "40:43N", "--lon", "74:0W", "--city", "New York", "--state", "New York", "--country", "USA"]
SVALBARD = ["--name", "Polar", "--date", "1990-12-21", "--time", "12:00", "--zone", "Arctic/Longyearbyen",
            "--lat", "78:13N", "--lon", "15:39E", "--city", "Longyearbyen", "--state", "Svalbard",
            "--country", "Norway"]
BATCH = """name,date,time,zone,dst,lat,lon,city,state,country
Sample Person,1980-07-15,10:30,27,true,40:43N,74:0W,New York,New York,USA
Late,1980-07-15,25:00,27,true,40:43N,74:0W,New York,New York,USA
Sydney,1975-01-02,23:59,Australia/Sydney,,33:52S,151:13E,Sydney,NSW,Australia
"""


def run(*args, stdin=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, text=True, check=False)


def errors(document):
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in VALIDATOR.iter_errors(document)]


class SchemaTest(unittest.TestCase):
    def test_the_schema_is_a_schema(self):
        type(VALIDATOR).check_schema(SCHEMA)

    def test_single_charts(self):
        cases = [(name, NEW_YORK + ["--houses", houses] + extra)
                 for houses in ("whole-sign", "placidus", "koch", "regiomontanus", "campanus", "equal", "porphyry")
                 for name, extra in ((houses, []), (houses + " precise", ["--precise"]))]
        cases.append(("the pole", NEW_YORK[:9] + ["--lat", "90:0N", "--lon", "0:0E", "--city", "Pole", "--state",
                                                    "Arctic", "--country", "None", "--precise"]))
        cases.append(("polar fallback", SVALBARD + ["--houses", "placidus"]))
        for what, args in cases:
            with self.subTest(what):
                done = run(*args, "--format", "json")
                self.assertEqual(done.returncode, 0, done.stderr)
                chart = json.loads(done.stdout)
                self.assertEqual(errors(chart), [])
        self.assertEqual(chart["houses"]["fallback"], "porphyry")

    def test_batch_lines(self):
        for extra in ([], ["--with-reading"], ["--precise", "--houses", "koch"], ["--judgement"],
                      ["--judgement", "--precise"]):
            with self.subTest(" ".join(extra)):
                done = run("--batch", "-", *extra, stdin=BATCH)
                self.assertEqual(done.returncode, 2, done.stderr)
                lines = [json.loads(line) for line in done.stdout.splitlines()]
                self.assertEqual(len(lines), 3)
                for line in lines:
                    self.assertEqual(errors(line), [])
                self.assertEqual(lines[1], {"row": 2, "error": "time: the hour must lie between 0 and 23"})
                self.assertEqual("reading" in lines[0], extra == ["--with-reading"])
                self.assertEqual("syzygy" in lines[0], "--judgement" in extra)

    def test_broken_objects_are_refused(self):
        chart = json.loads(run(*NEW_YORK, "--format", "json").stdout)

        def broken(change):
            document = copy.deepcopy(chart)
            change(document)
            return document

        cases = [
            ("a longitude as text", lambda c: c["bodies"][0].update(longitude="113.5")),
            ("a longitude of 360", lambda c: c["bodies"][0].update(longitude=360.0)),
            ("house 13", lambda c: c["bodies"][0].update(house=13)),
            ("nine bodies", lambda c: c["bodies"].pop()),
            ("an unknown sign", lambda c: c["bodies"][0].update(sign="Oph")),
            ("a score as a fraction", lambda c: c["bodies"][0]["essential"].update(score=1.5)),
            ("a flag as a boolean", lambda c: c["birth"].update(IsNorth=True)),
            ("eleven cusps", lambda c: c["houses"]["cusps"].pop()),
            ("an unknown engine", lambda c: c.update(engine="fast")),
            ("no ephemeris", lambda c: c.pop("ephemeris")),
            ("an rgb in small letters", lambda c: c["reading"][0].update(rgb="#ffffff")),
            ("a speed as text", lambda c: c["bodies"][1].update(speed="13")),
            ("an unknown condition", lambda c: c["bodies"][0].update(
                accidental={"conditions": ["lucky"], "score": 0, "strength": 0})),
            ("a 25th planetary hour", lambda c: c.update(planetary_hour={"ruler": "Mars", "number": 25})),
            ("Uranus rules the day", lambda c: c.update(planetary_day="Uranus")),
            ("a half Moon", lambda c: c["syzygy"].update(kind="half")),
            ("an almuten without points", lambda c: c["almuten"].pop("points")),
            ("an error line with more", lambda c: c.clear() or c.update(row=1, error="x", name="Ann")),
            ("an error line from row 0", lambda c: c.clear() or c.update(row=0, error="x")),
        ]
        self.assertEqual(errors(chart), [])
        for what, change in cases:
            with self.subTest(what):
                self.assertNotEqual(errors(broken(change)), [])


if __name__ == "__main__":
    unittest.main()
