#!/usr/bin/env bash
# Feeds the record fuzz corpus to the test-hook helper on its standard input: every seed whole,
# each of its 3472-byte slices, cut, lengthened or with a field's first byte set to 0xFF, into a results folder of its own. The
# helper must answer each with an exit code of its own (0 signed, 2 refused, 5 unsigned) and no
# sanitizer report. The sitting seeds after --sittings go to its second job the same way, whole,
# cut and with bytes set to 0xFF (0 kept, 2 refused, 4 another student's). Needs root for a
# folder owned as installed; skipped (77) otherwise.
#   record-corpus.sh HELPER ETC_FOLDER SEED... --sittings SITTING_SEED...
set -uo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: the results folder must be root's"; exit 77; }
helper=$1 etc=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work" "$etc/param.ini" "$etc/results.key"' EXIT
mkdir -p "$etc" "$work/results" "$work/inputs"
chmod 755 "$work/results"
printf '[params]\nResultsFilePath=%s/\n' "$work/results" >"$etc/param.ini"
head -c 32 /dev/urandom >"$etc/results.key"
record_seeds=() sitting_seeds=()
while [ $# -gt 0 ] && [ "$1" != --sittings ]; do record_seeds+=("$1"); shift; done
[ $# -gt 0 ] && shift
sitting_seeds=("$@")
n=0
for seed in "${record_seeds[@]}"; do
    cp "$seed" "$work/inputs/$n-whole"
    size=$(stat -c %s "$seed")
    for ((at = 0; at + 3472 <= size; at += 3472)); do
        tail -c +$((at + 1)) "$seed" | head -c 3472 >"$work/inputs/$n-slice-$at"
        head -c 3471 "$work/inputs/$n-slice-$at" >"$work/inputs/$n-short-$at"
        { cat "$work/inputs/$n-slice-$at"; printf 'x'; } >"$work/inputs/$n-long-$at"
        # Each field's first byte set to 0xFF: lengths, dates, slots, counts and points out of range.
        for field in 0 31 62 73 200 207 208 252 256 280 3452 3456 3460 3467; do
            cp "$work/inputs/$n-slice-$at" "$work/inputs/$n-field-$at-$field"
            printf '\377' | dd of="$work/inputs/$n-field-$at-$field" bs=1 seek="$field" conv=notrunc status=none
        done
    done
    n=$((n + 1))
done
: >"$work/inputs/empty"
mkdir -p "$work/sittings"
n=0
for seed in "${sitting_seeds[@]}"; do
    size=$(stat -c %s "$seed")
    cp "$seed" "$work/sittings/$n-whole"
    head -c $((size > 0 ? size - 1 : 0)) "$seed" >"$work/sittings/$n-short"
    for at in 0 8 16 24 40 64 100 $((size / 2)) $((size - 5)); do
        [ "$at" -ge 0 ] && [ "$at" -lt "$size" ] || continue
        cp "$seed" "$work/sittings/$n-byte-$at"
        printf '\377' | dd of="$work/sittings/$n-byte-$at" bs=1 seek="$at" conv=notrunc status=none
    done
    n=$((n + 1))
done
failures=0 runs=0
feed() {
    local codes=$1 input=$2; shift 2
    "$helper" "$@" <"$input" 2>"$work/stderr"
    local code=$?
    runs=$((runs + 1))
    if ! [[ $code =~ ^($codes)$ ]] || grep -q "Sanitizer" "$work/stderr"; then
        echo "FAIL: $(basename "$input"): exit $code"; cat "$work/stderr"; failures=$((failures + 1))
    fi
}
for input in "$work"/inputs/*; do feed "0|2|5" "$input"; done
for input in "$work"/sittings/*; do feed "0|2|4" "$input" --sitting; done
echo "record and sitting corpus through the helper: $runs inputs, $failures failed"
[ "$failures" = 0 ]
