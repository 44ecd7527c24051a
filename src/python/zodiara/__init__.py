"""Zodiara's charts in Python, computed by the same core as zodiara-cli.

    import zodiara
    c = zodiara.chart(name="Ann", date="1980-07-15", time="10:30", zone="America/New_York",
                      lat="40:43N", lon="74:00W", city="New York", state="New York", country="USA")
    for result in zodiara.charts(df.to_dict("records")): ...

chart() returns the dictionary of `zodiara-cli --format json` for the same birth; charts()
yields the dictionaries of `zodiara-cli --batch` (its JSON Lines), one per row, in order.
"""

import csv
import io
import itertools
import json
import math
import re
import warnings

from . import _zodiara

__all__ = ["chart", "charts", "version_info", "ZodiaraWarning", "COLUMNS", "__version__"]

# The fields of a birth, named as the batch's columns and zodiara-cli's options.
COLUMNS = ("name", "date", "time", "zone", "dst", "lat", "lon", "city", "state", "country", "place")

# charts() computes rows a chunk at a time: a small first chunk, so that the first results
# come at once, then larger ones, so that the batch's threads have work.
_FIRST_CHUNK_ROWS = 64
_CHUNK_ROWS = 2048

_ROW_MESSAGE = re.compile(r"^zodiara-cli: row (\d+): (.*)$")
_PREFIX = "zodiara-cli: "


class ZodiaraWarning(UserWarning):
    """What zodiara-cli says on standard error without refusing the birth: a local time that
    occurred twice, a place without houses, a column that is not used."""


def version_info():
    """What computes the charts: {"version", "engines", "swiss_ephemeris", "ephemeris_source",
    "tzdata"}, as `zodiara-cli --version` lists them."""
    return dict(_zodiara.version_info())


__version__ = version_info()["version"]


def _text(value):
    """A value as the text of a cell or an option; None for a missing one (None, NaN)."""
    if value is None:
        return None
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        if math.isnan(value):
            return None
        if value.is_integer():
            return str(int(value))  # 27.0 from a column with gaps is the zone 27
        return repr(value)
    return str(value)


def chart(*, date, time, zone=None, lat=None, lon=None, houses="whole-sign", precise=False,
          name=None, dst=False, city=None, state=None, country=None, place=None):
    """The chart of one birth: the dictionary `zodiara-cli --format json` writes for it.

    The fields are those of zodiara-cli's options (values may be str, int or float); `place`
    ("City[, State][, Country]") fills the zone, the coordinates, the city, the state and the
    country that are not given. The name, the city, the state and the country only label the
    chart: left out (None), they are empty in "birth"; given as "", they are refused as the
    command line refuses them. `houses` is one of whole-sign, placidus, koch, regiomontanus,
    campanus, equal or porphyry; `precise` asks for the Swiss Ephemeris' positions.

    Raises ValueError with zodiara-cli's message for a birth it refuses, the field named as
    the batch's column ("date: expected YYYY-MM-DD, not ..."). What zodiara-cli notes on
    standard error comes as a ZodiaraWarning.
    """
    if isinstance(dst, str):
        raise TypeError("dst: expected True or False, not a text")
    text, notes = _zodiara.chart_json(
        name=_text(name), date=_text(date) or "", time=_text(time) or "", zone=_text(zone),
        dst=bool(dst), lat=_text(lat), lon=_text(lon), city=_text(city), state=_text(state),
        country=_text(country), place=_text(place), houses=houses, precise=bool(precise))
    for note in notes:
        warnings.warn(note, ZodiaraWarning, stacklevel=2)
    return json.loads(text)


