#!/usr/bin/env bash
# A player's game under a window manager, with the keyboard only: the arrows
# steer the paddle and the resting ball, Space launches, Down flips, P
# pauses and resumes. Another window taking the keyboard, and minimising,
# pause the game at once and it stays paused. Sound FX switched off is still
# off when the game is started again, and F1 opens the help.
# Usage: player.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init player "$1" "$2" "$3"
# A failure keeps a shot of the whole screen as it stood.
eval "lib_$(declare -f fail)"
fail() {
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/player_failed.png" 2>/dev/null
  lib_fail "$@"
}
need_tools xlogo xwd

# A level of its own, where nothing breaks: a row of solid bricks under one
# breakable brick keeps the ball between it and the paddle, so no capsule
# falls and the level never ends.
LEVELS=$TMP/levels
mkdir -p "$LEVELS"
{
  printf 'Keys\r\nnone.bmp\r\n18\r\n1NNNNNNNNNNNNNN\r\nNNNNNNNNNNNNNNN\r\nCCCCCCCCCCCCCCC\r\n'
  for _ in $(seq 27); do printf 'NNNNNNNNNNNNNNN\r\n'; done
} >"$LEVELS/level1.dat"

start_xvfb
start_wm

# game_window <width|name> <value>: the game's first window, found by its
# process, of that width or name; the main window is the one of its width.
# The game's open menus: under the window manager its windows sit in
# frames, and only its menus are children of the root.
open_menus() { xdotool search --onlyvisible --class '^Velmora$' 2>/dev/null | grep -Fx -f <(top_windows); }
game_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    [ "$(window_"$1" "$w")" = "$2" ] && echo "$w" && return 0
  done
  return 1
}
launch() {
  GAME_LOG=$TMP/game.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    SDL_AUDIODRIVER=dummy VM_STARTUP_TRACE=1 "$GAME" --levels "$LEVELS" >>"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  wait_for 20 game_window width 792 >/dev/null || fail "the game window did not appear ($(game_windows_seen))"
  WIN=$(game_window width 792)
  MENU_H=$(($(window_height "$WIN") - 515))
  FX=19
  FY=$((MENU_H + 19))
  front
}
# Game > Exit from the keyboard; under the window manager the open menu is
# the game's only window left on the root.
exit_by_menu() {
  keys alt+g
  wait_for 5 eval '[ -n "$(open_menus)" ]' || fail "the Game menu did not open"
  T0=$(ms_now)
  xdotool key x
  answer_quit_question
  game_ends "Game > Exit" "$T0"
}
# Makes the game's window the active one, as a click on it would.
# Brings the game window to the front and waits until it is shown again
# (restored from the taskbar, a window is shown some time after it is
# activated).
front() {
  xdotool windowactivate --sync "$WIN" || fail "cannot activate the game window"
  wait_for 5 eval 'xwininfo -id "$WIN" 2>/dev/null | grep -q IsViewable' ||
    fail "the game window is not shown again after it was activated"
}

# Another application's window, to take the keyboard from the game later;
# it comes first, as a window given the keyboard when it appears.
xlogo -geometry 100x100+10+660 >"$TMP/xlogo.log" 2>&1 &
LOGO_PID=$!
E2E_PIDS+=("$LOGO_PID")
logo_shown() {
  LOGO=$(xdotool search --class '^xlogo$' 2>/dev/null | head -n 1)
  [ -n "$LOGO" ] && xwininfo -id "$LOGO" 2>/dev/null | grep -q 'IsViewable'
}
# A window asking to be shown while the window manager is still starting
# up can be lost by it (on a busy machine it was, every time): once the
# manager is up, the window is asked for again.
if ! wait_for 2 logo_shown && [ -n "$LOGO" ]; then
  xdotool windowmap "$LOGO" 2>/dev/null
fi
wait_for 20 logo_shown ||
  fail "xlogo's window did not appear: $(xdotool search --class xlogo 2>&1) $(cat "$TMP/xlogo.log")"
launch
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Keys" ]' ||
  fail "after New the window name is '$(window_name "$WIN")'"
BG=$GAME_DIR/images/backdrop.bmp
note "New: the level is in play"

# The paddle (rows 478..492) and the resting ball (rows 468..477).
paddle_at() {
  shot
  sprites "$BG" && [ -n "$PADDLE" ] && [ -n "$BALL" ] || return 1
  PC=$(centre $PADDLE)
  BC=$(centre $BALL)
}
wait_for 5 paddle_at || fail "no paddle or resting ball after New"
START=$PC

