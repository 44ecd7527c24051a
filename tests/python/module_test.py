"""The Python module gives what zodiara-cli gives: the same chart object, the same batch
results in the same order, the same messages. Run with the built package on PYTHONPATH and
ZODIARA_CLI naming the built zodiara-cli."""

import csv
import json
import math
import os
import subprocess
import tempfile
import unittest
import warnings

import zodiara

CLI = os.environ["ZODIARA_CLI"]

# A summer birth in New York, by its fields as the batch's columns name them.
NEW_YORK = {"name": "Sample Person", "date": "1980-07-15", "time": "10:30", "zone": "27", "dst": True,
            "lat": "40:43N", "lon": "74:0W", "city": "New York", "state": "New York", "country": "USA"}


def cli(*args, stdin=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, text=True, check=False)


def cli_chart(birth, *extra):
    args = []
    for key, value in birth.items():
        if key == "dst":
            args += ["--dst"] if value else []
        else:
            args += [f"--{key}", str(value)]
    done = cli(*args, "--format", "json", *extra)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def cli_batch(rows, *extra):
    """The batch's JSON Lines for the rows, written to a CSV file as text."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", newline="", delete=False) as file:
        writer = csv.writer(file)
        writer.writerow(zodiara.COLUMNS)
        for row in rows:
            writer.writerow(["true" if row.get(c) is True else row.get(c, "") for c in zodiara.COLUMNS])
    try:
        done = cli("--batch", file.name, *extra)
    finally:
        os.unlink(file.name)
    return [json.loads(line) for line in done.stdout.splitlines()], done


class ChartTest(unittest.TestCase):
    def test_same_object_as_the_command_line(self):
        cases = [
            ("listed zone with daylight saving", NEW_YORK, {}, ()),
            ("IANA zone, Placidus", dict(NEW_YORK, zone="America/New_York", dst=False), {"houses": "placidus"},
             ("--houses", "placidus")),
            ("offset, precise", dict(NEW_YORK, zone="UTC-4", dst=False, lat="40.7128", lon="-74.006"),
             {"precise": True}, ("--precise",)),
            ("polar Koch falls back", dict(NEW_YORK, lat="78:13N", lon="15:39E", city="Longyearbyen",
                                           state="Svalbard", country="Norway", zone="UTC+1", dst=False),
             {"houses": "koch"}, ("--houses", "koch")),
        ]
        for what, birth, options, flags in cases:
            with self.subTest(what):
                expected = cli_chart(birth, *flags)
                self.assertEqual(zodiara.chart(**birth, **options), expected)
        self.assertEqual(expected["houses"]["fallback"], "porphyry")

    def test_labels_left_out_are_empty(self):
        labels = {"name": "Name", "city": "City", "state": "State", "country": "Country"}
        bare = {key: value for key, value in NEW_YORK.items() if key not in labels}
        expected = zodiara.chart(**NEW_YORK)
        expected["birth"].update({field: "" for field in labels.values()})
        self.assertEqual(zodiara.chart(**bare), expected)
        with self.assertRaisesRegex(ValueError, "^Please Enter Your City name$"):
            zodiara.chart(**bare, city="")

    def test_numbers_are_taken_as_their_text(self):
        typed = dict(NEW_YORK, zone=27, lat=40.7128, lon=-74.006)
        self.assertEqual(zodiara.chart(**typed),
                         zodiara.chart(**dict(NEW_YORK, zone="27", lat="40.7128", lon="-74.006")))

    def test_refused_birth_raises_the_batch_message(self):
        cases = [
            ("month", dict(NEW_YORK, date="1980-13-01")),
            ("latitude", dict(NEW_YORK, lat="91.5")),
            ("zone", dict(NEW_YORK, zone="Mars/Olympus", dst=False)),
            ("skipped hour", dict(NEW_YORK, date="1980-04-27", time="02:30", zone="America/New_York", dst=False)),
            ("no name", dict(NEW_YORK, name="")),
            ("31 April", dict(NEW_YORK, date="1980-04-31")),
        ]
        results, _ = cli_batch([birth for _, birth in cases])
        for (what, birth), result in zip(cases, results):
            with self.subTest(what):
                with self.assertRaises(ValueError) as raised:
                    zodiara.chart(**birth)
                self.assertEqual(str(raised.exception), result["error"])

    def test_argument_errors(self):
        with self.assertRaisesRegex(ValueError, r'^houses: expected one of whole-sign, .*not "topocentric"$'):
            zodiara.chart(**NEW_YORK, houses="topocentric")
        with self.assertRaises(TypeError):  # "false" would be true as a bool
            zodiara.chart(**dict(NEW_YORK, dst="false"))
        with self.assertRaises(TypeError):
            zodiara.chart(**NEW_YORK, colour="red")

    def test_what_the_command_line_notes_comes_as_a_warning(self):
        twice = dict(NEW_YORK, date="1980-10-26", time="01:30", zone="America/New_York", dst=False)
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            zodiara.chart(**twice)
        stderr = cli(*[a for k, v in twice.items() if k != "dst" for a in (f"--{k}", v)], "--format", "json").stderr
        self.assertEqual([w.category for w in caught], [zodiara.ZodiaraWarning])
        self.assertEqual(stderr, f"zodiara-cli: {caught[0].message}\n")


class ChartsTest(unittest.TestCase):
    def test_same_results_as_the_batch_across_chunks(self):
        # More rows than the first chunk, refused rows in the first and a later chunk.
        rows = []
        for i in range(150):
            row = dict(NEW_YORK, name=f"Person {i}", date=f"19{50 + i % 50}-0{1 + i % 9}-1{i % 10}")
            if i in (2, 120):
                row["time"] = "25:00"
            rows.append(row)
        expected, done = cli_batch(rows)
        self.assertEqual(done.returncode, 2)
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            got = list(zodiara.charts(rows))
        self.assertEqual(got, expected)
        self.assertEqual(got[120], {"row": 121, "error": "time: the hour must lie between 0 and 23"})

    def test_options_as_the_batch_takes_them(self):
        rows = [NEW_YORK, dict(NEW_YORK, lat="69:39N", lon="18:57E", zone="Europe/Oslo", dst=False)]
        expected, _ = cli_batch(rows, "--with-reading", "--precise", "--houses", "placidus", "--jobs", "2")
        got = list(zodiara.charts(rows, jobs=2, houses="placidus", precise=True, with_reading=True))
        self.assertEqual(got, expected)
        self.assertIn("reading", got[0])

    def test_values_of_a_data_frame(self):
        # df.to_dict("records"): numbers, booleans, NaN and None for gaps; keys in any case.
        frame_row = {"Name": "Sample Person", "DATE": "1980-07-15", " time ": "10:30", "zone": 27.0, "dst": True,
                     "lat": 40.7128, "lon": -74.006, "city": "New York", "state": "New York", "country": "USA",
                     "place": math.nan}
        text_row = dict(NEW_YORK, lat="40.7128", lon="-74.006")
        self.assertEqual(list(zodiara.charts([frame_row])), list(zodiara.charts([text_row])))
        gap = dict(text_row, city=None)
        expected, _ = cli_batch([dict(text_row, city="")])
        self.assertEqual(list(zodiara.charts([gap])), expected)

    def test_threads_do_not_change_the_results(self):
        rows = [dict(NEW_YORK, date=f"{1901 + i}-06-0{1 + i % 9}") for i in range(300)]
        self.assertEqual(list(zodiara.charts(rows, jobs=1)), list(zodiara.charts(rows, jobs=2)))

    def test_lazy_and_empty(self):
        def endless():
            while True:
                yield NEW_YORK
        results = zodiara.charts(endless())
        self.assertEqual(next(results)["birth"]["Name"], "Sample Person")
        self.assertEqual(list(zodiara.charts([])), [])

    def test_refused_input(self):
        cases = [
            ("jobs", lambda: zodiara.charts([NEW_YORK], jobs=0), ValueError),
            ("jobs type", lambda: zodiara.charts([NEW_YORK], jobs="2"), ValueError),
            ("houses", lambda: zodiara.charts([NEW_YORK], houses="x"), ValueError),
            ("not a dict", lambda: list(zodiara.charts(["name,date"])), TypeError),
            ("same column twice", lambda: list(zodiara.charts([dict(NEW_YORK, NAME="x")])), ValueError),
        ]
        for what, call, error in cases:
            with self.subTest(what):
                self.assertRaises(error, call)

    def test_other_keys_are_named_once(self):
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            results = list(zodiara.charts([dict(NEW_YORK, id=1), dict(NEW_YORK, id=2)]))
        self.assertEqual([str(w.message) for w in caught], ['the column "id" is not used'])
        self.assertNotIn("error", results[1])


class VersionTest(unittest.TestCase):
    def test_names_what_computes_as_the_command_line(self):
        info = zodiara.version_info()
        lines = cli("--version").stdout.splitlines()
        self.assertEqual(lines[0], f"zodiara-cli {zodiara.__version__}")
        self.assertEqual(lines[1:-1], [f"engine {e}" for e in info["engines"]])
        self.assertEqual(lines[-1], f"time-zone data {info['tzdata']}")
        self.assertIn(info["ephemeris_source"], ("data files", "analytic theory"))
        chart = zodiara.chart(**NEW_YORK)
        self.assertEqual(chart["ephemeris"], {"name": "Swiss Ephemeris", "version": info["swiss_ephemeris"],
                                              "source": info["ephemeris_source"]})


if __name__ == "__main__":
    unittest.main()
