# Sourced by the install tests: a scratch folder removed at exit with any tool still
# running from it, fail, and a start that must still be running after 2 s.
work=$(mktemp -d "${TMPDIR:-/tmp}/ormis-${1:-install}.XXXXXX")
pid=
cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# still_running_after_2s LOG WHAT COMMAND...: starts COMMAND with its output in LOG.
still_running_after_2s() {
    local log=$1 what=$2
    shift 2
    "$@" >"$log" 2>&1 &
    pid=$!
    sleep 2
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "$what ended within 2 s"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
