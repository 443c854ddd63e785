#!/usr/bin/env bash
# Options > Volume... and Options > Keys..., under a window manager, from
# the keyboard as a player would: the volumes and the keys chosen are kept
# in the settings file and hold at the next start; a key the menus need is
# refused with its reason; the legend on the heads-up display names the
# key chosen, and that key plays.
# Usage: options.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init options "$1" "$2" "$3"

INI=$TMP/config/Velmora/Velmora.ini
start_xvfb 1024x768x24
start_wm
start_game SDL_AUDIODRIVER=dummy

# The legend, below the score well, in a screenshot of the window.
LEGEND=$(client_geom 562 466 220 46)

# The game's window named <name>, if shown.
named_window() {
  local w
  for w in $(velmora_windows); do
    [ "$(window_name "$w")" = "$1" ] && echo "$w" && return 0
  done
  return 1
}
dialog_closed() {
  SAW="the dialog is still shown"
  ! named_window "$DLG_NAME" >/dev/null
}
# open_dialog <mnemonic in Options> <title>: the dialog, its window in DLG.
open_dialog() {
  DLG_NAME=$2
  keys alt+o "$1"
  expect 5 "Options > $1 opened no dialog $2" eval 'DLG=$(named_window "$DLG_NAME")'
  sleep 0.5
}
# dialog_key <key>...: keys to the open dialog, which holds the keyboard.
dialog_key() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.2
  done
}
ini_has() {
  SAW=$(grep -E "$1" "$INI" 2>/dev/null | tr '\n' ' ')
  grep -qx "$2" "$INI" 2>/dev/null
}

# --- The volumes: the effects a step down, the music two. ---
open_dialog v "Velmora - Volume"
dialog_key Left Tab Left Left
import -window "$DLG" "$TMP/s.png"
keep_shot options_volume
dialog_key Return
expect 5 "OK did not close the volume dialog" dialog_closed
expect 5 "the effects' volume was not kept" ini_has EffectsVolume 'EffectsVolume=90'
expect 5 "the music's volume was not kept" ini_has MusicVolume 'MusicVolume=80'
note "Options > Volume...: 90 % and 80 % kept"

# --- The keys: L launches instead of Space; F1 is refused. ---
shot
convert "$TMP/s.png" -crop "$LEGEND" +repage "$TMP/legend-before.png"
open_dialog k "Velmora - Keys"
# The buttons run Left's two keys and Clear, then Right's, then Launch's.
for _ in 1 2 3 4 5 6; do dialog_key Tab; done
dialog_key space l Tab space F1
import -window "$DLG" "$TMP/s.png"
keep_shot options_keys_refused
dialog_key Return
expect 5 "OK did not close the keys dialog" dialog_closed
expect 5 "the launch key was not kept" ini_has LaunchKey1 'LaunchKey1=L'
grep -qx 'LaunchKey2=' "$INI" || fail "F1 was taken as a launch key: $(grep LaunchKey2 "$INI")"
note "Options > Keys...: L kept for Launch, F1 refused"
exit_game

# --- The next start: the legend names L; Space no longer launches, L does. ---
start_game SDL_AUDIODRIVER=dummy
legend_changed() {
  shot
  convert "$TMP/s.png" -crop "$LEGEND" +repage "$TMP/legend.png"
  local n
  n=$(compare -metric AE "$TMP/legend-before.png" "$TMP/legend.png" null: 2>&1 | awk '{ printf "%d", $1 }')
  SAW="$n pixels of the legend changed"
  [ "$n" -gt 0 ]
}
expect 5 "the legend does not show the new launch key" legend_changed
keep_shot options_legend_l
cp "$TMP/legend.png" "$OUT/options_legend_l_crop.png"
note "the legend changed with the launch key ($SAW)"

keys alt+g n
expect 10 "New did not start a game" eval '[ "$(window_name "$WIN")" != Velmora ]'
FIELD=$(field_geom 0 0 525 495)
expect 5 "the field does not settle with the ball on the paddle" settled "$FIELD"
keys space
sleep 0.5
expect 5 "Space moved the ball, though it launches no more" settled "$FIELD"
keys l
moving() {
  ! settled "$FIELD"
  local r=$?
  SAW="the field did not change"
  return $r
}
expect 5 "L did not launch the ball" moving
note "Space no longer launches; L does"
keys F3

# The volumes held: one more step down the effects starts from 90 %.
open_dialog v "Velmora - Volume"
dialog_key Left Return
expect 5 "OK did not close the volume dialog" dialog_closed
expect 5 "the effects' volume did not start from the kept one" ini_has EffectsVolume 'EffectsVolume=80'
grep -qx 'MusicVolume=80' "$INI" || fail "the music's volume changed: $(grep MusicVolume "$INI")"
note "the volumes held at the next start"
exit_game
echo "PASS [options]"
