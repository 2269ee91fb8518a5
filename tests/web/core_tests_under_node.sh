#!/usr/bin/env bash
# core_tests_under_node.sh WEB_BUILD: the core's unit tests that the web build made for
# node (marking, the Jet reader and writer, lookup, the window's geometry), run by its CTest.
set -euo pipefail
web=$1
if [ ! -f "$web/CTestTestfile.cmake" ]; then
    echo "SKIPPED: no web build in $web (emscripten missing?)"
    exit 77
fi
exec ctest --test-dir "$web" --output-on-failure --parallel 4
