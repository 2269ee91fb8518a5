#!/bin/sh
# make_seeds.sh TRANSDB CORPUS_DIR
# Writes the lookup fuzzer's seed corpus with transdb build: small tables
# "transistor" with every column the window reads (a remark long enough for
# long-value pages among them), without the tooltips' columns, with the
# numbers stored as text, and with Null and repeated names. Run by hand after
# a change to the writer: sh make_seeds.sh build/tools/transdb/ormis-transdb corpus
set -eu
transdb=$1 corpus=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/ormis-lookup-seeds.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$corpus"
long=$(printf 'Справочный лист; ' | awk '{ for (i = 0; i < 200; i++) printf "%s", $0 }')

printf '%s\n' \
    'transname:text(20)	Uke:single	Ikmax:single	Ik:single	Fgr:single	Prass:single	beta:text(40)	remark:memo	source:memo' \
    'КТ502А	25	350	150	5	350	40(-)120	Справочник.	https://radiolibrary.ru/reference/transistor/kt502a.html' \
    'КТ3102Л(И)	20		100	150	250	\N	\N	https://github.com/owner/models (models); http://www.ltwiki.org/x' \
    "КТ203Б	30		10				$long	handbook p. 12" \
    '\N	1	2	3	4	5	1(2)3	x	y' >"$work/full.tsv"
printf '%s\n' \
    'transname:text(20)	Uke:single	Ikmax:single	Ik:single	Fgr:single	Prass:single	beta:text(40)' \
    'КТ502А	25	350	150	5	350	40(-)120' \
    'КТ502А	1	1	1	1	1	1' >"$work/no-tips.tsv"
printf '%s\n' \
    'transname:text(20)	Uke:text(10)	Ikmax:double	Ik:long	Fgr:integer	Prass:byte	beta:long	remark:text(50)	source:text(50)' \
    'КТ3107Л	25 В	1e-5	-3	7	255	80	x	http://a.ru' >"$work/numbers-as-text.tsv"

for name in full no-tips numbers-as-text; do
    "$transdb" build "$work/$name.tsv" "$corpus/$name.mdb" >/dev/null
done
