#!/usr/bin/env bash
# The installed game and editor as a player meets them. `cmake --install`
# into a prefix laid out as a player's ~/.local ("home") or as /usr/local
# ("system") gives the programs with their data in share/velmora, launchers
# in bin/, menu entries and an AppStream file that the desktop's validators
# accept, in every language of the translations as the manual pages are,
# and icons at every theme size. Both programs start from their
# menu entries' command lines in the root folder, show the theme's icon on
# their windows (the picture beside them without a theme) and end by Exit.
# The install manifest then removes every installed file.
# Usage: install.sh <build folder> <home|system> <folder for screenshots> <close tool>
#                   <source folder>
source "$(dirname "$0")/lib.sh"
BUILD=$(readlink -f "$1")
STYLE=$2
SRC=$(readlink -f "$5")
e2e_init "install_$STYLE" "$BUILD/Velmora" "$3" "$4"
need_tools cmake desktop-file-validate appstreamcli rsvg-convert man

# The desktop looks for menu entries and icons under $XDG_DATA_HOME (by
# default ~/.local/share) and the folders of $XDG_DATA_DIRS.
unset XDG_DATA_HOME XDG_CONFIG_HOME
case $STYLE in
  home)
    export HOME="$TMP/home of a player"
    PREFIX=$HOME/.local
    export XDG_DATA_DIRS=/usr/share
    ;;
  system)
    export HOME=$TMP/home
    PREFIX=$TMP/root/usr/local
    export XDG_DATA_DIRS=$PREFIX/share:/usr/share
    ;;
  *) fail "unknown layout '$STYLE'" ;;
esac
mkdir -p "$HOME"
APP_ID=io.github.velmora.Velmora
EDITOR_ID=$APP_ID.LevelEditor
SHARE=$PREFIX/share
GAME_HOME=$SHARE/velmora

# --- Installation ----------------------------------------------------------
cmake --install "$BUILD" --prefix "$PREFIX" >"$TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$TMP/install.log")"
cp "$BUILD/install_manifest.txt" "$TMP/manifest" || fail "no install manifest"
note "installed into $PREFIX"

# One folder holds the programs and their data, nothing else.
[ "$(cd "$GAME_HOME" && LC_ALL=C ls | tr '\n' ' ')" = "Velmora images levels levelsets sounds translations vmLevEdit " ] ||
  fail "$GAME_HOME holds: $(ls "$GAME_HOME" | tr '\n' ' ')"
for folder in images sounds translations; do
  diff -r "$BUILD/$folder" "$GAME_HOME/$folder" >/dev/null || fail "$folder/ differs from the build's"
