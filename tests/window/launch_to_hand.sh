#!/usr/bin/env bash
# The programs in a real window: starts the stand-in and the client as ./run does, on a virtual X display, and
# plays from launch to a dealt Dou Di Zhu hand with real mouse events: close the lucky wheel that greets a new
# player, press quick start, and wait until the stand-in begins a game with the player at the table.
#   tests/window/launch_to_hand.sh    (after a build; the window's pictures go to build/screenshots/window/)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

shots=$root/build/screenshots/window
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "window: $*" >&2
  echo "--- stand-in" >&2
  tail -n 20 "$work/run.log" >&2 || true
  exit 1
}

# A display of its own, a little larger than the window.
display=""
for number in $(seq 90 120); do
  if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
    display=:$number
    break
  fi
done
[[ -n "$display" ]] || fail "no free X display number"
Xvfb "$display" -screen 0 1400x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the virtual display did not start"

# ./run itself: it builds (nothing to do after ./check), starts the stand-in on a free port and then the client.
export SDL_AUDIODRIVER=dummy
TEAHOUSE_JOBS=${TEAHOUSE_JOBS:-2} ./run --size 1365x768 --data "$work/data" >"$work/run.log" 2>&1 &
pids+=($!)

window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '.' 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || fail "no client window within a minute"

wait_for_log() {
  local pattern=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    grep -qE "$pattern" "$work/run.log" && return 0
    sleep 0.1
  done
  return 1
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

wait_for_log 'user [0-9]+ logged in' 30 || fail "the client did not log in"
user=$(grep -oE 'user [0-9]+ logged in' "$work/run.log" | head -n 1 | cut -d' ' -f2)
# The lobby and the lucky wheel of the first login come in over a second or two.
sleep 3
import -window root "$shots/lobby.png"

# The wheel's close button, in window points (the window is 1365 x 768 and the lobby fits it exactly).
click 1153 134
sleep 1.5
import -window root "$shots/wheel_closed.png"
# Quick start, at the bottom centre: the quick-start game is Dou Di Zhu.
click 683 729

wait_for_log "a game begins with user.* $user( |\$)" 60 || {
  import -window root "$shots/no_hand.png"
  fail "no game began with user $user within a minute of quick start"
}
# The deal's animation takes a moment.
sleep 3
import -window root "$shots/hand.png"
echo "window: launch to a dealt hand by mouse, user $user; pictures in ${shots#"$root"/}"
