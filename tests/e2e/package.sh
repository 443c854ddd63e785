#!/usr/bin/env bash
# The Debian package on this machine, as a player meets it: installed with
# apt, both programs started from their menu entries' command lines in the
# root folder (the game plays level 1 from /usr/share/games/velmora; the
# editor tries a level in the game with F9) and ended with Exit; an ordinary
# user (nobody, with a home of its own) makes a level set in the editor and
# plays it in the game, into that set's hall of fame; then purged, after
# which no file and no folder of the package is left, and the user's files
# are as they were. Needs root, and leaves a velmora package that is
# installed already alone.
# Usage: package.sh <velmora .deb> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
DEB=$(readlink -f "$1")
E2E_NAME=package
skip() {
  echo "SKIP [package]: $*"
  exit 0
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "ok installed" &&
  skip "velmora is installed on this machine already, and is left as it is"
[ -f "$DEB" ] || fail "no package at $1"
need_tools apt-get man file

GAMES=/usr/games
DATA=/usr/share/games/velmora
APP_ID=io.github.velmora.Velmora
EDITOR_ID=$APP_ID.LevelEditor
GAME_ENTRY=/usr/share/applications/$APP_ID.desktop
EDITOR_ENTRY=/usr/share/applications/$EDITOR_ID.desktop

# The package's paths, and which of them (shared folders) are there before.
PATHS=$(dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed 's:^\./:/:; s:/$::' | grep -v '^\.\?$')
BEFORE=$(while read -r p; do [ -e "$p" ] && echo "$p"; done <<<"$PATHS")
purge() { dpkg-query -W velmora >/dev/null 2>&1 && apt-get -qq -o DPkg::Lock::Timeout=300 purge -y velmora; }

# --- Installation ----------------------------------------------------------
export DEBIAN_FRONTEND=noninteractive
apt-get -q -o DPkg::Lock::Timeout=300 install -y "$DEB" >/tmp/vm-package-install.log 2>&1 ||
  { purge >/dev/null 2>&1; fail "apt-get install failed: $(tail -n 5 /tmp/vm-package-install.log)"; }
# From here on a failed run takes the package away again.
e2e_init package "$GAMES/velmora" "$2" "$3"
trap 'e2e_cleanup; purge >/dev/null 2>&1' EXIT
mv /tmp/vm-package-install.log "$TMP/install.log"
dpkg -L velmora | grep -vx '/\.' | sort >"$TMP/listed"
note "installed $(basename "$DEB"): $(wc -l <"$TMP/listed") paths"

# The layout: the commands in /usr/games, the data apart from them.
for cmd in velmora vmlevedit; do
  file -b "$GAMES/$cmd" | grep -q '^ELF' || fail "$GAMES/$cmd is not a program: $(file -b "$GAMES/$cmd")"
done
[ "$(cd "$DATA" && LC_ALL=C ls | tr '\n' ' ')" = "images levels levelsets sounds translations " ] ||
  fail "$DATA holds: $(ls "$DATA" | tr '\n' ' ')"
for f in "$DATA/levels/level1.dat" "$DATA/images/logo.bmp" "$DATA/sounds/andante.mod" \
  "$DATA/levelsets/lantern-road/levelset.txt" "$DATA/levelsets/lantern-road/level22.dat" \
  "$DATA/levelsets/lantern-road/lr22.jpg" "$DATA/translations/velmora_de.qm" \
  "$GAME_ENTRY" "$EDITOR_ENTRY" "/usr/share/metainfo/$APP_ID.metainfo.xml" \
  "/usr/share/icons/hicolor/48x48/apps/$APP_ID.png" "/usr/share/icons/hicolor/scalable/apps/$EDITOR_ID.svg" \
  /usr/share/doc/velmora/copyright; do
  [ -f "$f" ] || fail "$f is missing"
done
dpkg-query -W -f='${Depends}' velmora | grep -q 'libsdl2-mixer' ||
  fail "the package does not depend on the mixer: $(dpkg-query -W -f='${Depends}' velmora)"

# Each option the game lists is in its manual page.
for cmd in velmora vmlevedit; do
  man -l "/usr/share/man/man6/$cmd.6.gz" >"$TMP/$cmd.man" 2>"$TMP/man.err" || fail "man $cmd: $(cat "$TMP/man.err")"
done
for opt in $(env QT_QPA_PLATFORM=offscreen "$GAMES/velmora" --help 2>/dev/null | grep -oE '(^| )--?[a-z][a-z-]*'); do
  grep -qE -- "(^|[ ,])$opt([ ,]|$)" "$TMP/velmora.man" || fail "velmora --help lists $opt, which its manual page does not"
done
# The manual pages in each language of the translations, where man looks
# for that language's pages, read without a warning.
for lang in de fr es it pl pt_BR; do
  for cmd in velmora vmlevedit; do
    page=/usr/share/man/$lang/man6/$cmd.6.gz
    LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" >/dev/null 2>"$TMP/man.err" && [ ! -s "$TMP/man.err" ] ||
      fail "man $cmd ($lang): $(cat "$TMP/man.err")"
  done
done
note "layout: commands in $GAMES, data in $DATA; menu entries, icons, manual pages in English, de, fr, es, it, pl and pt_BR"

# --- Starting from the menu ------------------------------------------------
key() { sed -n "s/^$2=//p" "$1"; }
# launch <menu entry>: starts the entry's command line from the root folder,
# as a desktop does, for a player whose home is a new folder.
launch() {
  local exec
  exec=$(key "$1" Exec | sed 's/\\\\/\\/g')
  eval "set -- $exec" 2>/dev/null || fail "cannot read Exec=$exec"
  [ "$1" = "$GAMES/$(basename "$1")" ] || fail "Exec=$exec does not start a command in $GAMES"
  GAME_LOG=$TMP/game.log
  (cd / && exec env HOME="$TMP/home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$TMP/run" SDL_AUDIODRIVER=dummy "$@" >"$GAME_LOG" 2>&1) &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
}
mkdir -p "$TMP/home"
start_xvfb

# The game: New plays level 1, read from the data folder.
launch "$GAME_ENTRY"
attach_main_window
expect 5 "the game's window is not named Velmora" name_is "$WIN" Velmora
keys alt+g n
expect 10 "New did not play level 1" name_is "$WIN" "Velmora - First Light"
save_shot package_level1
exit_game

# The editor: a level of one brick, tried in the game beside it with F9.
launch "$EDITOR_ENTRY"
wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear"
WIN=$(find_editor_window)
attach_menu_height "$WIN" 515
ED_WIN=$WIN ED_PID=$GAME_PID
xdotool windowfocus --sync "$WIN"
click_at 700 18
xdotool key ctrl+a type --delay 15 Packaged
click_palette 0 2
click_cell 7 0
xdotool key F9
attach_main_window
expect 10 "the game does not play the designer's level" name_is "$WIN" "Velmora - Packaged"
GAME_PID=$(xdotool getwindowpid "$WIN") || fail "the game's window names no process"
[ "$(readlink -f "/proc/$GAME_PID/exe")" = "$GAMES/velmora" ] ||
  fail "the editor started $(readlink -f "/proc/$GAME_PID/exe")"
save_shot package_testplay
T0=$(ms_now)
"$CLOSE_TOOL" "$WIN" || fail "could not ask the game's window to close"
# The level is in play: the game asks first.
answer_quit_question
within 2 eval '! running "$GAME_PID"' || fail "the game still runs 2 s after its close box"
note "the editor's F9 played the level in $GAMES/velmora, closed $(($(ms_now) - T0)) ms after its close box"
# Saved where the designer chooses, a folder of the player's; then Exit.
WIN=$ED_WIN GAME_PID=$ED_PID
mkdir "$TMP/home/my-levels"
xdotool windowfocus --sync "$WIN" key ctrl+s
answer_dialog "Save Level As" "$TMP/home/my-levels/level1.dat"
expect 5 "Save did not name the window after the file" name_is "$WIN" "Velmora Level Editor - level1.dat"
expect 5 "the level was not saved" line_matches "$TMP/home/my-levels/level1.dat" 1 '^Packaged$'
xdotool windowfocus --sync "$WIN" key alt+f
expect 5 "the File menu did not open" windows_at_least 2 editor_windows
xdotool key x
game_ends "the editor's File > Exit" "$(ms_now)"
note "left in the player's home: $(cd "$TMP/home" && find . -mindepth 1 | tr '\n' ' ')"

# --- An ordinary user's own set --------------------------------------------
# A player who is not root, with a home of their own: the editor makes a set
# of two levels in the player's own sets folder (the data folder cannot be
# written), the game chooses it in Game > Level Sets..., plays it, and the
# game enters that set's hall of fame.
PLAYER=nobody
PHOME=$TMP/player
chmod 711 "$TMP"
mkdir -m 700 "$PHOME" "$PHOME/run"
chown -R "$PLAYER:" "$PHOME"
SET="$PHOME/.local/share/Velmora/levels/Night Shift"
launch_as_player() {
  GAME_LOG=$TMP/player.log
  (cd / && exec runuser -u "$PLAYER" -- env HOME="$PHOME" XDG_DATA_HOME= XDG_CONFIG_HOME= \
    XDG_RUNTIME_DIR="$PHOME/run" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy DISPLAY="$DISPLAY" \
    "$@" >>"$GAME_LOG" 2>&1) &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
}
owned_by_player() {
  SAW="$(stat -c '%U %n' "$1" 2>/dev/null)"
  [ "$(stat -c %U "$1" 2>/dev/null)" = "$PLAYER" ]
}
# A level: its name typed in, a row of bricks (or one) painted; level 1
# has a fast ball (Custom Speed 4), so that a game of it is soon over.
paint_level() { # <name> <cells in row 0> [speed]
  xdotool windowfocus --sync "$WIN"
  if [ -n "${3:-}" ]; then
    click_at 567 248
    click_at 605 275
    xdotool key ctrl+a type --delay 15 "$3"
  fi
  click_at 700 18
  xdotool key ctrl+a type --delay 15 "$1"
  click_palette 0 2
  local c
  for ((c = 0; c < $2; c++)); do click_cell "$c" 0; done
}
# Ctrl+S offers the set's next number: Return takes it.
save_offered() {
  xdotool windowfocus --sync "$WIN" key ctrl+s
  wait_for 10 find_named "Save Level As" >/dev/null || fail "the save dialog did not open for $1"
  xdotool windowfocus --sync "$(find_named "Save Level As")"
  sleep 0.3
  xdotool key Return
  expect 10 "$1 was not saved in the player's set" owned_by_player "$SET/$1"
}

launch_as_player "$GAMES/vmlevedit"
wait_for 20 find_editor_window >/dev/null || fail "the editor's window did not appear for $PLAYER"
WIN=$(find_editor_window)
attach_menu_height "$WIN" 515
xdotool windowfocus --sync "$WIN"
keys alt+f t
wait_for 10 find_named "New Level Set" >/dev/null || fail "File > New Level Set... showed no form"
xdotool windowfocus --sync "$(find_named "New Level Set")"
sleep 0.3
xdotool type --delay 15 "Night Shift"
xdotool key Tab
xdotool type --delay 15 "Nobody"
xdotool key Return
expect 10 "the set's description file was not made in the player's home" owned_by_player "$SET/levelset.txt"
paint_level "Night One" 15 4
save_offered level1.dat
keys ctrl+n
expect 5 "File > New did not start a new level" name_is "$WIN" "Velmora Level Editor"
paint_level "Night Two" 3
save_offered level2.dat
expect 5 "level1.dat does not hold its row of bricks" line_matches "$SET/level1.dat" 4 '^111111111111111'
expect 5 "level1.dat does not keep its speed" line_matches "$SET/level1.dat" 3 '^4$'
save_shot package_player_editor
xdotool windowfocus --sync "$WIN" key alt+f
expect 5 "the File menu did not open" windows_at_least 2 editor_windows
xdotool key x
game_ends "the player's editor's File > Exit" "$(ms_now)"
note "$PLAYER made the set: $(cd "$SET" && ls | tr '\n' ' ')"

launch_as_player "$GAMES/velmora"
attach_main_window
expect 5 "the game's window is not named Velmora" name_is "$WIN" Velmora
# The chooser lists the game's own set, the shipped sets, then the
# player's.
SHIPPED=$(find "$DATA/levelsets" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | wc -l)
SHOWN=$(shown_windows)
xdotool windowfocus --sync "$WIN" key ctrl+l
expect 5 "Game > Level Sets... opened no window" more_shown_than "$SHOWN"
sleep 1
import -window root "$TMP/s.png" || fail "screenshot of the screen failed"
keep_shot package_player_chooser
for ((i = 0; i <= SHIPPED; i++)); do xdotool key Down; done
xdotool key Return
expect 5 "the chooser did not close" eval '[ "$(shown_windows)" -le '"$SHOWN"' ]'
CONF=$PHOME/.config/Velmora/Velmora.ini
chosen() {
  SAW="$CONF holds: $(tr '\n' ' ' <"$CONF" 2>/dev/null)"
  grep -qx 'LevelSet=own:Night Shift' "$CONF" 2>/dev/null
}
expect 5 "the player's choice was not kept" chosen
keys ctrl+n
expect 10 "New did not play the player's set" name_is "$WIN" "Velmora - Night One"
note "the game plays the set $PLAYER chose"
hof_window() { xdotool search --onlyvisible --name '^Velmora - High Scores$' 2>/dev/null | head -n 1; }
mouse_field 30 300
end=$((SECONDS + 240))
until HOF=$(hof_window) && [ -n "$HOF" ]; do
  [ $SECONDS -ge $end ] && fail "no name question within 240 s of play"
  game_alive || fail "the game exited"
  xdotool click 1
  sleep 0.3
done
xdotool windowfocus --sync "$HOF"
# A box takes no play key (A, D, Space among them) in its first half second.
sleep 0.7
xdotool type --delay 40 "Nobody Player"
sleep 0.2
xdotool key Return
wait_for 10 eval 'T=$(hof_window); [ -n "$T" ] && [ "$T" != "$HOF" ]' || fail "no table after the name was given"
TABLES=$PHOME/.local/share/Velmora/highscores
set_table_holds() {
  local t
  SAW="$(ls "$TABLES" 2>&1 | tr '\n' ' ')"
  for t in "$TABLES"/*.txt; do
    owned_by_player "$t" && grep -q $'\tNobody Player$' "$t" && return 0
  done
  return 1
}
expect 10 "the game did not enter the set's hall of fame" set_table_holds
[ ! -e "$PHOME/.local/share/Velmora/highscores.txt" ] ||
  fail "the game of the player's set entered the game's own table"
save_shot package_player_table
xdotool windowfocus --sync "$(hof_window)" key Return
wait_for 10 eval '[ -z "$(hof_window)" ]' || fail "the table did not close"
exit_game
note "$PLAYER's game of the set entered its own table: $(basename "$(ls "$TABLES"/*.txt)")"
KEPT=$(cd "$PHOME" && find . -mindepth 1 ! -path './run*' | sort)

# --- Purge -----------------------------------------------------------------
apt-get -q -o DPkg::Lock::Timeout=300 purge -y velmora >"$TMP/purge.log" 2>&1 ||
  fail "apt-get purge failed: $(tail -n 5 "$TMP/purge.log")"
while read -r p; do
  [ -e "$p" ] || [ -L "$p" ] || continue
  grep -Fxq -- "$p" <<<"$BEFORE" || fail "left after the purge: $p"
done <"$TMP/listed"
for d in "$DATA" /usr/share/doc/velmora; do
  [ ! -e "$d" ] || fail "left after the purge: $d"
done
[ "$(cd "$PHOME" && find . -mindepth 1 ! -path './run*' | sort)" = "$KEPT" ] ||
  fail "the purge changed the player's files: $(cd "$PHOME" && find . -mindepth 1 | tr '\n' ' ')"
note "purged: none of the $(wc -l <"$TMP/listed") paths is left but the shared folders that were there before"
echo "PASS [package]"
