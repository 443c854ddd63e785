#!/usr/bin/env bash
# The hall of fame in the installed game: installed into a temporary prefix
# and started by its launcher from /, a game lost with points on the board
# asks for the player's name over the game-over picture, keeps the entry in
# the data folder, and shows the table with the new entry picked out.
# Usage: halloffame.sh <game executable> <folder for screenshots> <close tool> <build folder>
source "$(dirname "$0")/lib.sh"
e2e_init halloffame "$1" "$2" "$3"
BUILD=${4:-}
[ -f "$BUILD/CMakeCache.txt" ] || fail "no build folder at '$BUILD'"

# The installed game, whose one level is lost quickly: two rows of bricks
# to score on, a fast ball and nothing else.
PREFIX=$TMP/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$TMP/install.log")"
GAME_DIR=$PREFIX/share/velmora
[ -x "$PREFIX/bin/velmora" ] || fail "no launcher at $PREFIX/bin/velmora"
rm -f "$GAME_DIR"/levels/level*.dat
{
  printf 'Quick Loss\r\nnone\r\n4\r\n'
  for r in $(seq 0 29); do
    if [ "$r" -lt 2 ]; then printf '111111111111111\r\n'; else printf 'NNNNNNNNNNNNNNN\r\n'; fi
  done
} >"$GAME_DIR/levels/level1.dat"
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
# The game-over picture is on the field behind the question: every opaque
# pixel of it that the question does not cover.
abs_geom() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
OVER=$GAME_DIR/images/GameOver.bmp
read -r OW OH < <(identify -format '%w %h' "$OVER")
game_over_behind() {
  local wx wy qx qy qw qh px py
  import -window root "$TMP/s.png" || return 1
  read -r wx wy _ _ < <(abs_geom "$WIN")
  read -r qx qy qw qh < <(abs_geom "$HOF")
  px=$((wx + FX + 262 - OW / 2))
  py=$((wy + FY + 165))
  read -r SEEN same < <(paste -d' ' <(pixels "$OVER" "${OW}x${OH}+0+0") \
    <(pixels "$TMP/s.png" "${OW}x${OH}+$px+$py") |
    awk -v px="$px" -v py="$py" -v qx="$qx" -v qy="$qy" -v qw="$qw" -v qh="$qh" '
      { x = px + $1; y = py + $2 }
      x >= qx && x < qx + qw && y >= qy && y < qy + qh { next }
      !($3 == 128 && $4 == 128 && $5 == 0) { n++; if ($3 == $8 && $4 == $9 && $5 == $10) m++ }
      END { print n + 0, m + 0 }')
  SAW="$same of $SEEN uncovered pixels of the game-over picture show"
  [ "$SEEN" -gt 1000 ] && [ "$same" -eq "$SEEN" ]
}
expect 5 "the game-over picture is not behind the question" game_over_behind
keep_shot halloffame_question
note "behind the question the game-over picture shows ($SEEN pixels uncovered)"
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
# widest_band <image>: the most pixels of one strong colour (not a grey, as
# the dialog, the cells and the grid lines are) in one row of the picture.
widest_band() {
  pixels "$1" "$(identify -format '%wx%h+0+0' "$1")" |
    awk '{ hi = $3; lo = $3; for (i = 4; i <= 5; i++) { if ($i > hi) hi = $i; if ($i < lo) lo = $i } }
         hi - lo > 60 { n[$2 " " $3 " " $4 " " $5]++ }
         END { for (i in n) if (n[i] > best) best = n[i]; print best + 0 }'
}
# table_shown <window> <highlighted|plain>: the table is painted (dark text
# on a light dialog) with one row picked out, or none. Its screenshot is
# $TMP/table.png, its width TW, its widest coloured band BAND.
table_shown() {
  import -window "$1" "$TMP/table.png" || return 1
  local th text light
  read -r TW th < <(identify -format '%w %h' "$TMP/table.png")
  text=$(count_pixels "$TMP/table.png" "${TW}x$th+0+0" 'r + g + b < 150')
  light=$(count_pixels "$TMP/table.png" "${TW}x$th+0+0" 'r + g + b >= 600')
  BAND=$(widest_band "$TMP/table.png")
  SAW="$text dark and $light light pixels of $((TW * th)); widest coloured run $BAND of $TW pixels"
  [ "$text" -gt 100 ] && [ $((3 * light)) -gt $((TW * th)) ] || return 1
  if [ "$2" = highlighted ]; then [ "$BAND" -ge $((TW / 2)) ]; else [ "$BAND" -lt $((TW / 2)) ]; fi
}
expect 5 "no highlighted row in the table" table_shown "$TABLE_WIN" highlighted
cp "$TMP/table.png" "$OUT/halloffame_table_only.png"
import -window root "$TMP/s.png" || fail "screenshot of the screen failed"
keep_shot halloffame_table
note "the new entry's row is highlighted: a band of $BAND of $TW pixels"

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
