#!/usr/bin/env bash
# The zoom: the first window on a 1920x1200 screen is at 2x, the largest
# that fits; Ctrl+Minus and Ctrl+Plus halve and double the window, whose field is the 1x field with
# each pixel a 2 x 2 block; the paddle follows the mouse at 2x; Full Screen
# (F11) shows the largest zoom that fits, centred on black, and Esc leaves
# it; the zoom is kept for the next start. Under a window manager, which
# full screen needs.
# Usage: zoom.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init zoom "$1" "$2" "$3"

SCREEN_W=1920 SCREEN_H=1200
start_xvfb "${SCREEN_W}x${SCREEN_H}x24"
start_wm
start_game SDL_AUDIODRIVER=dummy
[ "$ZOOM" = 2 ] || fail "the first start, on a screen of ${SCREEN_W}x$SCREEN_H, is at ${ZOOM}x"

# The title at 1x, then at 2x.
keys ctrl+minus
wait_for 5 eval '[ "$(window_width "$WIN")" = 792 ]' ||
  fail "Ctrl+Minus: the window is $(window_width "$WIN") pixels wide, not 792"
attach_main_window
sleep 1
shot
convert "$TMP/s.png" -crop "$(field_geom 0 0 525 495)" +repage -filter point -resize 200% "$TMP/field1x.png"
keys ctrl+plus
wait_for 5 eval '[ "$(window_width "$WIN")" = 1584 ]' ||
  fail "Ctrl+Plus: the window is $(window_width "$WIN") pixels wide, not 1584"
attach_main_window
[ "$ZOOM" = 2 ] && [ "$(window_height "$WIN")" = $((1030 + MENU_H)) ] ||
  fail "Ctrl+Plus: the window is $(window_width "$WIN") x $(window_height "$WIN")"
# The title's words (the line under the name, the hint on its plate) are
# drawn at the zoom's own size; the rest of the field is the 1x field
# pixel-doubled.
WORDS=(-fill black -draw "rectangle 0,512 1049,580" -draw "rectangle 300,920 750,980")
convert "$TMP/field1x.png" "${WORDS[@]}" "$TMP/field1x-plain.png"
doubled() {
  shot
  convert "$TMP/s.png" -crop "1050x990+$FX+$FY" +repage "$TMP/field2x.png"
  convert "$TMP/field2x.png" "${WORDS[@]}" "$TMP/field2x-plain.png"
  DIFF=$(compare -metric AE "$TMP/field1x-plain.png" "$TMP/field2x-plain.png" null: 2>&1)
  WORDS_DIFF=$(compare -metric AE "$TMP/field1x.png" "$TMP/field2x.png" null: 2>&1)
  [ "$DIFF" = 0 ] && [ "${WORDS_DIFF%% *}" -gt 500 ]
}
wait_for 3 doubled || fail "at 2x the field differs from the 1x field pixel-doubled in $DIFF pixels outside its words, $WORDS_DIFF in all"
keep_shot zoom_2x_title
note "Ctrl+Plus: a 1584-pixel-wide window, its field the 1x field pixel-doubled but for its words, drawn anew at 2x ($WORDS_DIFF pixels apart)"
grep -qx 'Zoom=2' "$TMP/config/Velmora/Velmora.ini" || fail "the zoom was not kept in the settings"

# In play the paddle follows the mouse in field pixels.
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" != Velmora ]' || fail "New did not start a game"
# Row 7 of the paddle picture is opaque from end to end; at 2x it shows as
# two screen rows, each pixel twice, from 2 (X - 30) on.
PADDLE_W=$(identify -format '%w' "$GAME_DIR/images/paddle0.bmp")
convert "$GAME_DIR/images/paddle0.bmp" -crop "${PADDLE_W}x1+0+7" +repage -filter point -resize 200% "$TMP/prow.png"
paddle_at() {
  mouse_field "$1" 300
  shot
  convert "$TMP/s.png" -crop "$((2 * PADDLE_W))x2+$((FX + 2 * ($1 - PADDLE_W / 2)))+$((FY + 2 * 485))" +repage "$TMP/row.png"
  DIFF=$(compare -metric AE "$TMP/prow.png" "$TMP/row.png" null: 2>&1)
  [ "$DIFF" = 0 ]
}
for x in 100 300; do
  wait_for 3 paddle_at "$x" || fail "mouse at field x $x: the paddle is not under it ($DIFF pixels differ)"
done
keep_shot zoom_2x_play
note "at 2x the paddle is centred under the mouse, in field pixels"

# Full screen: the largest zoom that fits, centred on black.
keys F3 F11
wait_for 5 eval '[ "$(window_width "$WIN")" = "$SCREEN_W" ]' ||
  fail "F11: the window is $(window_width "$WIN") pixels wide, not the screen's $SCREEN_W"
sleep 0.5
import -window root "$TMP/s.png"
keep_shot zoom_fullscreen
corner=$(convert "$TMP/s.png" -crop 100x100+0+$((SCREEN_H - 100)) +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
[ "$corner" = 0 ] || fail "full screen: the corner beside the content is not black"
keys Escape
wait_for 5 eval '[ "$(window_width "$WIN")" = 1584 ]' || fail "Esc: the window is $(window_width "$WIN") wide"
keys ctrl+minus
wait_for 5 eval '[ "$(window_width "$WIN")" = 792 ]' || fail "Ctrl+Minus: the window is $(window_width "$WIN") wide"
exit_game

# The next start shows the zoom as it was left, though a larger one fits.
start_game SDL_AUDIODRIVER=dummy
[ "$ZOOM" = 1 ] || fail "started again at ${ZOOM}x, not 1x"
note "started again at 1x"
exit_game
echo "PASS [zoom]"
