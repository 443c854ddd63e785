#!/usr/bin/env bash
# A practice game in a copy of the game whose own one level is lost
# quickly: a game that scores, then is finished with "." > Next Level, says
# it was practice instead of asking a name, and the table stays unwritten.
# The next New is a game that counts again: losing it asks for the name.
# The words of each message are read as a player can take them: selected
# with the mouse.
# Usage: practice.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/halloffame_lib.sh"
e2e_init practice "$1" "$2" "$3"
need_tools xclip

quick_loss_game "$TMP/game"
DATA=$TMP/data
TABLE=$DATA/Velmora/highscores.txt

# The windows of the game other than its main window: message boxes, the
# name question and the table.
boxes() { velmora_windows | while read -r w; do [ "$(window_width "$w")" != 792 ] && echo "$w"; done; }
hof_window() { xdotool search --onlyvisible --name '^Velmora - High Scores$' 2>/dev/null | head -n 1; }

# box_text <box>: the text of a message box, as a player copies it: a
# triple click on its first line selects the whole paragraph, which X
# offers as the primary selection. Sets TEXT.
box_text() {
  local x y
  import -window "$1" "$TMP/box.png" || return 1
  read -r x y < <(pixels "$TMP/box.png" "$(identify -format '%wx%h+0+0' "$TMP/box.png")" |
    awk '$3 < 100 && $4 < 100 && $5 < 100 { print $1, $2; exit }')
  [ -n "$x" ] || return 1
  xdotool mousemove --window "$1" $((x + 2)) $((y + 3)) click --repeat 3 --delay 80 1
  sleep 0.3
  TEXT=$(xclip -o 2>/dev/null)
}

# answer_box <shot name> <words>: waits for a message box, checks that its
# text is the words, keeps its screenshot and closes it with Return.
answer_box() {
  local name=$1 want=$2 box
  TEXT=
  wait_for 10 eval '[ -n "$(boxes)" ]' || fail "no message box within 10 s (waiting for '$want')"
  box=$(boxes | head -n 1)
  wait_for 5 eval '[ "$(window_name "$box")" = Velmora ]' || fail "a window '$(window_name "$box")' came instead of a message box"
  wait_for 5 eval 'box_text "$box"; [ "$TEXT" = "$want" ]' ||
    fail "the message box does not say '$want'; it says '$TEXT'"
  cp "$TMP/box.png" "$OUT/$name.png"
  note "message box says '$want' (saved as $OUT/$name.png)"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 5 eval '! boxes | grep -qx "$box"' || fail "the message box '$want' did not close"
}

start_xvfb
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$DATA"
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Quick Loss" ]' ||
  fail "after New the window name is '$(window_name "$WIN")'"
note "New: level 'Quick Loss'"

# The paddle stays in the left corner; the ball goes up to the right into
# the bricks. Once the score shows points, "." > Next Level (the third
# menu, its first item) finishes the game's only level.
mouse_field 30 300
shot
SCORE0=$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")
xdotool click 1
wait_for 10 eval 'shot; [ "$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")" != "$SCORE0" ]' ||
  fail "the score did not change within 10 s of the launch"
note "the ball scored"
keys alt+g Right Right Return

answer_box practice_won "Congratulations! Last Level Completed!"
answer_box practice_message \
  "This was a practice game: the \".\" menu was used. Practice games are not entered in the hall of fame."
# Nothing more comes: no name question, no table, no file.
sleep 1
[ -z "$(boxes)" ] || fail "after the practice message another window came: '$(window_name "$(boxes | head -n 1)")'"
[ ! -e "$TABLE" ] || fail "a practice game wrote the table: $(cat "$TABLE")"
note "no name asked, no table written"

# New starts a game that counts: losing it asks for the name, which Esc
# leaves unentered.
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Quick Loss" ]' || fail "the second New started no game"
end=$((SECONDS + 90))
until HOF=$(hof_window) && [ -n "$HOF" ]; do
  [ $SECONDS -ge $end ] && fail "no name question within 90 s of the second game"
  for b in $(boxes); do
    [ "$(window_name "$b")" != Velmora ] || fail "the second game showed a message box instead of the name question"
  done
  game_alive || fail "the game exited"
  xdotool click 1
  sleep 0.3
done
note "the second game, lost, asks for the name"
xdotool windowfocus --sync "$HOF"
xdotool key Escape
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the name question did not close"
[ ! -e "$TABLE" ] || [ "$(wc -l <"$TABLE")" -le 2 ] || fail "Esc entered the game: $(cat "$TABLE")"

exit_game
echo "PASS [practice]"
