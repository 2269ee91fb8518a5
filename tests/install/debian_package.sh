#!/usr/bin/env bash
# Builds the Debian package from the build's install rules, looks inside it, has lintian,
# appstreamcli and desktop-file-validate judge it, then unpacks it into a scratch root and
# starts the tool from there with the working directory elsewhere: the window opens on the
# packaged database. Skipped (77) where the Debian tools are missing.
set -euo pipefail

build=${1:?usage: debian_package.sh BUILD_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "no $tool: the package is not built (./test installs it)"; exit 77; }
done
source "$(dirname "$0")/scratch_run.sh" package

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/out/ormis_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { ls "$work/out" >&2; fail "no $deb"; }

# The files, and nothing else but their folders.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
cat >"$work/expected" <<'FILES'
./usr/bin/ormis
./usr/share/applications/ormis.desktop
./usr/share/doc/ormis/changelog.gz
./usr/share/doc/ormis/copyright
./usr/share/icons/hicolor/scalable/apps/ormis.svg
./usr/share/man/man1/ormis.1.gz
./usr/share/man/ru/man1/ormis.1.gz
./usr/share/metainfo/METAINFO
./usr/share/ormis/trans.mdb
FILES
metainfo=$(grep -o '[^/]*\.metainfo\.xml$' "$work/files" || true)
[[ -n $metainfo ]] || fail "no metainfo file in the package"
sed -i "s/METAINFO/$metainfo/" "$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
        fail "Depends: $depends lacks $library (from shlibdeps)"
done

# Judged: lintian's errors and warnings fail the test (its notes for information do not).
lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"

root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/$metainfo" || fail "appstreamcli rejects the metainfo"
desktop-file-validate "$root/usr/share/applications/ormis.desktop" || fail "desktop-file-validate rejects the entry"
grep -qx 'Exec=/usr/bin/ormis' "$root/usr/share/applications/ormis.desktop" || fail "Exec= does not name /usr/bin/ormis"

# Unpacked anywhere, the tool finds the packaged database from its own folder.
mkdir -p "$work/elsewhere" "$work/xdg"
cd "$work/elsewhere"
env -u DISPLAY LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/xdg" "$root/usr/bin/ormis" --name 'kt3102l(i)' >"$work/name.txt" 2>&1 ||
    { cat "$work/name.txt" >&2; fail "--name on the packaged database"; }
head -n 1 "$work/name.txt" | grep -qx 'КТ3102Л(И)' || { cat "$work/name.txt" >&2; fail "--name printed no name"; }
still_running_after_2s "$work/window.log" "the packaged tool" \
    env XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen "$root/usr/bin/ormis"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, started from $work/elsewhere"
