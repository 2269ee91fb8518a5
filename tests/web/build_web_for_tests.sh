#!/usr/bin/env bash
# build_web_for_tests.sh SOURCE NATIVE_BUILD WEB_BUILD: the web build the browser tests use,
# made from this native build's trans.mdb; 77 (skipped) where emscripten is missing.
set -euo pipefail
source=$1 native=$2 web=$3
if ! command -v emcmake >/dev/null; then
    echo "SKIPPED: emscripten is not installed (apt-get install emscripten); the browser tests skip too"
    rm -f "$web/ormis.html"
    exit 77
fi
ORMIS_NATIVE_BUILD=$native "$source/tools/build-web.sh" "$web"
