#!/usr/bin/env bash
# The game in German and in Polish, as the desktop's language makes it: its
# --help, Help > Controls (F1) and the message that a folder without levels
# gives New are in that language; screenshots of the help and the message
# are kept as language_<lang>_help.png and language_<lang>_message.png.
# Usage: language.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init language "$1" "$2" "$3"

# The windows of the game other than its main window: the help, message boxes.
others() { velmora_windows | while read -r w; do [ "$(window_width "$w")" != 792 ] && echo "$w"; done; }

# Keeps a screenshot of the one other window as <name>, then closes it with
# the key given.
keep_other() {
  local name=$1 key=$2 w
  wait_for 5 eval '[ -n "$(others)" ]' || fail "$LANG_NAME: no window came for $name"
  w=$(others | head -n 1)
  sleep 0.3
  grab "$w" "$OUT/language_${LANG_NAME}_$name.png" || fail "screenshot of $name failed"
  xdotool windowfocus --sync "$w"
  xdotool key "$key"
  wait_for 5 eval '[ -z "$(others)" ]' || fail "$LANG_NAME: the $name window did not close"
}

# A window other than the main one is named $WANTED.
other_named() {
  local name
  name=$(window_name "$(others | head -n 1)")
  SAW="a window named '$name'"
  [ "$name" = "$WANTED" ]
}

mkdir -p "$TMP/nolevels"
start_xvfb

# run_in <lang> <LANG> <help caption> <--help line> <message window name>
run_in() {
  LANG_NAME=$1
  local env=(LANGUAGE="$1" LANG="$2" LC_ALL= LC_MESSAGES=)
  # The command line's help, from the same translations.
  env "${env[@]}" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$TMP/config" "$GAME" --help \
    >"$TMP/help.txt" 2>/dev/null || fail "$1: --help failed"
  grep -qF -- "$4" "$TMP/help.txt" || fail "$1: --help does not say '$4': $(head -n 3 "$TMP/help.txt")"

  GAME_LOG=$TMP/game_$1.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    SDL_AUDIODRIVER=dummy "${env[@]}" "$GAME" --levels "$TMP/nolevels" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  attach_main_window
  expect 5 "$1: the game's window is not named 'Velmora'" name_is "$WIN" Velmora

  keys F1
  WANTED=$3
  expect 10 "$1: F1 opened no window named '$3'" other_named
  keep_other help Escape
  note "$1: --help says '$4'; F1 opened '$3'"

  xdotool windowfocus --sync "$WIN"
  keys ctrl+n
  keep_other message Return
  note "$1: New in a folder without levels gave a message (language_$1_message.png)"
  close_game
}

run_in de de_DE.UTF-8 "Velmora - Steuerung" "Velmora, ein Spiel, in dem Steine zerschlagen werden."
run_in pl pl_PL.UTF-8 "Velmora - Sterowanie" "Velmora, gra w rozbijanie klocków."
echo "PASS [language]"
