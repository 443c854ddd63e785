#!/usr/bin/env bash
# The game in German and in Polish, as the desktop's language makes it: its
# --help, Help > Controls (F1) and the message that a folder without levels
# gives New are in that language; screenshots of the help and the message
# are kept as language_<lang>_help.png and language_<lang>_message.png.
# Its menus open and choose by their letters in the language (Alt+S, L in
# German, Alt+G, Z in Polish, for Game > Level Sets...); the paused banner
# and the game-over plate carry their words in it, as the game draws them;
# kept as language_<lang>_menu.png, _paused.png and _gameover.png.
# Options > Language chosen is said in the language chosen, kept in the
# settings and spoken from the next start, whatever the desktop's.
# Usage: language.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/halloffame_lib.sh"
e2e_init language "$1" "$2" "$3"
need_tools xclip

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

# box_text <box>: the text of a message box, as a player copies it: a
# triple click on its first line selects the paragraph, which X offers as
# the primary selection. Sets TEXT.
box_text() {
  local x y
  import -window "$1" "$TMP/box.png" || return 1
  read -r x y < <(pixels "$TMP/box.png" "$(identify -format '%wx%h+0+0' "$TMP/box.png")" |
    awk '$3 < 100 && $4 < 100 && $5 < 100 { print $1, $2; exit }')
  [ -n "$x" ] || return 1
  xdotool mousemove --window "$1" $((x + 2)) $((y + 3)) click --repeat 3 --delay 80 1
  sleep 0.3
  TEXT=$(timeout 2 xclip -o 2>/dev/null)
}
# box_says <words>: a message box says the words; it is closed with Return.
box_says() {
  local box
  WANT_TEXT=$1
  TEXT=
  wait_for 10 eval '[ -n "$(others)" ]' || fail "$LANG_NAME: no message box came (for '$1')"
  box=$(others | head -n 1)
  wait_for 5 eval 'box_text "$box"; [ "$TEXT" = "$WANT_TEXT" ]' ||
    fail "$LANG_NAME: the message box does not say '$1'; it says '$TEXT'"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 5 eval '[ -z "$(others)" ]' || fail "$LANG_NAME: the message box did not close"
}

# picture_in_field <reference.png> <field x> <field y>: the field shows the
# picture there (its see-through olive left out), to a shade.
picture_in_field() {
  local size seen same
  size=$(identify -format '%wx%h' "$1")
  shot
  convert "$TMP/s.png" -crop "$(field_geom "$2" "$3" "${size%x*}" "${size#*x}")" +repage "$TMP/part.png"
  read -r seen same < <(paste -d' ' <(pixels "$1" "$size+0+0") <(pixels "$TMP/part.png" "$size+0+0") |
    awk 'function near(a, b) { return a - b <= 2 && b - a <= 2 }
         !($3 == 128 && $4 == 128 && $5 == 0) { n++; if (near($3, $8) && near($4, $9) && near($5, $10)) m++ }
         END { print n + 0, m + 0 }')
  SAW="$same of $seen pixels of $(basename "$1") shown"
  [ "$seen" -gt 1000 ] && [ "$same" -eq "$seen" ]
}

mkdir -p "$TMP/quick"
quick_loss_level "$TMP/quick"
PICTURE_TOOL=$(dirname "$CLOSE_TOOL")/vm_field_picture

# play_in <lang> <LANG> <game menu key> <level sets key> <level sets caption>
play_in() {
  LANG_NAME=$1
  local env=(LANGUAGE="$1" LANG="$2" LC_ALL= LC_MESSAGES=)
  GAME_LOG=$TMP/play_$1.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config-$1" \
    XDG_DATA_HOME="$TMP/data-$1" SDL_AUDIODRIVER=dummy "${env[@]}" "$GAME" --levels "$TMP/quick" \
    >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  attach_main_window

  # The Game menu by its letter in the language, open over the field, and
  # Level Sets... by its own.
  keys "$3"
  sleep 0.3
  import -window root "$OUT/language_$1_menu.png" || fail "screenshot of the open menu failed"
  xdotool key "$4"
  WANTED=$5
  expect 10 "$1: the menu's letters $3, $4 opened no window named '$5'" other_named
  keep_other levelsets Escape
  note "$1: $3 then $4 opened '$5' (language_$1_menu.png)"

  # The words on the field's pictures, as the game draws them in the language.
  for p in paused gameover; do
    "$PICTURE_TOOL" "$GAME_DIR" "$p" "$TMP/$p-$1.png" "$1" 2>/dev/null ||
      fail "vm_field_picture could not draw $p in $1"
  done
  xdotool windowfocus --sync "$WIN"
  keys ctrl+n
  wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Quick Loss" ]' ||
    fail "$1: after New the window name is '$(window_name "$WIN")'"
  keys F3
  expect 5 "$1: the paused banner does not carry its words in the language" \
    picture_in_field "$TMP/paused-$1.png" 142 165
  keep_shot "language_$1_paused"
  keys F3
  over() { xdotool key space; picture_in_field "$TMP/gameover-$LANG_NAME.png" 112 165; }
  expect 90 "$1: the game-over plate with its words in the language did not come" over
  keep_shot "language_$1_gameover"
  # The name question for the hall of fame, which follows, is declined.
  wait_for 5 eval '[ -n "$(others)" ]' && keep_other name_question Escape
  note "$1: the paused banner and the game-over plate carry their words in the language"
}

play_in de de_DE.UTF-8 alt+s l "Velmora - Level-Sammlungen"
# Options > Language > Polski: said in Polish, kept, from the next start.
keys alt+o s p
box_says "Od następnego uruchomienia gra będzie mówić po polsku."
grep -qx 'Language=pl' "$TMP/config-de/Velmora/Velmora.ini" ||
  fail "Language=pl is not in the settings: $(cat "$TMP/config-de/Velmora/Velmora.ini")"
close_game
note "de: Options > Language > Polski said so in Polish and was kept"

# The next start on the German desktop speaks Polish: Help > Controls is
# "Sterowanie"; the desktop's language chosen again is said in German.
LANG_NAME=de-pl
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config-de" \
  XDG_DATA_HOME="$TMP/data-de" SDL_AUDIODRIVER=dummy LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= \
  LC_MESSAGES= "$GAME" --levels "$TMP/quick" >"$TMP/again.log" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
attach_main_window
keys F1
WANTED="Velmora - Sterowanie"
expect 10 "after choosing Polski, F1 opened no window named '$WANTED'" other_named
keep_other help_chosen Escape
xdotool windowfocus --sync "$WIN"
keys alt+o j m
box_says "Ab dem nächsten Start spricht das Spiel die Sprache des Desktops."
grep -qx 'Language=' "$TMP/config-de/Velmora/Velmora.ini" ||
  fail "the desktop's language is not kept: $(cat "$TMP/config-de/Velmora/Velmora.ini")"
close_game
note "the next start spoke Polish on a German desktop; Opcje > Język > Język systemu was said in German"

play_in pl pl_PL.UTF-8 alt+g z "Velmora - Zestawy poziomów"
close_game
echo "PASS [language]"
