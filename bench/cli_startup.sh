#!/usr/bin/env bash
# Start-up of zodiara-cli for one chart (no place looked up) against a hello-world built with
# the same compiler and C++ library: the median of many starts of each, taken in turn, and
# their ratio (target: at most 1.5); then the libraries each loads, and zodiara-cli's with a
# place looked up in the offline atlas. Usage: bench/cli_startup.sh [bin-dir] [starts]
set -euo pipefail
bin=${1:-build/bin}
starts=${2:-400}
for program in zodiara-cli hello_world start_timer; do
  if [ ! -x "$bin/$program" ]; then
    echo "$program is not built in $bin (configure with -DZODIARA_WITH_BENCH=ON)" >&2
    exit 1
  fi
done
chart=(--name Ada --date 1990-05-15 --time 14:30 --zone +01:00 --lat 51.5 --lon -0.12
       --city London --state England --country UK)
echo "zodiara-cli, one chart, against hello_world:"
"$bin/start_timer" "$starts" "$bin/zodiara-cli" "${chart[@]}" -- "$bin/hello_world" | sed 's/^/  /'
libraries() { LD_DEBUG=libs "$@" 2>&1 >/dev/null | grep -c 'calling init:' || true; }
echo "libraries loaded (LD_DEBUG=libs):"
echo "  hello_world: $(libraries "$bin/hello_world")"
echo "  zodiara-cli, one chart: $(libraries "$bin/zodiara-cli" "${chart[@]}")"
echo "  zodiara-cli, one chart with --place: $(libraries "$bin/zodiara-cli" --name Ada --date 1990-05-15 \
  --time 14:30 --place 'London, England, UK')"
