# Sourced by the screen-reader tests and the window benchmarks: a desktop as an assistive
# technology needs it, inside the private D-Bus session the caller runs in.
#   skip REASON        exit 77 (skipped) with the reason
#   begin_session      $work, a scratch folder; it and every process kept end on exit
#   start_display      Xvfb on a free display; exports DISPLAY
#   start_bus          the AT-SPI bus launcher and its registry
#   keep PID           end PID with the session
#   focus_window NAME  give the window the keyboard (there is no window manager to do it)

skip() { echo "SKIPPED: $*"; exit 77; }

pids=
keep() { pids="$pids $1"; }
end_session() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    # What outlives the request (Orca would keep the next run from starting) is ended for good.
    for pid in $pids; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
begin_session() {
    work=$(mktemp -d)
    trap end_session EXIT INT TERM
}

start_display() {
    # The server picks a free display and writes its number.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    keep $!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

start_bus() {
    launcher=
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || skip "no at-spi-bus-launcher (Debian package at-spi2-core)"
    "$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
    keep $!
    # A client that comes before the bus is up can miss it for good.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    skip "the accessibility bus did not start: $(cat "$work/bus.log")"
}

focus_window() {
    # A loaded machine (CI builds and tests in parallel) can take seconds to map the window.
    for _ in $(seq 300); do
        xdotool search --name "$1" windowfocus --sync >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
