#!/usr/bin/env bash
# The programs in a real window: starts the stand-in and the client as ./run does, on a virtual X display, and
# plays with real mouse events from launch into a running game of each of the fourteen games and back: close the
# lucky wheel that greets a new player, then for each game its kind page, its card and its first room, a picture
# once the hand is dealt (or the board game's first move, the fishing and TYG tables running with the player
# seated), and back to the lobby through the table's own buttons. A table does not let a player leave while its
# game runs ("请在游戏结束后退出房间。"): the player presses leave, closes that dialog and waits for the hand's
# end (the stand-in plays for a player whose clock runs out), or gives up a board game, and then leaves.
#   tests/window/launch_to_hand.sh    (after a build; the window's pictures go to build/screenshots/window/)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

shots=$root/build/screenshots/window
mkdir -p "$shots"
rm -f "$shots"/*.png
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

window=""
picture() {
  if [[ -n "$window" ]]; then
    timeout 20 import -window "$window" "$shots/$1.png" 2>/dev/null || true
  fi
}

fail() {
  echo "window: $*" >&2
  picture failed
  echo "--- stand-in and client log (the picture is ${shots#"$root"/}/failed.png)" >&2
  grep -v '^D/engine: texture' "$work/run.log" | tail -n 25 >&2 || true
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
# The stand-in plays six times faster, so that its turn clocks, robots and pauses do not hold up the tour;
# the client still shows the clocks as the game sets them and its animations run at their own speed.
export SDL_AUDIODRIVER=dummy
export TEAHOUSE_STANDIN_PACE=${TEAHOUSE_STANDIN_PACE:-6}
TEAHOUSE_JOBS=${TEAHOUSE_JOBS:-2} ./run --size 1365x768 --data "$work/data" >"$work/run.log" 2>&1 &
pids+=($!)

for _ in $(seq 600); do
  window=$(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || fail "no client window within a minute"

# Lines of the log that match, so that a wait can ask for one more than there were.
count() {
  grep -cE "$1" "$work/run.log" || true
}

# wait_for_log PATTERN SECONDS [COUNT]: until the log holds more than COUNT lines that match (by default none).
wait_for_log() {
  local pattern=$1 seconds=$2 before=${3:-0}
  for _ in $(seq $((seconds * 10))); do
    (($(count "$pattern") > before)) && return 0
    sleep 0.1
  done
  return 1
}

# A press of the left button, in window points.
click() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# A finger's slow drag from right to left, held still before it lets go so that the strip does not glide on.
drag_left() {
  local x
  xdotool mousemove --window "$window" 1250 600 mousedown 1
  for x in 1150 1050 950 850 750 650 550 450 350 250 150 100; do
    xdotool mousemove --window "$window" "$x" 600
    sleep 0.03
  done
  sleep 0.3
  xdotool mouseup 1
}

# A page of the lobby changes in 0.9 s (the old content fades in 0.3 s, the new one settles in 0.6 s).
settle() {
  sleep "${1:-1.2}"
}

wait_for_log 'user [0-9]+ logged in' 30 || fail "the client did not log in"
user=$(grep -oE 'user [0-9]+ logged in' "$work/run.log" | head -n 1 | cut -d' ' -f2)
# The lobby and the lucky wheel of the first login come in over a second or two.
sleep 3
picture 00_lobby
# The wheel's close button (src/lobby/lottery.cpp).
click 1153 134
settle

# The lobby, in window points: the window is 1365 x 768 and the lobby fits it exactly (src/lobby/lobby_scene.cpp,
# game_layer.cpp, room_layer.cpp, room_container.cpp).
#   home page: the kind buttons at the middle height, 320 design points (x 1365/1024) apart around the centre.
declare -A kind_button=([mahjong]=256 [poker]=683 [casino]=1109)
kind_y=384
#   a kind page: its back button top left; game cards 280 wide with gaps of 50, centred when the row fits, else
#   from the left edge; a row of seven scrolls, by 2360 - 1365 = 995 points at its end.
kind_back=(50 50)
card_y=384
#   a game's room page: its back button, and the rooms two a row from the top left, after the private-room entry
#   when the game offers private rooms.
room_back=(232 109)
first_room_after_private=(903 199)
first_room_alone=(463 199)
# The refusal's dialog has its OK button at the centre, and a tap outside it closes it too.
refusal_ok=(683 416)

# The games in the order they are played, grouped by kind page as the stand-in lists them. Columns: game id, kind
# page, whether it offers private rooms, how a game begins and how the player leaves (see play_* below), the
# table's leave button, and for the games played to their end the button that leaves after it (the end panel's
# "返回", or the leave button again where no panel holds the table). The positions come from each table's layout:
#   5001 doudizhu/view/lord_game.cpp, 5006 run_fast/view/run_game.cpp: the back button 50 from the right, 55 down,
#   and the "返回" of the end panel (shedding/end_panel.cpp: 95 left of the centre, 200 up);
#   5014 pin_san_zhang/view/tieren_game.cpp (65 down), 5002 niuniu/view/niuniu_game.cpp (55),
#   5004 trsx/view/tieren_game.cpp (45); 5008 holdem/view/holdem_game.cpp (50, 55);
#   6001/6030 the national look's back (50, 55), 6004/6005 mahjong/view/hunan_table.cpp (50, 55); the "返回" of
#   their result panels: mahjong/view/national_result_panel.cpp, changsha/view/game_end_panel.cpp,
#   yueyang/view/game_end_panel.cpp, national/view/game_end_panel.cpp;
#   7001 army_chess/view/game_table.cpp and 7002 xiangqi's layouts stand in a 450 x 800 portrait window;
#   5003 tyg/view/tyg_game.cpp; 7003 fish/view/game_table.cpp (the left menu and its exit).
games=(
  "6001 mahjong private ends  1315,55 582,576"
  "6004 mahjong private ends  1315,55 592,593"
  "6005 mahjong private ends  1315,55 592,557"
  "6030 mahjong private ends  1315,55 636,634"
  "5001 poker   private ends  1315,55 587,568"
  "5006 poker   private ends  1315,55 587,568"
  "5014 poker   private ends  1315,65 1315,65"
  "5002 poker   private ends  1315,55 1315,55"
  "5004 poker   private ends  1315,45 1315,45"
  "5008 poker   private hand  1315,55 -"
  "5003 poker   alone   tyg   1315,47 -"
  "7001 casino  private army  45,38   -"
  "7002 casino  private chess 37,35   -"
  "7003 casino  alone   fish  22,381  -"
)

# How long the client's deal takes before the picture: the tiles come in and stand up, the cards fly to every seat;
# TRSX, the slowest, turns the player's cards up 1.55 s and 0.6 s a seat after the deal, NiuNiu opens its grab bar
# 1.15 s and 0.5 s a player after it. The paced stand-in plays on meanwhile, so a shorter hand may end first.
declare -A deal_seconds=([6001]=4 [6004]=4 [6005]=4 [6030]=4 [5001]=3 [5006]=3 [5014]=3.5 [5002]=4 [5004]=4.5
  [5008]=3)

# The catalogue's order of each kind page; the lobby puts the game last entered first, then the others by how
# often they were entered (ties keep this order).
declare -A catalogue=(
  [poker]="5001 5006 5014 5002 5004 5008 5003"
  [mahjong]="6001 6004 6005 6030"
  [casino]="7001 7002 7003"
)
declare -A entered=()
last_entered=0

# The index of a game's card on its kind page.
card_index() {
  local kind=$1 game=$2 id index=0 line=""
  for id in ${catalogue[$kind]}; do
    local key=${entered[$id]:-0}
    [[ "$id" == "$last_entered" ]] && key=9999999
    line+="$key $index $id"$'\n'
    index=$((index + 1))
  done
  printf '%s' "$line" | sort -k1,1nr -k2,2n | awk -v game="$game" '$3 == game { print NR - 1 }'
}

# Clicks the game's card, scrolling the strip to its end for a card beyond the fourth.
press_card() {
  local kind=$1 game=$2 index count
  index=$(card_index "$kind" "$game")
  count=$(wc -w <<<"${catalogue[$kind]}")
  if ((count * 280 + (count + 1) * 50 <= 1365)); then
    # A row that fits stands centred.
    click $((683 - 165 * (count - 1) + 330 * index)) "$card_y"
  elif ((index < 4)); then
    click $((190 + 330 * index)) "$card_y"
  else
    drag_left
    settle
    click $((190 + 330 * index - (count * 280 + (count + 1) * 50 - 1365))) "$card_y"
  fi
}

# Waits until the stand-in tells that the player left the room; presses the button again while it does not.
leave_by() {
  local x=$1 y=$2 game=$3 left
  left=$(count "user $user left the room")
  for _ in $(seq 10); do
    click "$x" "$y"
    wait_for_log "user $user left the room" 3 "$left" && return 0
  done
  fail "game $game: the player did not get back to the lobby"
}

ends() {
  count "table $1/[0-9]+/[0-9]+: the game ends"
}

# The card and board games: leave is refused while the hand runs; the player waits for its end and leaves. The
# count of ends is the one from before the game began, so that a hand the paced stand-in has already ended is left
# at once.
play_ends() {
  local game=$1 door=$2 after=$3 ended=$4 refused left
  refused=$(count "user $user may not leave")
  if (($(ends "$game") == ended)); then
    left=$(count "user $user left the room")
    click "${door%,*}" "${door#*,}"
    for _ in $(seq 100); do
      (($(count "user $user may not leave") > refused || $(ends "$game") > ended)) && break
      (($(count "user $user left the room") > left)) && return 0
      sleep 0.1
    done
    if (($(count "user $user may not leave") > refused)); then
      click "${refusal_ok[@]}"
    elif (($(ends "$game") == ended)); then
      fail "game $game: the table did not answer its leave button"
    fi
  fi
  wait_for_log "table $game/[0-9]+/[0-9]+: the game ends" 180 "$ended" || fail "game $game: the hand did not end"
  settle 1
  leave_by "${after%,*}" "${after#*,}" "$game"
}

wait_for_begin() {
  local game=$1 before=$2
  wait_for_log "table $game/[0-9]+/[0-9]+: a game begins with user.* $user( |\$)" 30 "$before" ||
    fail "game $game: no game began with user $user"
}

# A board game begins when the player presses its start; the count of games begun and ended starts after the
# table's common ready at entry, which begins and ends an empty army chess game at once.
board_ended=0
start_board() {
  local game=$1 begins
  settle
  board_ended=$(ends "$game")
  begins=$(count "table $game/[0-9]+/[0-9]+: a game begins with user.* $user( |\$)")
  click "$2" "$3"
  wait_for_begin "$game" "$begins"
}

# Gives up a board game: its give-up button, then the dialog's yes.
give_up() {
  local game=$1
  click "$2" "$3"
  settle 1
  click "$4" "$5"
  wait_for_log "table $game/[0-9]+/[0-9]+: the game ends" 10 "$board_ended" || fail "game $game: giving up did not end it"
  # The result comes in after the end; a loaded machine may take a while to show it.
  settle 2.5
}

# Army chess (portrait): the player declares the default layout ready, and gives up once the first move is due.
play_army() {
  local game=$1
  start_board "$game" 357 752
  settle 2.5
  picture "$3"
  give_up "$game" 307 752 307 446
  leave_by 98 496 "$game"
}

# Chinese chess (portrait): the normal game from its menu; the notice on its rules is closed before the picture,
# the player gives up, goes back to the menu from the result and leaves from there.
play_chess() {
  local game=$1
  start_board "$game" 225 347
  settle 2
  click 225 522
  settle 1
  picture "$3"
  give_up "$game" 75 660 150 448
  click 336 516
  settle
  leave_by 37 35 "$game"
}

for row in "${games[@]}"; do
  read -r game kind rooms how door after <<<"$row"
  begun=$SECONDS
  # To the game's kind page, from the home page or from the room page of the game before.
  if [[ "${current_kind:-}" != "$kind" ]]; then
    if [[ -n "${current_kind:-}" ]]; then
      click "${room_back[@]}"
      settle
      click "${kind_back[@]}"
      settle
    fi
    click "${kind_button[$kind]}" "$kind_y"
    current_kind=$kind
  else
    click "${room_back[@]}"
  fi
  settle
  press_card "$kind" "$game"
  settle 1.5
  begins=$(count "table $game/[0-9]+/[0-9]+: a game begins with user.* $user( |\$)")
  ended=$(ends "$game")
  if [[ "$rooms" == private ]]; then
    click "${first_room_after_private[@]}"
  else
    click "${first_room_alone[@]}"
  fi
  entered[$game]=$((${entered[$game]:-0} + 1))
  last_entered=$game
  shot=$(printf '%02d_%s' "$((${#entered[@]}))" "$game")
  case "$how" in
    ends)
      wait_for_begin "$game" "$begins"
      settle "${deal_seconds[$game]}"
      picture "$shot"
      play_ends "$game" "$door" "$after" "$ended"
      ;;
    hand)
      hands=$(count "table $game/[0-9]+/[0-9]+: a hand begins with user.* $user( |\$)")
      wait_for_log "table $game/[0-9]+/[0-9]+: a hand begins with user.* $user( |\$)" 30 "$hands" ||
        fail "game $game: no hand was dealt to user $user"
      settle "${deal_seconds[$game]}"
      picture "$shot"
      leave_by "${door%,*}" "${door#*,}" "$game"
      ;;
    army)
      play_army "$game" "$door" "$shot"
      ;;
    chess)
      play_chess "$game" "$door" "$shot"
      ;;
    tyg)
      wait_for_begin "$game" "$begins"
      settle 3
      picture "$shot"
      leave_by "${door%,*}" "${door#*,}" "$game"
      ;;
    fish)
      swims=$(count "table $game/[0-9]+/[0-9]+: the fish swim for user $user\$")
      wait_for_log "table $game/[0-9]+/[0-9]+: the fish swim for user $user\$" 30 "$swims" ||
        fail "game $game: the player was not seated at a fishing table"
      settle 3
      picture "$shot"
      click "${door%,*}" "${door#*,}"
      settle 1
      leave_by 42 533 "$game"
      ;;
  esac
  settle
  echo "window: game $game played and left in $((SECONDS - begun)) s"
done
picture 15_lobby
echo "window: launch to each game's table and back by mouse, user $user; pictures in ${shots#"$root"/}"
