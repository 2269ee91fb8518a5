# Sourced by the Orca tests (the window's and the page's), after desktop_session.sh: what a
# real screen reader needs, each part skipped (77) with a message where it cannot be had.
#   orca_requirements      skip unless Orca, speech, Xvfb and the Russian locale are there; then
#                          re-runs the caller ("$0" "$@") inside a private D-Bus session
#   start_orca             a home of its own, Xvfb, the bus, speech-dispatcher with espeak-ng
#                          into a null device, and Orca with its debug log in $log; the caller's
#                          fail() is called when something installed does not work
#   fail_showing LOG MSG   a failure: MSG, the ends of Orca's, speech's and the LOG of what Orca
#                          listened to, all logs copied to $keep_logs where it is set; exit 1

orca_requirements() {
    if [ "${ORMIS_INSIDE_SESSION:-}" != 1 ]; then
        command -v Xvfb >/dev/null || skip "no Xvfb (Debian package xvfb)"
        command -v xdotool >/dev/null || skip "no xdotool (Debian package xdotool)"
        command -v dbus-run-session >/dev/null || skip "no dbus-run-session (Debian package dbus)"
        command -v orca >/dev/null || skip "no orca (Debian package orca)"
        command -v speech-dispatcher >/dev/null || skip "no speech-dispatcher (Debian package speech-dispatcher)"
        modules=
        for candidate in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules; do
            [ -x "$candidate/sd_espeak-ng" ] && modules=$candidate && break
        done
        [ -n "$modules" ] || skip "no espeak-ng module for speech-dispatcher (Debian package speech-dispatcher-espeak-ng)"
        [ -d /etc/speech-dispatcher/modules ] || skip "no speech-dispatcher configuration in /etc/speech-dispatcher"
        locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' || skip "no ru_RU.UTF-8 locale (./test generates it)"
        ORMIS_INSIDE_SESSION=1 exec dbus-run-session -- "$@"
    fi
}

fail_showing() {
    app_log=$1
    shift
    echo "FAIL $*"
    for f in orca.log speechd.log "$app_log"; do [ -f "$work/$f" ] && { echo "--- $f:"; tail -20 "$work/$f"; }; done
    [ -z "${keep_logs:-}" ] || cp "$work"/*.log "$work"/*.out "$keep_logs/" 2>/dev/null || true
    exit 1
}

# The body stays unindented: its here-documents end at the start of a line.
start_orca() {
begin_session
# A home of its own: nothing of the user's Orca, speech or audio settings counts, nothing is left.
mkdir -p "$work/home" "$work/config/speech-dispatcher" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru

start_display
start_bus

# Speech: espeak-ng in Russian, its sound to libao's null driver.
echo "default_driver=null" >"$HOME/.libao"
speechd="$work/config/speech-dispatcher"
cp -r /etc/speech-dispatcher/modules "$speechd/"
cat >"$speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
CONF
speech-dispatcher -s -t 0 -C "$speechd" -c unix_socket -S "$work/runtime/speechd.sock" >"$work/speechd.log" 2>&1 &
keep $!
export SPEECHD_ADDRESS="unix_socket:$work/runtime/speechd.sock"
for _ in $(seq 100); do [ -S "$work/runtime/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/runtime/speechd.sock" ] || skip "speech-dispatcher did not start: $(tail -5 "$work/speechd.log")"

# Orca with its defaults, but typed characters echoed as the field reports them (not the
# keys as pressed), so what is heard of typing comes from the window, and no key's name is
# Orca's own echo; and no web page read whole as it loads (tests/web/orca_page_test.sh says why;
# the window has no page).
cat >"$work/orca/user-settings.conf" <<'JSON'
{
    "general": {"enableKeyEcho": false, "enableEchoByCharacter": true, "sayAllOnLoad": false,
                "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
                             "enableKeyEcho": false, "enableEchoByCharacter": true, "sayAllOnLoad": false}},
    "pronunciations": {},
    "keybindings": {}
}
JSON
# Orca writes its debug log through a block buffer, so its last words could wait there for
# seconds; the client reads the log as it goes, so each line is flushed as written.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
log="$work/orca-debug.out"
# Orca runs once per user and will not start beside another (a desktop's own, or another
# run of this test); that is no fault of the window.
pgrep -u "$(id -u)" -x orca >/dev/null 2>&1 && skip "another Orca already runs for this user"
orca --user-prefs "$work/orca" --debug-file "$log" >"$work/orca.log" 2>&1 &
orca=$!
keep $orca
for _ in $(seq 600); do
    grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
    if ! kill -0 "$orca" 2>/dev/null; then
        grep -q -- "--replace" "$work/orca.log" && skip "another Orca already runs for this user"
        fail "Orca ended at start: $(tail -5 "$work/orca.log")"
    fi
    sleep 0.1
done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || fail "Orca did not start speaking within a minute"
}