# hold <key> <seconds>: the key is held down, then let go, in one call of
# xdotool so that no program start falls between the two. HELD_MS is how
# long the hold took at most, as this script saw it: on a busy machine the
# key may stay down well past the seconds asked.
hold() {
  local start
  start=$(ms_now)
  xdotool keydown "$1" sleep "$2" keyup "$1"
  HELD_MS=$(($(ms_now) - start))
}
# Held for 0.4 s the paddle goes about 210 pixels (a field width a second);
# the lower bound leaves room for a slow machine's late key events, the
# upper one follows the time the key was really held.
hold Right 0.4
MOST=$((320 + (HELD_MS > 400 ? (HELD_MS - 400) * 525 / 1000 : 0)))
wait_for 5 eval 'paddle_at && [ $((PC - START)) -ge 120 ] && [ $((PC - START)) -le $MOST ]' ||
  fail "Right held 0.4 s (${HELD_MS} ms as seen here): the paddle went from $START to ${PC:-?}"
[ $((BC - PC)) -ge -1 ] && [ $((BC - PC)) -le 1 ] || fail "the resting ball did not ride along: ball $BC, paddle $PC"
keep_shot player_keys_right
note "Right held 0.4 s moved the paddle and the resting ball from $START to $PC"
RIGHT=$PC
hold a 0.2
wait_for 5 eval 'paddle_at && [ "$PC" -lt "$RIGHT" ]' || fail "A held: the paddle stayed at $RIGHT"
note "A held 0.2 s moved the paddle left, to $PC"

# Space launches; Down flips, which costs one of the flips.
FLIPS=$(region_sig "$TMP/s.png" "$(hud_geom HUDFlips)")
keys space
expect 5 "after Space the ball still rests on the paddle" ball_left "$BG"
note "Space launched the ball"
# A ball lost before the key comes cannot be flipped: it is sent up again
# and the key pressed again.
flipped() { shot && [ "$(region_sig "$TMP/s.png" "$(hud_geom HUDFlips)")" != "$FLIPS" ]; }
for try in 1 2 3 4 5; do
  keys Down
  wait_for 2 flipped && break
  keys space
done
flipped || fail "after Down the flips shown did not change"
keep_shot player_keys_flipped
note "Down flipped the ball: the flips shown changed"
# From here on the floor line (the "." menu's Collect A, chosen from the
# keyboard) keeps the ball in play.
floor_line() { keys alt+g Right Right Down Return; }
floor_line
sleep 1
keys space

# The paused banner: the picture and its word, whole, over the field at
# (142, 165).
banner_shows() {
  shot
  banner_in_shot
}
banner_in_shot() {
  local diff
  convert "$TMP/s.png" -crop "$(field_geom 142 165 240 70)" +repage "$TMP/banner.png"
  [ -f "$TMP/paused.png" ] || field_picture paused "$TMP/paused.png"
  diff=$(compare -metric AE -fuzz 1% "$TMP/paused.png" "$TMP/banner.png" null: 2>&1)
  [ "${diff%% *}" = 0 ]
}
# still_for <seconds>: nothing on the field moves for that long.
still_for() {
  local before after
  shot
  before=$(region_sig "$TMP/s.png" "$(field_geom 0 0 525 495)")
  sleep "$1"
  shot
  after=$(region_sig "$TMP/s.png" "$(field_geom 0 0 525 495)")
  [ "$before" = "$after" ]
}
# in_play: the field changes within half a second (the ball flies). A ball
# lost meanwhile rests on the paddle: Space sends it up again.
in_play() {
  local try
  for try in 1 2 3; do
    still_for 0.5 || return 0
    keys space
  done
  return 1
}

keys p
wait_for 5 banner_shows || fail "P did not show the paused banner"
still_for 1 || fail "paused with P, the field still changes"
keep_shot player_keys_paused
keys p
wait_for 5 eval '! banner_shows' || fail "a second P did not take the banner away"
in_play || fail "resumed with P, nothing moves"
note "P paused (banner, nothing moves) and resumed"

# The game's own menus leave it in play. An open menu holds the keyboard:
# Escape goes to it alone.
in_play || fail "before a menu is opened nothing moves"
keys alt+o
wait_for 5 eval '[ -n "$(open_menus)" ]' || fail "the Options menu did not open"
sleep 0.5
banner_shows && fail "opening a menu paused the game"
xdotool key Escape
wait_for 5 eval '[ -z "$(open_menus)" ]' || fail "Escape did not close the menu"
# A second Escape leaves the menu bar, which holds the keys until then.
xdotool key Escape
banner_shows && fail "closing a menu paused the game"
in_play || fail "after a menu was opened and closed nothing moves"
note "a menu opened and closed in play leaves the game in play"

