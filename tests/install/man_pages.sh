#!/usr/bin/env bash
# The man pages as man-db shows them: each rendered under a UTF-8 C, an English, a German and
# a Russian locale keeps its Cyrillic and has the sections a reader looks for, groff warns of
# nothing, and every example, pasted into a shell, runs and prints what the page shows.
set -euo pipefail

build=${1:?usage: man_pages.sh BUILD_DIR}
command -v man >/dev/null || { echo "no man: the pages are not rendered (./test installs man-db)"; exit 77; }
source "$(dirname "$0")/scratch_run.sh" man
stage=$build/package-files

# page, then what its rendering must hold, one per line
declare -A holds=(
    [man/ormis.1.gz]=$'КТ3107Б\nENVIRONMENT\nLANGUAGE\nEXAMPLES\n--help-all\nBUGS\nSEE ALSO\normis-transdb(1)'
    [man-ru/ormis.1.gz]=$'КТ3107Б\nОКРУЖЕНИЕ\nLANGUAGE\nПРИМЕРЫ\n--help-all\nОШИБКИ\nСМ. ТАКЖЕ\normis-transdb(1)'
    [man/ormis-transdb.1.gz]=$'ENVIRONMENT\nEXAMPLES\nBUGS\nSEE ALSO\normis(1)'
    [man-ru/ormis-transdb.1.gz]=$'«transistor»\nОКРУЖЕНИЕ\nПРИМЕРЫ\nОШИБКИ\nСМ. ТАКЖЕ\normis(1)'
)
bugs=$(sed -n 's/^ORMIS_BUGS_URL:.*=//p' "$build/CMakeCache.txt")
[[ -z $bugs ]] && bugs=$(grep -o 'https://[^ ]*/issues' "$stage/pages/ormis.1" | head -n 1)
for locale in C.UTF-8 en_US.UTF-8 de_DE.UTF-8 ru_RU.UTF-8; do
    locale -a | grep -qix "${locale%.UTF-8}.utf-\?8" || fail "no locale $locale (./test makes it)"
    for page in "${!holds[@]}"; do
        LC_ALL=$locale MANWIDTH=100 man --warnings -l "$stage/$page" >"$work/shown" 2>"$work/warnings" ||
            fail "man -l $page under $locale"
        [[ ! -s $work/warnings ]] || { cat "$work/warnings" >&2; fail "groff warns about $page under $locale"; }
        while IFS= read -r text; do
            grep -qF -- "$text" "$work/shown" || { cat "$work/shown" >&2; fail "$page under $locale lacks \"$text\""; }
        done <<<"${holds[$page]}"$'\n'"$bugs"
    done
done

# The examples: every "$ " line is a shell command; ormis and ormis-transdb are the built ones
# on the built database, and HOME is a scratch folder. The lines under an ormis --name
# command, up to "...", are the first lines it prints.
mkdir -p "$work/home" "$work/run"
run_examples() {
    local page=$1 command expected
    LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$stage/$page" |
        sed -n '/^\(EXAMPLES\|ПРИМЕРЫ\)$/,/^[^ ]/p' | sed 's/^ *//' >"$work/examples"
    grep -q '^\$ ' "$work/examples" || fail "$page shows no example"
    # The dump first: the build after it reads what it wrote.
    { grep '^\$ .* dump ' "$work/examples" || true; grep '^\$ ' "$work/examples" | grep -v ' dump '; } >"$work/commands"
    while IFS= read -r command; do
        command=${command#\$ }
        [[ $command == ormis ]] && continue  # the window: install_and_start starts it
        (cd "$work/run" && HOME="$work/home" bash -euo pipefail -c "
            ormis() { '$build/ormis' --database '$build/trans.mdb' \"\$@\"; }
            ormis-transdb() { '$build/tools/transdb/ormis-transdb' \"\$@\"; }
            ${command//\/usr\/share\/ormis\/trans.mdb/$build/trans.mdb}" >"$work/printed" 2>"$work/errors") ||
            { cat "$work/errors" >&2; fail "$page: the example \"$command\" fails"; }
        [[ $command == *--name* ]] || continue
        awk -v c="\$ $command" '$0 == c {on = 1; next} on && ($0 == "..." || $0 == "") {exit} on' "$work/examples" >"$work/expected"
        [[ -s $work/expected ]] || fail "$page: nothing shown under \"$command\""
        head -n "$(wc -l <"$work/expected")" "$work/printed" | diff -u "$work/expected" - ||
            fail "$page: \"$command\" prints other lines than the page shows"
    done <"$work/commands"
}
# The database tool's pages first: their dump writes the parts.tsv the others build from.
for page in man/ormis-transdb.1.gz man-ru/ormis-transdb.1.gz man/ormis.1.gz man-ru/ormis.1.gz; do
    run_examples "$page"
done
[[ -s $work/home/.local/share/ormis/trans.mdb ]] || fail "the examples made no database of one's own"
echo "4 pages under 4 locales; examples run"
