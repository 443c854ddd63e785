#!/usr/bin/env bash
# The game starts, shows its logo, heads-up labels and menu bar, waits for
# input without using the processor, ends by its close box and by Game >
# Exit, and finds its folders beside the executable wherever it is started
# from.
# Usage: start.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init start "$1" "$2" "$3"

start_xvfb
start_game SDL_AUDIODRIVER=dummy
expect 5 "the game's window is not named 'Velmora'" name_is "$WIN" Velmora

# The field is painted once the window is shown; wait until it holds the logo
# with its words.
field_picture logo "$TMP/logo.png"
logo_matches() {
  shot
  convert "$TMP/s.png" -crop "$(field_geom 0 0 525 495)" +repage "$TMP/field.png"
  DIFF=$(compare -metric AE -fuzz 1% "$TMP/field.png" "$TMP/logo.png" null: 2>&1)
  SAW="the field differs from the logo with its words in $DIFF pixels"
  [ "$DIFF" = 0 ]
}
# Menu bar: dark text on a light bar, in four groups ("Game", "Options", ".",
# "Help").
menu_groups() {
  pixels "$1" "792x${MENU_H}+0+0" |
    awk '($3 + $4 + $5) < 450 { dark[$1] = 1 }
         END { for (x = 0; x < 792; x++) if (dark[x]) { if (x - last > 6 || !n) n++; last = x } print n + 0 }'
}
# The title complete: the logo, the heads-up labels' texts (the effect
# label empty) and the menu bar's captions.
title_shown() {
  logo_matches || return 1
  local label groups
  for label in Label2 HudLevel Label3 HudLives HUDFlips Label1 HudScore; do
    label_shows "$TMP/s.png" "$label" text || return 1
  done
  label_shows "$TMP/s.png" HUDPupEffect empty || return 1
  groups=$(menu_groups "$TMP/s.png")
  SAW="the menu bar shows $groups groups of text"
  [ "$groups" -eq 4 ]
}
expect 10 "the title is not complete" title_shown
keep_shot start_window
note "the field shows logo.bmp and its words pixel for pixel; heads-up labels: red text on black, the effect label empty; the menu bar shows four captions"

# A menu dropped over the field and closed again leaves the field as it was.
keys alt+g
wait_for 5 eval '! logo_matches' || fail "the Game menu did not show over the field"
keys Escape Escape
expect 5 "after the Game menu closed, the field is not the logo" logo_matches
note "the field is painted again where the Game menu covered it"

idle_cpu "at the title screen" 3
game_alive || fail "the game exited"
close_game

# From an unrelated working folder it still finds images/ and levels/.
mkdir -p "$TMP/elsewhere"
cd "$TMP/elsewhere" || fail "no temp folder"
start_game SDL_AUDIODRIVER=dummy
expect 10 "started from $PWD: the field is not the logo" logo_matches
keys alt+g n
expect 10 "started from $PWD: New did not load level 1" name_is "$WIN" "Velmora - First Light"
save_shot start_elsewhere_new
game_alive || fail "the game exited"
note "started from another folder: logo shown, level 1 loaded"
exit_game
echo "PASS [start]"