# Another application's window takes the keyboard mid-play.
front
floor_line
in_play || fail "before the other window takes the keyboard the game is not in play"
xdotool windowactivate --sync "$LOGO" || fail "cannot activate xlogo's window"
T0=$(ms_now)
# Shots of the window until one shows the banner; a shot begun half a
# second or more after the other window took the keyboard must show it. On
# a busy machine one shot can take longer than that, so a shot begun early
# and missing the banner proves nothing yet.
JUDGED_MS=
while :; do
  BEGUN=$(($(ms_now) - T0))
  xwd -silent -id "$WIN" >"$TMP/focus.xwd" || fail "xwd failed"
  convert "xwd:$TMP/focus.xwd" "$TMP/s.png" || fail "cannot read the window's shot"
  if banner_in_shot; then
    JUDGED_MS=$BEGUN
    break
  fi
  [ "$BEGUN" -lt 500 ] || {
    keep_shot player_focus_no_banner
    fail "no paused banner in the shot begun $BEGUN ms after the other window took the keyboard"
  }
done
note "another window took the keyboard: the banner shows in the shot begun $JUDGED_MS ms after"
still_for 1 || fail "with the keyboard elsewhere the field still changes"
import -window root "$TMP/s.png" && keep_shot player_focus_lost
front
still_for 1 || fail "the game resumed by itself when its window came back"
banner_shows || fail "the banner went when the window came back"
note "back in front the game stays paused until the player resumes"
keys p
in_play || fail "P did not resume after the focus came back"

# Minimised and restored: paused.
xdotool windowminimize --sync "$WIN" || fail "cannot minimise the game window"
sleep 0.5
front
wait_for 5 banner_shows || fail "after minimise and restore the game is not paused"
still_for 1 || fail "after minimise and restore the field still changes"
keep_shot player_minimised_restored
note "minimised and restored: the game is paused"

# F1 opens the help over the window, centred on it.
keys F1
wait_for 10 eval 'HELP=$(game_window name "Velmora - Controls")' || fail "F1 opened no help"
sleep 0.3
import -window root "$TMP/s.png" && keep_shot player_help
read -r _ HX HY HW HH < <(xdotool getwindowgeometry --shell "$HELP" | tr '\n' ' ' |
  sed 's/WINDOW=[0-9]* X=\([0-9-]*\) Y=\([0-9-]*\) WIDTH=\([0-9]*\) HEIGHT=\([0-9]*\).*/x \1 \2 \3 \4/')
read -r _ MX MY MW MH < <(xdotool getwindowgeometry --shell "$WIN" | tr '\n' ' ' |
  sed 's/WINDOW=[0-9]* X=\([0-9-]*\) Y=\([0-9-]*\) WIDTH=\([0-9]*\) HEIGHT=\([0-9]*\).*/x \1 \2 \3 \4/')
OFF_X=$(((HX + HW / 2) - (MX + MW / 2)))
[ "${OFF_X#-}" -le 20 ] || fail "the help is not centred on the window: help ${HW}x$HH+$HX+$HY, window ${MW}x$MH+$MX+$MY"
note "F1 opened the help, centred on the window (${HW}x$HH+$HX+$HY)"
# The help, a modal dialog, holds the keyboard: Escape goes to it.
xdotool key Escape
wait_for 5 eval '! game_window name "Velmora - Controls" >/dev/null' || fail "Escape did not close the help"

# Sound FX switched off (the Options menu opens on it) stays off.
menu_sig() {
  local m
  keys alt+o
  wait_for 5 eval 'm=$(open_menus | head -n 1) && [ -n "$m" ]' || fail "the Options menu did not open"
  sleep 0.3
  grab "$m" "$TMP/menu.png" || fail "screenshot of the menu failed"
  MENU_SIG=$(md5sum <"$TMP/menu.png" | cut -d' ' -f1)
  cp "$TMP/menu.png" "$OUT/$1.png"
  xdotool key Escape
  wait_for 5 eval '[ -z "$(open_menus)" ]' || fail "Escape did not close the Options menu"
  xdotool key Escape
}
menu_sig player_options_on
ON=$MENU_SIG
keys alt+o Return
menu_sig player_options_off
OFF=$MENU_SIG
[ "$ON" != "$OFF" ] || fail "Sound FX did not change in the Options menu"
exit_by_menu
launch
menu_sig player_options_after_restart
[ "$MENU_SIG" = "$OFF" ] || fail "after a restart the Options menu is not as it was left (see $OUT/player_options_after_restart.png)"
grep -qx 'SoundFX=false' "$TMP/config/Velmora/Velmora.ini" ||
  fail "the settings file holds: $(cat "$TMP/config/Velmora/Velmora.ini")"
note "Sound FX switched off stayed off after Exit and a new start"
close_game
