#!/usr/bin/env bash
# A level tried out as a designer does: painted in the editor over a
# background picture, played at once with F9 (the game opens on it, showing
# exactly the painted bricks over the picture), the game closed by its close
# box, two stamps undone and one redone, saved with Ctrl+S as level1.dat of
# the levels folder and played there by the game (Ctrl+N, Ctrl+Q); the game
# run from a shell with -platform, a relative --levels folder and --new; and
# an editor closed while its game runs, which leaves the game alone. The
# test play is started as practice. Neither
# program uses the processor while nothing happens.
# Usage: testplay.sh <editor executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_init testplay "$1" "$2" "$3"

# The editor and the game side by side in a folder of their own, with the
# game's pictures and sounds, and a picture drawn by our generator in levels/.
DIR=$TMP/velmora
mkdir -p "$DIR/levels" "$TMP/tmpdir"
cp "$GAME" "$GAME_DIR/Velmora" "$DIR/" || fail "could not copy the programs"
ln -s "$GAME_DIR/images" "$DIR/images"
ln -s "$GAME_DIR/sounds" "$DIR/sounds"
cp "$GAME_DIR/levels/bg7.jpg" "$DIR/levels/lake.jpg" || fail "no generated 525 x 405 picture"
EDITOR=$DIR/$(basename "$GAME")
VELMORA=$DIR/Velmora

# The editor runs with a temporary folder of its own, where the level for
# the game is written.
start_editor() {
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    XDG_DATA_HOME="$TMP/data" TMPDIR="$TMP/tmpdir" SDL_AUDIODRIVER=dummy \
    "$EDITOR" >"$TMP/editor.log" 2>&1 &
  ED_PID=$!
  E2E_PIDS+=("$ED_PID")
  wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear"
  ED_WIN=$(find_editor_window)
  attach_menu_height "$ED_WIN" 515
  ED_MENU_H=$MENU_H
  use_editor
}
use_editor() {
  WIN=$ED_WIN
  GAME_PID=$ED_PID
  GAME_LOG=$TMP/editor.log
  MENU_H=$ED_MENU_H
  xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"
}
# The game's window, once shown: a window of class Velmora 792 pixels wide.
attach_game() {
  attach_main_window
  GAME_WIN=$WIN
  GAME_PID=$(xdotool getwindowpid "$GAME_WIN") || fail "the game's window names no process"
  GAME_LOG=$TMP/editor.log
}

# The close box of a game the editor started: the editor, its parent, sees
# it end; it must be gone within 2 s.
close_editors_game() {
  T0=$(ms_now)
  "$CLOSE_TOOL" "$GAME_WIN" || fail "could not ask the game's window to close"
  WIN=$GAME_WIN answer_quit_question
  process_ends "the close box of the game" "$GAME_PID" "$GAME_WIN" "$T0"
}
# idle_both <what> <seconds>: neither the editor nor the game computes.
idle_both() {
  local e0 g0 e g
  e0=$(cpu_ms "$ED_PID")
  g0=$(cpu_ms "$GAME_PID")
  sleep "$2"
  e=$(($(cpu_ms "$ED_PID") - e0))
  g=$(($(cpu_ms "$GAME_PID") - g0))
  note "$1: the editor used $e ms, the game $g ms of processor time in $2 s"
  [ "$e" -le $(($2 * 100)) ] || fail "$1: the editor used $e ms of processor time in $2 s"
  [ "$g" -le $(($2 * 100)) ] || fail "$1: the game used $g ms of processor time in $2 s"
}

