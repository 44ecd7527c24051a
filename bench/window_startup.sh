#!/usr/bin/env bash
# Window timings over several launches: process start to the window shown, calculate click
# to the reading shown, and peak memory. Usage: bench/window_startup.sh [bin-dir] [launches]
# The offscreen platform is used unless QT_QPA_PLATFORM says otherwise (xcb with DISPLAY
# set measures against a real X server, Xvfb for example).
set -euo pipefail
bin=${1:-build/bin}
launches=${2:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ ! -x "$bin/window_bench" ]; then
  echo "window_bench is not built in $bin (configure with -DZODIARA_WITH_BENCH=ON)" >&2
  exit 1
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$launches"); do
  launched=$(date +%s%N)
  /usr/bin/time -f "time_rss_kb %M" "$bin/window_bench" --launched-ns "$launched" --runs 20 >>"$out" 2>&1
done
awk -v launches="$launches" -v platform="$QT_QPA_PLATFORM" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "startup_ms" { s[++ns] = $2; if ($2 > smax) smax = $2 }
  $1 == "reading_first_ms" { f[++nf] = $2 }
  $1 == "reading_median_ms" { r[++nr] = $2 }
  $1 == "reading_max_ms" { if ($2 > rmax) rmax = $2 }
  $1 == "time_rss_kb" { if ($2 > mem) mem = $2 }
  END {
    printf "platform %s, %d launches, 20 calculations each\n", platform, launches
    printf "window shown after start: median %.1f ms, max %.1f ms (target < 300)\n", median(s, ns), smax
    printf "reading shown after click: median %.2f ms, max %.2f ms (target < 20)\n", median(r, nr), rmax
    printf "first reading of a launch: median %.2f ms\n", median(f, nf)
    printf "peak resident memory: %.1f MB (target < 80)\n", mem / 1024
  }' "$out"
