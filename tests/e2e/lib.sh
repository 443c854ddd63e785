# Shared by the end-to-end runs: each sources this file, then calls
#   e2e_init <name> <game executable> <folder for screenshots> <close tool>
# and drives the real game on a display of its own. A run ends the game as
# a player does (exit_game, close_game) and checks that it is gone. Every
# process started here is remembered by its id; the ones still running when
# the script ends, which happens only when a run has failed, are ended then.

set -uo pipefail

E2E_PIDS=()
# Device pixels per window pixel: the game's QT_SCALE_FACTOR. Menu bars
# follow it; the window's content follows it times the game's zoom (ZOOM,
# found from the main window's width). Window sizes, field and client
# geometries and mouse positions below follow both.
SCALE=1 ZOOM=1 E2E_WM=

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
  # A build with AddressSanitizer looks for leaks once the program is done,
  # which on a busy machine took over a second more after its window closed.
  SANITIZED=
  grep -qaF AddressSanitizer "$GAME" && SANITIZED=1
  [ -x "$CLOSE_TOOL" ] || fail "no window-closing tool at '$CLOSE_TOOL'"
  need_tools Xvfb xdotool xwininfo xprop import convert compare identify awk
}

# need_tools <tool>...: fails unless each is installed. velmora.sh installs
# every tool named so (tests/tools.sh checks that it does).
need_tools() {
  local tool
  for tool; do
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
  # The last screenshot a check took, to see what it saw.
  if [ -n "${TMP:-}" ] && [ -n "${OUT:-}" ] && [ -s "$TMP/s.png" ] && cp "$TMP/s.png" "$OUT/${E2E_NAME}_failed.png" 2>/dev/null; then
    echo "--- the last screenshot: $OUT/${E2E_NAME}_failed.png" >&2
  fi
  if [ -n "${GAME_LOG:-}" ] && [ -s "$GAME_LOG" ]; then
    echo "--- game output:" >&2
    tail -n 20 "$GAME_LOG" >&2
    sanitizer_report "$GAME_LOG" >&2
  fi
  if [ -n "${TMP:-}" ] && [ -s "$TMP/xvfb.log" ]; then
    echo "--- Xvfb output:" >&2
    tail -n 5 "$TMP/xvfb.log" >&2
  fi
  exit 1
}

# sanitizer_report <log>: what a sanitizer build reported in a program's
# output (a leak, a bad access, undefined behaviour), whole, with its stacks.
sanitizer_report() {
  grep -qE '^==[0-9]+==ERROR: |runtime error: ' "$1" || return 0
  echo "--- the sanitizer's report:"
  sed -n -E '/^==[0-9]+==ERROR: |runtime error: /,$p' "$1" | head -n 200
}

note() { echo "[$E2E_NAME +$((SECONDS - E2E_START))s] $*"; }

# How many times longer than the seconds a wait names it goes on. Those
# seconds are what a state takes on a quiet machine, with room to spare; on
# two cores shared by a dozen busy processes the sanitizer build, the X
# server and the screenshot tools each get a small share, and a state came
# there several times later than on a quiet machine. A wait that is met
# ends at once, so the room costs a passing run nothing.
PATIENCE=${VM_E2E_PATIENCE:-4}

# Polls a command until it succeeds or PATIENCE times the seconds run out
# (counted in milliseconds: never less than asked).
wait_for() {
  within $(($1 * PATIENCE)) "${@:2}"
}

# within <seconds> <command> [args...]: as wait_for, for what must happen
# in that time on any machine (a figure the game promises).
# A check looks at the screen when it starts and then takes its own time
# (a screenshot and its reading took up to 5 s each on two busy cores); so
# the last check is one that started once the time was up, and a wait never
# ends on a look taken long before its end.
within() {
  local end=$(($(ms_now) + $1 * 1000)) started
  shift
  while :; do
    started=$(ms_now)
    "$@" && return 0
    [ "$started" -ge "$end" ] && return 1
    [ "$(ms_now)" -lt "$end" ] && sleep 0.1
  done
}

# expect <seconds> <what> <check> [args...]: waits for a state the program
# reaches on its own time. The check leaves what it found in SAW; when the
# time is up the run fails with <what> and what the check saw last.
expect() {
  local timeout=$1 what=$2
  shift 2
  SAW=
  wait_for "$timeout" "$@" || fail "$what (last seen: ${SAW:-nothing})"
}

