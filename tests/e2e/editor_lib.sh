# Shared by the end-to-end runs that drive the level editor; sourced after
# lib.sh. The editor's main window is set in WIN, its menu bar's height in
# MENU_H.

editor_windows() { xdotool search --onlyvisible --classname '^vmLevEdit$' 2>/dev/null; }
# The main window is the only one 790 pixels wide.
find_editor_window() {
  local w
  for w in $(editor_windows); do
    [ "$(window_width "$w")" = 790 ] && echo "$w" && return 0
  done
  return 1
}
# A window of the editor with the given name (a dialog or a message box).
find_named() {
  local w
  for w in $(editor_windows); do
    [ "$(window_name "$w")" = "$1" ] && echo "$w" && return 0
  done
  return 1
}

# Clicks at a client position of the main window.
click_at() {
  xdotool mousemove --window "$WIN" "$1" $((MENU_H + $2)) click 1
  sleep 0.15
}
cell_x() { echo $((10 + $1 * 35 + 17)); }
cell_y() { echo $((10 + $1 * 15 + 7)); }
click_cell() { click_at "$(cell_x "$1")" "$(cell_y "$2")"; }
click_palette() { click_at $((577 + $1 * 36 + 17)) $((368 + $2 * 16 + 7)); }

# Waits for a file dialog of that name, types the path into it and accepts.
answer_dialog() {
  wait_for 10 find_named "$1" >/dev/null || fail "the dialog '$1' did not open"
  local d
  d=$(find_named "$1")
  xdotool windowfocus --sync "$d"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 15 "$2"
  xdotool key Return
  wait_for 10 eval '! find_named "$1" >/dev/null' || fail "the dialog '$1' stayed open"
  sleep 0.3
}

# The grid on screen, and the colour of one of its pixels: "r g b".
GRID_GEOM() { echo "525x345+10+$((MENU_H + 10))"; }
grid_rgb() { pixels "$TMP/s.png" "1x1+$((10 + $1))+$((MENU_H + 10 + $2))" | awk '{ print $3, $4, $5 }'; }

# grid_shows <x> <y> <"r g b"> [<x> <y> <"r g b"> ...]: a new screenshot's
# grid holds those colours at those grid pixels; "!r g b" is any other.
grid_shows() {
  shot
  SAW=
  local ok=0 rgb
  while [ $# -ge 3 ]; do
    rgb=$(grid_rgb "$1" "$2")
    SAW="$SAW($1, $2) is $rgb; "
    case $3 in
      !*) [ "$rgb" != "${3#!}" ] || ok=1 ;;
      *) [ "$rgb" = "$3" ] || ok=1 ;;
    esac
    shift 3
  done
  return $ok
}
# The centre of a grid cell, and a pixel of a solid brick's teal in it.
cell_mid() { echo $(($1 * 35 + 17)) $(($2 * 15 + 7)); }
cell_teal() { echo $(($1 * 35 + 5)) $(($2 * 15 + 8)); }

# The grid's fingerprint, once it has stopped changing; sets GRID.
grid_settled() { settled "$(GRID_GEOM)" && GRID=$SIG; }
# grid_is <fingerprint>
grid_is() {
  local sig
  shot && sig=$(region_sig "$TMP/s.png" "$(GRID_GEOM)")
  SAW="the grid's fingerprint is $sig"
  [ "$sig" = "$1" ]
}
