#!/usr/bin/env bash
# Two package builds of one commit are byte for byte the same: built twice from the build's
# install rules, the second time with every staged file touched anew, another time zone and
# another locale, the .deb files have one sha256. Every member carries SOURCE_DATE_EPOCH,
# by default the last commit's time; one given by the caller wins. Skipped (77) without cpack.
set -euo pipefail

build=${1:?usage: reproducible_package.sh BUILD_DIR}
source_dir=${2:?usage: reproducible_package.sh BUILD_DIR SOURCE_DIR}
for tool in cpack dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "no $tool: the package is not built (./test installs it)"; exit 77; }
done
source "$(dirname "$0")/scratch_run.sh" reproducible

package() {  # package OUT [VARIABLE=VALUE...]: the .deb built into OUT
    local out=$1
    shift
    (cd "$build" && env -u SOURCE_DATE_EPOCH "$@" cpack -G DEB -B "$work/$out" >"$work/$out.log" 2>&1) ||
        { cat "$work/$out.log" >&2; fail "cpack into $out"; }
    ls "$work/$out"/*.deb
}
# Every time a member carries, once each.
times() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time | awk '{print $4 "T" $5}' | sort -u; }

first=$(package first TZ=UTC LC_ALL=C.UTF-8)
find "$build/package-files" "$build/trans.mdb" -type f -exec touch {} +
sleep 1
second=$(package second TZ=Asia/Vladivostok LC_ALL=ru_RU.UTF-8)
sha256sum "$first" "$second"
[[ $(sha256sum <"$first") == $(sha256sum <"$second") ]] || fail "two builds of one commit differ"

if epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
    expected=$(TZ=UTC date -d "@$epoch" +%Y-%m-%dT%H:%M:%S)
    [[ $(TZ=UTC times "$first") == "$expected" ]] ||
        fail "member times $(TZ=UTC times "$first" | tr '\n' ' ')are not the last commit's $expected"
fi
given=$(package given TZ=UTC SOURCE_DATE_EPOCH=1000000000)
[[ $(TZ=UTC times "$given") == 2001-09-09T01:46:40 ]] || fail "SOURCE_DATE_EPOCH given is not used"
echo "the same twice: $(sha256sum <"$first" | cut -c1-64)"