# Checks for expect.
name_is() {
  local name
  name=$(window_name "$1")
  SAW="window name '$name'"
  [ "$name" = "$2" ]
}
# watch_names: from now on every name the main window takes goes to
# $TMP/names as the display server reports it, a name held for a moment
# only among them. name_seen <name>: that name was taken since.
watch_names() {
  : >"$TMP/names"
  xprop -spy -id "$WIN" -notype WM_NAME >>"$TMP/names" 2>/dev/null &
  E2E_PIDS+=("$!")
  NAMES_PID=$!
  # The current name comes first; changes follow.
  expect 5 "the window's name is not watched" eval '[ -s "$TMP/names" ]'
}
stop_watching_names() { stop_pid "$NAMES_PID"; }
name_seen() {
  SAW="names taken: $(sed 's/^WM_NAME = //' "$TMP/names" | tr '\n' ' ')"
  grep -qxF "WM_NAME = \"$1\"" "$TMP/names"
}
# folder_empty <folder>
folder_empty() {
  SAW="$1 holds: $(ls -A "$1" | tr '\n' ' ')"
  [ -z "$(ls -A "$1")" ]
}
# line_matches <file> <line number> <extended regular expression>
line_matches() {
  local line
  line=$(sed -n "$2p" "$1" 2>/dev/null | tr -d '\r')
  SAW="line $2 of $1 is '$line'"
  grep -qE "$3" <<<"$line"
}
# windows_at_least <n> <lister>: a menu or dialog has opened beside the window.
windows_at_least() {
  local n
  n=$("$2" | wc -l)
  SAW="$n windows"
  [ "$n" -ge "$1" ]
}
# same_file <file> <expected contents file>
same_file() {
  if [ ! -f "$1" ]; then
    SAW="no file $1"
    return 1
  fi
  SAW="$1 differs: $(diff <(tr -d '\r' <"$1") <(tr -d '\r' <"$2") | head -n 6 | tr '\n' ' ')"
  cmp -s "$1" "$2"
}

