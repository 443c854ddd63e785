#!/usr/bin/env bash
# The level editor in German and in Polish, as the desktop's language makes
# it: its --help, its caption, the Edit menu's Undo (chosen by its access
# key in the language), File > New Level Set... (its dialog's title) and
# the message of Level > Levels of This Set... without a set are in that
# language, and File > Exit leaves it. Screenshots of the open Edit menu,
# the dialog and the message are kept as editorlanguage_<lang>_menu.png,
# _dialog.png and _message.png. Started on a German desktop with Polish
# chosen in the game's settings, the editor speaks Polish.
# Usage: editorlanguage.sh <editor executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_init editorlanguage "$1" "$2" "$3"

start_editor() {
  GAME_LOG=$TMP/editor_$LANG_NAME.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    XDG_DATA_HOME="$TMP/data" "${ENV[@]}" "$GAME" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  wait_for 20 find_editor_window >/dev/null || fail "$LANG_NAME: the editor's window did not appear"
  WIN=$(find_editor_window)
  attach_menu_height "$WIN" 515
  xdotool windowfocus --sync "$WIN" || fail "could not focus the editor's window"
}

# A window of the editor other than the main one, named $WANTED; sets OTHER.
other_named() {
  local w
  SAW=
  for w in $(editor_windows); do
    [ "$w" = "$WIN" ] && continue
    SAW="$SAW'$(window_name "$w")' "
    [ "$(window_name "$w")" = "$WANTED" ] && OTHER=$w && return 0
  done
  return 1
}
# keep_other <name> <key>: keeps a screenshot of OTHER as
# editorlanguage_<lang>_<name>.png, then closes it with the key.
keep_other() {
  sleep 0.3
  import -window "$OTHER" "$TMP/s.png" || fail "screenshot of the $1 failed"
  keep_shot "editorlanguage_${LANG_NAME}_$1"
  xdotool windowfocus --sync "$OTHER"
  xdotool key "$2"
  expect 5 "$LANG_NAME: the $1 did not close" eval '! other_named'
}

start_xvfb

# run_in <lang> <LANG> <caption> <--help line> <File key> <Edit key> <Undo key>
#        <New Level Set key> <its dialog's title> <Exit key>
run_in() {
  LANG_NAME=$1
  ENV=(LANGUAGE="$1" LANG="$2" LC_ALL= LC_MESSAGES=)
  local caption=$3 file=$5 edit=$6 undo=$7 newset=$8 dialog=$9 exit=${10}

  env "${ENV[@]}" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$TMP/config" "$GAME" --help \
    >"$TMP/help.txt" 2>/dev/null || fail "$1: --help failed"
  grep -qF -- "$4" "$TMP/help.txt" || fail "$1: --help does not say '$4': $(head -n 3 "$TMP/help.txt")"

  start_editor
  expect 5 "$1: the editor's window is not named '$caption'" name_is "$WIN" "$caption"

  # A brick stamped, then taken back with the Edit menu's first command.
  click_palette 0 2
  click_cell 0 0
  expect 5 "$1: the stamped brick is not marked unsaved" name_is "$WIN" "$caption*"
  keys "alt+$edit"
  sleep 0.3
  import -window root -crop "$(window_width "$WIN")x$(window_height "$WIN")+0+0" +repage \
    "$TMP/s.png" || fail "screenshot of the screen failed"
  keep_shot "editorlanguage_$1_menu"
  xdotool key "$undo"
  expect 5 "$1: the Edit menu's '$undo' did not take the brick back" name_is "$WIN" "$caption"

  keys "alt+$file" "$newset"
  WANTED=$dialog
  expect 10 "$1: File > '$newset' opened no window named '$dialog'" other_named
  keep_other dialog Escape

  # No set yet: the levels of the set are not listed, and a message says why.
  keys ctrl+l
  WANTED=$caption
  expect 10 "$1: Ctrl+L gave no message" other_named
  keep_other message Return
  note "$1: caption, Edit > Undo, the New Level Set dialog and a message read in the language"

  keys "alt+$file"
  local t0
  t0=$(ms_now)
  xdotool key "$exit"
  game_ends "$1: File > Exit" "$t0"
}

run_in de de_DE.UTF-8 "Velmora-Level-Editor" \
  "Der Level-Editor von Velmora: malt Level und legt Level-Sammlungen für das Spiel an." \
  d b r l "Neue Level-Sammlung" b
run_in pl pl_PL.UTF-8 "Edytor poziomów Velmora" \
  "Edytor poziomów gry Velmora: rysuje poziomy i tworzy zestawy poziomów dla gry." \
  p e c t "Nowy zestaw poziomów" k

# The language chosen in the game wins over the desktop's.
LANG_NAME=choice
mkdir -p "$TMP/config/Velmora"
printf '[General]\nLanguage=pl\n' >"$TMP/config/Velmora/Velmora.ini"
ENV=(LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=)
start_editor
expect 5 "the game's choice of Polish was not followed" name_is "$WIN" "Edytor poziomów Velmora"
t0=$(ms_now)
"$CLOSE_TOOL" "$WIN" || fail "could not ask the editor's window to close"
game_ends "the close box" "$t0"
note "on a German desktop, Language=pl in the game's settings: the editor spoke Polish"
echo "PASS [editorlanguage]"
