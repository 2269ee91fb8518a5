#!/bin/sh
# The page through a real screen reader: Orca in Debian's Chromium (accessibility forced on,
# the page's window alone, --app), on the desktop session the window's Orca test builds,
# driven from the keyboard; what Orca sent to speech is read from its debug log after each key.
# Orca's reading of a whole page as it loads is off: it starts at Chromium's load event, before
# the page's core has put the focus on the type dot, and a key pressed while it reads leaves
# Orca's caret, and with it the mode it is in, wherever the reading had got to.
# Exits 77 (skipped), saying what is missing, where any of it cannot be had.
#   orca_page_test.sh WEB_BUILD [LOG_FOLDER]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
keep_logs=${2:-}

. "$here/../support/desktop_session.sh"
[ -x "${ORMIS_CHROMIUM:-/usr/bin/chromium}" ] || skip "no chromium (Debian package chromium)"
[ -f "$1/ormis.html" ] || skip "no web build in $1 (emscripten missing?)"
# The page's address is absolute whatever folder the test was started from.
web=$(cd "$1" && pwd)
. "$here/../support/orca_session.sh"
orca_requirements "$0" "$@"

fail() { fail_showing chromium.log "$@"; }
start_orca

no_sandbox=
[ "$(id -u)" -ne 0 ] || no_sandbox=--no-sandbox
"${ORMIS_CHROMIUM:-/usr/bin/chromium}" $no_sandbox --force-renderer-accessibility --no-first-run --disable-gpu \
    --disable-background-networking --disable-component-update --disable-features=Translate,TranslateUI --disable-sync --password-store=basic \
    --user-data-dir="$work/chromium" --accept-lang=ru --lang=ru --window-size=1200,900 \
    --app="file://$web/ormis.html" >"$work/chromium.log" 2>&1 &
keep $!
focus_window 'Ormis \(TO-92\)' || fail "the page's window never appeared"

/usr/bin/python3 "$here/orca_page_client.py" "$log" || fail "what Orca said"
[ -z "$keep_logs" ] || cp "$log" "$work/chromium.log" "$keep_logs/"