# start_xvfb [WxHxDEPTH]: an X server on a display of its own (1024 x 768,
# 24 bits unless told). Of two servers trying one number only one can
# listen on its socket; the other exits and the next number is tried. It
# reports the number through -displayfd once it accepts connections.
# Without -noreset the server would reset whenever its last client leaves
# (each xdotool call), refusing the game's connection if it came at that
# moment.
start_xvfb() {
  local n pid numfile=$TMP/display screen=${1:-1024x768x24}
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
# Under it the game's windows are found by its process (xdotool search
# --pid): the root's children are then their frames.
start_wm() {
  E2E_WM=1
  need_tools openbox
  openbox --sm-disable >"$TMP/wm.log" 2>&1 &
  E2E_PIDS+=("$!")
  wait_for 15 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "the window manager did not start: $(tail -n 3 "$TMP/wm.log")"
}

# The game's visible top-level windows (main window, message boxes, open
# menus), one id a line. Menus carry no WM_NAME, so they are found by class;
# where the field is a window of its own inside the main window, it is left
# out.
top_windows() {
  xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x[0-9a-f]+$/ {print $1}' |
    while read -r h; do printf '%d\n' "$h"; done
}
velmora_windows() {
  if [ -n "$E2E_WM" ]; then
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null
    return
  fi
  xdotool search --onlyvisible --class '^Velmora$' 2>/dev/null | grep -Fx -f <(top_windows)
}

# The main window is the only one of its width (792 times its zoom); a
# message box is narrower.
find_main_window() {
  local w width
  for w in $(velmora_windows); do
    width=$(window_width "$w")
    if [ -n "$width" ] && [ "$width" -gt 0 ] && [ $((width % (792 * SCALE))) = 0 ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# What is known of the game's windows, for a failure's message: whether it
# runs, and each window of its process with its size and map state.
game_windows_seen() {
  local w seen=""
  running "$GAME_PID" && seen="the game runs" || seen="the game has ended"
  for w in $(xdotool search --pid "$GAME_PID" 2>/dev/null); do
    seen+="; window $w $(xwininfo -id "$w" 2>/dev/null |
      awk '/Width:/ {w=$2} /Height:/ {h=$2} /Map State:/ {m=$3} END {print w "x" h, m}')"
  done
  echo "$seen"
}

window_width() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}'; }
window_height() { xwininfo -id "$1" 2>/dev/null | awk '/Height:/ {print $2}'; }
window_name() { xdotool getwindowname "$1" 2>/dev/null; }

# start_game [VAR=value ...]: runs the game from the current folder with the
# given environment, and settings of the run's own, and waits for its main
# window. Unless XDG_DATA_HOME is given, each start has a data folder of its
# own: a game kept by one start is not offered to the next. The game traces
# its start-up, so a window that never comes is reported with the last step
# the game reached.
start_game() {
  GAME_LOG=$TMP/game.log
  GAME_STARTS=$((${GAME_STARTS:-0} + 1))
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    XDG_DATA_HOME="$TMP/data-$GAME_STARTS" VM_STARTUP_TRACE=1 "$@" "$GAME" \
    >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  attach_main_window
}

# field_picture logo|paused|gameover <out.png>: the field's picture as the
# game shows it at 1x, with its words (drawn by the game from text, in
# English), from the game's images; beside the close tool the build puts
# vm_field_picture. The words' smoothed edges may round a shade apart from
# the screen's, so shots are held against it with compare's -fuzz 1%.
field_picture() {
  "$(dirname "$CLOSE_TOOL")/vm_field_picture" "$GAME_DIR" "$1" "$2" 2>/dev/null ||
    fail "vm_field_picture could not write the $1 picture"
}

# Sets WIN, its ZOOM, MENU_H and the field origin FX, FY (window
# coordinates, in device pixels); gives the window the keyboard focus, which bare Xvfb hands
# out only on request.
attach_main_window() {
  wait_for 20 find_main_window >/dev/null || {
    import -window root "$TMP/s.png" 2>/dev/null
    fail "the game window did not appear ($(game_windows_seen))"
  }
  WIN=$(find_main_window)
  ZOOM=$(($(window_width "$WIN") / (792 * SCALE)))
  attach_menu_height "$WIN" $((515 * ZOOM))
  FX=$((19 * SCALE * ZOOM))
  FY=$((MENU_H + 19 * SCALE * ZOOM))
  xdotool windowfocus --sync "$WIN" || fail "could not focus the game window"
}

# attach_menu_height <window> <client height>: sets MENU_H, the height of the
# menu bar, once the window is as high as its client area and a menu bar.
menu_bar_fits() {
  SAW="window height $(window_height "$1")"
  MENU_H=$(($(window_height "$1") - $2 * SCALE))
  [ "$MENU_H" -ge $((10 * SCALE)) ] && [ "$MENU_H" -le $((40 * SCALE)) ]
}
attach_menu_height() { expect 5 "the window is not its client area and a menu bar high" menu_bar_fits "$@"; }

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
  within 2 eval '! running '"$1"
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

# process_ends <how> <pid> <window> <ms_now at the command>: the process
# must be gone within 2 s of the command. Sets EXIT_MS. In a sanitizer build
# the 2 s hold for its window (none when it has gone already), and the leak
# check that follows gets PATIENCE times as long.
process_ends() {
  local how=$1 pid=$2 win=$3 t0=$4 limit=2000 closed= since
  [ -n "$SANITIZED" ] && limit=$((2000 * PATIENCE))
  while running "$pid"; do
    since=$(($(ms_now) - t0))
    if [ -z "$SANITIZED" ]; then
      [ "$since" -ge 2000 ] && fail "$how: still running 2 s later"
    elif [ -z "$closed" ]; then
      # A look at the window taken 2 s after the command must find it gone.
      if [ -z "$win" ] || ! window_viewable "$win"; then
        closed=$since
      elif [ "$since" -ge 2000 ]; then
        fail "$how: the window is still open 2 s later"
      fi
    elif [ "$since" -ge "$limit" ]; then
      fail "$how: still running $((limit / 1000)) s later (its window closed after $closed ms)"
    fi
    sleep 0.02
  done
  EXIT_MS=$(($(ms_now) - t0))
  if [ -n "$closed" ]; then
    note "$how: the window closed $closed ms later, the process ended $EXIT_MS ms later (with its leak check)"
    EXIT_MS=$closed
  else
    note "$how: the process ended $EXIT_MS ms later"
  fi
}

# game_ends <how> <ms_now at the command>: the game ends as process_ends
# says, with exit status 0.
game_ends() {
  local rc
  process_ends "$1" "$GAME_PID" "$WIN" "$2"
  wait "$GAME_PID"
  rc=$?
  forget_pid "$GAME_PID"
  [ "$rc" -eq 0 ] || fail "$1: the game ended with status $rc"
}
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# question_box: a box of the game titled as the game (a dialog window, not
# the main window nor a window inside it).
question_box() {
  local w
  for w in $(velmora_windows); do
    [ "$w" != "$WIN" ] && [ "$(window_name "$w")" = Velmora ] &&
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
      echo "$w" && return 0
  done
  return 1
}

# During a game, quitting asks first: the answer is Yes (the game is kept),
# and T0 the time of the answer. Nothing is asked outside a game: the
# game is gone (or still going) when the wait ends.
# The language the environment asks for, as the desktop names it (de_DE,
# pl, ...): the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
desktop_language() { echo "${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}"; }

# The letter of a question's Yes button in that language (the toolkit's
# own translation of "&Yes").
yes_key() {
  case "$(desktop_language)" in
    de*) echo j ;;
    fr*) echo o ;;
    es* | it* | pt*) echo s ;;
    pl*) echo t ;;
    *) echo y ;;
  esac
}
answer_quit_question() {
  local end=$((SECONDS + 2 * PATIENCE)) box
  while game_alive && window_viewable "$WIN" && [ $SECONDS -lt $end ]; do
    if box=$(question_box); then
      xdotool windowfocus --sync "$box"
      T0=$(ms_now)
      xdotool key "$(yes_key)"
      note "the game asked before quitting: Yes"
      return 0
    fi
    sleep 0.05
  done
}

