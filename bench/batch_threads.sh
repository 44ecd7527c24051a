#!/usr/bin/env bash
# The batch's speed-up from its computing threads: zodiara-cli --batch on 100,000 generated
# births (JSON Lines to /dev/null), on one thread and on two, started in turn several times.
# The wall-clock ratio is the speed-up (target: at least 1.7 on an idle machine with two
# processors); the processor-time ratio near 1 shows that the threads add no work of their own.
# Usage: bench/batch_threads.sh [bin-dir] [runs] [births]
set -euo pipefail
bin=${1:-build/bin}
runs=${2:-5}
births=${3:-100000}
for program in zodiara-cli start_timer; do
  if [ ! -x "$bin/$program" ]; then
    echo "$program is not built in $bin (configure with -DZODIARA_WITH_BENCH=ON)" >&2
    exit 1
  fi
done
csv=$(mktemp --suffix=.csv)
trap 'rm -f "$csv"' EXIT
awk -v n="$births" 'BEGIN {
  srand(2026)
  print "name,date,time,zone,dst,lat,lon,city,state,country"
  for (i = 1; i <= n; i++)
    printf "Person %d,%04d-%02d-%02d,%02d:%02d,%d,%s,%.2f,%.2f,Town,Region,Land\n", i,
      1901 + int(rand() * 150), 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 24),
      int(rand() * 60), int(rand() * 71), rand() < 0.25 ? "yes" : "no", rand() * 120 - 60, rand() * 360 - 180
}' >"$csv"
echo "zodiara-cli --batch, $births births, -j 2 against -j 1 (load average: $(cut -d' ' -f1-3 /proc/loadavg)):"
"$bin/start_timer" "$runs" "$bin/zodiara-cli" --batch "$csv" -j 1 -- "$bin/zodiara-cli" --batch "$csv" -j 2 |
  sed 's/^/  /'
