#!/usr/bin/env bash
# Start-up figures of a real program under Xvfb, side by side with a bare Qt
# Widgets window started on the same display in the same run:
#   map       exec to the program's first window mapped
#   bare      exec to the bare window mapped (vm_bare_window)
#   ratio     map / bare of the same run
#   title     exec to the title complete (what the profile checks, below)
#   cpu title processor time at the title, % of one core: whole process and
#             the window thread
#   cpu play  the same in play (the game: New, the floor line, a launched ball)
#   peak mem  VmHWM at the end of the run
# Each figure is the median of the runs, with the lowest and highest.
#
# With -t, the program and the bare window also trace their start-up
# (VM_STARTUP_TRACE) and two more tables give the moment each phase ended,
# from exec, with the map and the completed title among them (median of the
# runs).
#
# Usage: bench/startup.sh [-n RUNS] [-s SECONDS] [-p game|editor|bare] [-b BUILD] [-z ZOOM] [-t] PROGRAM
#   RUNS      how many runs (default 7)
#   ZOOM      the game's zoom, as if chosen in Options (default 1); the
#             settings are kept in the run's own folder either way
#   SECONDS   length of each processor-time window (default 5)
#   profile   what "title complete" and "play" mean; by default from the
#             program's name (Velmora: game, vmLevEdit: editor)
#   BUILD     build folder holding vm_startup_probe, vm_bare_window and
#             vm_close_window (default: the program's folder); a build with
#             the default options has them, e.g.
#               cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
#               cmake --build build-rel && bench/startup.sh -t build-rel/Velmora
# The program runs with SDL_AUDIODRIVER=dummy (a working sound device that
# plays nowhere) unless SDL_AUDIODRIVER is set. The program's output of the
# last run is kept in $TMPDIR/vm-startup-last.log.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"

RUNS=7 SECS=5 PROFILE= BUILD= TRACE= ZOOM=1
while getopts n:s:p:b:z:t opt; do
  case $opt in
    n) RUNS=$OPTARG ;;
    s) SECS=$OPTARG ;;
    p) PROFILE=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    z) ZOOM=$OPTARG ;;
    t) TRACE=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
PROGRAM=$(readlink -f "$1")
BUILD=$(readlink -f "${BUILD:-$(dirname "$PROGRAM")}")
PROBE=$BUILD/vm_startup_probe
BARE=$BUILD/vm_bare_window
if [ -z "$PROFILE" ]; then
  case $(basename "$PROGRAM") in
    Velmora) PROFILE=game ;;
    vmLevEdit) PROFILE=editor ;;
    *) PROFILE=bare ;;
  esac
fi
e2e_init startup "$PROGRAM" "${TMPDIR:-/tmp}/vm-startup" "$BUILD/vm_close_window"
for f in "$PROBE" "$BARE"; do [ -x "$f" ] || fail "no $f: build the targets of bench/"; done
need_tools ps
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# --- Profiles --------------------------------------------------------------
# profile_prepare (optional): run once, before the timed runs.
# profile_checks: the probe's options that say when the title is complete.
# profile_play: brings the program from its title into play (or returns 1
# when it has no such state). Both run with WIN, GAME_PID and MENU_H set.

game_checks() {
  local rgb=$TMP/logo.rgb z=$ZOOM h=495
  # The words on the logo are drawn at the zoom's own size: zoomed, only the
  # part above them is the 1x picture with each pixel a z x z block.
  [ "$z" -eq 1 ] || h=258
  if [ ! -s "$rgb" ]; then
    "$BUILD/vm_field_picture" "$GAME_DIR" logo "$TMP/logo.png" "" ||
      fail "vm_field_picture could not draw the title (build the tests' targets)"
    convert "$TMP/logo.png" -crop "525x$h+0+0" +repage -filter point -resize "$((100 * z))%" \
      -depth 8 "rgb:$rgb" || fail "cannot read the title's picture"
  fi
  # The field shows the logo pixel for pixel (each a z x z block), and each
  # heads-up label its text.
  echo --client-height $((515 * z)) --same $((19 * z)) $((19 * z)) $((525 * z)) $((h * z)) "$rgb"
  local label g
  for label in Label2 HudLevel Label3 HudLives HUDFlips Label1 HudScore; do
    read -r -a g <<<"${HUD[$label]}"
    echo --label $((g[0] * z)) $((g[1] * z)) $((g[2] * z)) $((g[3] * z))
  done
}

# The Game menu's letter in the language the game speaks here.
game_letter() {
  case "$(desktop_language)" in
    de*) echo s ;;
    fr* | it*) echo p ;;
    es* | pt*) echo j ;;
    *) echo g ;;
  esac
}

game_play() {
  keys "alt+$(game_letter)" n
  expect 10 "New did not start a game" name_is "$WIN" "Velmora - First Light"
  # The floor line (the "." menu, reached from Options) keeps the ball in play.
  keys alt+o Right Down Return
  mouse_field 262 300
  xdotool click 1
}

