#!/usr/bin/env bash
# The hall of fame in the installed game: installed into a temporary prefix
# and started by its launcher from /, a game lost with points on the board
# asks for the player's name below the game-over picture, keeps the entry
# in the data folder, and shows the table with the new entry picked out.
# Usage: halloffame.sh <game executable> <folder for screenshots> <close tool> <build folder>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/halloffame_lib.sh"
e2e_init halloffame "$1" "$2" "$3"
BUILD=${4:-}
[ -f "$BUILD/CMakeCache.txt" ] || fail "no build folder at '$BUILD'"

# The installed game, whose one level is lost quickly.
PREFIX=$TMP/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$TMP/install.log")"
GAME_DIR=$PREFIX/share/velmora
[ -x "$PREFIX/bin/velmora" ] || fail "no launcher at $PREFIX/bin/velmora"
quick_loss_level "$GAME_DIR/levels"
GAME=$PREFIX/bin/velmora
DATA=$TMP/data
TABLE=$DATA/Velmora/highscores.txt
cd / || fail "cannot go to /"

start_xvfb
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$DATA"
[ "$(readlink "/proc/$GAME_PID/exe")" = "$GAME_DIR/Velmora" ] ||
  fail "the launcher started $(readlink "/proc/$GAME_PID/exe"), not the installed game"
note "started by $GAME from $PWD: $(readlink "/proc/$GAME_PID/exe")"
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Quick Loss" ]' ||
  fail "after New the window name is '$(window_name "$WIN")'"
note "New: level 'Quick Loss'"

# The windows titled for the hall of fame: the name question, then the table.
hof_window() { xdotool search --onlyvisible --name '^Velmora - High Scores$' 2>/dev/null | head -n 1; }

# The paddle stays in the left corner, where it starts; every launch goes
# up to the right and comes down far from it. Launch again after each lost
# ball until the question comes.
mouse_field 30 300
end=$((SECONDS + 90))
until HOF=$(hof_window) && [ -n "$HOF" ]; do
  [ $SECONDS -ge $end ] && fail "no name question within 90 s of play"
  game_alive || fail "the game exited"
  xdotool click 1
  sleep 0.3
done
note "the name question is open"
sleep 0.5
import -window root "$TMP/s.png" || fail "screenshot of the screen failed"
keep_shot halloffame_question
# The question leaves the game-over picture in view: every opaque pixel of
# it shows.
game_over_shows "$SHOT" || fail "the question covers the game-over picture"
note "the game-over picture shows whole beside the question ($OVER_SEEN pixels)"
[ ! -e "$TABLE" ] || fail "the table file exists before the name is given"

xdotool windowfocus --sync "$HOF"
xdotool type --delay 40 "Wren Tester"
sleep 0.2
xdotool key Return
# The question closes and the table opens under the same title.
wait_for 10 eval 'T=$(hof_window); [ -n "$T" ] && [ "$T" != "$HOF" ]' || fail "no table after the name was given"
TABLE_WIN=$(hof_window)
note "the table is open"
sleep 0.5
import -window root "$TMP/s.png" || fail "screenshot of the screen failed"
keep_shot halloffame_table
import -window "$TABLE_WIN" "$TMP/table.png" || fail "screenshot of the table failed"
cp "$TMP/table.png" "$OUT/halloffame_table_only.png"

game_over_shows "$SHOT" || fail "the table covers the game-over picture"
note "the game-over picture shows whole beside the table"

# One row stands out: a band of one colour across most of the table, as
# the highlighted row's background.
band=$(widest_band "$TMP/table.png")
TW=$(identify -format '%w' "$TMP/table.png")
[ "$band" -ge $((TW / 2)) ] || fail "no highlighted row in the table: widest coloured run $band of $TW pixels"
note "the new entry's row is highlighted: a band of $band of $TW pixels"

[ -f "$TABLE" ] || fail "no table file at $TABLE"
head -n 1 "$TABLE" | grep -qx 'Velmora high scores 1' || fail "the table file begins with '$(head -n 1 "$TABLE")'"
sed -n 2p "$TABLE" | grep -qx 'Wren Tester' || fail "the last name used is '$(sed -n 2p "$TABLE")'"
entry=$(sed -n 3p "$TABLE")
awk -F'\t' 'NR == 3 && $1 > 0 && $2 == 1 && $3 ~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/ && $4 == "Wren Tester" { ok = 1 } END { exit !ok }' "$TABLE" ||
  fail "the entry is '$entry'"
[ "$(wc -l <"$TABLE")" -eq 3 ] || fail "the table file holds $(wc -l <"$TABLE") lines"
note "kept in $TABLE: $(printf '%s' "$entry" | tr '\t' ' ')"

xdotool windowfocus --sync "$TABLE_WIN"
xdotool key Return
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the table did not close"
game_alive || fail "the game exited"

# Game > High Scores shows the table again, nothing picked out.
keys alt+g s
wait_for 10 eval 'T=$(hof_window); [ -n "$T" ]' || fail "Game > High Scores showed nothing"
sleep 0.3
import -window "$(hof_window)" "$TMP/s.png" || fail "screenshot of the table failed"
keep_shot halloffame_menu
band=$(widest_band "$SHOT")
TW=$(identify -format '%w' "$SHOT")
[ "$band" -lt $((TW / 2)) ] || fail "a row is highlighted in the table from the menu"
note "Game > High Scores shows the table with no row highlighted"
xdotool windowfocus --sync "$(hof_window)"
xdotool key Escape
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the table did not close"

exit_game
echo "PASS [halloffame]"
