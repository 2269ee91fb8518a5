#!/bin/sh
# Every speed figure in one run: start-up beside a bare Qt window, a choice's repaint, and the
# Jet scan beside reading the file's bytes. The window benchmarks run on their own Xvfb with
# the accessibility bus up, as a desktop with a screen reader has it; nothing is timed in CTest.
#   bench/run-all.sh [BUILD_DIR] [ROUNDS]      (build/ and 200 rounds by default)
#   taskset -c 0-2 bench/run-all.sh             (on three cores, as the figures are compared)
#   ORMIS_BENCH_WINDOW_ONLY=1 bench/run-all.sh  (start-up and choices only)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rounds=${2:-200}

if [ "${ORMIS_BENCH_SESSION:-}" != 1 ]; then
    command -v Xvfb >/dev/null || { echo "run-all.sh: needs Xvfb (Debian package xvfb)" >&2; exit 2; }
    command -v dbus-run-session >/dev/null || { echo "run-all.sh: needs dbus-run-session (package dbus)" >&2; exit 2; }
    ORMIS_BENCH_SESSION=1 exec dbus-run-session -- "$0" "$build" "$rounds"
fi

# The same desktop as the screen-reader tests: a free display, the accessibility bus, and
# everything ended on exit.
. "$here/../tests/support/desktop_session.sh"
begin_session
start_display
start_bus
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

# The tool opens trans.mdb from its working directory: the build's own.
cd "$build"
echo "== start-up =="
"$build/bench/startup_probe" "$rounds" -- "$build/bench/bare_window" '{W}' '{H}' -- "$build/ormis" 2>"$work/startup.log" ||
    { cat "$work/startup.log" >&2; exit 1; }
echo "-- beside a bare window that draws one line of text in the default font"
"$build/bench/startup_probe" "$rounds" -- "$build/bench/bare_window" '{W}' '{H}' 'Параметры транзистора КТ502А' \
    -- "$build/ormis" 2>"$work/startup.log" || { cat "$work/startup.log" >&2; exit 1; }
echo "-- beside a bare window that draws that line in each face and size of the window's first frame,"
echo "   which a window in those fonts cannot do without; the aim: the first frame within 1.10 times this floor"
"$build/bench/startup_probe" "$rounds" -- "$build/bench/bare_window" '{W}' '{H}' 'Параметры транзистора КТ502А' \
    --design-faces -- "$build/ormis" 2>"$work/startup.log" || { cat "$work/startup.log" >&2; exit 1; }
echo
echo "== a choice =="
"$build/bench/choice_latency" "$rounds"
[ -n "${ORMIS_BENCH_WINDOW_ONLY:-}" ] && exit 0
echo
echo "== the scan =="
"$build/bench/jet_scan_bench" --benchmark_min_time=1
echo
echo "== building 10^6 rows =="
"$build/bench/build_memory_probe" "$build/tools/transdb/transdb"
