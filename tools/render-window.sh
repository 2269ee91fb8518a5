#!/bin/sh
# Draws the main window as start-up leaves it into docs/window.png, the window with the
# finder open (Ctrl+F, "kt3102" typed, the cursor moved to the second name) into
# docs/find-popup.png, and the type palette opened from the keyboard (Space on the type
# dot, two swatches down, the focus ring on the white one) into docs/keyboard.png, and the
# English window as start-up leaves it into docs/window-en.png, a swatch's tooltip with its
# meaning (docs/swatch-tip.png, docs/swatch-tip-en.png) and the help window F1 opens
# (docs/help.png, docs/help-en.png), offscreen (the About page names the database's full path,
# so it is left out of docs/); and, with a font configuration that offers DejaVu alone (made by
# the build for the tests), КТ3107Л found in the four-dot scheme into docs/window-dejavu.png and
# the English start into docs/window-dejavu-en.png, where the texts fit themselves to fonts
# wider than the design's.
# usage: tools/render-window.sh [build-folder] [device-pixel-ratio]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
scale=${2:-1}
cmake --build "$build" --target ormis_render_window dejavu_window_tests
mkdir -p "$root/docs"
# A desktop-sized screen.
screen=$(mktemp)
trap 'rm -f "$screen"' EXIT
cat >"$screen" <<'JSON'
{ "screens": [ { "name": "render", "x": 0, "y": 0, "width": 2560, "height": 1600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
# The window opens trans.mdb from its working directory, as the program does.
cd "$build"
render() {
    QT_QPA_PLATFORM="offscreen:configfile=$screen" QT_SCALE_FACTOR="$scale" \
        "$build/tools/render_window/ormis_render_window" "$@"
    echo "wrote $1"
}
render "$root/docs/window.png"
render "$root/docs/window-en.png" lang:en
render "$root/docs/find-popup.png" find:kt3102 key:Down key:Down
render "$root/docs/keyboard.png" key:Space key:Down key:Down
render "$root/docs/swatch-tip.png" dot:7 tip:7
render "$root/docs/swatch-tip-en.png" lang:en dot:6 tip:14
render "$root/docs/help.png" help
render "$root/docs/help-en.png" lang:en help
dejavu="$build/tests/app/dejavu-only/fonts.conf"
FONTCONFIG_FILE="$dejavu" render "$root/docs/window-dejavu.png" find:kt3107l key:Return
FONTCONFIG_FILE="$dejavu" render "$root/docs/window-dejavu-en.png" lang:en
