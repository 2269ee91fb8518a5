#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed tool as a desktop or a
# terminal does: from anywhere, finding its database beside its own folder. The search
# order is checked on the installed tool with --name, which needs no display: the working
# directory first, then the user's data folder, then the installed data. Headless:
# offscreen always; where Xvfb and xwininfo exist, also on a virtual display, to see the
# main window itself rather than a start-up error's message box.
set -euo pipefail

build=${1:?usage: install_and_start.sh BUILD_DIR}
source "$(dirname "$0")/scratch_run.sh" install
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/ormis share/ormis/trans.mdb share/applications/ormis.desktop \
            share/icons/hicolor/scalable/apps/ormis.svg share/man/man1/ormis.1.gz share/man/ru/man1/ormis.1.gz \
            share/doc/ormis/copyright share/doc/ormis/changelog.gz; do
    [[ -f $prefix/$file ]] || fail "cmake --install did not put $file in the prefix"
done
compgen -G "$prefix/share/metainfo/*.metainfo.xml" >/dev/null || fail "no AppStream entry in share/metainfo"
[[ -x $prefix/bin/ormis ]] || fail "bin/ormis is not executable"
cmp -s "$build/trans.mdb" "$prefix/share/ormis/trans.mdb" || fail "the installed trans.mdb differs from the build's"

entry=$prefix/share/applications/ormis.desktop
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
[[ $(head -n 1 "$entry") == "[Desktop Entry]" ]] || fail "the desktop entry does not start with its group"
[[ $(key Type) == Application ]] || fail "Type=$(key Type)"
[[ $(key Exec) == "$prefix/bin/ormis" ]] || fail "Exec=$(key Exec), expected $prefix/bin/ormis"
[[ -z $(key Path) ]] || fail "Path=$(key Path): the tool finds its database wherever it starts"
[[ $(key Icon) == ormis ]] || fail "Icon=$(key Icon)"
if grep -n '@' "$entry"; then fail "the desktop entry holds an unreplaced placeholder"; fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
fi

# The installed tool from an empty folder, with a user data folder of its own and Russian
# messages whatever the locale of the run.
mkdir -p "$work/elsewhere" "$work/xdg/ormis"
status=0
name() {  # name BIN: --name from the empty folder; its status in $status, its words in out and err
    status=0
    (cd "$work/elsewhere" && env -u DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/xdg" \
        timeout 20 "$1" --name 'kt3102l(i)') >"$work/out" 2>"$work/err" || status=$?
}
expect() {  # expect STATUS TEXT WHY: the last --name ended so and said TEXT on stdout or stderr
    [[ $status -eq $1 ]] || { cat "$work/err" >&2; fail "$3: status $status, expected $1"; }
    grep -qF -- "$2" "$work/out" "$work/err" || { cat "$work/out" "$work/err" >&2; fail "$3: no \"$2\""; }
}

name "$prefix/bin/ormis"
expect 0 "КТ3102Л(И)" "the installed data, found from the executable's folder"
echo "not a database" >"$work/xdg/ormis/trans.mdb"
name "$prefix/bin/ormis"
expect 2 "$work/xdg/ormis/trans.mdb" "the user's database outranks the installed one"
cp "$build/trans.mdb" "$work/elsewhere/trans.mdb"
name "$prefix/bin/ormis"
expect 0 "КТ3102Л(И)" "the working directory's database comes first"
rm "$work/elsewhere/trans.mdb" "$work/xdg/ormis/trans.mdb"
mv "$prefix/share/ormis/trans.mdb" "$work/kept.mdb"
name "$prefix/bin/ormis"
expect 2 "Ошибка 3024: " "no database anywhere"
for place in "$work/elsewhere/trans.mdb" "$work/xdg/ormis/trans.mdb" "$prefix/share/ormis/trans.mdb"; do
    grep -qxF "$place" "$work/err" || { cat "$work/err" >&2; fail "the report does not list $place"; }
done
mv "$work/kept.mdb" "$prefix/share/ormis/trans.mdb"
# A moved copy of the prefix finds its own database.
mv "$prefix" "$work/moved"
prefix=$work/moved
name "$prefix/bin/ormis"
expect 0 "КТ3102Л(И)" "a relocated prefix"

# Offscreen: started by its Exec= from anywhere, the tool is still running after 2 s.
exec_line=$prefix/bin/ormis
cd "$work/elsewhere"
still_running_after_2s "$work/offscreen.log" "the installed tool" \
    env XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen "$exec_line"

if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "no Xvfb or xwininfo: the main window was not looked for on a display"
    exit 0
fi

# On a virtual display the main window appears with its caption and its fixed client size.
cat >"$work/on_display.sh" <<'SCRIPT'
set -u
QT_QPA_PLATFORM=xcb "$1" >"$2" 2>&1 &
tool=$!
found=1
for _ in $(seq 150); do  # up to 30 s: CI builds and tests beside it
    if xwininfo -root -tree | grep -F '"Ormis (TO-92)  версия 2.0"' | grep -q ' 494x281+'; then
        found=0
        break
    fi
    sleep 0.2
done
[ $found -ne 0 ] && xwininfo -root -tree >&2
kill "$tool" 2>/dev/null
wait "$tool" 2>/dev/null
exit $found
SCRIPT
# xvfb-run -a can hand two servers started at once the same display number, and the loser's
# clients find no server; such a run (and only such a run) is tried again on another number.
for attempt in 1 2 3; do
    env -u LANGUAGE LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/xdg" \
        xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/on_display.sh" "$exec_line" "$work/display.log" && break
    if [[ $attempt -eq 3 ]] || ! grep -q 'could not connect to display' "$work/display.log"; then
        cat "$work/display.log" >&2
        fail "no 494 x 281 main window titled \"Ormis (TO-92)  версия 2.0\" appeared"
    fi
done
echo "installed tool started from $work/elsewhere"
