#!/usr/bin/env bash
# Feeds the record fuzz corpus to the test-hook helper on its standard input: every seed whole,
# each of its 3472-byte slices, cut, lengthened or with a field's first byte set to 0xFF, into a results folder of its own. The
# helper must answer each with an exit code of its own (0 signed, 2 refused, 5 unsigned) and no
# sanitizer report. Needs root for a folder owned as installed; skipped (77) otherwise.
#   record-corpus.sh HELPER ETC_FOLDER SEED...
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
n=0
for seed in "$@"; do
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
failures=0 runs=0
for input in "$work"/inputs/*; do
    "$helper" <"$input" 2>"$work/stderr"
    code=$?
    runs=$((runs + 1))
    if ! [[ $code =~ ^(0|2|5)$ ]] || grep -q "Sanitizer" "$work/stderr"; then
        echo "FAIL: $(basename "$input"): exit $code"; cat "$work/stderr"; failures=$((failures + 1))
    fi
done
echo "record corpus through the helper: $runs inputs, $failures failed"
[ "$failures" = 0 ]
