#!/usr/bin/env bash
# Installs what building and testing Ormis needs, on Debian 12, as root or through sudo.
# Sourced by ./run and ./test; a second run finds everything present and installs nothing.
set -euo pipefail

ormis_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

ormis_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Packages both commands need: the build configures and compiles the tests and benchmarks
# too, so their libraries (and Qt's private headers, which switch accessibility on in the
# tests) come with it.
# qt6-tools-dev and qt6-l10n-tools compile the English translation (Qt6LinguistTools, lrelease).
ORMIS_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
    qt6-translations-l10n qt6-tools-dev qt6-l10n-tools fonts-liberation fonts-dejavu-core libgtest-dev libgmock-dev
    libbenchmark-dev libfontconfig-dev libxcb-damage0-dev)
# Packages only running the tests needs: the Jet oracles, the fuzzer, a comma locale, a
# real X server with the accessibility bus and a client, to meet the window as a screen reader
# does, Orca speaking through speech-dispatcher and espeak-ng, to hear what a blind user hears,
# what builds and judges the Debian package (dpkg-shlibdeps, lintian, appstreamcli, hardening-check
# from devscripts, man from man-db, mmdebstrap for the opt-in clean-root install), and the web
# page's build (emscripten, GoogleTest's sources for the core's tests under node, rsvg-convert
# for its PNG icons) and the browser it is tested in.
ORMIS_TEST_PACKAGES=(mdbtools nodejs npm clang libclang-rt-14-dev locales desktop-file-utils
    xvfb xdotool dbus at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    dpkg-dev lintian appstream devscripts man-db mmdebstrap emscripten googletest chromium librsvg2-bin)

ormis_install_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            # npm ships inside some nodejs builds; a working npm counts as installed.
            if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    ormis_sudo apt-get update -qq
    ormis_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# A Russian locale, so tests can check that numbers never take a comma; English and German
# ones, so the man pages are read as an English or a German user reads them.
ormis_ensure_locale() {
    local wanted=(ru_RU en_US de_DE) missing=() name
    for name in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    for name in "${missing[@]}"; do
        ormis_sudo sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" | ormis_sudo tee -a /etc/locale.gen >/dev/null
    done
    ormis_sudo locale-gen >/dev/null
}

# The npm packages of the tests, pinned by their committed lockfiles: the Jet oracle, and
# puppeteer-core with axe-core for the browser tests (they drive Debian's chromium; nothing
# downloads a browser).
ormis_ensure_node_oracle() {
    local dir
    for dir in "$1/tests/oracles" "$1/tests/web"; do
        [ -f "$dir/package-lock.json" ] || continue
        if [ ! -d "$dir/node_modules" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules" ]; then
            (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) && touch "$dir/node_modules"
        fi
    done
}

# ormis_build DIR: configure once, then build incrementally.
ormis_build() {
    local root; root=$(ormis_root)
    local build="$root/build"
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build" --parallel "$(nproc)"
}
