#!/usr/bin/env bash
# The bench: builds the release preset, then prints one table from one run: the game against the fair
# baseline in a private Xvfb with openbox (CPU per process and thread, wakeups, peak memory, exec to the
# first correct frame, key-to-screen latency), and the Google Benchmark timings of one handler slice and
# of composing frames.
# Usage: bash bench/run.sh [runs per program and match, default 5] [seconds per run, default 10]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
seconds=${2:-10}

"$root/scripts/install-deps.sh" debian-packages.txt debian-packages-tests.txt
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release -j "$(nproc)" --target vantorel baseline_window window_bench \
  handler_slice_bench frame_compose_bench >/dev/null
build="$root/build/release"

bash "$root/tests/e2e/with-x-server.sh" "$build/bench/window_bench" --game "$build/vantorel" \
  --baseline "$build/bench/baseline_window" --runs "$runs" --seconds "$seconds"

echo
echo "Timings: median and standard deviation of $runs repetitions"
printf '%-34s %14s %12s   %s\n' benchmark median stddev target
for bench in handler_slice_bench frame_compose_bench; do
  "$build/bench/$bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null
done | awk -F, '
  function micro(t, unit) { return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : unit == "s" ? t * 1e6 : t }
  $1 ~ /_median"?$/ { name = $1; gsub(/"|_median/, "", name); median[name] = micro($3, $5); order[++n] = name }
  $1 ~ /_stddev"?$/ { name = $1; gsub(/"|_stddev/, "", name); spread[name] = micro($3, $5) }
  END {
    for (i = 1; i <= n; ++i) {
      name = order[i]
      limit = name ~ /Compose/ ? 2000 : 1
      printf "%-34s %11.3f us %9.3f us   < %g us  %s\n", name, median[name], spread[name], limit,
             median[name] < limit ? "held" : "MISSED"
    }
  }'
