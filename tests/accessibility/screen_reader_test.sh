#!/bin/sh
# The window as a screen reader meets it: a real X server, the accessibility bus, the
# program started in a folder that holds its trans.mdb, and an AT-SPI client that reads
# and drives it. Exits 77 (skipped) where no X server or bus can be had.
#   screen_reader_test.sh ORMIS_BINARY DATABASE_FOLDER [TREE_FILE]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
ormis=$1
folder=$2
tree=${3:-}

. "$here/../support/desktop_session.sh"

if [ "${ORMIS_INSIDE_SESSION:-}" != 1 ]; then
    command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
    command -v dbus-run-session >/dev/null || skip "no dbus-run-session (Debian package dbus)"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (Debian package python3-pyatspi)"
    ORMIS_INSIDE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

begin_session
start_display
start_bus

# Qt speaks to the bus without waiting for a screen reader to switch it on.
(cd "$folder" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$ormis" --lang ru) >"$work/ormis.log" 2>&1 &
keep $!
focus_window 'Ormis \(TO-92\)' || true

status=0
if [ -n "$tree" ]; then
    /usr/bin/python3 "$here/screen_reader_client.py" --tree "$tree" || status=$?
else
    /usr/bin/python3 "$here/screen_reader_client.py" || status=$?
fi
[ "$status" -eq 0 ] || { echo "--- ormis:"; cat "$work/ormis.log"; }
exit "$status"
