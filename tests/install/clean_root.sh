#!/usr/bin/env bash
# The package as a Debian user installs it: a minimal bookworm root made by mmdebstrap (no Qt,
# no X, no fonts), the built .deb installed there with apt-get and its Depends only, then
#   ormis --version, ormis --name kt3107b and ormis-transdb check on the installed database,
#   the window under Xvfb from an empty folder (Xvfb installed after, as a display),
#   apt-get purge, and nothing of the package left anywhere.
# Skipped (77), with the reason, without mmdebstrap or root, or where the archive cannot be
# reached. It downloads some 280 MB and takes minutes, so it is not part of ./test:
#   bash tests/install/clean_root.sh build          (or ctest -R clean_root when configured
#                                                    with -DORMIS_CLEAN_ROOT_TEST=ON)
# The archive is mmdebstrap's default; ORMIS_DEBIAN_MIRROR names another.
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    # mmdebstrap's customize hook: $2 is the new root, with /proc, /sys and /dev mounted.
    root=$2 deb=$3
    exec >>"$4" 2>&1
    in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
    step() { echo "== $*"; }
    check() { "$@" || { echo "FAIL: $*" >&2; exit 1; }; }

    cp "$deb" "$root/tmp/"
    before=$(in_root dpkg-query -W -f='${Package}\n' | wc -l)
    size_before=$(in_root dpkg-query -W -f='${Installed-Size}\n' | awk '{s += $1} END {print s}')
    step "apt-get install ./$(basename "$deb") (Depends only)"
    check in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "/tmp/$(basename "$deb")" >"$root/tmp/install.log" 2>&1 || { tail -n 30 "$root/tmp/install.log" >&2; exit 1; }
    size_after=$(in_root dpkg-query -W -f='${Installed-Size}\n' | awk '{s += $1} END {print s}')
    echo "$(( $(in_root dpkg-query -W -f='${Package}\n' | wc -l) - before )) packages installed," \
        "$(( (size_after - size_before) / 1024 )) MB"
    in_root dpkg -L ormis >"$root/tmp/ormis.files"
    check in_root mkdir /tmp/empty

    step "ormis --version"
    check in_root ormis --version
    step "ormis --name kt3107b (no display)"
    check in_root env LANG=C.UTF-8 ormis --name kt3107b | tee "$root/tmp/name.txt"
    check grep -qx 'КТ3107Б' "$root/tmp/name.txt"
    check grep -qx 'Тип: голубой' "$root/tmp/name.txt"
    step "ormis-transdb check /usr/share/ormis/trans.mdb"
    check in_root ormis-transdb check /usr/share/ormis/trans.mdb
    step "ormis without a display"
    status=0
    in_root ormis --lang en 2>"$root/tmp/nodisplay.txt" || status=$?
    tail -n 1 "$root/tmp/nodisplay.txt"
    check test "$status" -eq 1

    step "the window under Xvfb from an empty folder"
    check in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth >/dev/null 2>&1
    in_root sh -c 'cd /tmp/empty && LANG=C.UTF-8 xvfb-run -a -s "-screen 0 800x600x24" timeout 5 ormis' \
        >"$root/tmp/window.log" 2>&1 && status=0 || status=$?
    # timeout's 124: the window was still open after 5 s.
    [[ $status -eq 124 ]] || { cat "$root/tmp/window.log" >&2; echo "FAIL: the window ended with $status" >&2; exit 1; }
    echo "still open after 5 s; it said:"; sed "s/^/    /" "$root/tmp/window.log"
    check test -z "$(ls -A "$root/tmp/empty")"

    step "apt-get purge ormis"
    check in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q ormis >/dev/null
    left=0
    while IFS= read -r path; do
        [[ -e $root$path && ! -d $root$path ]] && { echo "left: $path"; left=1; }
        [[ -d $root$path && $path == *ormis* ]] && { echo "left: $path/"; left=1; }
    done <"$root/tmp/ormis.files"
    found=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \) -prune -o \
        -iname '*ormis*' -print)
    [[ -z $found ]] || { echo "left: $found"; left=1; }
    check test "$left" -eq 0
    echo "nothing left"
    exit 0
fi

build=${1:?usage: clean_root.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
command -v mmdebstrap >/dev/null || { echo "no mmdebstrap: the clean root is not made (apt-get install mmdebstrap)"; exit 77; }
[[ $(id -u) -eq 0 ]] || { echo "not root: mmdebstrap's chroot needs root here"; exit 77; }
source "$here/scratch_run.sh" clean-root

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work/out"/*.deb)
mirror=()
[[ -n ${ORMIS_DEBIAN_MIRROR:-} ]] && mirror=("$ORMIS_DEBIAN_MIRROR")
started=$(date +%s)
if ! mmdebstrap --variant=minbase --mode=root --quiet \
        --customize-hook="bash '$here/clean_root.sh' --inside \"\$1\" '$deb' '$work/report'" \
        bookworm "$work/root.tar" "${mirror[@]}" 2>"$work/mmdebstrap.log"; then
    if grep -qiE "failed to fetch|could not resolve|temporary failure|connection (refused|timed out)|unable to connect" \
            "$work/mmdebstrap.log"; then
        tail -n 5 "$work/mmdebstrap.log"
        echo "the archive cannot be reached: skipped"
        exit 77
    fi
    cat "$work/report" 2>/dev/null
    tail -n 20 "$work/mmdebstrap.log" >&2
    fail "the clean root"
fi
cat "$work/report"
echo "clean root: $(( $(date +%s) - started )) s"