# Game > Exit from the keyboard: the menu is opened, then its E&xit chosen.
exit_game() {
  xdotool windowfocus --sync "$WIN"
  xdotool key alt+g
  expect 5 "the Game menu did not open" windows_at_least 2 velmora_windows
  T0=$(ms_now)
  xdotool key x
  answer_quit_question
  game_ends "Game > Exit" "$T0"
}

# The window's close box, as a window manager reports a click on it.
close_game() {
  T0=$(ms_now)
  "$CLOSE_TOOL" "$WIN" || fail "could not ask the game window to close"
  answer_quit_question
  game_ends "the close box" "$T0"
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

# Sends keys to the focused window, e.g. `keys alt+g n`. A menu opened
# with alt+<letter> is awaited before the next key: sent sooner, that key
# may reach the window instead of the menu.
keys() {
  xdotool windowfocus --sync "$WIN"
  local k before
  for k in "$@"; do
    before=$(shown_windows)
    xdotool key "$k"
    case $k in
      alt+?)
        # A window given the keyboard a moment ago can still lose a menu key
        # while the toolkit catches up with the focus it got: with nothing
        # opened after a while, the key is pressed once more.
        if ! wait_for 4 more_shown_than "$before"; then
          note "the menu of $k did not open within 4 s ($SAW); pressing it again"
          xdotool windowfocus --sync "$WIN"
          xdotool key "$k"
          wait_for 6 more_shown_than "$before" ||
            fail "the menu of $k did not open (last seen: $SAW; $(focus_seen))"
        fi
        ;;
      *) sleep 0.15 ;;
    esac
  done
}
# Where the keyboard is, for a failure's message: the window that has the
# focus, the one the window manager calls active, and the game's windows.
focus_seen() {
  local active
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$active" ] && active=$((active))
  echo "the keyboard is at window $(xdotool getwindowfocus 2>/dev/null), the game's is $WIN${active:+, the active one $active}; $(game_windows_seen)"
}
# The windows shown on the display's root: the programs' windows (or their
# frames) and open menus.
shown_windows() { xdotool search --maxdepth 1 --onlyvisible --class '' 2>/dev/null | wc -l; }
more_shown_than() {
  local n
  n=$(shown_windows)
  SAW="$n windows shown, $1 before"
  [ "$n" -gt "$1" ]
}

# Moves the mouse to a play-field position (in field pixels, at any zoom).
mouse_field() { xdotool mousemove --window "$WIN" $((FX + $1 * SCALE * ZOOM)) $((FY + $2 * SCALE * ZOOM)); }

# Takes a screenshot of the window into $TMP/s.png.
# grab <window> <file>: a screenshot of one window. A window the window
# manager is just mapping again (after a minimise, say) may refuse to be
# read for a moment ("Resource temporarily unavailable"): it is tried again
# for a few seconds before the grab counts as failed.
grab() {
  local try
  for try in 1 2 3 4 5 6 7 8; do
    import -window "$1" "$2" 2>"$TMP/grab.err" && return 0
    sleep 0.4
  done
  cat "$TMP/grab.err" >&2
  return 1
}
shot() { grab "$WIN" "$TMP/s.png" || fail "screenshot of the window failed"; }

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

# Geometries in window (device) pixels for a client rectangle and a field
# rectangle.
client_geom() {
  local k=$((SCALE * ZOOM))
  echo "$(($3 * k))x$(($4 * k))+$(($1 * k))+$((MENU_H + $2 * k))"
}
field_geom() {
  local k=$((SCALE * ZOOM))
  echo "$(($3 * k))x$(($4 * k))+$((FX + $1 * k))+$((FY + $2 * k))"
}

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

