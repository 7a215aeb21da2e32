#!/usr/bin/env bash
# Two ordinary students against a protected results folder (root:GROUP 2775) written through the
# test-hook helper, set-user-id to an account of its own and set-group-id: each appends, neither
# can change the other's records nor the file its own save made, and a day's file closed to the
# group does not stop the class saving. Needs root to make the
# accounts; skipped (77) otherwise.
#   two-accounts.sh HELPER ETC_FOLDER TEST_RESULTS
set -uo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to make two accounts"; exit 77; }
helper_build=$1 etc=$2 test_results=$3
here=$(cd "$(dirname "$0")" && pwd)
record() { perl "$here/../package/make-record.pl" "$@"; }
group=quizzard-test owner=qzr-test-owner a=qzr-test-a b=qzr-test-b
work=$(mktemp -d /var/tmp/quizzard-two-accounts.XXXXXX)
cleanup() {
    for user in "$a" "$b" "$owner"; do userdel "$user" 2>/dev/null; done
    groupdel "$group" 2>/dev/null
    rm -rf "$work" "$etc/param.ini" "$etc/results.key"
}
trap cleanup EXIT
failures=0 passed=0
check() { if eval "$2"; then passed=$((passed + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi; }
as() { local user=$1; shift; runuser -u "$user" -- "$@"; }

groupadd -f "$group"
id "$owner" >/dev/null 2>&1 || useradd --system -M -g "$group" -s /usr/sbin/nologin "$owner"
for user in "$a" "$b"; do id "$user" >/dev/null 2>&1 || useradd -M -N -g users -d "$work/home-$user" "$user"; done
chmod 755 "$work"
mkdir -p "$work/bin" "$work/results" "$etc"
install -o "$owner" -g "$group" -m 6755 "$helper_build" "$work/bin/quizzard-results"
chown "root:$group" "$work/results" && chmod 2775 "$work/results"
printf '[params]\nResultsFilePath=%s/\n' "$work/results" >"$etc/param.ini"
head -c 32 /dev/urandom >"$etc/results.key" && chown "root:$group" "$etc/results.key" && chmod 0640 "$etc/results.key"
day="$work/results/$(date +%d.%m.%Y).qzr"

record Alpha | as "$a" "$work/bin/quizzard-results"; check "student A appends through the helper" '[ $? = 0 ]'
record Beta | as "$b" "$work/bin/quizzard-results"; check "student B appends through the helper" '[ $? = 0 ]'
check "both records are in the day's file" '[ "$(stat -c %s "$day")" = 6944 ]'
check "the day's file is the helper's, 0664" '[ "$(stat -c %U:%G:%a "$day")" = "$owner:$group:664" ]'
check "two codes beside it" '[ "$(stat -c %s "$day.sig")" = 96 ]'
check "A's record first, B's second" '[ "$(head -c 3472 "$day" | cmp -s - <(record Alpha) && echo same)" = same ]'
check "student A cannot read the key" '! as "$a" cat "$etc/results.key" >/dev/null 2>&1'

before=$(sha256sum <"$day")
check "A cannot truncate the file its own save made" '! as "$a" sh -c ": >\"$day\"" 2>/dev/null'
check "A cannot close it to the group" '! as "$a" chmod 0644 "$day" 2>/dev/null'
check "B cannot truncate" '! as "$b" sh -c ": >\"$day\"" 2>/dev/null'
check "B cannot overwrite" '! as "$b" dd if=/dev/zero of="$day" bs=1 count=10 conv=notrunc 2>/dev/null'
check "B cannot append" '! as "$b" sh -c "echo forged >>\"$day\"" 2>/dev/null'
check "B cannot delete" '! as "$b" rm -f "$day" 2>/dev/null'
check "B cannot rename" '! as "$b" mv "$day" "$day.x" 2>/dev/null'
check "B cannot create another results file" '! as "$b" touch "$work/results/forged.qzr" 2>/dev/null'
check "B cannot change the codes" '! as "$b" sh -c ": >\"$day.sig\"" 2>/dev/null'
check "the day's file is unchanged" '[ "$(sha256sum <"$day")" = "$before" ]'
check "B cannot name a file for the helper" '! as "$b" "$work/bin/quizzard-results" "$work/results/other.qzr" </dev/null 2>/dev/null'

# A day's file closed to the group (as an earlier, set-group-id-only helper let its first student
# do) is moved aside and the class keeps saving.
chmod 0644 "$day"
record Gamma | as "$b" "$work/bin/quizzard-results"; check "B saves after A closed the file" '[ $? = 0 ]'
check "the closed file was moved aside, still a results file" 'ls "$work"/results/*.aside-*.qzr >/dev/null 2>&1'
check "the new day's file holds B's record" '[ "$(stat -c %s "$day")" = 3472 ]'

# The student program as student A: the folder is closed to it, so it saves its record and keeps
# its sitting through the helper.
QUIZZARD_PROTECTED_HELPER=$work/bin/quizzard-results QUIZZARD_PROTECTED_RESULTS=$work/results \
  HOME=$work QT_QPA_PLATFORM=offscreen \
  as "$a" "$test_results" --gtest_filter='SaveResultsThroughTheHelper.*' >"$work/gtest.log" 2>&1
check "the student program saves through the helper" '[ $? = 0 ] && grep -q "PASSED  \] 2 tests" "$work/gtest.log" || { cat "$work/gtest.log"; false; }'

sitting=$(ls "$work"/results/sittings/*.qzs)
check "the sitting is the helper's, 0664, in a folder of the group" \
  '[ "$(stat -c %U:%G:%a "$sitting")" = "$owner:$group:664" ] && [ "$(stat -c %G:%a "$work/results/sittings")" = "$group:2775" ]'
check "B cannot change A's sitting" '! as "$b" sh -c ": >\"$sitting\"" 2>/dev/null'

echo "two accounts: $passed passed, $failures failed"
[ "$failures" = 0 ]