# The level as the editor writes it, from its title, background, speed and
# the rows as a list of "row:text" for the rows that hold bricks.
level_text() {
  local title=$1 bg=$2 speed=$3 r text
  shift 3
  printf '%s\r\n%s\r\n%s\r\n' "$title" "$bg" "$speed"
  for r in $(seq 0 22); do
    text=NNNNNNNNNNNNNNN
    for row in "$@"; do [ "${row%%:*}" = "$r" ] && text=${row#*:}; done
    printf '%s\r\n' "$text"
  done
}

start_xvfb
start_editor

# The level's settings first: a picture, a speed, a name; then the bricks,
# the last two of them yellow.
click_at 567 96
click_at 742 92
answer_dialog "Choose a Background Image" "$DIR/levels/lake.jpg"
click_at 567 248
click_at 605 275
xdotool key ctrl+a
xdotool type --delay 15 30
click_at 700 18
xdotool key ctrl+a
xdotool type --delay 15 "Trial Run"
click_palette 0 2
for c in 0 1 2 3 4; do click_cell "$c" 0; done
click_palette 0 3
for c in 6 7 8; do click_cell "$c" 3; done
click_palette 1 5
click_cell 2 6
click_palette 1 6
click_cell 12 6
click_palette 0 4
click_cell 10 10
click_cell 11 10
ROWS=("0:11111NNNNNNNNNN" "3:NNNNNN222NNNNNN" "6:NNTNNNNNNNNNCNN" "10:NNNNNNNNNN33NNN")
# Keep the focus off the grid, so that no focus frame is in the picture.
click_at 700 18
expect 5 "the grid does not show the last bricks over the picture" grid_shows \
  $(cell_mid 11 10) "255 255 0" 400 20 "!255 255 255"
expect 5 "the grid does not settle" grid_settled
keep_shot testplay_editor_painted
EDITOR_SHOT=$SHOT
BEFORE_PLAY=$GRID
expect 5 "painting is not marked unsaved" name_is "$WIN" "Velmora Level Editor*"
note "painted: 13 bricks over lake.jpg, speed 30, 'Trial Run'"

# F9: the game opens on the level, already playing.
xdotool key F9
attach_game
expect 10 "the game does not play the painted level" name_is "$GAME_WIN" "Velmora - Trial Run"
PLAY_DIR=$(find "$TMP/tmpdir" -mindepth 1 -maxdepth 1 -type d)
[ "$(echo "$PLAY_DIR" | wc -l)" = 1 ] && [ -d "$PLAY_DIR" ] || fail "no one folder for the game in $TMP/tmpdir"
cmp -s "$PLAY_DIR/level1.dat" <(level_text "Trial Run" lake.jpg 30 "${ROWS[@]}") ||
  fail "the game's level differs: $(diff <(tr -d '\r' <"$PLAY_DIR/level1.dat") <(level_text "Trial Run" lake.jpg 30 "${ROWS[@]}" | tr -d '\r'))"
cmp -s "$PLAY_DIR/lake.jpg" "$DIR/levels/lake.jpg" || fail "the picture beside the game's level differs"
note "the game plays 'Trial Run' from $(basename "$PLAY_DIR"): level1.dat and lake.jpg"
# A test play is practice: it enters no hall of fame.
GAME_ARGS=$(tr '\0' ' ' <"/proc/$GAME_PID/cmdline")
[[ "$GAME_ARGS" == *" --new --practice "* ]] || fail "the test play is no practice game: $GAME_ARGS"

# The game's field, pixel for pixel: the painted bricks over the picture as
# the editor showed them, the picture's lower rows, then the backdrop.
field_as_painted() {
  shot
  paste -d' ' <(pixels "$EDITOR_SHOT" "525x345+10+$((ED_MENU_H + 10))") \
    <(pixels "$TMP/s.png" "$(field_geom 0 0 525 345)") |
    awk -v rows="${ROWS[*]}" '
      BEGIN {
        n = split(rows, list, " ")
        for (i = 1; i <= n; i++) { split(list[i], p, ":"); for (c = 0; c < 15; c++) cell[c, p[1]] = substr(p[2], c + 1, 1) }
      }
      function ch(c, r) { return ((c, r) in cell) ? cell[c, r] : "N" }
      {
        x = $1; y = $2; c = int(x / 35); r = int(y / 15); k = ch(c, r)
        # A brick reaches one column into its right neighbour and one row into
        # the cell below; who drew last there depends on the order of drawing.
        if (x % 35 == 0 && c > 0 && (ch(c - 1, r) != "N" || (y % 15 == 0 && r > 0 && ch(c - 1, r - 1) != "N"))) next
        if (y % 15 == 0 && r > 0 && ch(c, r - 1) != "N") next
        if (k == "T" || k == "C") {
          if (x % 35 == 5 && y % 15 == 8 && ($8 != 0 || $9 != 128 || $10 != 128)) { print "solid brick at " c "," r " is not teal: " $8, $9, $10; bad++ }
          next
        }
        checked++
        if ($3 != $8 || $4 != $9 || $5 != $10) { if (bad++ < 5) print "(" x "," y ") editor " $3, $4, $5 " game " $8, $9, $10 }
      }
      END { print checked " pixels compared"; exit bad > 0 }' >"$TMP/cmp.txt" || {
    SAW="the field differs from the editor's grid: $(head -n 5 "$TMP/cmp.txt" | tr '\n' ' ')"
    return 1
  }
  local diff
  convert "$TMP/s.png" -crop "$(field_geom 0 345 525 60)" +repage "$TMP/lower.png"
  diff=$(compare -metric AE -fuzz 2% "$TMP/lower.png" "$TMP/lake-lower.png" null: 2>&1)
  SAW="field rows 345-404 differ from the picture's in $diff pixels"
  [ "$diff" = 0 ] || return 1
  convert "$TMP/s.png" -crop "$(field_geom 0 405 525 60)" +repage "$TMP/below.png"
  diff=$(compare -metric AE "$TMP/below.png" "$TMP/backdrop-below.png" null: 2>&1)
  SAW="field rows 405-464 differ from the backdrop in $diff pixels"
  [ "$diff" = 0 ]
}
convert "$DIR/levels/lake.jpg" -crop 525x60+0+345 +repage "$TMP/lake-lower.png"
convert "$GAME_DIR/images/backdrop.bmp" -crop 525x60+0+405 +repage "$TMP/backdrop-below.png"
expect 10 "the game's field is not the painted level" field_as_painted
keep_shot testplay_game
note "field rows 0-344 as the editor showed them ($(tail -n 1 "$TMP/cmp.txt")); below the grid: the picture's last 60 rows, then the backdrop"

