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
[ "$(window_name "$WIN")" = Velmora ] || fail "window name is '$(window_name "$WIN")', not 'Velmora'"

# The field is painted once the window is shown; wait until it holds the logo.
logo_matches() {
  shot
  convert "$TMP/s.png" -crop "$(field_geom 0 0 525 495)" +repage "$TMP/field.png"
  DIFF=$(compare -metric AE "$TMP/field.png" "$GAME_DIR/images/logo.bmp" null: 2>&1)
  [ "$DIFF" = 0 ]
}
wait_for 10 logo_matches || fail "the play field differs from logo.bmp in $DIFF pixels"
keep_shot start_window
note "the field shows logo.bmp pixel for pixel"

# A menu dropped over the field and closed again leaves the field as it was.
keys alt+g
wait_for 5 eval '! logo_matches' || fail "the Game menu did not show over the field"
keys Escape Escape
wait_for 5 logo_matches || fail "after the Game menu closed, the field differs from logo.bmp in $DIFF pixels"
note "the field is painted again where the Game menu covered it"

for label in Label2 HudLevel Label3 HudLives HUDFlips Label1 HudScore; do
  check_label "$SHOT" "$label" text
done
check_label "$SHOT" HUDPupEffect empty
note "heads-up labels: red text on black, the effect label empty"

# Menu bar: dark text on a light bar, in four groups ("Game", "Options", ".",
# "Help").
groups=$(pixels "$SHOT" "792x${MENU_H}+0+0" |
  awk '($3 + $4 + $5) < 450 { dark[$1] = 1 }
       END { for (x = 0; x < 792; x++) if (dark[x]) { if (x - last > 6 || !n) n++; last = x } print n + 0 }')
[ "$groups" -eq 4 ] || fail "the menu bar shows $groups groups of text, expected 4"
note "menu bar shows three captions"

idle_cpu "at the title screen" 3
game_alive || fail "the game exited"
close_game

# From an unrelated working folder it still finds images/ and levels/.
mkdir -p "$TMP/elsewhere"
cd "$TMP/elsewhere" || fail "no temp folder"
start_game SDL_AUDIODRIVER=dummy
wait_for 10 logo_matches || fail "started from $PWD: the field differs from logo.bmp in $DIFF pixels"
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - First Light" ]' ||
  fail "started from $PWD: New gave the window name '$(window_name "$WIN")'"
save_shot start_elsewhere_new
game_alive || fail "the game exited"
note "started from another folder: logo shown, level 1 loaded"
exit_game
echo "PASS [start]"
