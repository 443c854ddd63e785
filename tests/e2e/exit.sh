#!/usr/bin/env bash
# A slow level keeps the window alive: with a level that moves once a
# minute, the game still answers Pause at once, uses no processor time
# while it waits, and ends within 2 s by Game > Exit and by the close box.
# Its long title is cut to 200 characters in the window name.
# Usage: exit.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init exit "$1" "$2" "$3"

# A copy of the game whose level 1 has the given speed and a title of
# 300000 characters.
TITLE=$(head -c 300000 /dev/zero | tr '\0' 'S')
BUILT=$GAME
slow_copy() {
  rm -rf "$TMP/game"
  mkdir -p "$TMP/game/levels"
  cp "$BUILT" "$TMP/game/" || fail "could not copy the game"
  cp -r "$GAME_DIR/images" "$GAME_DIR/sounds" "$TMP/game/" || fail "could not copy the game's folders"
  {
    printf '%s\r\nnone.bmp\r\n%s\r\n' "$TITLE" "$1"
    printf '111111111111111\r\n'
    for _ in $(seq 29); do printf 'NNNNNNNNNNNNNNN\r\n'; done
  } >"$TMP/game/levels/level1.dat"
  GAME=$TMP/game/Velmora
}

# The window name of level 1: its title cut to 200 characters.
level_named() {
  local name
  name=$(window_name "$WIN")
  SAW="a window name of ${#name} characters, '${name:0:20}...'"
  [ "$name" = "Velmora - ${TITLE:0:200}" ]
}

# New, then the ball launched from the middle of the field.
new_and_launch() {
  keys alt+g n
  expect 10 "New did not load level 1 under the 210 characters of 'Velmora - ' and 200 of its title" level_named
  mouse_field 262 300
  sleep 0.3
  xdotool click 1
}

start_xvfb

slow_copy 60000
start_game SDL_AUDIODRIVER=dummy
new_and_launch
note "a title of ${#TITLE} characters: the window name holds its first 200"

# Nothing moves before the minute is up, and nothing is computed meanwhile.
expect 5 "the field does not settle after the launch" settled "$(field_geom 0 0 525 495)"
field=$SIG
idle_cpu "during a level that moves once a minute" 3
shot
[ "$(region_sig "$TMP/s.png" "$(field_geom 0 0 525 495)")" = "$field" ] ||
  fail "the field changed within 3 s on a level that moves once a minute"

# Pause is answered during the wait: the paused picture covers the field.
W_PAUSED=$(identify -format '%w' "$GAME_DIR/images/paused.bmp")
H_PAUSED=$(identify -format '%h' "$GAME_DIR/images/paused.bmp")
field_picture paused "$TMP/paused.png"
paused_shown() {
  shot
  convert "$TMP/s.png" -crop "$(field_geom $((262 - W_PAUSED / 2)) 165 "$W_PAUSED" "$H_PAUSED")" +repage "$TMP/banner.png"
  DIFF=$(compare -metric AE -fuzz 1% "$TMP/banner.png" "$TMP/paused.png" null: 2>&1)
  [ "$DIFF" = 0 ]
}
t0=$(ms_now)
keys F3
within 2 paused_shown || fail "Pause during the wait: the banner differs from paused.bmp with its word in $DIFF pixels"
keep_shot exit_slow_paused
note "Pause during the wait: the banner is shown $(($(ms_now) - t0)) ms after F3"
keys F3
sleep 0.5
exit_game
[ "$EXIT_MS" -lt 2000 ] || fail "Exit took $EXIT_MS ms"

# The slowest speed there is, ended by the close box during the wait.
slow_copy 2147483647
start_game SDL_AUDIODRIVER=dummy
new_and_launch
sleep 1
close_game
echo "PASS [exit]"
