#!/usr/bin/env bash
# Builds the web page with Debian's emscripten: build/web/ormis.html (one file, opens from
# file://) and build/web/site/ (for a static web server). trans.mdb comes from the native
# build's transdb, which is configured and built first where it is missing.
#   tools/build-web.sh [BUILD_DIR]      default build/web
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/web}
native=${ORMIS_NATIVE_BUILD:-$root/build}
jobs=${ORMIS_JOBS:-6}
# Debian's em++ needs node to find Debian's acorn and friends.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

command -v emcmake >/dev/null || { echo "emscripten is not installed (apt-get install emscripten)" >&2; exit 1; }
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The native core draws the page's first state into index.html (web/first-state.mjs).
cmake --build "$native" --target trans_mdb ormis-web-state --parallel "$jobs"
# -O3, not -Os: the wasm is a third larger (a tenth more to download), but on a phone's CPU the
# first state is drawn a tenth sooner, most of it the functions the browser compiles on their
# first call, fewer and shorter once inlined. Configured every time, so an older build folder
# gets the same.
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMIS_TRANS_MDB="$native/trans.mdb" \
    -DORMIS_WEB_STATE="$native/src/web/ormis-web-state" >/dev/null
cmake --build "$out" --parallel "$jobs"
