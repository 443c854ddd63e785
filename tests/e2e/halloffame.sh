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
need_tools cmake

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
expect 10 "New did not load the level" name_is "$WIN" "Velmora - Quick Loss"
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
# The question leaves the game-over picture in view: every opaque pixel of
# it shows.
expect 5 "the question covers the game-over picture" screen_shows_game_over
keep_shot halloffame_question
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

# One row stands out: a band of one colour across most of the table, as
# the highlighted row's background.
expect 5 "no highlighted row in the table" table_shown "$TABLE_WIN" highlighted
cp "$TMP/table.png" "$OUT/halloffame_table_only.png"
note "the new entry's row is highlighted: a band of $BAND of $TW pixels"
expect 5 "the table covers the game-over picture" screen_shows_game_over
keep_shot halloffame_table
note "the game-over picture shows whole beside the table"

# The file: its header, the last name used and the one entry.
table_file_holds() {
  local entry
  entry=$(sed -n 3p "$TABLE" 2>/dev/null)
  SAW="$(wc -l <"$TABLE" 2>/dev/null || echo no) lines: '$(head -n 2 "$TABLE" 2>/dev/null | tr '\n' '|')', entry '$entry'"
  [ "$(head -n 1 "$TABLE" 2>/dev/null)" = 'Velmora high scores 1' ] &&
    [ "$(sed -n 2p "$TABLE")" = 'Wren Tester' ] && [ "$(wc -l <"$TABLE")" -eq 3 ] &&
    awk -F'\t' 'NR == 3 && $1 > 0 && $2 == 1 && $3 ~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/ && $4 == "Wren Tester" { ok = 1 } END { exit !ok }' "$TABLE"
}
expect 5 "the table file at $TABLE does not hold the game" table_file_holds
note "kept in $TABLE: $(sed -n 3p "$TABLE" | tr '\t' ' ')"

xdotool windowfocus --sync "$TABLE_WIN"
xdotool key Return
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the table did not close"
game_alive || fail "the game exited"

# Game > High Scores shows the table again, nothing picked out.
keys alt+g s
wait_for 10 eval 'T=$(hof_window); [ -n "$T" ]' || fail "Game > High Scores showed nothing"
expect 5 "the table from the menu is not shown plain" table_shown "$(hof_window)" plain
cp "$TMP/table.png" "$TMP/s.png"
keep_shot halloffame_menu
note "Game > High Scores shows the table with no row highlighted"
xdotool windowfocus --sync "$(hof_window)"
xdotool key Escape
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the table did not close"

exit_game
echo "PASS [halloffame]"
