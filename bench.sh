#!/usr/bin/env bash
# Builds the benchmarks in Release, measures the window on Qt's offscreen
# platform and prints one table: each figure, its value, its target and
# whether the target is met. Takes two to three minutes; the raw outputs and
# the callgrind profiles stay in build-bench/results/.
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C

./scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' valgrind 2>/dev/null | grep -q 'install ok installed'; then
  echo "Installing: valgrind"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends valgrind >/dev/null
fi

build=build-bench
results=$build/results
mkdir -p "$results"
log=$results/bench.log
: >"$log"
progress() { echo "bench.sh: $*" >&2; }

progress "building in $build (Release)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BENCHMARKS=ON >>"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target \
  window_bench window_ops startup_tamsel startup_minimal cpu_load assets_bench >>"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
bin=$build/bench

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$PWD/$build/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The real_time column of the named row of a Google Benchmark CSV file.
csv_time() { awk -F, -v name="\"$2\"" '$1 == name { print $3 }' "$1"; }
# The value of key=value in a line of output.
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }

# --- Timings (Google Benchmark) -------------------------------------------
progress "timing bias changes between all 24 pairs of neighbouring positions"
"$bin/window_bench" --benchmark_filter='^BM_BiasChange/' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 \
  --benchmark_out="$results/bias_changes.csv" --benchmark_out_format=csv >>"$log" 2>&1
# The slowest pair by its median: its figures stand for a bias change below,
# and the model and the instruction counts are taken at the same pair.
read -r bias_us from to < <(awk -F, '$1 ~ /BM_BiasChange.*_median"$/ { print $3, $1 }' "$results/bias_changes.csv" |
  sort -gr | head -1 | sed -E 's|^([0-9.e+]+) .*BM_BiasChange/(-?[0-9]+)/(-?[0-9]+)/.*|\1 \2 \3|')

progress "timing the model at $from <-> $to, a drift tick and a full repaint"
"$bin/window_bench" --benchmark_filter="^(BM_ModelBiasChange/$from/$to/|BM_DriftTick|BM_FullRepaint)" \
  --benchmark_repetitions=10 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  --benchmark_out="$results/window_bench.csv" --benchmark_out_format=csv >>"$log" 2>&1
model_us=$(csv_time "$results/window_bench.csv" "BM_ModelBiasChange/$from/$to/manual_time_median")
tick_us=$(csv_time "$results/window_bench.csv" "BM_DriftTick/manual_time_median")
repaint_us=$(csv_time "$results/window_bench.csv" "BM_FullRepaint/manual_time_median")

progress "timing the pictures' drawing"
"$bin/assets_bench" --benchmark_filter='^BM_(FirstDrawOf|Draw)AllPictures' \
  --benchmark_out="$results/assets_bench.csv" --benchmark_out_format=csv >>"$log" 2>&1
pictures_first_ms=$(awk -F, '$1 ~ /^"BM_FirstDrawOfAllPictures/ { print $3 }' "$results/assets_bench.csv")
pictures_ms=$(csv_time "$results/assets_bench.csv" "BM_DrawAllPictures")

# --- Instructions (callgrind) ---------------------------------------------
# Counts what runs inside MeasuredOperation over `count` runs, per run.
instructions() {
  local name=$1 count=$2
  shift 2
  valgrind --tool=callgrind --toggle-collect='*MeasuredOperation*' \
    --callgrind-out-file="$results/callgrind.$name.out" \
    "$bin/window_ops" "$name" "$count" "$@" >>"$log" 2>&1
  awk -v n="$count" '/^summary:/ { printf "%d\n", $2 / n }' "$results/callgrind.$name.out"
}
# Inclusive instructions per run spent in the function named in callgrind's
# annotation.
inclusive() {
  callgrind_annotate --inclusive=yes "$results/callgrind.$1.out" 2>/dev/null |
    awk -v fn="$2" -v n="$3" 'index($0, fn) { gsub(",", "", $1); printf "%d\n", $1 / n; exit }'
}
progress "counting instructions under callgrind"
model_ir=$(instructions model 200 "$from" "$to")
model_moves_ir=$(inclusive model 'Image::SetTop(int)' 200)
bias_ir=$(instructions bias-change 50 "$from" "$to")
tick_ir=$(instructions drift-tick 50)
repaint_ir=$(instructions full-repaint 50)

# --- Start-up --------------------------------------------------------------
# Each run is timed from this shell's clock read just before it starts the
# process ($EPOCHREALTIME) to the end of the first paint (first_paint.h).
progress "timing start-up against the minimal window"
: >"$results/startup.txt"
for run in $(seq 0 15); do
  for program in startup_tamsel startup_minimal; do
    line=$(TAMSEL_LAUNCH=$EPOCHREALTIME "$bin/$program" 2>>"$log")
    # Run 0 only brings the programs and libraries into the page cache.
    ((run == 0)) || echo "$program $line" >>"$results/startup.txt"
  done
done
# The same two start-ups under callgrind, for their instruction counts and
# profiles.
for program in startup_tamsel startup_minimal; do
  valgrind --tool=callgrind --callgrind-out-file="$results/callgrind.$program.out" \
    "$bin/$program" >>"$log" 2>&1
