#!/usr/bin/env bash
# Exam mode in an ordinary X11 desktop, looked at for real: Xvfb with openbox, the student program
# driven with xdotool through a whole test, screenshots of both modes, and the focus losses the
# program wrote. Usage: look-exam-x11.sh BUILD_DIR OUT_DIR (screenshots and findings go there).
set -uo pipefail
build=$(cd "${1:?usage: look-exam-x11.sh BUILD_DIR OUT_DIR}" && pwd)
out=${2:?usage: look-exam-x11.sh BUILD_DIR OUT_DIR}
mkdir -p "$out"
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
xmessage -geometry 300x100+50+50 "another program" & pids+=($!)
sleep 1
other=$(xdotool search --sync --name '^xmessage$' | head -n 1)

wait_window() { timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

run_once() {  # mode name, ExamMode value
  local mode=$1 exam=$2 root=$work/$1
  mkdir -p "$root/etc/quizzard" "$root/results" "$root/appdata"
  printf '[params]\nResultsFilePath=%s/results/\nExamMode=%s\n' "$root" "$exam" >"$root/etc/quizzard/param.ini"
  QUIZZARD_TEST_ROOT=$root APPDATA=$root/appdata LANG=ru_RU.UTF-8 \
    "$build/app/quizzard" "$build/package/demo/География.qzt" >"$root/log" 2>&1 &
  local program=$!
  local input; input=$(wait_window 'Введите имя')
  [ -n "$input" ] || { echo "$mode: no registration window"; kill "$program"; return 1; }
  sleep 2  # a window going full screen is framed anew by the window manager meanwhile
  import -window root "$out/$mode-registration.png"
  xdotool windowactivate --sync "$input"; sleep 0.5
  xdotool type --delay 60 'Иванов'; xdotool key Tab; xdotool type --delay 60 'Петр'; xdotool key Tab
  xdotool type --delay 60 'ФИ-21'; xdotool key Return
  local test; test=$(wait_window '^Тестирование$')
  [ -n "$test" ] || { echo "$mode: no test window"; kill "$program"; return 1; }
  sleep 1
  echo "$mode: test window $(xdotool getwindowgeometry "$test" | tr '\n' ' ')"
  import -window root "$out/$mode-test.png"
  xdotool key alt+Tab; sleep 2
  echo "$mode: after Alt+Tab the active window is $([ "$(xdotool getactivewindow)" = "$test" ] && echo 'the test window' || echo 'another one')"
  xdotool windowactivate "$other"; sleep 3
  import -window root "$out/$mode-away.png"
  xdotool windowactivate "$test"; sleep 1
  import -window root "$out/$mode-back.png"
  xdotool windowactivate "$other"; sleep 2
  xdotool windowactivate "$test"; sleep 1
  import -window root "$out/$mode-back-twice.png"
  xdotool key Escape; sleep 1; xdotool key Return; sleep 2   # the finish question: Yes
  xdotool key Escape; sleep 1                                  # the results window: finish
  wait "$program"
  local files=("$root"/appdata/Reports/focus-losses/*.json)
  if [ -f "${files[0]}" ]; then
    echo "$mode: focus losses: $(jq -c '[.losses[] | .awayMs]' "${files[0]}") (also in the shared folder: $(ls "$root/results/focus-losses" | wc -l) file)"
  else
    echo "$mode: no focus-loss file"
  fi
}
run_once exam 1
run_once plain 0
