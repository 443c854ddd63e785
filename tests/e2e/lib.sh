# Shared by the end-to-end runs: each sources this file, then calls
#   e2e_init <name> <game executable> <folder for screenshots> <close tool>
# and drives the real game on a display of its own. A run ends the game as
# a player does (exit_game, close_game) and checks that it is gone. Every
# process started here is remembered by its id; the ones still running when
# the script ends, which happens only when a run has failed, are ended then.

set -uo pipefail

E2E_PIDS=()

e2e_init() {
  E2E_NAME=$1
  GAME=$(readlink -f "$2")
  OUT=$3
  CLOSE_TOOL=${4:-}
  GAME_DIR=$(dirname "$GAME")
  mkdir -p "$OUT"
  TMP=$(mktemp -d "/tmp/vm-e2e-$E2E_NAME.XXXXXX")
  mkdir -m 700 "$TMP/run"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  E2E_START=$SECONDS
  [ -x "$GAME" ] || fail "no game executable at $GAME"
  [ -x "$CLOSE_TOOL" ] || fail "no window-closing tool at '$CLOSE_TOOL'"
  local tool
  for tool in Xvfb xdotool xwininfo import convert compare identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
}

e2e_cleanup() {
  local i
  # The game first, the X server last.
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    stop_pid "${E2E_PIDS[i]}"
  done
  [ -n "${TMP:-}" ] && rm -rf "$TMP"
}

fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  if [ -n "${GAME_LOG:-}" ] && [ -s "$GAME_LOG" ]; then
    echo "--- game output:" >&2
    tail -n 20 "$GAME_LOG" >&2
  fi
  if [ -n "${TMP:-}" ] && [ -s "$TMP/xvfb.log" ]; then
    echo "--- Xvfb output:" >&2
    tail -n 5 "$TMP/xvfb.log" >&2
  fi
  exit 1
}

note() { echo "[$E2E_NAME +$((SECONDS - E2E_START))s] $*"; }

