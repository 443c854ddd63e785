#!/usr/bin/env bash
# Two copies of the game share one hall of fame, under a window manager.
# Both lose a game with points on the board, so both name questions are open
# at once; each name is entered, and the second copy's table, and its
# Game > High Scores after it, show both entries. Every question and table
# belongs to its game's window and leaves the game-over picture in view.
# Usage: halloffame_two.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/halloffame_lib.sh"
e2e_init halloffame_two "$1" "$2" "$3"

quick_loss_game "$TMP/game"
DATA=$TMP/data
TABLE=$DATA/Velmora/highscores.txt

# Wide enough for the two windows side by side.
start_xvfb 1800x900x24
start_wm
note "openbox runs"

# Windows of one copy, found by its process: the main window is the one of
# its width; the question and the table are titled for the hall of fame.
copy_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }
main_of() {
  local w
  for w in $(copy_windows "$1"); do
    [ "$(window_width "$w")" = 792 ] && echo "$w" && return 0
  done
  return 1
}
hof_of() {
  local w
  for w in $(copy_windows "$1"); do
    [ "$(window_name "$w")" = "Velmora - High Scores" ] && echo "$w" && return 0
  done
  return 1
}

declare -A PID MAIN LOG
# start_copy <A|B> <x>: starts a copy with its window's left edge at x.
start_copy() {
  LOG[$1]=$TMP/game-$1.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$DATA" \
    "$GAME" >"${LOG[$1]}" 2>&1 &
  PID[$1]=$!
  E2E_PIDS+=("${PID[$1]}")
  GAME_LOG=${LOG[$1]}
  wait_for 20 main_of "${PID[$1]}" >/dev/null || fail "copy $1: the game window did not appear"
  MAIN[$1]=$(main_of "${PID[$1]}")
  xdotool windowmove --sync "${MAIN[$1]}" "$2" 40 || fail "copy $1: cannot move its window"
  note "copy $1 runs as process ${PID[$1]}"
}

# use_copy <A|B>: points WIN, GAME_PID, GAME_LOG and the field at a copy.
use_copy() {
  WIN=${MAIN[$1]}
  GAME_PID=${PID[$1]}
  GAME_LOG=${LOG[$1]}
  attach_menu_height "$WIN" 515
  FX=19
  FY=$((MENU_H + 19))
}

# front <window>: makes the window the active one, as a click on it would.
# A window that holds a modal dialog is never made active: the dialog is.
front() { xdotool windowactivate --sync "$1" || fail "cannot activate window $1"; }

# belongs <dialog>: the dialog is transient for the current copy's window,
# so the window manager keeps it above that window.
belongs() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '{ print $NF }')
  SAW="transient for '$owner'"
  [ -n "$owner" ] && [ $((owner)) -eq "$WIN" ]
}