done
startup_ir() { awk '/^summary:/ { printf "%.1f\n", $2 / 1e6 }' "$results/callgrind.$1.out"; }
startup_of() { grep "^$1 " "$results/startup.txt" | field "$2" | median; }
startup_us=$(startup_of startup_tamsel first-paint-us)
minimal_us=$(startup_of startup_minimal first-paint-us)
hwm_kb=$(startup_of startup_tamsel vmhwm-kb)
dirty_kb=$(startup_of startup_tamsel private-dirty-kb)
minimal_hwm_kb=$(startup_of startup_minimal vmhwm-kb)
minimal_dirty_kb=$(startup_of startup_minimal private-dirty-kb)

# --- CPU load ----------------------------------------------------------------
progress "measuring CPU load: 20 s with the current flowing, 20 s idle"
animating=$("$bin/cpu_load" animating 20 2>>"$log")
idle=$("$bin/cpu_load" idle 20 2>>"$log")
echo "animating $animating" >>"$log"
echo "idle $idle" >>"$log"
animating_pct=$(field cpu-percent <<<"$animating")
animating_ticks=$(field ticks <<<"$animating")
idle_pct=$(field cpu-percent <<<"$idle")

# --- The table -----------------------------------------------------------------
met() { awk -v v="$1" -v t="$3" "BEGIN { print (v $2 t) ? \"yes\" : \"no\" }"; }
thousands() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }
row() { printf "| %s | %s | %s | %s |\n" "$@"; }
pair="$(printf '%+.1f' "$(awk -v b="$from" 'BEGIN { print b / 10 }')") V <-> $(printf '%+.1f' "$(awk -v b="$to" 'BEGIN { print b / 10 }')") V"
ratio=$(awk -v a="$startup_us" -v b="$minimal_us" 'BEGIN { printf "%.2f", a / b }')

{
  row "figure" "value" "target" "met?"
  row "---" "---" "---" "---"
  row "1. model for a bias change ($pair): ComputeBands + PlaceCarriers" \
    "$(printf '%.1f' "$model_us") µs median, $(thousands "$model_ir") instructions" \
    "< 50,000 instructions" "$(met "$model_ir" '<' 50000)"
  row "1. of which moving the sprites (Image::SetTop, called by PlaceCarriers)" \
    "$(thousands "$model_moves_ir") instructions" "—" "—"
  row "2. bias change end to end, slowest of the 24 neighbouring pairs ($pair): ScrollBar1Change, both paint boxes and every repaint" \
    "$(printf '%.3f' "$(awk -v u="$bias_us" 'BEGIN { print u / 1000 }')") ms median, $(thousands "$bias_ir") instructions" \
    "< 2 ms median" "$(met "$bias_us" '<' 2000)"
  row "3. one Timer1Timer tick at +0.4 V with the repaint of what it moved" \
    "$(printf '%.3f' "$(awk -v u="$tick_us" 'BEGIN { print u / 1000 }')") ms median, $(thousands "$tick_ir") instructions" \
    "< 0.5 ms median" "$(met "$tick_us" '<' 500)"
  row "4. full repaint of the window at +0.4 V" \
    "$(printf '%.3f' "$(awk -v u="$repaint_us" 'BEGIN { print u / 1000 }')") ms median, $(thousands "$repaint_ir") instructions" "—" "—"
  row "5. start-up to the first paint of both paint boxes, against a minimal 930 x 613 window (median of 15 alternating runs)" \
    "$(printf '%.1f' "$(awk -v u="$startup_us" 'BEGIN { print u / 1000 }')") ms / $(printf '%.1f' "$(awk -v u="$minimal_us" 'BEGIN { print u / 1000 }')") ms = ${ratio} x ($(startup_ir startup_tamsel) M / $(startup_ir startup_minimal) M instructions)" \
    "<= 1.5 x" "$(met "$ratio" '<=' 1.5)"
  row "6. CPU while the current flows at +0.4 V (20 s, $animating_ticks ticks)" \
    "$(printf '%.2f' "$animating_pct") % of one core" "< 3 %" "$(met "$animating_pct" '<' 3)"
  row "6. CPU idle in contact at 0 V (20 s)" \
    "$(printf '%.3f' "$idle_pct") % of one core" "< 0.1 %" "$(met "$idle_pct" '<' 0.1)"
  row "7. peak RSS (VmHWM) after start-up (minimal window: $(awk -v k="$minimal_hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB)" \
    "$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB" "—" "—"
  row "7. private dirty memory after start-up (minimal window: $(awk -v k="$minimal_dirty_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB)" \
    "$(awk -v k="$dirty_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB" "< 15 MB" "$(met "$dirty_kb" '<' $((15 * 1024)))"
  row "drawing all 18 pictures, first (cold, with Qt's font set-up, as at start-up) / again (warm)" \
    "$(printf '%.2f' "$pictures_first_ms") ms / $(printf '%.2f' "$pictures_ms") ms" "< 10 ms, as assets_bench.cpp expects" "$(met "$pictures_first_ms" '<' 10)"
}
progress "raw outputs and callgrind profiles in $results (callgrind_annotate --inclusive=yes FILE)"
