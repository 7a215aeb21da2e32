#!/usr/bin/env bash
# The exam session as a student account meets it: the session script starts cage headless as an
# ordinary user, with the student program alone inside it on Qt's Wayland platform. A screenshot
# taken with grim must show the selection window filling the output or centred on it, and cage
# must end when the program ends. Needs root (to make the student account); every wait is bounded.
# Usage: check-kiosk.sh BUILD_DIR
set -uo pipefail
build=$(cd "${1:?usage: check-kiosk.sh BUILD_DIR}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
student=${QUIZZARD_KIOSK_USER:-quizzard-student}
failures=0
say() { echo "kiosk: $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }

[ "$(id -u)" -eq 0 ] || { say "SKIP: needs root to create the account $student"; exit 0; }
for tool in cage grim convert runuser; do
  command -v "$tool" >/dev/null || { fail "$tool is not installed (scripts/install-deps.sh installs it)"; exit 1; }
done
[ -x "$build/app/quizzard" ] || { fail "$build/app/quizzard is not built"; exit 1; }
demo=$build/package/demo/География.qzt
[ -f "$demo" ] || { fail "$demo is not built"; exit 1; }

# cage refuses to run as root: the session runs as an ordinary account, as on a workstation.
id "$student" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$student" || { fail "useradd $student"; exit 1; }

# cage starts Xwayland for X clients and refuses a socket folder that is not root's, as
# systemd-tmpfiles makes it on a booted system; a bare container may have none yet.
if [ ! -d /tmp/.X11-unix ]; then
  install -d -m 1777 -o root -g root /tmp/.X11-unix
elif [ "$(stat -c %u /tmp/.X11-unix)" != 0 ]; then
  fail "/tmp/.X11-unix is not owned by root: cage cannot start Xwayland"; exit 1
fi

work=$(mktemp -d /tmp/quizzard-kiosk.XXXXXX)
cage_pid=
cleanup() {
  [ -n "$cage_pid" ] && kill -0 "$cage_pid" 2>/dev/null && kill -KILL "$cage_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work/bin" "$work/tests" "$work/results" "$work/root/etc/quizzard" "$work/runtime"
# Copies the account can read, whatever the modes of the build folder.
install -m 755 "$build/app/quizzard" "$root/resources/session/exam-session" "$work/bin/"
install -m 644 "$demo" "$work/tests/"
printf '[params]\nTestPath=%s/tests/\nResultsFilePath=%s/results/\n' "$work" "$work" >"$work/root/etc/quizzard/param.ini"
# cage 0.1.4 hands a window that covers the whole output straight to the output ("scan-out");
# the headless backend fails that commit and stops drawing, so screenshots would show a frozen
# earlier frame. A rotated output is never scanned out: cage on PATH turns it, nothing else.
cat >"$work/bin/cage" <<'CAGE'
#!/bin/sh
exec /usr/bin/cage -r "$@"
CAGE
chmod 755 "$work/bin/cage"
chown "$student" "$work/results" "$work/runtime"
chmod 700 "$work/runtime"

# The session script as a display manager starts it, with the program found on PATH.
say "starting the exam session headless as $student"
runuser -u "$student" -- env -i HOME="$(getent passwd "$student" | cut -d: -f6)" \
  PATH="$work/bin:/usr/bin:/bin" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  QUIZZARD_TEST_ROOT="$work/root" LANG=ru_RU.UTF-8 \
  timeout --signal=KILL 120 exam-session >"$work/session.log" 2>&1 &
cage_pid=$!

wait_for() {  # seconds, then a command; true once the command succeeds within the time
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}
socket_ready() { [ -S "$work/runtime/wayland-0" ]; }
program_pid() { pgrep -u "$student" -x quizzard | head -n 1; }
program_running() { [ -n "$(program_pid)" ]; }
session_ended() { ! kill -0 "$cage_pid" 2>/dev/null; }
shoot() { runuser -u "$student" -- env XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-0 grim - >"$1" 2>>"$work/grim.log"; }

report_log() { say "session log (last lines):"; grep -v 'Basic output test failed' "$work/session.log" | tail -n 15 | sed 's/^/  | /'; }

if ! wait_for 20 socket_ready; then fail "cage made no Wayland socket within 20 s"; report_log; exit 1; fi
if ! wait_for 20 program_running; then fail "the student program did not start inside cage"; report_log; exit 1; fi
say "cage is up, the student program runs (pid $(program_pid))"

# What the output shows goes from black to the splash to the selection window; the check waits
# for the first picture, then for a change, then for the picture to hold still.
shot=$work/selection.png first=$work/first.png previous=$work/previous.png
colours_of() { convert "$1" -format '%k' info: 2>/dev/null || echo 0; }
something_shown() { shoot "$first" && [ "$(colours_of "$first")" -gt 1 ]; }
changed() { shoot "$shot" && ! cmp -s <(convert "$shot" rgb:-) <(convert "$first" rgb:-); }
steady() {
  cp "$shot" "$previous"; sleep 0.5
  shoot "$shot" && cmp -s <(convert "$shot" rgb:-) <(convert "$previous" rgb:-)
}
if ! wait_for 30 something_shown; then
  fail "the output stays black 30 s (grim: $(tail -n 1 "$work/grim.log" 2>/dev/null))"
elif ! wait_for 20 changed; then
  fail "the first picture (the splash) did not give way to the selection window within 20 s"
elif ! wait_for 10 steady; then
  fail "the selection window did not hold still within 10 s"
fi
[ -n "${QUIZZARD_KIOSK_SHOTS:-}" ] && cp "$first" "$QUIZZARD_KIOSK_SHOTS-splash.png" && cp "$shot" "$QUIZZARD_KIOSK_SHOTS-selection.png"

if [ -f "$shot" ]; then
  read -r out_w out_h < <(identify -format '%w %h\n' "$shot")
  # The box of everything that is not the compositor's black background.
  read -r box_w box_h box_x box_y < <(convert "$shot" -bordercolor black -border 1 -fuzz 1% -trim \
    -format '%w %h %X %Y\n' info: | tr -d '+')
  box_x=$((box_x - 1)) box_y=$((box_y - 1))
  say "output ${out_w}x${out_h}; window ${box_w}x${box_h} at ${box_x},${box_y}"
  left=$box_x right=$((out_w - box_x - box_w)) top=$box_y bottom=$((out_h - box_y - box_h))
  if [ "$box_w" -ge "$out_w" ] && [ "$box_h" -ge "$out_h" ]; then
    say "the selection window fills the output"
  elif [ $((left - right)) -le 2 ] && [ $((right - left)) -le 2 ] && [ $((top - bottom)) -le 2 ] && [ $((bottom - top)) -le 2 ]; then
    say "the selection window stands centred on the output"
  else
    fail "the selection window neither fills the output nor stands centred (margins $left/$right/$top/$bottom)"
  fi
  # A window of ours, not an empty output: the list, the three buttons, the window's face.
  colours=$(colours_of "$shot")
  [ "$colours" -gt 8 ] || fail "the screenshot shows no window (only $colours colours)"
fi

# The student finishes: the program ends, and with it the session.
pid=$(program_pid)
if [ -n "$pid" ]; then
  kill -TERM "$pid"
  if wait_for 15 session_ended; then
    say "cage ended within 15 s of the program"
  else
    fail "cage still runs 15 s after the program ended"
  fi
else
  fail "the student program is gone before the end of the check"
fi
[ "$failures" -eq 0 ] || report_log
say "$((failures == 0 ? 1 : 0)) passed, $failures failed"
[ "$failures" -eq 0 ]
