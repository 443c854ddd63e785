#!/usr/bin/env bash
# The level editor as a designer uses it: palette entries chosen and cells
# clicked, painted by a drag and reached with the arrow keys; a background
# picture and a speed chosen through the real dialogs; the level saved and
# the editor left by File > Exit; started again, the level opened shows the
# same grid; an unsaved change is asked about at the close box. A picture
# from another folder travels with a level saved into a fresh folder, and
# the game shows it there.
# Usage: editor.sh <editor executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_init editor "$1" "$2" "$3"

# A copy of the editor with a levels folder of its own, holding a picture
# drawn by our assets generator (525 x 405, the editor's size).
EDITOR_DIR=$TMP/editor
mkdir -p "$EDITOR_DIR/levels"
cp "$GAME" "$EDITOR_DIR/" || fail "could not copy the editor"
cp "$GAME_DIR/levels/bg7.jpg" "$EDITOR_DIR/levels/lake.jpg" || fail "no generated 525 x 405 picture"
[ "$(identify -format '%wx%h' "$EDITOR_DIR/levels/lake.jpg")" = 525x405 ] || fail "lake.jpg is not 525 x 405"
GAME=$EDITOR_DIR/$(basename "$GAME")
LEVEL=$EDITOR_DIR/levels/lakeside.dat

start_editor() {
  GAME_LOG=$TMP/editor.log
  local t0
  t0=$(ms_now)
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    XDG_DATA_HOME="$TMP/data" "$GAME" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear"
  note "the window was shown $(($(ms_now) - t0)) ms after the start"
  WIN=$(find_editor_window)
  attach_menu_height "$WIN" 515
  xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"
}

start_xvfb
start_editor
expect 5 "the editor's window is not named for an untouched level" name_is "$WIN" "Velmora Level Editor"

# Paint: a red row by clicks, a dragged "T" that paints every cell it
# crosses, and arrow steps with the "C" brick.
click_palette 0 2
for c in 0 1 2 3 4 5 6; do click_cell "$c" 0; done
click_palette 1 5
xdotool mousemove --window "$WIN" "$(cell_x 2)" $((MENU_H + $(cell_y 3))) mousedown 1
xdotool mousemove --window "$WIN" "$(cell_x 5)" $((MENU_H + $(cell_y 4)))
xdotool mousemove --window "$WIN" "$(cell_x 8)" $((MENU_H + $(cell_y 5))) mouseup 1
sleep 0.2
click_palette 1 6
click_cell 10 8
xdotool key Down Down Right
# The red row, the "T" from where the drag began to where it ended and the
# last arrow step's "C"; a cell beside the drag's way is still empty.
expect 5 "the grid does not show the painting" grid_shows $(cell_mid 0 0) "255 0 0" $(cell_mid 6 0) "255 0 0" \
  $(cell_teal 2 3) "0 128 128" $(cell_teal 5 4) "0 128 128" $(cell_teal 8 5) "0 128 128" \
  $(cell_teal 11 10) "0 128 128"
grid_shows $(cell_mid 2 4) "255 255 255" || fail "the drag painted beside its way: $SAW"
expect 5 "painting is not marked unsaved" name_is "$WIN" "Velmora Level Editor*"
note "painted by clicks, a drag and arrow steps"

# The background through "Custom Background" and "Select..".
click_at 567 96
click_at 742 92
answer_dialog "Choose a Background Image" "$EDITOR_DIR/levels/lake.jpg"
# The lake's sky shows in an empty cell.
expect 5 "the grid stays white behind the empty cells" grid_shows 400 20 "!255 255 255"
note "background shown: $(grid_rgb 400 20) at (400, 20)"

# The speed: "Custom Speed" and 23 typed into the field; the level's name.
click_at 567 248
click_at 605 275
xdotool key ctrl+a
xdotool type --delay 15 23
click_at 700 18
xdotool key ctrl+a
xdotool type --delay 15 "Lakeside"
sleep 0.2

# Save As, under a name without its extension.
keys alt+f a
answer_dialog "Save Level As" "$EDITOR_DIR/levels/lakeside"
expected() {
  printf 'Lakeside\r\nlake.jpg\r\n23\r\n'
  printf '1111111NNNNNNNN\r\nNNNNNNNNNNNNNNN\r\nNNNNNNNNNNNNNNN\r\nNNTTTNNNNNNNNNN\r\n'
  printf 'NNNNTTTTNNNNNNN\r\nNNNNNNNTTNNNNNN\r\nNNNNNNNNNNNNNNN\r\nNNNNNNNNNNNNNNN\r\n'
  printf 'NNNNNNNNNNCNNNN\r\nNNNNNNNNNNCNNNN\r\nNNNNNNNNNNCCNNN\r\n'
  for _ in $(seq 12); do printf 'NNNNNNNNNNNNNNN\r\n'; done
}
expected >"$TMP/expected.dat"
expect 5 "Save As did not write the painted level" same_file "$LEVEL" "$TMP/expected.dat"
expect 5 "the window is not named after the saved file" name_is "$WIN" "Velmora Level Editor - lakeside.dat"
note "saved: $LEVEL holds the painted level, lake.jpg and speed 23"

# Keep the focus off the grid, so that no focus frame is in the picture.
click_at 700 18
expect 5 "the grid does not settle" grid_settled
BEFORE=$GRID
keep_shot editor_painted

# File > Exit: gone within 2 s, status 0.
xdotool key alt+f
expect 5 "the File menu did not open" windows_at_least 2 editor_windows
t0=$(ms_now)
xdotool key x
game_ends "File > Exit" "$t0"

