#!/bin/sh
# The window through a real screen reader: Orca on a real X server with the accessibility
# bus, speaking Russian through speech-dispatcher and espeak-ng into a null audio device,
# and a client that presses keys and reads what Orca sent to speech from its debug log.
# Exits 77 (skipped), saying what is missing, where any of it cannot be had.
#   orca_test.sh ORMIS_BINARY DATABASE_FOLDER [LOG_FOLDER]
# LOG_FOLDER, when given, keeps Orca's debug log and the window's output of the last run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
ormis=$1
folder=$2
keep_logs=${3:-}

. "$here/../support/desktop_session.sh"

. "$here/../support/orca_session.sh"
orca_requirements "$0" "$@"

# Everything is installed from here on: what does not work is a failure, not a skip.
fail() { fail_showing ormis.log "$@"; }
start_orca

(cd "$folder" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$ormis" --lang ru) >"$work/ormis.log" 2>&1 &
keep $!
focus_window 'Ormis \(TO-92\)' || fail "the window never appeared"

/usr/bin/python3 "$here/orca_client.py" "$log" || fail "what Orca said"
[ -z "$keep_logs" ] || cp "$log" "$work/ormis.log" "$keep_logs/"