# clear_of_game_over <dialog>: the dialog with its frame shares no pixel
# with the game-over picture.
clear_of_game_over() {
  local x y w h l r t b left top right bottom
  read -r x y w h < <(abs_geom "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
  x=$((x - ${l:-0})) y=$((y - ${t:-0})) w=$((w + ${l:-0} + ${r:-0})) h=$((h + ${t:-0} + ${b:-0}))
  read -r left top right bottom < <(game_over_rect)
  DIALOG_AT="${w}x${h}+$x+$y, the picture $((right - left))x$((bottom - top))+$left+$top"
  SAW="the dialog at $DIALOG_AT"
  [ $((x + w)) -le "$left" ] || [ "$x" -ge "$right" ] || [ $((y + h)) -le "$top" ] || [ "$y" -ge "$bottom" ]
}

# check_dialog <what> <dialog> <shot name>: it belongs to the window, leaves
# the game-over picture whole once the window manager has placed it, and is
# kept as a screenshot of the screen.
check_dialog() {
  expect 5 "$1 is not the game window's" belongs "$2"
  expect 5 "$1 covers the game-over picture" clear_of_game_over "$2"
  expect 5 "$1: the game-over picture does not show whole" screen_shows_game_over
  keep_shot "$3"
  note "$1 is the game window's and leaves the game-over picture whole ($DIALOG_AT)"
}

# play_to_question <A|B>: a new game, lost with the paddle in the corner;
# the launches go up to the right, score and come down far from it. Sets
# QUESTION[copy].
declare -A QUESTION
play_to_question() {
  use_copy "$1"
  front "$WIN"
  keys alt+g n
  expect 10 "copy $1: New did not load the level" name_is "$WIN" "Velmora - Quick Loss"
  mouse_field 30 300
  local end=$((SECONDS + 90))
  until QUESTION[$1]=$(hof_of "$GAME_PID"); do
    [ $SECONDS -ge $end ] && fail "copy $1: no name question within 90 s of play"
    game_alive || fail "copy $1: the game exited"
    xdotool click 1
    sleep 0.3
  done
  note "copy $1: the name question is open"
  check_dialog "copy $1's name question" "${QUESTION[$1]}" "halloffame_two_question_$1"
}

# The table a copy shows next, once it is open: TABLE_WIN, and its height.
await_table() {
  wait_for 10 eval 'TABLE_WIN=$(hof_of "$GAME_PID") && [ "$TABLE_WIN" != "$1" ]' ||
    fail "no table after the name was given"
  TABLE_H=$(window_height "$TABLE_WIN")
}

# answer <A|B> <name>: the name is typed into the copy's question and
# entered; its table opens, with the new entry picked out.
answer() {
  use_copy "$1"
  front "${QUESTION[$1]}"
  xdotool type --delay 40 "$2"
  sleep 0.2
  xdotool key Return
  await_table "${QUESTION[$1]}"
  check_dialog "copy $1's table" "$TABLE_WIN" "halloffame_two_table_$1"
  expect 5 "copy $1: no row of its table is picked out" table_shown "$TABLE_WIN" highlighted
}

close_table() {
  front "$TABLE_WIN"
  xdotool key "$1"
  wait_for 10 eval '! hof_of "$GAME_PID" >/dev/null' || fail "the table did not close"
}

start_copy A 0
start_copy B 900
read -r ax _ aw _ < <(abs_geom "${MAIN[A]}")
read -r bx _ _ _ < <(abs_geom "${MAIN[B]}")
[ $((ax + aw)) -le "$bx" ] || fail "the two windows overlap: A at $ax ($aw wide), B at $bx"

# Both games end before either name is given: each copy has read the table
# as it was, empty.
play_to_question A
play_to_question B
[ ! -e "$TABLE" ] || fail "the table file exists before a name is given"

answer A "Ann Alpha"
ONE_ROW=$TABLE_H
note "copy A's table: $ONE_ROW pixels high"
close_table Return

# Copy B enters its game into the table as it is now, with A's entry.
answer B "Bea Beta"
TWO_ROWS=$TABLE_H
[ "$TWO_ROWS" -gt "$ONE_ROW" ] ||
  fail "copy B's table is $TWO_ROWS pixels high, no taller than A's one entry ($ONE_ROW)"
note "copy B's table shows both entries: $TWO_ROWS pixels high"
close_table Return

both_kept() {
  SAW="$(wc -l <"$TABLE") lines, entries: $(tail -n +3 "$TABLE" | tr '\t\n' ' |')"
  awk -F'\t' 'NR > 2 { print $4 }' "$TABLE" | sort | tr '\n' ',' | grep -qx 'Ann Alpha,Bea Beta,' &&
    [ "$(wc -l <"$TABLE")" -eq 4 ]
}
expect 5 "the table file does not hold both entries" both_kept
note "kept in $TABLE: both entries"

# Game > High Scores in copy B: the same two rows, none picked out.
use_copy B
front "$WIN"
keys alt+g s
await_table ""
[ "$TABLE_H" -eq "$TWO_ROWS" ] ||
  fail "Game > High Scores shows a table $TABLE_H pixels high, not the two entries' $TWO_ROWS"
expect 5 "the table of Game > High Scores is not the game window's" belongs "$TABLE_WIN"
expect 5 "the table of Game > High Scores is not shown plain" table_shown "$TABLE_WIN" plain
cp "$TMP/table.png" "$TMP/s.png"
keep_shot halloffame_two_menu
note "Game > High Scores in copy B shows both entries"
close_table Escape

# Copy A ends with Game > Exit, copy B with its close box.
use_copy A
front "$WIN"
shown=$(copy_windows "$GAME_PID" | wc -l)
xdotool key alt+g
wait_for 5 eval '[ "$(copy_windows "$GAME_PID" | wc -l)" -gt "$shown" ]' || fail "the Game menu did not open"
t0=$(ms_now)
xdotool key x
game_ends "copy A: Game > Exit" "$t0"
use_copy B
close_game
echo "PASS [halloffame_two]"