# Nothing moves while the ball rests; paused, nothing is computed.
idle_both "the ball resting on the paddle" 3
keys F3
idle_both "the game paused, the editor behind it" 3

# The close box ends the game; its folder goes; the editor is as it was.
close_editors_game
expect 5 "the game's folder is still there" folder_empty "$TMP/tmpdir"
use_editor
expect 5 "the editor's level is no longer marked unsaved" name_is "$WIN" "Velmora Level Editor*"
click_at 700 18
expect 5 "the grid changed while the game ran" grid_is "$BEFORE_PLAY"
note "game closed: its folder removed, the editor's level unchanged and still unsaved"

# Undo two stamps, redo one: (11, 10) is empty again, (10, 10) yellow.
xdotool key ctrl+z ctrl+z
expect 5 "two undos left a cell yellow" grid_shows $(cell_mid 10 10) "!255 255 0" $(cell_mid 11 10) "!255 255 0"
xdotool key ctrl+y
expect 5 "the redo did not bring (10, 10) back" grid_shows $(cell_mid 10 10) "255 255 0"
grid_shows $(cell_mid 11 10) "!255 255 0" || fail "the redo brought (11, 10) back too: $SAW"
note "two stamps undone, one redone"

# Ctrl+S on the unnamed level asks for a name: level1.dat in levels/.
xdotool key ctrl+s
answer_dialog "Save Level As" "$DIR/levels/level1"
ROWS[3]="10:NNNNNNNNNN3NNNN"
level_text "Trial Run" lake.jpg 30 "${ROWS[@]}" >"$TMP/expected.dat"
expect 5 "Save did not write the level" same_file "$DIR/levels/level1.dat" "$TMP/expected.dat"
expect 5 "the window is not named after the saved file" name_is "$WIN" "Velmora Level Editor - level1.dat"
click_at 700 18
sleep 0.3
save_shot testplay_editor_saved
note "saved as levels/level1.dat"

# The game beside the editor plays it from its levels folder: Ctrl+N starts
# it, Ctrl+Q ends the game.
GAME=$VELMORA
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$TMP/data"
keys ctrl+n
expect 10 "Ctrl+N in the game did not start the saved level" name_is "$WIN" "Velmora - Trial Run"
save_shot testplay_game_levels
T0=$(ms_now)
xdotool key ctrl+q
answer_quit_question
game_ends "Ctrl+Q" "$T0"

# From a shell: Qt's -platform still works beside a relative --levels and
# --new.
cd "$DIR" || fail "no folder $DIR"
env XDG_RUNTIME_DIR="$TMP/run" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$TMP/data" \
  "$VELMORA" -platform xcb --levels levels --new >"$GAME_LOG" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
attach_main_window
expect 10 "-platform xcb --levels levels --new did not play the level" name_is "$WIN" "Velmora - Trial Run"
note "-platform xcb --levels levels --new: playing 'Trial Run'"
exit_game
cd - >/dev/null || fail "no way back"

# The editor closed while its game runs: the window goes, the game plays on
# and the editor's process waits for it without computing; once the game is
# closed both are gone, and so is the game's folder.
use_editor
xdotool key F9
attach_game
GAME_WIN=$WIN
"$CLOSE_TOOL" "$ED_WIN" || fail "could not ask the editor's window to close"
wait_for 5 eval '! find_editor_window >/dev/null' || fail "the editor's window stayed"
running "$ED_PID" || fail "the editor ended while its game runs"
game_alive || fail "closing the editor ended the game"
[ -n "$(ls -A "$TMP/tmpdir")" ] || fail "the game's folder went while the game runs"
idle_both "the editor's window closed, its game at play" 3
close_editors_game
process_ends "the editor, once its game ended" "$ED_PID" "" "$(ms_now)"
wait "$ED_PID" || fail "the editor ended with status $?"
forget_pid "$ED_PID"
expect 5 "the game's folder is still there" folder_empty "$TMP/tmpdir"
note "editor closed first: the game played on; when it closed, the editor ended and the folder went"
echo "PASS [testplay]"
