#!/usr/bin/env bash
# Hostile files beside the real game: each case is a copy of the game's
# folder (or of the player's settings) with one file replaced by something
# damaged, huge, endless or not a file at all. In every case the game starts (or says why not in a message
# box), answers New within 2 s, stays under 150 MB and ends by Game > Exit.
# Usage: hostile.sh <game executable> <folder for screenshots> <close tool> <hostile files folder>
source "$(dirname "$0")/lib.sh"
e2e_init hostile "$1" "$2" "$3"
HOSTILE=$4
[ -d "$HOSTILE" ] || fail "no folder of hostile files at '$HOSTILE'"
BUILT=$GAME
MAX_KB=$((150 * 1024))

# A fresh copy of the game, with level 1 a plain level whose background is
# line 2 ($1) and whose title is "Hostile".
fresh_copy() {
  rm -rf "$TMP/game" "$TMP/config"
  mkdir -p "$TMP/game/levels" "$TMP/config/Velmora"
  cp "$BUILT" "$TMP/game/" || fail "could not copy the game"
  cp -r "$GAME_DIR/images" "$GAME_DIR/sounds" "$TMP/game/" || fail "could not copy the game's folders"
  {
    printf 'Hostile\r\n%s\r\n20\r\n' "${1:-none.bmp}"
    printf '111111111111111\r\n'
    for _ in $(seq 29); do printf 'NNNNNNNNNNNNNNN\r\n'; done
  } >"$TMP/game/levels/level1.dat"
  GAME=$TMP/game/Velmora
  G=$TMP/game
}

# The windows of the game other than its main window: message boxes.
boxes() { velmora_windows | while read -r w; do [ "$(window_width "$w")" != 792 ] && echo "$w"; done; }

# Waits for one message box, keeps its screenshot as <name> and closes it
# with Return.
answer_box() {
  local name=$1 box
  wait_for 2 eval '[ -n "$(boxes)" ]' || fail "$CASE: no message box came"
  box=$(boxes | head -n 1)
  sleep 0.2
  grab "$box" "$OUT/$name.png" || fail "$CASE: screenshot of the message box failed"
  note "$CASE: message box saved as $OUT/$name.png"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 2 eval '[ -z "$(boxes)" ]' || fail "$CASE: the message box did not close"
}

peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status"; }

# Starts the copy; when the case expects a message at start-up, answers it.
start_case() {
  CASE=$1
  note "case: $CASE"
  GAME_LOG=$TMP/game.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" SDL_AUDIODRIVER=dummy "$GAME" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  [ "${2:-}" = box ] && answer_box "hostile_${CASE}_startup"
  attach_main_window
}

# New: the level is playing within 2 s (the window name shows its title);
# with "box", an error box comes within 2 s instead and the game stays on its
# title screen; with "either", one of the two. A game that is over at once
# names its level only for a moment: every name the window takes is
# watched, and should that moment be missed, the heads-up level number,
# which stays, shows that New ran.
new_answers() {
  local want=${1:-level} t0
  expect 5 "$CASE: the title shows no level number" eval 'shot; label_shows "$TMP/s.png" HudLevel text'
  LEVEL_AT_TITLE=$(region_sig "$TMP/s.png" "$(hud_geom HudLevel)")
  watch_names
  xdotool windowfocus --sync "$WIN"
  xdotool key alt+g
  expect 5 "$CASE: the Game menu did not open" windows_at_least 2 velmora_windows
  t0=$(ms_now)
  xdotool key n
  started() { name_seen "Velmora - Hostile"; }
  level_shown() { shot && [ "$(region_sig "$TMP/s.png" "$(hud_geom HudLevel)")" != "$LEVEL_AT_TITLE" ]; }
  case $want in
    level)
      SAW=
      within 2 name_is "$WIN" "Velmora - Hostile" || fail "$CASE: New did not start the level within 2 s (last seen: $SAW)"
      ;;
    box) within 2 eval '[ -n "$(boxes)" ]' || fail "$CASE: New showed no message box within 2 s" ;;
    either)
      within 2 eval 'started || [ -n "$(boxes)" ]' || level_shown ||
        fail "$CASE: New gave neither a level nor a message within 2 s ($SAW; no level number shown)"
      ;;
  esac
  note "$CASE: New answered in $(($(ms_now) - t0)) ms"
  stop_watching_names
  if [ -n "$(boxes)" ]; then
    [ "$want" != level ] || fail "$CASE: New showed a message box"
    answer_box "hostile_${CASE}_new"
    expect 2 "$CASE: after the error the game is not on its title" name_is "$WIN" Velmora
  else
    [ "$want" != box ] || fail "$CASE: New started the level"
    sleep 0.3
    save_shot "hostile_${CASE}_new"
  fi
}

