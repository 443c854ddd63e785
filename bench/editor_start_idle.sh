#!/usr/bin/env bash
# The level editor under Xvfb: how soon its window is shown after the
# program starts (goal: within 0.3 s), and the processor time its window
# thread takes while nothing happens (goal: no clock tick in 10 s).
# Usage: bench/editor_start_idle.sh <editor executable> [runs]
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/editor_lib.sh"

EDITOR=$(readlink -f "${1:?usage: $0 <editor executable> [runs]}")
RUNS=${2:-5}
E2E_NAME=editor-bench
E2E_START=$SECONDS
TMP=$(mktemp -d /tmp/vm-bench-editor.XXXXXX)
mkdir -m 700 "$TMP/run"
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM
[ -x "$EDITOR" ] || fail "no editor at $EDITOR"
need_tools Xvfb xdotool xev xmessage

# The moments windows are mapped on the screen, one a line, as the X
# server reports them: the editor's own window is the first after its start.
watch_maps() {
  : >"$TMP/maps"
  stdbuf -oL xev -root -event substructure 2>/dev/null > >(
    while IFS= read -r l; do
      case $l in MapNotify*) ms_now ;; esac
    done >>"$TMP/maps"
  ) &
  E2E_PIDS+=("$!")
  # The watcher listens once a window mapped now is reported: a throwaway
  # message window is mapped again until it is.
  xmessage -geometry +0+0 ready >/dev/null 2>&1 &
  local probe=$! w
  E2E_PIDS+=("$probe")
  wait_for 10 eval 'w=$(xdotool search --onlyvisible --class "^Xmessage$" 2>/dev/null | head -n 1); [ -n "$w" ]' ||
    fail "the throwaway window did not appear"
  expect 10 "the map watcher reports nothing" eval 'xdotool windowunmap --sync "$w" windowmap --sync "$w"; [ -s "$TMP/maps" ]'
  stop_pid "$probe"
}

# Starts the editor and waits for its window; sets GAME_PID, WIN and
# SHOWN_MS.
start_editor() {
  local t0 seen
  seen=$(wc -l <"$TMP/maps")
  t0=$(ms_now)
  env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" \
    "$EDITOR" >"$TMP/editor.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  until [ "$(wc -l <"$TMP/maps")" -gt "$seen" ]; do
    [ $(($(ms_now) - t0)) -ge 20000 ] && fail "the editor's window was not mapped"
    sleep 0.01
  done
  SHOWN_MS=$(($(sed -n "$((seen + 1))p" "$TMP/maps") - t0))
  wait_for 10 find_editor_window >/dev/null || fail "the editor's window did not appear"
  WIN=$(find_editor_window)
}

# File > Exit, as a user leaves.
exit_editor() {
  xdotool windowfocus --sync "$WIN" key alt+f
  expect 5 "the File menu did not open" windows_at_least 2 editor_windows
  local t0
  t0=$(ms_now)
  xdotool key x
  game_ends "File > Exit" "$t0" >/dev/null
}

start_xvfb
watch_maps
# A first start fills the system's caches; it is not counted.
start_editor
exit_editor
TIMES=()
for ((i = 0; i < RUNS; i++)); do
  start_editor
  TIMES+=("$SHOWN_MS")
  exit_editor
done
SORTED=$(printf '%s\n' "${TIMES[@]}" | sort -n)
MEDIAN=$(echo "$SORTED" | sed -n "$(((RUNS + 1) / 2))p")
WORST=$(echo "$SORTED" | tail -n 1)
echo "window shown after start: ${TIMES[*]} ms (median $MEDIAN, worst $WORST)"

start_editor
sleep 1
ticks() {
  local f
  read -r -a f <"/proc/$GAME_PID/task/$GAME_PID/stat" || fail "no window thread"
  echo $((f[13] + f[14]))
}
before=$(ticks)
sleep 10
IDLE=$(($(ticks) - before))
echo "window thread while idle: $IDLE clock ticks in 10 s"
exit_editor

ok=1
[ "$MEDIAN" -le 300 ] || { echo "GOAL MISSED: the window is shown after $MEDIAN ms (median)"; ok=0; }
[ "$IDLE" -eq 0 ] || { echo "GOAL MISSED: the idle window thread took $IDLE ticks"; ok=0; }
[ $ok = 1 ] && echo "goals met"
[ $ok = 1 ]
