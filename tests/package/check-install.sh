#!/usr/bin/env bash
# Installs the package for real (as root, on a machine that may be changed), starts the student
# program from it, has two student accounts save results through the helper and a teacher in the
# group check them, and removes it again.
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# Results an earlier install left (purge keeps them, as they are the school's) are put aside for
# the check and back after it, so the day's file holds only what the check writes.
kept=$(mktemp -d /var/tmp/quizzard-kept.XXXXXX)
[ -e /var/lib/quizzard ] && mv /var/lib/quizzard "$kept/"
restore() {
  rm -rf /var/lib/quizzard
  if [ -e "$kept/quizzard" ]; then mv "$kept/quizzard" /var/lib/; fi
  rm -rf "$kept"
}
trap restore EXIT
apt-get install -y "$deb" >/dev/null
QT_QPA_PLATFORM=offscreen timeout 8 strace -f -e trace=openat -o /tmp/quizzard-install.trace quizzard || true
status=0 passed=0
check() { if eval "$2"; then passed=$((passed + 1)); else echo "FAIL: $1"; status=1; fi; }
check "/etc/quizzard/param.ini read" 'grep -q "\"/etc/quizzard/param.ini\"" /tmp/quizzard-install.trace'
check "demo folder searched" 'grep -q /usr/share/quizzard/demo /tmp/quizzard-install.trace'

results=/var/lib/quizzard/results
check "results folder root:quizzard 2775" '[ "$(stat -c "%U:%G %a" $results)" = "root:quizzard 2775" ]'
check "helper set-user-id and set-group-id quizzard" '[ "$(stat -c "%U:%G %a" /usr/bin/quizzard-results)" = "quizzard:quizzard 6755" ]'
check "key root:quizzard 0640" '[ "$(stat -c "%U:%G %a %s" /etc/quizzard/results.key)" = "root:quizzard 640 32" ]'

# Two students and a teacher in the group; each student finishes a test, as the student program
# hands its record to the helper.
a=quizzard-student-a b=quizzard-student-b teacher=quizzard-teacher-t
work=$(mktemp -d) && chmod 755 "$work"
cleanup() { for user in "$a" "$b" "$teacher"; do userdel "$user" 2>/dev/null || true; done; rm -rf "$work"; restore; }
trap cleanup EXIT
for user in "$a" "$b"; do useradd -M -N -g users "$user"; done
useradd -M -N -g users -G quizzard "$teacher"
as() { local user=$1; shift; runuser -u "$user" -- "$@"; }
record() { perl "$here/make-record.pl" "$@"; }
day=$results/$(date +%d.%m.%Y).qzr

check "student A saves" 'record Alpha | as "$a" quizzard-results'
check "student B saves" 'record Beta | as "$b" quizzard-results'
check "both records in the day's file" '[ "$(stat -c %s "$day")" = 6944 ]'
check "the day's file is the helper's, not A's" '[ "$(stat -c "%U:%G %a" "$day")" = "quizzard:quizzard 664" ]'
before=$(sha256sum <"$day")
check "A cannot truncate the file its save made" '! as "$a" sh -c ": >\"$day\"" 2>/dev/null'
check "A cannot close it to the group" '! as "$a" chmod 0644 "$day" 2>/dev/null'
check "B cannot truncate A's file" '! as "$b" sh -c ": >\"$day\"" 2>/dev/null'
check "B cannot overwrite A's file" '! as "$b" dd if=/dev/zero of="$day" bs=1 count=10 conv=notrunc 2>/dev/null'
check "B cannot append to A's file" '! as "$b" sh -c "echo forged >>\"$day\"" 2>/dev/null'
check "B cannot delete A's file" '! as "$b" rm -f "$day" 2>/dev/null'
check "B cannot put a file of its own there" '! as "$b" touch "$results/forged.qzr" 2>/dev/null'
check "B cannot read the key" '! as "$b" cat /etc/quizzard/results.key >/dev/null 2>&1'
check "the day's file is unchanged" '[ "$(sha256sum <"$day")" = "$before" ]'

# The teacher's journal confirms both; after the file is cut it names it.
mkdir "$work/teacher" && chown "$teacher" "$work/teacher"
state=$work/teacher/journal.state
verified=0
as "$teacher" qzr verify --remember "$state" "$day" >"$work/verify.out" 2>"$work/verify.err" || verified=$?
check "the journal confirms both records" '[ "$verified" = 0 ] && [ "$(grep -c "confirmed$" "$work/verify.out")" = 2 ] || { cat "$work/verify.out" "$work/verify.err"; false; }'
truncate -s 3472 "$day"
verified=0
as "$teacher" qzr verify --remember "$state" "$day" >"$work/verify.out" 2>"$work/verify.err" || verified=$?
check "the journal names the file cut shorter" '[ "$verified" = 3 ] && grep -q "$day: shorter than when it was last read" "$work/verify.err"'

dpkg -r quizzard >/dev/null
check "dpkg -r removes /usr/bin/quizzard" '[ ! -e /usr/bin/quizzard ]'
dpkg --purge quizzard >/dev/null
check "purge removes the key" '[ ! -e /etc/quizzard/results.key ]'
check "purge keeps the day's results" '[ -s "$day" ]'
echo "installed package: $passed passed, $((status == 0 ? 0 : 1)) failed"
exit "$status"