def charts(rows, jobs=None, *, houses="whole-sign", precise=False, with_reading=False):
    """The charts of many births, as `zodiara-cli --batch` computes them: an iterator of
    dictionaries, one per row, in the order of `rows`.

    `rows` is an iterable of dicts keyed by the batch's columns (COLUMNS; case and blanks
    around a key do not matter, other keys are not used); a pandas DataFrame goes in as
    `df.to_dict("records")`. A missing value (None, NaN, "") is an empty cell. `jobs` is the
    number of threads (default: one per processor).

    Each result is the batch's JSON Lines object: the chart without "reading" (unless
    `with_reading`), or, for a row the batch refuses, {"row": N, "error": "..."} with rows
    counted from 1, as the batch writes it: one bad birth does not end the run.
    """
    if jobs is not None and (isinstance(jobs, bool) or not isinstance(jobs, int) or not 1 <= jobs <= 1024):
        raise ValueError(f"jobs: expected a number of threads from 1 to 1024, not {jobs!r}")
    _zodiara.check_houses(houses)
    return _charts(iter(rows), jobs or 0, houses, bool(precise), bool(with_reading))


class _Columns:
    """Which key of a row holds which column, found once for each set of keys."""

    def __init__(self):
        self._keys = None
        self._order = ()
        self._unused_told = set()

    def values(self, row, number):
        if not isinstance(row, dict):
            raise TypeError(f"row {number}: expected a dict of the columns, not {type(row).__name__}"
                            " (a pandas DataFrame goes in as df.to_dict(\"records\"))")
        keys = tuple(row)
        if keys != self._keys:
            self._order = self._find(keys, number)
            self._keys = keys
        return [None if key is None else _text(row[key]) for key in self._order]

    def _find(self, keys, number):
        found = {}
        for key in keys:
            column = str(key).strip(" \t").lower()
            if column in found:
                raise ValueError(f'row {number}: "{found[column]}" and "{key}" are the same column')
            found[column] = key
            if column not in COLUMNS and column not in self._unused_told:
                self._unused_told.add(column)
                warnings.warn(f'the column "{key}" is not used', ZodiaraWarning, stacklevel=4)
        return tuple(found.get(column) for column in COLUMNS)


def _charts(rows, jobs, houses, precise, with_reading):
    columns = _Columns()
    done = 0
    size = _FIRST_CHUNK_ROWS
    while True:
        chunk = list(itertools.islice(rows, size))
        if not chunk:
            return
        text = io.StringIO()
        writer = csv.writer(text, lineterminator="\n")
        writer.writerow(COLUMNS)
        for number, row in enumerate(chunk, done + 1):
            writer.writerow(["" if value is None else value for value in columns.values(row, number)])
        out, err, status = _zodiara.batch_json_lines(text.getvalue(), houses, precise, with_reading, jobs)
        lines = out.splitlines()
        if len(lines) != len(chunk) or status == _zodiara.batch_read_or_write_failed:
            raise ValueError(_last_message(err) or "the batch ended before its last row")
        refused = {number for number, line in enumerate(lines, 1) if line.startswith(b'{"row":')}
        _warn_notes(err, refused, done)
        for number, line in enumerate(lines, 1):  # read as taken: memory holds one chunk's text
            result = json.loads(line)
            if number in refused:
                result["row"] += done
            yield result
        done += len(chunk)
        size = min(size * 4, _CHUNK_ROWS)


def _messages(err):
    """The batch's messages on standard error, a message's further lines joined to it."""
    messages = []
    for line in err.splitlines():
        if line.startswith(_PREFIX) or not messages:
            messages.append(line)
        else:
            messages[-1] += "\n" + line
    return messages


def _last_message(err):
    messages = _messages(err)
    return messages[-1].removeprefix(_PREFIX) if messages else ""


def _warn_notes(err, refused, done):
    """The batch's notes on rows, with the rows counted over the whole run; not its refusals,
    which are the rows' results already."""
    for message in _messages(err):
        match = _ROW_MESSAGE.match(message.split("\n", 1)[0])
        if not match or int(match.group(1)) in refused:
            continue
        rest = message[match.end(1) + 2:]
        warnings.warn(f"row {int(match.group(1)) + done}: {rest}", ZodiaraWarning, stacklevel=3)
