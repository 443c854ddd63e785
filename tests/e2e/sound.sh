#!/usr/bin/env bash
# Sound at start-up: with a working audio driver the game starts without a
# message and its Options items are enabled; with no audio device it says
# so once, in a message box over its window (the audio is opened once the
# window is up), and then plays silently with them disabled.
# Usage: sound.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init sound "$1" "$2" "$3"

# options_popup <enabled|disabled> <screenshot name>: the popup of the
# Options menu, opened from the keyboard, shows its items enabled (written
# in black) or disabled (in grey, and nothing black); its screenshot is kept.
options_popup() {
  keys alt+o
  wait_for 5 eval 'POPUP=$(velmora_windows | while read -r w; do [ "$w" != "$WIN" ] && echo "$w"; done | head -n 1); [ -n "$POPUP" ]' ||
    fail "the Options menu did not open"
  expect 5 "the Options items do not look $1" options_look "$1"
  cp "$TMP/options.png" "$OUT/$2.png"
  note "Options items $1: $SAW"
  keys Escape
  wait_for 5 eval '[ "$(velmora_windows | wc -l)" -eq 1 ]' || fail "the Options menu did not close"
}
# Enabled items are written in black; disabled ones in grey. Sound FX and
# Music are the menu's first two items, in its top 40 rows; the zoom items
# below them are always enabled.
options_look() {
  import -window "$POPUP" "$TMP/options.png" || return 1
  local w h=40 dark grey light
  w=$(identify -format '%w' "$TMP/options.png")
  dark=$(count_pixels "$TMP/options.png" "${w}x$h+0+0" 'r + g + b < 150')
  grey=$(count_pixels "$TMP/options.png" "${w}x$h+0+0" 'r + g + b >= 300 && r + g + b < 600')
  light=$(count_pixels "$TMP/options.png" "${w}x$h+0+0" 'r + g + b >= 600')
  SAW="$dark dark, $grey grey and $light light pixels of $((w * h)) in the top $h rows"
  # Painted: a light background under the text (the first item may be
  # highlighted).
  [ $((3 * light)) -gt $((w * h)) ] || return 1
  if [ "$1" = enabled ]; then [ "$dark" -gt 20 ]; else [ "$dark" -eq 0 ] && [ "$grey" -gt 100 ]; fi
}

new_game_works() {
  keys alt+g n
  expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
}

# Only the main window for a while: no message box comes up.
only_main_window() {
  local end=$((SECONDS + 2)) n
  while [ $SECONDS -lt $end ]; do
    n=$(velmora_windows | wc -l)
    [ "$n" -eq 1 ] || fail "$1: $n windows are open, expected the game window alone"
    sleep 0.2
  done
}

start_xvfb

# A working driver: no message, sound on.
start_game SDL_AUDIODRIVER=dummy
only_main_window "with a working audio driver"
options_popup enabled sound_options_enabled
note "working audio: no message box, Options items enabled"
new_game_works
game_alive || fail "the game exited"
exit_game

# No audio device: the game window, then one message box over it.
GAME_LOG=$TMP/game.log
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" SDL_AUDIODRIVER=nosuchdriver "$GAME" >"$GAME_LOG" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
wait_for 20 eval '[ "$(velmora_windows | wc -l)" -ge 2 ]' || fail "no message box appeared without an audio device"
sleep 0.3
windows=$(velmora_windows)
[ "$(echo "$windows" | wc -l)" -eq 2 ] || fail "expected the game window and one message box, found windows: $windows"
BOX=$(for w in $windows; do [ "$(window_width "$w")" != 792 ] && echo "$w"; done)
[ "$(echo "$BOX" | wc -w)" -eq 1 ] || fail "expected one message box beside the game window, found: $BOX"
box_text() {
  import -window "$BOX" "$OUT/sound_error.png" || return 1
  local w h text light
  read -r w h < <(identify -format '%w %h' "$OUT/sound_error.png")
  text=$(count_pixels "$OUT/sound_error.png" "${w}x$h+0+0" 'r + g + b < 150')
  light=$(count_pixels "$OUT/sound_error.png" "${w}x$h+0+0" 'r + g + b >= 600')
  SAW="$text dark and $light light pixels of $((w * h))"
  [ "$text" -gt 50 ] && [ $((2 * light)) -gt $((w * h)) ]
}
expect 5 "the message box shows no text" box_text
note "saved $OUT/sound_error.png"
xdotool windowfocus --sync "$BOX"
xdotool key Return
attach_main_window
only_main_window "after the sound error was closed"
note "no audio device: one message box over the window at start-up, closed with Return"
options_popup disabled sound_options_disabled
new_game_works
shot
score=$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")
mouse_field 262 300
xdotool click 1
wait_for 30 eval 'shot; [ "$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")" != "$score" ]' ||
  fail "without sound the score did not change within 30 s of the launch"
keep_shot sound_silent_play
game_alive || fail "the game exited"
note "without sound: Options items disabled, the game plays"
close_game
echo "PASS [sound]"
