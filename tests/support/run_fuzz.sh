#!/bin/sh
# run_fuzz.sh FUZZER CORPUS_DIR SECONDS
# Runs a libFuzzer target for a fixed time on a temporary copy of the seed
# corpus; findings go to the temporary folder, never into the source tree.
set -eu
fuzzer=$1 corpus=$2 seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/ormis-jet-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$corpus"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/" corpus