finish_case() {
  game_alive || fail "$CASE: the game exited"
  local kb
  kb=$(peak_kb)
  [ "$kb" -le "$MAX_KB" ] || fail "$CASE: peak memory $((kb / 1024)) MB, over 150 MB"
  note "$CASE: peak memory $((kb / 1024)) MB"
  exit_game
}

start_xvfb

# Backgrounds whose headers claim enormous pictures: refused from the
# header, the backdrop is shown.
for f in huge-progressive.jpg huge-rle.bmp; do
  fresh_copy "$f"
  cp "$HOSTILE/$f" "$G/levels/" || fail "no hostile file $f"
  start_case "background_${f%%.*}"
  new_answers
  finish_case
done

# A background that is an endless device.
fresh_copy zero.bmp
ln -s /dev/zero "$G/levels/zero.bmp"
start_case background_dev_zero
new_answers
finish_case

# Level files: 2 GiB, endless, empty, a folder.
fresh_copy
rm "$G/levels/level1.dat"
truncate -s 2G "$G/levels/level1.dat"
start_case level_2GiB
new_answers box
finish_case

fresh_copy
ln -sf /proc/self/pagemap "$G/levels/level1.dat"
start_case level_endless
new_answers box
finish_case

fresh_copy
: >"$G/levels/level1.dat"
start_case level_empty
new_answers box
finish_case

fresh_copy
rm "$G/levels/level1.dat"
mkdir "$G/levels/level1.dat"
start_case level_folder
new_answers box
finish_case

# Start-up files that are not files: a FIFO for a picture (said at start-up),
# a FIFO for an effect and a folder for the tune (skipped silently).
fresh_copy
rm "$G/images/logo.bmp"
mkfifo "$G/images/logo.bmp"
start_case picture_fifo box
new_answers either
finish_case

fresh_copy
rm -r "$G/sounds/whoosh1.wav" "$G/sounds/andante.mod"
mkfifo "$G/sounds/whoosh1.wav"
mkdir "$G/sounds/andante.mod"
start_case sound_fifo_and_folder
sleep 0.5
[ -z "$(boxes)" ] || fail "$CASE: a message box came up for a sound file"
new_answers
finish_case

# The settings file (Velmora.ini under XDG_CONFIG_HOME) and its lock. A
# FIFO in the file's place neither blocks the start nor is replaced: the
# first option change says once that it cannot be kept, the second says
# nothing.
SETTINGS=$TMP/config/Velmora/Velmora.ini
toggle_sound() { keys alt+o Return; }
fresh_copy
mkfifo "$SETTINGS"
start_case settings_fifo
new_answers
toggle_sound
answer_box hostile_settings_fifo_change
toggle_sound
sleep 0.5
[ -z "$(boxes)" ] || fail "$CASE: the loss was said twice"
[ -p "$SETTINGS" ] || fail "$CASE: the FIFO was replaced"
finish_case

# A FIFO in the lock's place is set aside (said), and the change is kept.
fresh_copy
mkfifo "$SETTINGS.lock"
start_case settings_lock_fifo
toggle_sound
answer_box hostile_settings_lock_fifo
[ -p "$SETTINGS.lock.bad" ] || fail "$CASE: the FIFO was not set aside"
grep -q '^SoundFX=false' "$SETTINGS" 2>/dev/null || fail "$CASE: the change was not kept: $(head -c 200 "$SETTINGS" 2>&1)"
finish_case

# One line of 100 MB: refused at once, the defaults used, little memory.
fresh_copy
printf '[General]\nZoom=2\nJunk=' >"$SETTINGS"
truncate -s 100M "$SETTINGS"
start_case settings_100MB
new_answers
finish_case

echo "PASS [hostile]"
