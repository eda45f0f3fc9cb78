#!/bin/bash
# Times whole parvane-cli processes on a large report, beside `cat` of the same bytes in the
# same run, and prints for each the best wall time, the best CPU time (user + system) and the
# smallest peak resident memory of several runs (GNU time, /usr/bin/time -v).
#
#     bench/cli-timings.sh [--payees N] [--runs R] [--work DIR] CLI [CLI ...]
#
# Every CLI (a parvane-cli binary; give two to compare an old one with a new one) runs the
# same commands on the same files:
#   show    opens the report and prints its payee lines
#   check   opens the report and checks every payee (Check All)
#   check-w the same, then saves the report again (open, check, save)
#   import  imports N payees from a tab-delimited file into a copy of the sample report, saves
#   lodge   writes the lodgement file and its summary
# and each `cat` line reads and writes the bytes that command reads and writes, the outputs
# forced to the disk as the program's atomic writes force them (sync), so that the figures can
# be read against what the file system costs. Wall times on a shared machine are noisy; the CPU
# times are steadier.
set -euo pipefail

payees=100000
runs=5
work=""
while [[ $# -gt 0 ]]; do
    case "$1" in
    --payees) payees="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) break ;;
    esac
done
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--payees N] [--runs R] [--work DIR] CLI [CLI ...]" >&2
    exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "$0: needs GNU time (/usr/bin/time, Debian package 'time')" >&2
    exit 2
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
samples="$root/samples"
if [[ -z "$work" ]]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"

# The import file: the template's 19 heading lines, then one payee of 28 columns per line.
tabfile="$work/payees-$payees.txt"
if [[ ! -s "$tabfile" ]]; then
    awk -v n="$payees" 'BEGIN {
        for (i = 1; i <= 19; ++i) printf "heading line %d\r\n", i
        split("Mitchell O'"'"'Connor Sharma Becker Thompson Kim Rahman Nguyen", names, " ")
        split("A A F H", residency, " ")
        for (id = 1; id <= n; ++id) {
            printf "%d\tBHN-%06d\t123456782\t%s%d\tGiven%d\tLee\tMs\t\t\t\t", \
                id, id, names[id % 8 + 1], id, id % 997
            printf "%02d\t%02d\t%d\t%d Banksia Crescent\t\tParramatta\t2150\tNSW\tAUSTRALIA\t", \
                1 + id % 28, 1 + id % 12, 1950 + id % 55, 1 + id % 300
            printf "payee%d@example.com.au\t%s\tC\tNo\tYes\tYes\t11\t11\t2024\r\n", \
                id, residency[id % 4 + 1]
        }
    }' >"$tabfile"
fi

# The report: the sample report (its payer is in the sample payer list) with the payees added.
# Made once with the first CLI, so that every CLI reads the same bytes.
report="$work/large-$payees.tfnr"
if [[ ! -s "$report" ]]; then
    cp "$samples/sample.tfnr" "$report"
    "$1" import "$tabfile" --into "$report" >/dev/null
    "$1" check "$report" --write --now "23/11/2024 10:00" >/dev/null || true
fi

# One measurement: prints "wall cpu rss" (seconds, seconds, MB).
measure() {
    local log="$work/time.log"
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>"$work/stderr.log" || true
    awk -F': ' '
        /Elapsed \(wall clock\)/ {
            n = split($2, p, ":"); wall = 0
            for (i = 1; i <= n; ++i) wall = wall * 60 + p[i]
        }
        /User time/ { user = $2 }
        /System time/ { sys = $2 }
        /Maximum resident set size/ { rss = $2 / 1024 }
        END { printf "%.3f %.3f %.0f\n", wall, user + sys, rss }' "$log"
}

# Best of the runs: the smallest wall time, CPU time and peak memory, each on its own.
best() {
    local label="$1"
    shift
    local wall=999999 cpu=999999 rss=999999999
    for ((r = 0; r < runs; ++r)); do
        read -r w c m < <(measure "$@")
        wall=$(awk -v a="$wall" -v b="$w" 'BEGIN { print (b < a) ? b : a }')
        cpu=$(awk -v a="$cpu" -v b="$c" 'BEGIN { print (b < a) ? b : a }')
        rss=$(awk -v a="$rss" -v b="$m" 'BEGIN { print (b < a) ? b : a }')
    done
    printf "%-44s %8.3f %8.3f %8.0f\n" "$label" "$wall" "$cpu" "$rss"
}

bytes() { stat -c %s "$1"; }
echo "report: $payees payees, $(bytes "$report") bytes; import file $(bytes "$tabfile") bytes"
echo "best of $runs runs each"
printf "%-44s %8s %8s %8s\n" "process" "wall s" "cpu s" "peak MB"

# Copies a file and waits until the copy is on the disk, as a finished save does.
catcopy() { cat "$1" >"$2" && sync "$2"; }
export -f catcopy

for cli in "$@"; do
    name="$(basename "$(dirname "$cli")")/$(basename "$cli")"
    echo "--- $cli"
    out="$work/out"
    mkdir -p "$out"

    best "show ($name)" "$cli" show "$report"
    best "check ($name)" "$cli" check "$report" --now "23/11/2024 10:00"
    best "  cat report" cat "$report"

    cp "$report" "$out/checked.tfnr"
    best "check --write ($name)" "$cli" check "$out/checked.tfnr" --write --now "23/11/2024 10:00"
    best "  cat report > file" bash -c 'catcopy "$0" "$1"' "$out/checked.tfnr" "$out/copy.tfnr"

    # Each import starts from the sample report again.
    best "import ($name)" bash -c 'cp "$1" "$2" && exec "$0" import "$3" --into "$2"' \
        "$cli" "$samples/sample.tfnr" "$out/imported.tfnr" "$tabfile"
    best "  cat import file + report" bash -c 'cat "$0" >/dev/null && catcopy "$1" "$2"' \
        "$tabfile" "$out/imported.tfnr" "$out/copy.tfnr"

    best "lodge ($name)" "$cli" lodge "$report" --output "$out/TFNDEC.N01" \
        --summary "$out/TFNDECSummary.txt" --generated-at "23/11/2024 10:15" --folder "$samples"
    best "  cat report, lodgement + summary" \
        bash -c 'cat "$0" >/dev/null && catcopy "$1" "$3" && catcopy "$2" "$4"' "$report" \
        "$out/TFNDEC.N01" "$out/TFNDECSummary.txt" "$out/copy.N01" "$out/copy.txt"
    echo "lodgement $(bytes "$out/TFNDEC.N01") bytes, summary $(bytes "$out/TFNDECSummary.txt") bytes," \
        "md5 $(cat "$out/TFNDEC.N01" "$out/TFNDECSummary.txt" | md5sum | cut -c1-12)"
done