# Started again, File > Open shows the same level.
start_editor
keys alt+f o
answer_dialog "Open Level" "$LEVEL"
expect 5 "the window is not named after the opened file" name_is "$WIN" "Velmora Level Editor - lakeside.dat"
click_at 700 18
expect 5 "the opened level's grid differs from the one saved" grid_is "$BEFORE"
keep_shot editor_reopened
note "opened again: the grid is the same, pixel for pixel"

# An unsaved change: the close box asks; Escape (Cancel) keeps the editor;
# saved, the close box ends it.
click_palette 0 0
click_cell 0 0
expect 5 "the change is not marked" name_is "$WIN" "Velmora Level Editor - lakeside.dat*"
"$CLOSE_TOOL" "$WIN" || fail "could not ask the editor's window to close"
wait_for 5 find_named "Velmora Level Editor" >/dev/null || fail "no question about the unsaved change"
# The question is a window of its own: the screen shows it over the editor.
import -window root -crop "$(window_width "$WIN")x$(window_height "$WIN")+0+0" +repage "$TMP/s.png" ||
  fail "screenshot of the screen failed"
keep_shot editor_question
QUESTION=$(find_named "Velmora Level Editor")
xdotool windowfocus --sync "$QUESTION" key Escape
wait_for 5 eval '! find_named "Velmora Level Editor" >/dev/null' || fail "the question stayed open"
game_alive || fail "Cancel ended the editor"
keys ctrl+s
expect 5 "Save did not write the erased cell" line_matches "$LEVEL" 4 '^N111111NNNNNNNN$'
expect 5 "the saved level is still marked unsaved" name_is "$WIN" "Velmora Level Editor - lakeside.dat"

# --- The designer's loop: the palette frames the chosen entry; a picture
# from another folder goes beside a level saved into a fresh folder, and
# the game started on that folder shows it behind the bricks.
PICTURES=$TMP/pictures
FRESH=$TMP/fresh
mkdir -p "$PICTURES" "$FRESH"
cp "$GAME_DIR/levels/bg7.jpg" "$PICTURES/dusk.jpg" || fail "no generated 525 x 405 picture"
keys ctrl+n
expect 5 "New did not give an untouched level" name_is "$WIN" "Velmora Level Editor"
# The palette's line below entry (col, row): "r g b". The frame inverts it.
palette_line() {
  pixels "$TMP/s.png" "1x1+$((577 + $1 * 36 + 17))+$((MENU_H + 368 + $2 * 16 + 15))" |
    awk '{ print $3, $4, $5 }'
}
# palette_framed <col> <row> <col> <row>: the first entry framed, the second not.
palette_framed() {
  shot || return 1
  local framed other
  framed=$(palette_line "$1" "$2")
  other=$(palette_line "$3" "$4")
  SAW="below ($1, $2): $framed; below ($3, $4): $other"
  [ "$framed" = "63 63 63" ] && [ "$other" = "192 192 192" ]
}
click_palette 1 4
expect 5 "the palette does not frame the black entry" palette_framed 1 4 0 2
click_palette 0 2
expect 5 "the frame did not move to the red entry" palette_framed 0 2 1 4
keep_shot editor_palette_frame
note "the palette's frame moved from the black entry to the red one"
for c in 2 3 4 5 6; do click_cell "$c" 2; done
click_at 700 18
xdotool key ctrl+a
xdotool type --delay 15 "Dusk Run"
click_at 567 96
click_at 742 92
answer_dialog "Choose a Background Image" "$PICTURES/dusk.jpg"
keys alt+f a
answer_dialog "Save Level As" "$FRESH/level1.dat"
expect 5 "no copy of dusk.jpg beside the level" same_file "$FRESH/dusk.jpg" "$PICTURES/dusk.jpg"
expect 5 "the level does not name dusk.jpg" line_matches "$FRESH/level1.dat" 2 '^dusk\.jpg$'
click_at 700 18
save_shot editor_saved_fresh
note "saved into a fresh folder: $(ls "$FRESH" | tr '\n' ' ')"

# The game beside the editor, on that folder from its level 1.
ED_WIN=$WIN ED_PID=$GAME_PID ED_MENU_H=$MENU_H EDITOR_EXE=$GAME
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$TMP/data" \
  "$GAME_DIR/Velmora" --levels "$FRESH" --level 1 --new >"$TMP/game.log" 2>&1 &
GAME_PID=$!
GAME_LOG=$TMP/game.log
E2E_PIDS+=("$GAME_PID")
attach_main_window
expect 10 "the game does not play the saved level" name_is "$WIN" "Velmora - Dusk Run"
convert "$PICTURES/dusk.jpg" -crop 525x300+0+60 +repage "$TMP/dusk-rows.png"
# Field rows 60-359, below the bricks and above the paddle: the picture.
picture_behind() {
  local diff brick
  shot
  convert "$TMP/s.png" -crop "$(field_geom 0 60 525 300)" +repage "$TMP/field-rows.png"
  diff=$(compare -metric AE -fuzz 2% "$TMP/field-rows.png" "$TMP/dusk-rows.png" null: 2>&1)
  brick=$(pixels "$TMP/s.png" "$(field_geom $((4 * 35 + 17)) $((2 * 15 + 7)) 1 1)" | awk '{ print $3, $4, $5 }')
  SAW="$diff pixels differ from the picture; the brick at (4, 2) is $brick"
  [ "$diff" = 0 ] && [ "$brick" = "255 0 0" ]
}
expect 10 "the game does not show dusk.jpg behind the red bricks" picture_behind
keep_shot editor_level_in_game
note "the game plays 'Dusk Run' from the fresh folder, dusk.jpg behind its bricks"
exit_game
GAME=$EDITOR_EXE WIN=$ED_WIN GAME_PID=$ED_PID MENU_H=$ED_MENU_H GAME_LOG=$TMP/editor.log
xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"
close_game
echo "PASS [editor]"
