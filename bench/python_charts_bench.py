#!/usr/bin/env python3
"""Speed of zodiara.charts() against zodiara-cli's batch over the same births: random births
over 1901..2050 at listed zones, written once as a CSV file for the command line and given as
a list of dicts (as a DataFrame's to_dict("records") gives them) to the module. Each runs on
one thread and on one thread per processor; prints rows per second and the module's ratio to
the command line.

    PYTHONPATH=build/python bench/python_charts_bench.py build/bin/zodiara-cli [BIRTHS]
"""

import csv
import os
import random
import subprocess
import sys
import tempfile
import time

import zodiara


def births(count):
    chance = random.Random(2026)
    rows = []
    for i in range(count):
        year = chance.randint(1901, 2050)
        rows.append({
            "name": f"Person {i}", "date": f"{year}-{chance.randint(1, 12):02}-{chance.randint(1, 28):02}",
            "time": f"{chance.randint(0, 23)}:{chance.randint(0, 59):02}", "zone": chance.randint(0, 70),
            "dst": chance.random() < 0.3, "lat": round(chance.uniform(-60, 60), 4),
            "lon": round(chance.uniform(-180, 180), 4), "city": "City", "state": "State", "country": "Country"})
    return rows


def best_of(runs, measure):
    return min(measure() for _ in range(runs))


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 50_000
    rows = births(count)
    with tempfile.NamedTemporaryFile("w", suffix=".csv", newline="", delete=False) as file:
        writer = csv.DictWriter(file, fieldnames=zodiara.COLUMNS)
        writer.writeheader()
        for row in rows:
            writer.writerow(dict(row, dst="true" if row["dst"] else "false"))
    try:
        print(f"{count} births, best of 3 runs")
        for jobs in (1, os.cpu_count() or 1):
            def by_cli():
                start = time.perf_counter()
                subprocess.run([cli, "--batch", file.name, "--jobs", str(jobs)], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=True)
                return time.perf_counter() - start

            def by_module():
                start = time.perf_counter()
                done = sum(1 for _ in zodiara.charts(rows, jobs=jobs))
                assert done == count
                return time.perf_counter() - start

            cli_rate = count / best_of(3, by_cli)
            module_rate = count / best_of(3, by_module)
            print(f"jobs {jobs}: zodiara-cli --batch {cli_rate:9.0f} rows/s, zodiara.charts {module_rate:9.0f} rows/s, "
                  f"ratio {module_rate / cli_rate:.2f}")
    finally:
        os.unlink(file.name)


if __name__ == "__main__":
    main()