done
# The shipped levels, and the backgrounds drawn for them: nothing that a
# designer may have saved into the build's levels/ folder.
for f in "$GAME_HOME"/levels/*; do
  name=$(basename "$f")
  case $name in
    *.dat) cmp -s "$f" "$SRC/assets/levels/$name" || fail "levels/$name is not a shipped level" ;;
    bg*) cmp -s "$f" "$BUILD/levels/$name" || fail "levels/$name is not a drawn background" ;;
    *) fail "levels/$name should not be installed" ;;
  esac
done
for f in "$SRC"/assets/levels/*.dat; do
  [ -f "$GAME_HOME/levels/$(basename "$f")" ] || fail "levels/$(basename "$f") is missing"
done
# The sets shipped beside the game: each one's levels and description file
# from the sources, its pictures as drawn, and nothing else.
for set in "$SRC"/assets/levelsets/*/; do
  name=$(basename "$set")
  [ -d "$GAME_HOME/levelsets/$name" ] || fail "levelsets/$name is missing"
  for f in "$set"*; do
    cmp -s "$f" "$GAME_HOME/levelsets/$name/$(basename "$f")" ||
      fail "levelsets/$name/$(basename "$f") is missing or differs"
  done
  for f in "$GAME_HOME/levelsets/$name"/*; do
    file=$(basename "$f")
    case $file in
      *.dat | levelset.txt) cmp -s "$f" "$set$file" || fail "levelsets/$name/$file is not shipped" ;;
      *) cmp -s "$f" "$BUILD/levelsets/$name/$file" || fail "levelsets/$name/$file is not a drawn picture" ;;
    esac
  done
done

# Launchers: relative links to the programs.
for pair in velmora:Velmora vmlevedit:vmLevEdit; do
  link=$PREFIX/bin/${pair%%:*}
  [ -L "$link" ] || fail "$link is not a symbolic link"
  target=$(readlink "$link")
  [ "${target#/}" = "$target" ] || fail "$link points to an absolute path: $target"
  [ "$(readlink -f "$link")" = "$(readlink -f "$GAME_HOME/${pair#*:}")" ] ||
    fail "$link points to $target"
done
note "layout: programs, images, levels, levelsets, sounds and translations in share/velmora; launchers in bin/"

# --- Menu entries and the AppStream file -----------------------------------
GAME_ENTRY=$SHARE/applications/$APP_ID.desktop
EDITOR_ENTRY=$SHARE/applications/$EDITOR_ID.desktop
METAINFO=$SHARE/metainfo/$APP_ID.metainfo.xml
for entry in "$GAME_ENTRY" "$EDITOR_ENTRY"; do
  [ -f "$entry" ] || fail "no menu entry $entry"
  # Hints (such as two main categories for the editor) are advice, not faults.
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  ! grep -qE ': (error|warning):' <<<"$out" || fail "desktop-file-validate: $out"
done
out=$(appstreamcli validate --no-net "$METAINFO" 2>&1) || fail "appstreamcli validate: $out"
note "validated: $(tail -n 1 <<<"$out")"

key() { sed -n "s/^$2=//p" "$1"; }
[ "$(key "$GAME_ENTRY" Categories)" = "Game;ArcadeGame;" ] || fail "game categories: $(key "$GAME_ENTRY" Categories)"
key "$EDITOR_ENTRY" Categories | grep -qE '^Game;(Development|Graphics);$' ||
  fail "editor categories: $(key "$EDITOR_ENTRY" Categories)"
[ "$(key "$GAME_ENTRY" Icon)" = "$APP_ID" ] || fail "the game's entry names the icon $(key "$GAME_ENTRY" Icon)"
[ "$(key "$EDITOR_ENTRY" Icon)" = "$EDITOR_ID" ] || fail "the editor's entry names the icon $(key "$EDITOR_ENTRY" Icon)"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" ||
  fail "the AppStream file does not launch $APP_ID.desktop"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$METAINFO"); do
  [ -x "$PREFIX/bin/$binary" ] || fail "the AppStream file provides $binary, which is not in bin/"
done

# --- Languages -------------------------------------------------------------
# The menu entries say what they are in each language of the translations,
# and each language has both manual pages where man looks for its pages,
# read by man without a warning.
LANGUAGES="de fr es it pl pt_BR"
declare -A SEE_ALSO=([de]="SIEHE AUCH" [fr]="VOIR AUSSI" [es]="VÉASE TAMBIÉN" [it]="VEDERE ANCHE"
  [pl]="ZOBACZ TAKŻE" [pt_BR]="VEJA TAMBÉM")
for lang in $LANGUAGES; do
  for k in "$GAME_ENTRY:GenericName Comment Keywords" "$EDITOR_ENTRY:Name GenericName Comment Keywords"; do
    entry=${k%%:*}
    for field in ${k#*:}; do
      value=$(key "$entry" "$field\\[$lang\\]")
      [ -n "$value" ] && [ "$value" != "$(key "$entry" "$field")" ] ||
        fail "$(basename "$entry") says $field in English only for $lang: '$value'"
    done
  done
  for page in velmora vmlevedit; do
    # man picks the language's folder as a desktop in that language does.
    file=$(MANPATH=$SHARE/man man -L "$lang" -w "$page" 2>/dev/null)
    [ "$file" = "$SHARE/man/$lang/man6/$page.6" ] || fail "man $page in $lang finds '$file'"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" >"$TMP/page.txt" 2>"$TMP/man.err" ||
      fail "man $page ($lang): $(cat "$TMP/man.err")"
    # A long prefix may leave a line that cannot be filled out, as in English.
    ! grep -vE "(cannot adjust|can't break) line" "$TMP/man.err" ||
      fail "man $page ($lang) warns: $(cat "$TMP/man.err")"
    grep -q "^${SEE_ALSO[$lang]}\$" "$TMP/page.txt" || fail "the $lang page of $page is not in $lang"
    ! grep -q @ "$file" || fail "the $lang page of $page keeps a placeholder: $(grep @ "$file" | head -n 1)"
  done
done
note "menu entries and manual pages in $LANGUAGES"

# The screenshot it shows is the one in the repository, a whole window.
URL=$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$METAINFO")
SCREENSHOT=$SRC/docs/screenshots/$(basename "$URL")
[ -f "$SCREENSHOT" ] || fail "the AppStream file shows $URL, but $SCREENSHOT is missing"

# --- Icons -----------------------------------------------------------------
for id in "$APP_ID" "$EDITOR_ID"; do
  for size in 32 48 64 128 256; do
    png=$SHARE/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "$png is not $size x $size"
  done
  # The scalable icon shows what the pixel sizes show, rendered by the
  # library desktops draw SVG icons with. Blurred, the two renderers'
  # different edge smoothing fades; a missing or miscoloured part does not.
  svg=$SHARE/icons/hicolor/scalable/apps/$id.svg
  rsvg-convert -w 256 -h 256 "$svg" -o "$TMP/svg.png" || fail "$svg does not render"
  convert "$TMP/svg.png" -blur 0x2 "$TMP/svg-blurred.png"
  convert "$SHARE/icons/hicolor/256x256/apps/$id.png" -blur 0x2 "$TMP/png-blurred.png"
  rmse=$(compare -metric RMSE "$TMP/svg-blurred.png" "$TMP/png-blurred.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
  awk -v e="$rmse" 'BEGIN { exit !(e < 0.01) }' || fail "$svg differs from the 256 x 256 icon: RMSE $rmse"
  note "$id: icons at 32 to 256 pixels; the SVG matches the 256 x 256 one (RMSE $rmse)"
done
cmp -s "$SHARE/icons/hicolor/48x48/apps/$APP_ID.png" "$SHARE/icons/hicolor/48x48/apps/$EDITOR_ID.png" &&
  fail "the editor's icon is the game's"

# --- Starting from the menu ------------------------------------------------
# The sizes of a window's icon, one "WxH" a line.
icon_sizes() { xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p'; }
# The window icon's pixels at one size, "a r g b" a line; the same for a
# picture file.
window_icon() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
    awk -v want="$2" 'NR == 1 || i == n { w = $1; i = -1; n = 0; next }
      i == -1 { n = w * $1; i = 0; next }
      { i++; if (w == want) print int($1 / 16777216), int($1 / 65536) % 256, int($1 / 256) % 256, $1 % 256 }'
}
picture_argb() { convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 | awk '{ print $4, $1, $2, $3 }'; }
# check_icon <window> <picture> <theme|file>: the window shows the picture
# at 32 x 32, and more sizes only when the theme's icon was found.
check_icon() {
  local sizes
  ICON_WIN=$1
  # The icon is set once the window's first paint is on the screen.
  wait_for 5 eval '[ -n "$(icon_sizes "$ICON_WIN")" ]' || fail "the window shows no icon"
  sizes=$(icon_sizes "$1" | sort -n | tr '\n' ' ')
  if [ "$3" = theme ]; then
    grep -q 48x48 <<<"$sizes" || fail "the window's icon comes in $sizes: not the theme's"
  else
    [ "$sizes" = "32x32 " ] || fail "the window's icon comes in $sizes, not the 32 x 32 picture"
  fi
  window_icon "$1" 32 >"$TMP/icon.txt"
  picture_argb "$2" >"$TMP/picture.txt"
  [ "$(wc -l <"$TMP/icon.txt")" = 1024 ] || fail "the window's icon has no 32 x 32 picture"
  # Alpha within a step or two; colour only where a pixel is mostly opaque,
  # as premultiplying the faint edges rounds their colour.
  paste -d' ' "$TMP/icon.txt" "$TMP/picture.txt" | awk '
    function d(x, y) { return x > y ? x - y : y - x }
    d($1, $5) > 2 || ($5 >= 128 && (d($2, $6) > 2 || d($3, $7) > 2 || d($4, $8) > 2)) { bad++ }
    END { exit bad > 0 }' || fail "the window's icon is not $2"
  note "the window shows $(basename "$2") ($3; sizes $sizes)"
}

# launch <menu entry> [VAR=value ...]: starts the entry's command line from
# the root folder, as a desktop does. Exec quotes as the shell's double
# quotes do once the file's own backslash escapes are undone.
launch() {
  local entry=$1 exec
  shift
  exec=$(key "$entry" Exec | sed 's/\\\\/\\/g')
  eval "set -- $* $exec" 2>/dev/null || fail "cannot read Exec=$exec"
  [ "$(readlink -f "${!#}")" != "${!#}" ] || fail "Exec=$exec does not start a launcher"
  GAME_LOG=$TMP/game.log
  (cd / && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" SDL_AUDIODRIVER=dummy "$@" \
    >"$GAME_LOG" 2>&1) &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
}

start_xvfb

# The game from its menu entry: the title, then level 1 after New, kept as
# the screenshot that the AppStream file shows.
launch "$GAME_ENTRY"
attach_main_window
expect 5 "the game's window is not named 'Velmora'" name_is "$WIN" Velmora
check_icon "$WIN" "$SHARE/icons/hicolor/32x32/apps/$APP_ID.png" theme
keys alt+g n
expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
mouse_field 262 400
looks_as_published() {
  shot
  [ "$(identify -format '%wx%h' "$SCREENSHOT")" = "$(identify -format '%wx%h' "$TMP/s.png")" ] ||
    fail "$SCREENSHOT is not a screenshot of the window"
  DIFFER=$(compare -metric AE -fuzz 10% "$TMP/s.png" "$SCREENSHOT" null: 2>&1)
  SAW="$DIFFER pixels differ"
  [ "$DIFFER" -lt 2000 ]
}
wait_for 10 looks_as_published
keep_shot "install_${STYLE}_level1"
[ "$DIFFER" -lt 2000 ] ||
  fail "the game looks different from $SCREENSHOT in $DIFFER pixels: copy $SHOT there if it is right"
note "level 1 looks as the AppStream screenshot shows ($DIFFER pixels differ)"
exit_game

# The editor from its menu entry.
editor_window() {
  local w
  for w in $(xdotool search --onlyvisible --class '^Velmora Level Editor$' 2>/dev/null); do
    [ "$(window_width "$w")" = 790 ] && echo "$w" && return 0
  done
  return 1
}
launch "$EDITOR_ENTRY"
wait_for 20 editor_window >/dev/null || fail "the editor's window did not appear"
WIN=$(editor_window)
attach_menu_height "$WIN" 515
expect 5 "the editor's window is not named for an untouched level" name_is "$WIN" "Velmora Level Editor"
check_icon "$WIN" "$SHARE/icons/hicolor/32x32/apps/$EDITOR_ID.png" theme
xdotool windowfocus --sync "$WIN" key alt+f
editor_windows() { xdotool search --onlyvisible --class "^Velmora Level Editor$" 2>/dev/null; }
expect 5 "the File menu did not open" windows_at_least 2 editor_windows
t0=$(ms_now)
xdotool key x
game_ends "File > Exit" "$t0"

# Without the icon theme, the window shows the picture beside the program.
launch "$GAME_ENTRY" XDG_DATA_DIRS=/nonexistent XDG_DATA_HOME=/nonexistent
attach_main_window
check_icon "$WIN" "$GAME_HOME/images/velmora.png" file
close_game

# --- Removal ---------------------------------------------------------------
# As the README says: every file the manifest lists, then the folders left
# empty.
xargs -d '\n' rm -f <"$TMP/manifest" || fail "removing the manifest's files failed"
find "$GAME_HOME" -depth -type d -empty -delete
# What the game keeps for the player (the game kept when it was quit during
# play) is theirs, and stays, as the README says.
left=$(find "$PREFIX" ! -type d ! -path "$PREFIX/share/Velmora/*" | head -n 5)
[ -z "$left" ] || fail "left after removal: $left"
[ ! -e "$GAME_HOME" ] || fail "$GAME_HOME is left after removal"
note "the manifest removed every installed file"
echo "PASS [install_$STYLE]"
