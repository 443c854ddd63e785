#!/usr/bin/env bash
# The play field on displays that cannot take the game's pixels one for one:
# a 16-bit display, and a window scaled by 2. There the field is no window
# of its own and the toolkit paints it, and the screen still shows exactly
# what the game drew, at the title and in play. On a 24-bit display the
# field is a window of its own, drawn directly; what it shows there is what
# the others are compared with. Each run ends with Game > Exit.
# Usage: displays.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init displays "$1" "$2" "$3"

# The drawing path the game chose for the field, as its start-up trace
# tells it.
field_path() {
  SAW=$(sed -n 's/^startup [0-9.]* paint box //p' "$GAME_LOG" | head -n 1)
  [ -n "$SAW" ]
}
# field_windows <n>: the main window holds n windows of the field's size
# (at any depth: the field's own window is inside the client area's).
field_windows() {
  local n
  n=$(xwininfo -tree -id "$WIN" | grep -c ' 525x495+')
  SAW="$n windows of the field's size inside the main window"
  [ "$n" -eq "$1" ]
}
# start_on <what the trace must say> <windows in the main window> [VAR=value ...]
start_on() {
  local path=$1 windows=$2
  shift 2
  start_game SDL_AUDIODRIVER=dummy VM_STARTUP_TRACE=1 "$@"
  expect 10 "the game did not tell how the field is drawn" field_path
  [ "$SAW" = "$path" ] || fail "the field is $SAW, expected: $path"
  expect 5 "the field is not as many windows of its own as expected ($windows)" field_windows "$windows"
  note "the field is $path; $SAW"
}

# The field's pixels as the display holds them, one "r g b" line a pixel.
# A 16-bit display keeps 5 bits of red, 6 of green and 5 of blue: the
# game's 8-bit channels reach it with their low bits dropped, and a
# screenshot widens them again without changing the high ones. So a 16-bit
# screen shows what the game drew when the high 5, 6 and 5 bits of every
# pixel agree with the game's picture.
held() {
  convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk -v d="$DEPTH" 'd == 16 { print int($1 / 8), int($2 / 4), int($3 / 8); next } { print $1, $2, $3 }'
}
# differing <picture> <picture>: how many pixels of the two differ as the
# display holds them (plain 8-bit channels when it has 24 bits).
differing() {
  if [ "$DEPTH" -eq 16 ]; then
    paste -d' ' <(held "$1") <(held "$2") | awk '$1 != $4 || $2 != $5 || $3 != $6 { n++ } END { print n + 0 }'
  else
    compare -metric AE ${FUZZ:+-fuzz "$FUZZ"} "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }'
  fi
}

# field_shot: the field of a new screenshot in $TMP/field.png, one pixel a
# game pixel. Scaled, each game pixel is a block of SCALE x SCALE screen
# pixels; BLOCKS counts the screen pixels unlike their block.
field_shot() {
  shot
  convert "$TMP/s.png" -crop "$(field_geom 0 0 525 495)" +repage "$TMP/screen-field.png"
  convert "$TMP/screen-field.png" -sample 525x495! "$TMP/field.png"
  BLOCKS=0
  [ "$SCALE" -eq 1 ] && return
  convert "$TMP/field.png" -sample $((525 * SCALE))x$((495 * SCALE))! "$TMP/blocks.png"
  BLOCKS=$(differing "$TMP/screen-field.png" "$TMP/blocks.png")
}
# field_is <picture>: the field shows the picture, pixel for pixel.
field_is() {
  field_shot
  local n
  n=$(differing "$TMP/field.png" "$1")
  SAW="$n pixels differ from $(basename "$1"), $BLOCKS screen pixels are unlike their block"
  [ "$n" -eq 0 ] && [ "$BLOCKS" -eq 0 ]
}

# The logo with its words, as the game draws them; the words' smoothed
# edges may round a shade apart from the screen's, so the first display's
# title is held against it with a little fuzz, and is then the reference
# for the others.
LOGO=$TMP/logo.png
field_picture logo "$LOGO"
BG=$(level_background "$GAME_DIR" 1)
# title_then_play <name>: the title shows the logo; after New, with the
# mouse at field x 300, level 1 as the reference shows it.
title_then_play() {
  expect 10 "the title's field is not the logo" field_is "$LOGO"
  keep_shot "displays_${1}_title"
  keys alt+g n
  expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
  mouse_field 300 300
  expect 10 "the field in play is not the game's picture" field_is "$REF"
  keep_shot "displays_${1}_play"
  note "$1: the logo at the title and level 1 in play, pixel for pixel"
  exit_game
}

# The reference: a 24-bit display, where the field's own window shows the
# game's pixels as they are. In play it is level 1 with the ball resting
# on the paddle under the mouse, once nothing moves.
# The level's name, shown on a navy plate as the level starts, is gone.
resting_at() {
  settled "$(field_geom 0 0 525 495)" && rests_on "$1" "$BG" &&
    [ "$(count_pixels "$TMP/s.png" "$(field_geom 100 360 325 90)" 'r == 0 && g == 0 && b == 128')" -lt 500 ]
}
DEPTH=24
start_xvfb 2048x1536x24
# At 1x, chosen as a player would: a screen this large would start at 2x.
mkdir -p "$TMP/config/Velmora"
printf '[General]\nZoom=1\n' >"$TMP/config/Velmora/Velmora.ini"
start_on "drawn directly" 1
FUZZ=1% expect 10 "the title's field is not the logo" field_is "$LOGO"
cp "$TMP/field.png" "$TMP/title.png"
LOGO=$TMP/title.png
keys alt+g n
expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
mouse_field 300 300
expect 10 "the paddle and the ball do not rest at field x 300" resting_at 300
keep_shot displays_24bit_play
REF=$TMP/reference.png
convert "$SHOT" -crop "$(field_geom 0 0 525 495)" +repage "$REF"
note "24 bits: the field is the logo and its words at the title; level 1 kept as the reference"
exit_game

# Scaled by 2 on the same display.
SCALE=2
start_on "drawn by the toolkit: the window is scaled by 2" 0 QT_SCALE_FACTOR=2
title_then_play scaled2
SCALE=1

# A 16-bit display.
DEPTH=16
start_xvfb 1024x768x16
start_on "drawn by the toolkit: a 16-bit display" 0
title_then_play 16bit
echo "PASS [displays]"