# The editor is complete when its palette shows as it does once the editor
# has settled; that picture is taken from one untimed start before the runs.
editor_prepare() {
  probe "$TMP/ref.log" -- "$PROGRAM"
  attach_menu_height "$WIN" 515
  expect 5 "the editor's palette does not settle" settled "75x116+577+$((MENU_H + 368))"
  convert "$TMP/s.png" -crop "75x116+577+$((MENU_H + 368))" +repage -depth 8 "rgb:$TMP/palette.rgb" ||
    fail "cannot take the editor's palette"
  close_probed
}
editor_checks() { echo --client-height 515 --same 577 368 75 116 "$TMP/palette.rgb"; }
editor_play() { return 1; }

bare_checks() { :; }
bare_play() { return 1; }

# --- Measuring -------------------------------------------------------------

# cpu_ns <pid> [tid]: processor time used so far, in ns, by all threads of
# the process, or by one.
cpu_ns() {
  local f sum=0 t
  if [ -n "${2:-}" ]; then
    read -r t _ <"/proc/$1/task/$2/schedstat" && echo "$t"
    return
  fi
  for f in /proc/"$1"/task/*/schedstat; do
    read -r t _ <"$f" 2>/dev/null && sum=$((sum + t))
  done
  echo "$sum"
}

# cpu_window <seconds>: "process% thread%" of one core over that time.
cpu_window() {
  local p0 t0 p1 t1 w0 w1
  w0=$(date +%s%N)
  p0=$(cpu_ns "$GAME_PID")
  t0=$(cpu_ns "$GAME_PID" "$GAME_PID")
  sleep "$1"
  p1=$(cpu_ns "$GAME_PID")
  t1=$(cpu_ns "$GAME_PID" "$GAME_PID")
  w1=$(date +%s%N)
  awk -v p=$((p1 - p0)) -v t=$((t1 - t0)) -v w=$((w1 - w0)) 'BEGIN { printf "%.2f %.2f", 100 * p / w, 100 * t / w }'
}

# probe <log> <checks...> -- <program>: starts the program through the probe
# and waits until it reports the title complete. Sets GAME_PID, WIN, MAP_MS,
# TITLE_MS.
probe() {
  local log=$1
  shift
  # Emptied here: the redirection below happens in the background, too late
  # to keep the last run's lines from being read as this one's.
  : >"$log"
  "$PROBE" --timeout 30 "$@" >"$log" 2>"$log.err" &
  E2E_PIDS+=("$!")
  PROBE_PID=$!
  wait_for 40 eval 'grep -q "^title_ms\|^fail" "$log" || ! running $PROBE_PID' || true
  grep -q '^title_ms' "$log" ||
    fail "probe: $(cat "$log" "$log.err"; ps -o pid,stat,wchan:32,etime,cmd --ppid "$PROBE_PID")"
  GAME_PID=$(awk '$1 == "pid" { print $2 }' "$log")
  E2E_PIDS+=("$GAME_PID")
  WIN=$(awk '$1 == "map_ms" { print $4 }' "$log")
  MAP_MS=$(awk '$1 == "map_ms" { print $2 }' "$log")
  TITLE_MS=$(awk '$1 == "title_ms" { print $2 }' "$log")
}

# Ends a program started by probe with its close box, and its probe with it.
close_probed() {
  "$CLOSE_TOOL" "$WIN" >/dev/null 2>&1
  # A game in play asks before it quits.
  answer_quit_question
  wait_for 5 eval '! running $GAME_PID' || fail "the program did not end by its close box"
  wait "$PROBE_PID" 2>/dev/null
  forget_pid "$GAME_PID"
  forget_pid "$PROBE_PID"
}

# phases <run> <probe log> [prefix]: the traced phases of that start as
# "run ms-from-exec name" lines, for the trace table; the program's own
# output is beside the probe's log.
phases() {
  [ -n "$TRACE" ] || return 0
  awk -v r="$1" -v p="${3:-}" 'NR == FNR { if ($1 == "start_ms") t0 = $2; if ($1 ~ /^(map|title)_ms$/) m[$1] = $2; next }
    $1 == "startup" { $1 = ""; t = $2; $2 = ""; sub(/^ +/, ""); printf "%d %.1f %s%s\n", r, t - t0, p, $0 }
    END { printf "%d %.1f %s(window mapped)\n", r, m["map_ms"], p; if (p == "") printf "%d %.1f (title complete)\n", r, m["title_ms"] }' \
    "$2" "$2.err" >>"$TMP/phases"
}

RESULTS=$TMP/results
: >"$RESULTS"
# The program's output (the probe passes it on), kept after each run.
GAME_LOG=$TMP/prog.log.err
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$TMP/run XDG_DATA_HOME=$TMP/data XDG_CONFIG_HOME=$TMP/config
mkdir -p "$XDG_CONFIG_HOME/Velmora"
printf '[General]\nZoom=%d\n' "$ZOOM" >"$XDG_CONFIG_HOME/Velmora/Velmora.ini"

one_run() {
  local r=$1 bare_ms checks=() ct cp=("-" "-")
  # The bare window first on odd runs and second on even ones, so neither
  # always meets a warmer cache.
  measure_bare() {
    if [ -n "$TRACE" ]; then
      probe "$TMP/bare.log" -- env VM_STARTUP_TRACE=1 "$BARE"
    else
      probe "$TMP/bare.log" -- "$BARE"
    fi
    bare_ms=$MAP_MS
    close_probed
    phases "$r" "$TMP/bare.log" "bare: "
  }
  [ $((r % 2)) -eq 1 ] && measure_bare
  read -r -a checks <<<"$("${PROFILE}_checks" | tr '\n' ' ')"
  if [ -n "$TRACE" ]; then
    probe "$TMP/prog.log" "${checks[@]}" -- env VM_STARTUP_TRACE=1 "$PROGRAM"
  else
    probe "$TMP/prog.log" "${checks[@]}" -- "$PROGRAM"
  fi
  local map=$MAP_MS title=$TITLE_MS
  attach_menu_height "$WIN" $((515 * ZOOM))
  FX=$((19 * ZOOM)) FY=$((MENU_H + 19 * ZOOM))
  sleep 1
  ct=($(cpu_window "$SECS"))
  if "${PROFILE}_play"; then
    sleep 1
    cp=($(cpu_window "$SECS"))
  fi
  local hwm
  hwm=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$GAME_PID/status")
  close_probed
  cp "$GAME_LOG" "${TMPDIR:-/tmp}/vm-startup-last.log"
  phases "$r" "$TMP/prog.log"
  [ $((r % 2)) -eq 0 ] && measure_bare
  local ratio
  ratio=$(awk -v a="$map" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')
  echo "$bare_ms $map $ratio $title $(awk -v a="$title" -v b="$map" 'BEGIN { printf "%.1f", a - b }') ${ct[0]} ${ct[1]} ${cp[0]} ${cp[1]} $hwm" >>"$RESULTS"
  printf 'run %d: bare %s ms, map %s ms (x%s), title %s ms, cpu title %s%%/%s%%, cpu play %s%%/%s%%, peak %s MB\n' \
    "$r" "$bare_ms" "$map" "$ratio" "$title" "${ct[0]}" "${ct[1]}" "${cp[0]}" "${cp[1]}" "$hwm" >&2
}

# A zoomed window needs a screen it fits on.
if [ "$ZOOM" -gt 1 ]; then start_xvfb "$((800 * ZOOM + 200))x$((540 * ZOOM + 200))x24"; else start_xvfb; fi
! declare -F "${PROFILE}_prepare" >/dev/null || "${PROFILE}_prepare"
for ((run = 1; run <= RUNS; run++)); do one_run "$run"; done

echo
echo "$(basename "$PROGRAM") ($PROFILE, zoom $ZOOM), $RUNS runs, median [min .. max]; CPU over $SECS s, % of one core"
awk -v n="$RUNS" '
  BEGIN {
    split("bare Qt window mapped (ms)|window mapped (ms)|mapped / bare|title complete (ms)|title after map (ms)|CPU at title, process (%)|CPU at title, window thread (%)|CPU in play, process (%)|CPU in play, window thread (%)|peak memory VmHWM (MB)", name, "|")
  }
  { for (i = 1; i <= NF; i++) v[i, NR] = $i; cols = NF }
  END {
    for (i = 1; i <= cols; i++) {
      m = 0
      for (j = 1; j <= n; j++) if (v[i, j] != "-") a[++m] = v[i, j] + 0
      if (!m) { printf "%-32s %10s\n", name[i], "-"; continue }
      for (x = 2; x <= m; x++) { t = a[x]; for (y = x - 1; y >= 1 && a[y] > t; y--) a[y + 1] = a[y]; a[y + 1] = t }
      med = m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
      printf "%-32s %10.2f   [%.2f .. %.2f]\n", name[i], med, a[1], a[m]
    }
  }' "$RESULTS"

[ -n "$TRACE" ] || exit 0
# phase_table <title> <prefix of the names, or none>: the median moment of
# each phase, sorted, with the time since the phase before.
phase_table() {
  echo
  echo "$1"
  awk -v p="$2" '
    { r = $1; t = $2; $1 = $2 = ""; sub(/^ +/, ""); k = $0
      if (p != "" && index(k, p) != 1) next
      if (p == "" && k ~ /^bare: /) next
      sub("^" p, "", k); n[k]++; v[k, n[k]] = t }
    END {
      for (k in n) {
        m = n[k]
        for (i = 1; i <= m; i++) a[i] = v[k, i]
        for (x = 2; x <= m; x++) { t = a[x]; for (y = x - 1; y >= 1 && a[y] > t; y--) a[y + 1] = a[y]; a[y + 1] = t }
        med = m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
        printf "%.1f\t%s\t%.1f\t%.1f\n", med, k, a[1], a[m]
      }
    }' "$TMP/phases" | sort -n | awk -F'\t' '{ printf "%8.1f  %-22s [%.1f .. %.1f]   +%.1f\n", $1, $2, $3, $4, $1 - prev; prev = $1 }'
}
phase_table "Phases of the start-up, ms from exec, median [min .. max] (each ends at that moment)" ""
phase_table "The bare window's phases, the same way" "bare: "