# settled <geometry>: a region of new screenshots is as it was 0.3 s
# before; sets SIG to its fingerprint. Shots go to $TMP/s.png.
settled() {
  local before
  shot && before=$(region_sig "$TMP/s.png" "$1")
  sleep 0.3
  shot && SIG=$(region_sig "$TMP/s.png" "$1")
  SAW="the region $1 still changes"
  [ "$SIG" = "$before" ]
}

# label_shows <image> <label> <text|empty>: a heads-up label is red text on
# black, with at least one pure red pixel (or none when it must be empty).
label_shows() {
  local img=$1 label=$2 want=$3 geom other red
  geom=$(hud_geom "$label")
  other=$(count_pixels "$img" "$geom" 'g > 0 || b > 0')
  red=$(count_pixels "$img" "$geom" 'r == 255 && g == 0 && b == 0')
  SAW="$label: $red red pixels, $other neither red nor black"
  [ "$other" -eq 0 ] || return 1
  if [ "$want" = empty ]; then [ "$red" -eq 0 ]; else [ "$red" -gt 0 ]; fi
}
check_label() {
  label_shows "$@" || fail "$2 should hold $([ "$3" = empty ] && echo nothing || echo red text on black): $SAW"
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
# A picture the tool cannot read, or a region outside the shot, is no "nothing
# differs": then it fails, and image_error says why.
diff_cols() {
  local cols
  cols=$(convert "$1" -crop "$(field_geom 0 "$3" 525 "$4")" +repage \
    \( "$2" -crop "525x$4+0+$3" +repage \) -compose difference -composite \
    -separate -evaluate-sequence max -scale 525x1! -threshold 0 -depth 8 gray:- 2>"$TMP/image.err" |
    od -An -v -tu1 -w1 | awk '$1 { print NR - 1 }')
  if [ $? -ne 0 ] || [ -s "$TMP/image.err" ]; then
    echo "could not compare $1 with $2: $(head -c 300 "$TMP/image.err")" >"$TMP/image.err"
    return 1
  fi
  if [ -n "$cols" ]; then echo "$cols"; fi
}

image_error() { tr '\n' ' ' <"$TMP/image.err"; }

# sprite_box <shot> <background> <top> <height>: "left right" (inclusive) of
# what differs from the background in those rows; nothing when nothing does.
# It fails as diff_cols does.
sprite_box() {
  local cols
  cols=$(diff_cols "$@") || return 1
  if [ -n "$cols" ]; then sed -n '1h; $ { H; x; s/\n/ /; p }' <<<"$cols"; fi
}

# The ball among the sprites of those rows: the centre x of the first group
# of differing columns as wide as the ball (a capsule is wider).
ball_x() {
  local cols
  cols=$(diff_cols "$@") || return 1
  awk '
    function close_group() { if (n && last - first >= 5 && last - first <= 12) { print int((first + last) / 2); found = 1; exit } }
    { if (!n || $1 > last + 2) { close_group(); first = $1; n = 1 } last = $1 }
    END { if (!found) close_group() }' <<<"$cols"
}

# centre "left right" -> the middle column, rounded down.
centre() { echo $((($1 + $2) / 2)); }

# ball_rows <background>: BALL is "left right" of what differs from the
# background in the last screenshot's rows of the ball resting on the paddle
# (468..477), empty when nothing does. It fails when the pictures cannot be
# compared, with the tool's words in SAW.
ball_rows() {
  BALL=$(sprite_box "$TMP/s.png" "$1" 468 10) || {
    SAW=$(image_error)
    return 1
  }
  SAW="what differs from the background in the ball's rows: '$BALL'"
}

# sprites <background>: as ball_rows, and PADDLE for the paddle's rows
# (478..492).
sprites() {
  PADDLE=$(sprite_box "$TMP/s.png" "$1" 478 15) || {
    SAW=$(image_error)
    return 1
  }
  ball_rows "$1" || return 1
  SAW="paddle '$PADDLE', ball '$BALL'"
}

# ball_left <background>: in a new screenshot nothing differs from the
# background in the ball's rows.
ball_left() {
  shot
  ball_rows "$1" && [ -z "$BALL" ]
}

# rests_on <x> <background>: in the last screenshot the paddle and the ball
# resting on it are centred on field column x, give or take the rounding of
# an even width.
rests_on() {
  local pc bc
  sprites "$2" && [ -n "$PADDLE" ] && [ -n "$BALL" ] || return 1
  pc=$(centre $PADDLE)
  bc=$(centre $BALL)
  SAW="paddle centred on $pc, ball on $bc"
  [ $((pc - $1)) -ge -1 ] && [ $((pc - $1)) -le 1 ] && [ $((bc - $1)) -ge -1 ] && [ $((bc - $1)) -le 1 ]
}
