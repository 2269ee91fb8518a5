#!/usr/bin/env bash
# Builds the Debian package from the build's install rules, looks inside it, has lintian,
# appstreamcli, desktop-file-validate and hardening-check judge it, then unpacks it into a
# scratch root and starts the tool from there with the working directory elsewhere: the
# window opens on the packaged database, which the packaged database tool vouches for.
# Skipped (77) where the Debian tools are missing.
set -euo pipefail

build=${1:?usage: debian_package.sh BUILD_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate hardening-check file; do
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
./usr/bin/ormis-transdb
./usr/share/applications/ormis.desktop
./usr/share/doc/ormis/changelog.gz
./usr/share/doc/ormis/copyright
./usr/share/icons/hicolor/128x128/apps/ormis.png
./usr/share/icons/hicolor/256x256/apps/ormis.png
./usr/share/icons/hicolor/32x32/apps/ormis.png
./usr/share/icons/hicolor/48x48/apps/ormis.png
./usr/share/icons/hicolor/64x64/apps/ormis.png
./usr/share/icons/hicolor/scalable/apps/ormis.svg
./usr/share/man/man1/ormis-transdb.1.gz
./usr/share/man/man1/ormis.1.gz
./usr/share/man/ru/man1/ormis-transdb.1.gz
./usr/share/man/ru/man1/ormis.1.gz
./usr/share/metainfo/METAINFO
./usr/share/ormis/trans.mdb
./usr/share/ormis/translations/ormis_en.qm
FILES
metainfo=$(grep -o '[^/]*\.metainfo\.xml$' "$work/files" || true)
[[ -n $metainfo ]] || fail "no metainfo file in the package"
sed -i "s/METAINFO/$metainfo/" "$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == "fonts-liberation2 | fonts-liberation, "* ]] || fail "Depends: $depends lacks the window's fonts first"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
        fail "Depends: $depends lacks $library (from shlibdeps)"
done
[[ $(dpkg-deb -f "$deb" Recommends) == "qt6-wayland, qt6-translations-l10n" ]] ||
    fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[[ $(dpkg-deb -f "$deb" Homepage) == https://* ]] || fail "no Homepage"

# Judged: lintian at its most pedantic, notes for information included, says nothing.
lintian --pedantic --display-info "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian" || true
[[ ! -s $work/lintian ]] || { cat "$work/lintian" >&2; fail "lintian has something to say"; }

root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$metainfo" || fail "appstreamcli rejects the metainfo"
desktop-file-validate "$root/usr/share/applications/ormis.desktop" || fail "desktop-file-validate rejects the entry"
grep -qx 'Exec=/usr/bin/ormis' "$root/usr/share/applications/ormis.desktop" || fail "Exec= does not name /usr/bin/ormis"
# Debian's hardening on both programs. Bookworm's C start files carry no CET marking, so no
# program linked on it shows control-flow protection: that one check is left out.
hardening-check --nocfprotection "$root/usr/bin/ormis" "$root/usr/bin/ormis-transdb" >"$work/hardening" ||
    { cat "$work/hardening" >&2; fail "hardening-check"; }
for size in 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x$size/apps/ormis.png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x$size icon is no PNG of that size"
done

# Unpacked anywhere, the tool finds the packaged database from its own folder.
mkdir -p "$work/elsewhere" "$work/xdg"
cd "$work/elsewhere"
env -u DISPLAY LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/xdg" "$root/usr/bin/ormis" --name 'kt3102l(i)' >"$work/name.txt" 2>&1 ||
    { cat "$work/name.txt" >&2; fail "--name on the packaged database"; }
head -n 1 "$work/name.txt" | grep -qx 'КТ3102Л(И)' || { cat "$work/name.txt" >&2; fail "--name printed no name"; }
env LC_ALL=C.UTF-8 "$root/usr/bin/ormis-transdb" check "$root/usr/share/ormis/trans.mdb" >"$work/check.txt" 2>&1 ||
    { cat "$work/check.txt" >&2; fail "the packaged ormis-transdb rejects the packaged database"; }
still_running_after_2s "$work/window.log" "the packaged tool" \
    env XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen "$root/usr/bin/ormis"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, started from $work/elsewhere"