# Polls a command until it succeeds or the seconds run out.
wait_for() {
  local timeout=$1
  shift
  local end=$((SECONDS + timeout))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# An X server on a display of its own. Of two servers trying one number only
# one can listen on its socket; the other exits and the next number is tried. It reports the number through
# -displayfd once it accepts connections. Without -noreset the server would
# reset whenever its last client leaves (each xdotool call), refusing the
# game's connection if it came at that moment. The screen is 1024x768x24
# unless a run names another size.
start_xvfb() {
  local screen=${1:-1024x768x24}
  local n pid numfile=$TMP/display
  for n in $(shuf -i 20-99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    : >"$numfile"
    Xvfb ":$n" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numfile" >"$TMP/xvfb.log" 2>&1 &
    pid=$!
    wait_for 15 eval '[ -s "$numfile" ] || ! running '"$pid"
    if [ -s "$numfile" ] && running "$pid"; then
      E2E_PIDS+=("$pid")
      export DISPLAY=:$n
      return 0
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  fail "Xvfb did not start: $(tail -n 3 "$TMP/xvfb.log")"
}

# A window manager on the display, for what only one gives: window frames,
# focus, and where dialogs go. It is up once it names itself on the root.
# The finders below assume none: under it the programs' windows are found
# by their process (xdotool search --pid).
start_wm() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >"$TMP/wm.log" 2>&1 &
  E2E_PIDS+=("$!")
  wait_for 15 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "the window manager did not start: $(tail -n 3 "$TMP/wm.log")"
}

# The game's visible top-level windows (main window, message boxes, open
# menus), one id a line. Menus carry no WM_NAME, so they are found by class;
# the field is a window of its own inside the main window, and is left out.
top_windows() {
  xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x[0-9a-f]+$/ {print $1}' |
    while read -r h; do printf '%d\n' "$h"; done
}
velmora_windows() {
  xdotool search --onlyvisible --class '^Velmora$' 2>/dev/null | grep -Fx -f <(top_windows)
}

# The main window is the only one of its width; a message box is narrower.
find_main_window() {
  local w
  for w in $(velmora_windows); do
    if [ "$(window_width "$w")" = 792 ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

window_width() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}'; }
window_height() { xwininfo -id "$1" 2>/dev/null | awk '/Height:/ {print $2}'; }
window_name() { xdotool getwindowname "$1" 2>/dev/null; }

# start_game [VAR=value ...]: runs the game from the current folder with the
# given environment, and settings of the run's own, and waits for its main
# window.
start_game() {
  GAME_LOG=$TMP/game.log
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" "$@" "$GAME" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  attach_main_window
}

# Sets WIN, MENU_H and the field origin FX, FY (window coordinates); gives
# the window the keyboard focus, which bare Xvfb hands out only on request.
attach_main_window() {
  wait_for 20 find_main_window >/dev/null || fail "the game window did not appear"
  WIN=$(find_main_window)
  MENU_H=$(($(window_height "$WIN") - 515))
  [ "$MENU_H" -ge 10 ] && [ "$MENU_H" -le 40 ] || fail "unexpected window height $(window_height "$WIN")"
  FX=19
  FY=$((MENU_H + 19))
  xdotool windowfocus --sync "$WIN" || fail "could not focus the game window"
}

# True while the process runs (an exited child not yet reaped does not).
running() {
  local st
  [ -r "/proc/$1/stat" ] && read -r _ _ st _ <"/proc/$1/stat" 2>/dev/null && [ "$st" != Z ]
}
game_alive() { running "$GAME_PID"; }

# Ends a process started here: politely first, then for sure. Only the
# clean-up after a failed run does this; a game is ended as a player does.
stop_pid() {
  kill "$1" 2>/dev/null
  wait_for 2 eval '! running '"$1"
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  forget_pid "$1"
}

forget_pid() {
  local keep=() pid
  for pid in "${E2E_PIDS[@]}"; do
    [ "$pid" = "$1" ] || keep+=("$pid")
  done
  E2E_PIDS=("${keep[@]}")
}

ms_now() { echo $(($(date +%s%N) / 1000000)); }

# game_ends <how> <ms_now at the command>: the game must be gone within 2 s
# of the command, with exit status 0. Sets EXIT_MS.
game_ends() {
  local how=$1 t0=$2 rc
  while running "$GAME_PID"; do
    [ $(($(ms_now) - t0)) -ge 2000 ] && fail "$how: the game still runs 2 s later"
    sleep 0.02
  done
  EXIT_MS=$(($(ms_now) - t0))
  wait "$GAME_PID"
  rc=$?
  forget_pid "$GAME_PID"
  [ "$rc" -eq 0 ] || fail "$how: the game ended with status $rc"
  note "$how: the game ended $EXIT_MS ms later, with status 0"
}

# Game > Exit from the keyboard: the menu is opened, then its E&xit chosen.
exit_game() {
  xdotool windowfocus --sync "$WIN"
  xdotool key alt+g
  wait_for 5 eval '[ "$(velmora_windows | wc -l)" -ge 2 ]' || fail "the Game menu did not open"
  local t0
  t0=$(ms_now)
  xdotool key x
  game_ends "Game > Exit" "$t0"
}

# The window's close box, as a window manager reports a click on it.
close_game() {
  local t0
  t0=$(ms_now)
  "$CLOSE_TOOL" "$WIN" || fail "could not ask the game window to close"
  game_ends "the close box" "$t0"
}

# CPU time (ms) a process has used so far; the game's for game_cpu_ms.
cpu_ms() {
  local f
  read -r -a f <"/proc/$1/stat" || fail "no process $1"
  echo $(((f[13] + f[14]) * 1000 / $(getconf CLK_TCK)))
}
game_cpu_ms() { cpu_ms "$GAME_PID"; }

# idle_cpu <what> <seconds>: the game uses (almost) no processor time while
# nothing happens: at most a tenth of the time. Sets CPU_MS.
idle_cpu() {
  local before
  before=$(game_cpu_ms)
  sleep "$2"
  CPU_MS=$(($(game_cpu_ms) - before))
  [ "$CPU_MS" -le $(($2 * 100)) ] || fail "$1: the game used $CPU_MS ms of processor time in $2 s"
  note "$1: $CPU_MS ms of processor time in $2 s"
}

# Sends keys to the focused window, e.g. `keys alt+g n`.
keys() {
  xdotool windowfocus --sync "$WIN"
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.15
  done
}

# Moves the mouse to a play-field position.
mouse_field() { xdotool mousemove --window "$WIN" $((FX + $1)) $((FY + $2)); }

# Takes a screenshot of the window into $TMP/s.png.
shot() { import -window "$WIN" "$TMP/s.png" || fail "screenshot of the window failed"; }

# Keeps the last screenshot, the one just judged, in the output folder
# under a telling name; SHOT is its path.
keep_shot() {
  SHOT=$OUT/$1.png
  cp "$TMP/s.png" "$SHOT"
  note "saved $SHOT"
}

# Takes a new screenshot and keeps it.
save_shot() {
  shot
  keep_shot "$1"
}

# Geometries in window pixels for a client rectangle and a field rectangle.
client_geom() { echo "$3x$4+$1+$((MENU_H + $2))"; }
field_geom() { echo "$3x$4+$((FX + $1))+$((FY + $2))"; }

# Heads-up labels: client rectangles.
declare -A HUD=(
  [Label2]="568 48 201 41" [HudLevel]="568 96 201 41" [HUDPupEffect]="623 162 94 23"
  [Label3]="568 208 201 41" [HudLives]="568 256 201 41" [HUDFlips]="621 330 98 32"
  [Label1]="568 376 201 41" [HudScore]="568 424 201 41")
hud_geom() { client_geom ${HUD[$1]}; }

# pixels <image> <geometry>: one line "x y r g b" per pixel of the region,
# x and y counted from the region's corner.
pixels() {
  local w=${2%%x*}
  convert "$1" -crop "$2" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk -v w="$w" '{ i = NR - 1; print i % w, int(i / w), $1, $2, $3 }'
}

# count_pixels <image> <geometry> <awk condition on r, g, b, x, y>
count_pixels() {
  pixels "$1" "$2" | awk "{ x=\$1; y=\$2; r=\$3; g=\$4; b=\$5 } $3 { n++ } END { print n + 0 }"
}

# A fingerprint of a region, to notice when it changes.
region_sig() { convert "$1" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# Checks a heads-up label: red text on black, with at least one pure red
# pixel (or none when the label must be empty).
check_label() {
  local img=$1 label=$2 want=$3 geom other red
  geom=$(hud_geom "$label")
  other=$(count_pixels "$img" "$geom" 'g > 0 || b > 0')
  red=$(count_pixels "$img" "$geom" 'r == 255 && g == 0 && b == 0')
  [ "$other" -eq 0 ] || fail "$label holds $other pixels that are neither red nor black"
  if [ "$want" = empty ]; then
    [ "$red" -eq 0 ] || fail "$label should be empty but shows $red red pixels"
  else
    [ "$red" -gt 0 ] || fail "$label shows no red text"
  fi
}

# The background the game shows under level n of a levels folder: the
# picture that line 2 names when it fills the field, else the backdrop.
level_background() {
  local dir=$1 n=$2 name
  name=$(sed -n 2p "$dir/levels/level$n.dat" | tr -d '\r')
  if [ -n "$name" ] && [ -f "$dir/levels/$name" ] &&
    [ "$(identify -format '%wx%h' "$dir/levels/$name" 2>/dev/null)" = 525x495 ]; then
    echo "$dir/levels/$name"
  else
    echo "$dir/images/backdrop.bmp"
  fi
}

# diff_cols <shot> <background> <top> <height>: the field columns (x, one
# a line) in which some pixel of those field rows differs from the background.
diff_cols() {
  convert "$1" -crop "$(field_geom 0 "$3" 525 "$4")" +repage \
    \( "$2" -crop "525x$4+0+$3" +repage \) -compose difference -composite \
    -separate -evaluate-sequence max -scale 525x1! -threshold 0 -depth 8 gray:- |
    od -An -v -tu1 -w1 | awk '$1 { print NR - 1 }'
}

# sprite_box <shot> <background> <top> <height>: "left right" (inclusive) of
# what differs from the background in those rows; nothing when nothing does.
sprite_box() { diff_cols "$@" | sed -n '1h; $ { H; x; s/\n/ /; p }'; }

# The ball among the sprites of those rows: the centre x of the first group
# of differing columns as wide as the ball (a capsule is wider).
ball_x() {
  diff_cols "$@" | awk '
    function close_group() { if (n && last - first >= 5 && last - first <= 12) { print int((first + last) / 2); found = 1; exit } }
    { if (!n || $1 > last + 2) { close_group(); first = $1; n = 1 } last = $1 }
    END { if (!found) close_group() }'
}

# centre "left right" -> the middle column, rounded down.
centre() { echo $((($1 + $2) / 2)); }
