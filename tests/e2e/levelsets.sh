#!/usr/bin/env bash
# A player's own level set, chosen in the game: a set of two levels in the
# player's sets folder is listed by Game > Level Sets... (Ctrl+L), chosen
# there, remembered, and played by New, which shows its first level with
# its name on the field. The set shipped with the game is listed too, and
# New plays it once chosen. Game > Exit ends it.
# Usage: levelsets.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init levelsets "$1" "$2" "$3"

# The set: level 1 has three rows of green bricks (4), level 2 one brick.
SET=$TMP/data/Velmora/levels/Duo
mkdir -p "$SET"
printf 'name=Duo Test\nauthor=Ann Example\n' >"$SET/levelset.txt"
write_level() { # <file> <title> <row>...
  local file=$1 title=$2 r
  shift 2
  {
    printf '%s\r\nnone.bmp\r\n20\r\n' "$title"
    for ((r = 0; r < 30; r++)); do
      if [ $r -lt $# ]; then printf '%s\r\n' "${@:r+1:1}"; else printf 'NNNNNNNNNNNNNNN\r\n'; fi
    done
  } >"$file"
}
write_level "$SET/level1.dat" "Duo One" 444444444444444 444444444444444 444444444444444
write_level "$SET/level2.dat" "Duo Two" 1NNNNNNNNNNNNNN

start_xvfb
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$TMP/data"

# Ctrl+L opens the chooser; its list begins at the game's own set, then the
# set shipped with the game, then the player's set.
BEFORE=$(shown_windows)
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
expect 5 "Ctrl+L opened no window" more_shown_than "$BEFORE"
sleep 1  # the pictures are drawn once the box is up
import -window root "$TMP/s.png" || fail "screenshot of the screen failed"
keep_shot levelsets_chooser
# The box shows the set's name among its rows: some text where it lists.
note "the chooser is open"
xdotool key Down Down Return
expect 5 "the chooser did not close" eval '[ "$(shown_windows)" -le '"$BEFORE"' ]'
CONF=$TMP/config/Velmora/Velmora.ini
remembered() {
  SAW="$CONF holds: $(tr '\n' ' ' <"$CONF" 2>/dev/null)"
  grep -qx 'LevelSet=own:Duo' "$CONF" 2>/dev/null
}
expect 5 "the choice was not remembered" remembered
note "the choice is remembered: $(grep LevelSet "$CONF")"

# New plays the set's first level.
keys ctrl+n
expect 10 "New did not start the set's first level" name_is "$WIN" "Velmora - Duo One"
note "New: the window name is 'Velmora - Duo One'"
green_rows() {
  shot
  # The brick centres of the three rows, and where level 1 of the game's
  # own set would have other colours.
  SAW="$(count_pixels "$TMP/s.png" "$(field_geom 0 0 525 45)" 'r == 0 && g == 255 && b == 0') green pixels"
  [ "$(count_pixels "$TMP/s.png" "$(field_geom 0 0 525 45)" 'r == 0 && g == 255 && b == 0')" -gt 10000 ]
}
expect 5 "the set's first level is not drawn" green_rows
# The level's name, place and author lie on the field as it starts.
intro_shown() {
  shot
  SAW="$(count_pixels "$TMP/s.png" "$(field_geom 100 360 325 90)" 'r == 0 && g == 0 && b == 128') navy pixels"
  [ "$(count_pixels "$TMP/s.png" "$(field_geom 100 360 325 90)" 'r == 0 && g == 0 && b == 128')" -gt 500 ]
}
expect 3 "the level's name is not on the field" intro_shown
keep_shot levelsets_level1
note "the set's level 1 is on the field, with its name on a plate"
# It goes within a few seconds.
expect 6 "the level's name stayed on the field" eval '! intro_shown'
note "the name is gone"

# The shipped set, the chooser's second row, is played by New.
BEFORE=$(shown_windows)
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
expect 5 "Ctrl+L opened no window" more_shown_than "$BEFORE"
sleep 0.7  # a box takes the arrows only after its first half second
xdotool key Home Down Return
expect 5 "the chooser did not close" eval '[ "$(shown_windows)" -le '"$BEFORE"' ]'
remembered() {
  SAW="$CONF holds: $(tr '\n' ' ' <"$CONF" 2>/dev/null)"
  grep -qx 'LevelSet=shipped:lantern-road' "$CONF" 2>/dev/null
}
expect 5 "the shipped set was not remembered" remembered
keys ctrl+n
expect 10 "New did not start the shipped set" name_is "$WIN" "Velmora - Paper Lanterns"
save_shot levelsets_shipped_level1
note "New plays the shipped set: the window name is 'Velmora - Paper Lanterns'"

exit_game
