#!/usr/bin/env bash
# The window stays on the screen, under a window manager: on screens of
# 1024x768, 1280x1024, 1920x1200 and 3840x2160 the first window is at the
# largest zoom whose window, frame included, fits the screen, and all of it
# is on the screen. On 1920x1200 Zoom 3x is not offered; a remembered 3x is
# shown at 2x for the run and stays remembered; full screen (F11) and Esc
# put the window back where it was, at its zoom.
# Usage: zoomfit.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init zoomfit "$1" "$2" "$3"
need_tools openbox

INI=$TMP/config/Velmora/Velmora.ini

# The client window on the root, "x y width height".
client_rect() {
  xwininfo -id "$WIN" 2>/dev/null |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
         END {print x, y, w, h}'
}
# The window's frame on the root, "x y width height", as the window
# manager draws it around the client window.
frame_rect() {
  local x y w h ext l r t b
  read -r x y w h < <(client_rect)
  ext=$(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$ext" ] || return 1
  read -r l r t b <<<"$ext"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# on_screen <width> <height>: the whole frame lies on a screen of that size.
on_screen() {
  local f x y w h
  f=$(frame_rect) || { SAW="no frame yet"; return 1; }
  read -r x y w h <<<"$f"
  SAW="the frame is ${w}x$h at $x,$y on a screen of $1x$2"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$1" ] && [ $((y + h)) -le "$2" ]
}
# Ends the display of the last screen, its window manager first.
end_display() {
  stop_pid "$WM_PID"
  stop_pid "$X_PID"
}
new_display() {
  start_xvfb "$1x$2x24"
  X_PID=${E2E_PIDS[-1]}
  start_wm
  WM_PID=${E2E_PIDS[-1]}
}

# The first window on each screen, with no zoom remembered.
for row in "1024 768 1" "1280 1024 1" "1920 1200 2" "3840 2160 3"; do
  read -r SW SH WANT <<<"$row"
  new_display "$SW" "$SH"
  rm -rf "$TMP/config"
  start_game SDL_AUDIODRIVER=dummy
  [ "$ZOOM" = "$WANT" ] || fail "the first window on ${SW}x$SH is at ${ZOOM}x, not ${WANT}x"
  expect 5 "the window is not all on the screen" on_screen "$SW" "$SH"
  # Still there once the window manager has placed it.
  sleep 0.5
  on_screen "$SW" "$SH" || fail "the window left the screen: $SAW"
  note "${SW}x$SH: the first window is at ${ZOOM}x; $SAW"
  if [ "$SW" != 1920 ]; then
    exit_game
    end_display
    continue
  fi

  # Zoom 3x is offered greyed: chosen, nothing changes.
  keys alt+o
  save_shot zoomfit_options_1920
  import -window root "$TMP/s.png"
  keep_shot zoomfit_options_menu_1920
  keys 3
  sleep 1
  [ "$(window_width "$WIN")" = 1584 ] || fail "Zoom 3x was applied on ${SW}x$SH"
  keys Escape
  keys ctrl+plus
  sleep 1
  [ "$(window_width "$WIN")" = 1584 ] || fail "Ctrl+Plus went past 2x on ${SW}x$SH"
  note "Zoom 3x and Ctrl+Plus leave the window at 2x"

  # Full screen and back: where it was, at its zoom.
  PLACED=$(frame_rect)
  xdotool windowmove "$WIN" 300 60
  expect 5 "the window did not move" eval '[ "$(frame_rect)" != "$PLACED" ]'
  BEFORE=$(client_rect)
  keys F11
  expect 5 "F11: the window is not as wide as the screen" eval '[ "$(window_width "$WIN")" = "$SW" ]'
  note "F11: full screen"
  keys Escape
  # Back where it was at its zoom: the client window's place and size on
  # the root. (The frame is the window manager's: openbox at times keeps
  # a resize handle on it after full screen, a few pixels taller.)
  back() {
    SAW="the window is at $(client_rect), was $BEFORE"
    [ "$(client_rect)" = "$BEFORE" ]
  }
  expect 5 "Esc did not put the window back" back
  expect 5 "after Esc the window is not all on the screen" on_screen "$SW" "$SH"
  note "F11 then Esc: the window is back at $BEFORE"
  for k in F11 F11; do keys "$k"; sleep 0.5; done
  expect 5 "F11 twice did not put the window back" back
  note "F11 twice: the window is back at $BEFORE"
  exit_game

  # A remembered 3x is shown at 2x, and stays remembered.
  sed -i 's/^Zoom=.*/Zoom=3/' "$INI"
  grep -q '^Zoom=' "$INI" || printf '[General]\nZoom=3\n' >>"$INI"
  start_game SDL_AUDIODRIVER=dummy
  [ "$ZOOM" = 2 ] || fail "a remembered 3x shows at ${ZOOM}x on ${SW}x$SH"
  expect 5 "the lowered window is not all on the screen" on_screen "$SW" "$SH"
  exit_game
  grep -qx 'Zoom=3' "$INI" || fail "the remembered zoom was changed: $(grep Zoom "$INI")"
  note "a remembered 3x is shown at 2x and stays remembered"
  end_display
done
echo "PASS [zoomfit]"
