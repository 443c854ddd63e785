#!/usr/bin/env bash
# A level set made in the level editor as a designer makes one: File > New
# Level Set... asks the set's name, author and description and makes its
# folder in the player's own sets folder; two levels are painted and saved
# with Ctrl+S, the save dialog offering level1.dat and then level2.dat in
# the set; Level > Levels of This Set... lists both. The files on disk are
# checked, and the editor is left by its close box.
# Usage: editorsets.sh <editor executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_init editorsets "$1" "$2" "$3"

DATA=$TMP/data
SET="$DATA/Velmora/levels/Night Shift"

start_editor() {
  GAME_LOG=$TMP/editor.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    XDG_DATA_HOME="$DATA" "$GAME" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear"
  WIN=$(find_editor_window)
  attach_menu_height "$WIN" 515
  xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"
}

# Waits for the editor's window of that name; sets DLG.
dialog_opens() {
  wait_for 10 find_named "$1" >/dev/null || fail "the window '$1' did not open"
  DLG=$(find_named "$1")
  xdotool windowfocus --sync "$DLG"
  sleep 0.3
}
dialog_closed() { wait_for 10 eval '! find_named "$1" >/dev/null' || fail "the window '$1' stayed open"; }
# A screenshot of the window DLG, kept under that name.
keep_dialog() {
  grab "$DLG" "$TMP/s.png" || fail "screenshot of '$1' failed"
  keep_shot "$1"
}
file_holds() {
  SAW=$(cat "$1" 2>/dev/null)
  [ "$SAW" = "$2" ]
}
# The save dialog offers the name: Return keeps it.
save_offered() {
  xdotool windowfocus --sync "$WIN"
  xdotool key ctrl+s
  dialog_opens "Save Level As"
  keep_dialog "editorsets_save_$1"
  xdotool key Return
  dialog_closed "Save Level As"
  expect 5 "$1 was not saved in the set" test -s "$SET/$1"
  expect 5 "the caption does not name $1" name_is "$WIN" "Velmora Level Editor - $1"
}

start_xvfb
start_editor

# File > New Level Set...
keys alt+f t
dialog_opens "New Level Set"
xdotool type --delay 15 "Night Shift"
xdotool key Tab
xdotool type --delay 15 "Ann"
xdotool key Tab
xdotool type --delay 15 "Late levels"
keep_dialog editorsets_new_set
xdotool key Return
dialog_closed "New Level Set"
expect 5 "the set's description file is not as given" file_holds "$SET/levelset.txt" \
  "$(printf 'name=Night Shift\nauthor=Ann\ndescription=Late levels')"
note "the set was made: $(ls -A "$SET" | tr '\n' ' ')"

# Two levels, each saved under the number offered.
xdotool windowfocus --sync "$WIN"
click_palette 0 2
click_cell 0 0
click_cell 1 0
expect 5 "the grid does not show the first level" grid_shows $(cell_mid 0 0) "255 0 0"
save_offered level1.dat
keys ctrl+n
expect 5 "File > New did not start a new level" name_is "$WIN" "Velmora Level Editor"
click_palette 0 3
click_cell 2 1
expect 5 "the grid does not show the second level" grid_shows $(cell_mid 0 0) "255 255 255"
save_offered level2.dat
expect 5 "level1.dat does not hold the red bricks" line_matches "$SET/level1.dat" 4 '^11NNNNNNNNNNNNN'
expect 5 "level2.dat does not hold its brick" line_matches "$SET/level2.dat" 5 '^NN[0-9A-Z]NNNNNNNNNNNN'
[ "$(ls "$SET" | sort | tr '\n' ' ')" = "level1.dat level2.dat levelset.txt " ] ||
  fail "the set holds $(ls -A "$SET" | tr '\n' ' ')"
note "both levels saved in the set"

# Level > Levels of This Set... lists them.
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
dialog_opens "Levels of Night Shift"
sleep 1
keep_dialog editorsets_levels_panel
xdotool key Escape
dialog_closed "Levels of Night Shift"

xdotool windowfocus --sync "$WIN"
close_game
echo "PASS [editorsets]"
