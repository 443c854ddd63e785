#!/usr/bin/env bash
# Painting in the level editor as a designer paints: fast drags with the
# left button paint every cell they cross, the right button erases by click
# and by drag, Shift+drag fills a rectangle, Edit > Mirror paints both
# halves, and View > Grid Lines shows lines between the cells on the screen
# only. Each stroke is one step of Edit > Undo. The level is saved and the
# file compared with the text expected; the editor is left by File > Exit.
# Usage: editorpaint.sh <editor executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_init editorpaint "$1" "$2" "$3"

LEVEL=$TMP/painted.dat
start_xvfb
GAME_LOG=$TMP/editor.log
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
  XDG_DATA_HOME="$TMP/data" "$GAME" >"$GAME_LOG" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear"
WIN=$(find_editor_window)
attach_menu_height "$WIN" 515
xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"

# Where the pointer goes for a cell's centre, in the window.
to_cell() { xdotool mousemove --window "$WIN" "$(cell_x "$1")" $((MENU_H + $(cell_y "$2"))); }
# drag <button> <col> <row> <col> <row> [<col> <row> ...]: pressed on the
# first cell, moved straight to each next one in a single jump, released on
# the last.
drag() {
  local button=$1
  shift
  to_cell "$1" "$2"
  xdotool mousedown "$button"
  shift 2
  while [ $# -ge 2 ]; do
    to_cell "$1" "$2"
    shift 2
  done
  xdotool mouseup "$button"
  sleep 0.2
}

# Red across the top row in one jump of the pointer; blue down column 3.
click_palette 0 2
drag 1 0 0 14 0
click_palette 0 3
drag 1 3 2 3 12
expect 5 "the fast drag left gaps" grid_shows $(cell_mid 0 0) "255 0 0" $(cell_mid 7 0) "255 0 0" \
  $(cell_mid 14 0) "255 0 0" $(cell_mid 3 7) "0 0 255" $(cell_mid 3 12) "0 0 255"
note "dragged: the top row and column 3 painted whole"

# The right button erases: a drag down column 3, a click on the top row's
# last cell; the brush stays blue.
drag 3 3 5 3 8
to_cell 14 0
xdotool click 3
sleep 0.2
expect 5 "the right button did not erase" grid_shows $(cell_mid 3 6) "255 255 255" \
  $(cell_mid 14 0) "255 255 255" $(cell_mid 3 9) "0 0 255"

# Shift+drag: a yellow rectangle from (6, 14) to (9, 17).
click_palette 0 4
xdotool keydown shift
drag 1 6 14 8 16 9 17
xdotool keyup shift
expect 5 "Shift+drag did not fill the rectangle" grid_shows $(cell_mid 6 14) "255 255 0" \
  $(cell_mid 9 17) "255 255 0" $(cell_mid 7 15) "255 255 0" $(cell_mid 10 17) "255 255 255"

# Edit > Mirror: the "T" at (1, 20) lands at (13, 20) too.
keys ctrl+m
click_palette 1 5
click_cell 1 20
keys ctrl+m
click_cell 2 21
expect 5 "Mirror did not paint the mirror cell" grid_shows $(cell_teal 1 20) "0 128 128" \
  $(cell_teal 13 20) "0 128 128" $(cell_teal 2 21) "0 128 128" $(cell_teal 12 21) "255 255 255"

# Undo takes back the last stroke whole, Redo makes it again.
keys ctrl+z
expect 5 "Undo did not take back the stamp" grid_shows $(cell_teal 2 21) "255 255 255"
keys ctrl+z
expect 5 "Undo did not take back both mirrored cells" grid_shows $(cell_teal 1 20) "255 255 255" \
  $(cell_teal 13 20) "255 255 255"
keys ctrl+y ctrl+y
expect 5 "Redo did not paint again" grid_shows $(cell_teal 1 20) "0 128 128" $(cell_teal 13 20) "0 128 128" \
  $(cell_teal 2 21) "0 128 128"

# View > Grid Lines: grey dots along the cells' right and bottom edges of
# the grid on the screen.
click_at 700 18
keys ctrl+g
expect 5 "no grid lines on the screen" grid_shows 34 $((5 * 15 + 1)) "128 128 128" 34 $((5 * 15 + 2)) "255 255 255"
keep_shot editor_grid_lines
note "grid lines shown: $SHOT"

keys alt+f a
answer_dialog "Save Level As" "$LEVEL"
expected() {
  printf 'Untitled Level\r\ndefback.jpg\r\n-16\r\n'
  printf '11111111111111N\r\nNNNNNNNNNNNNNNN\r\n'
  printf 'NNN2NNNNNNNNNNN\r\nNNN2NNNNNNNNNNN\r\nNNN2NNNNNNNNNNN\r\n'
  for _ in 5 6 7 8; do printf 'NNNNNNNNNNNNNNN\r\n'; done
  for _ in 9 10 11 12; do printf 'NNN2NNNNNNNNNNN\r\n'; done
  printf 'NNNNNNNNNNNNNNN\r\n'
  for _ in 14 15 16 17; do printf 'NNNNNN3333NNNNN\r\n'; done
  printf 'NNNNNNNNNNNNNNN\r\nNNNNNNNNNNNNNNN\r\n'
  printf 'NTNNNNNNNNNNNTN\r\nNNTNNNNNNNNNNNN\r\nNNNNNNNNNNNNNNN\r\n'
}
expected >"$TMP/expected.dat"
expect 5 "the saved level is not the one painted" same_file "$LEVEL" "$TMP/expected.dat"
# The grid lines are the screen's: saved, the level is marked unchanged,
# and they stay on for the next run.
expect 5 "the window is not named after the saved file" name_is "$WIN" "Velmora Level Editor - painted.dat"
grep -q '^GridLines=true' "$TMP"/config/*/vmLevEdit.ini 2>/dev/null ||
  fail "Grid Lines was not kept in the editor's settings: $(cat "$TMP"/config/*/vmLevEdit.ini 2>/dev/null)"
note "saved: $LEVEL holds the level painted"

keys alt+f
expect 5 "the File menu did not open" windows_at_least 2 editor_windows
t0=$(ms_now)
xdotool key x
game_ends "File > Exit" "$t0"
echo "PASS [editorpaint]"
