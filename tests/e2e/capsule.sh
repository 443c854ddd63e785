#!/usr/bin/env bash
# Power-ups in a real game: "Collect A" from the "." menu is caught on the
# next tick, draws the silver floor line and shows "A" in the heads-up
# panel; later a released capsule falls with its letter on a blue box. The
# close box ends the game in play.
# Usage: capsule.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init capsule "$1" "$2" "$3"

start_xvfb
start_game SDL_AUDIODRIVER=dummy
keys alt+g n
expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
BG=$(level_background "$GAME_DIR" 1)

mouse_field 262 300
ball_resting() {
  shot
  ball_rows "$BG" && [ -n "$BALL" ]
}
expect 5 "no resting ball after New" ball_resting
shot
check_label "$TMP/s.png" HUDPupEffect empty
xdotool click 1
note "ball launched"

# "." is the third menu: from the first one, two steps right, then the
# second item. The mouse stays still, so the paddle stays under the capsule.
keys alt+g Right Right Down Return
floor_drawn() {
  shot
  SILVER=$(count_pixels "$TMP/s.png" "$(field_geom 0 493 525 2)" 'r == 192 && g == 192 && b == 192')
  LETTER=$(count_pixels "$TMP/s.png" "$(hud_geom HUDPupEffect)" 'r == 255 && g == 0 && b == 0')
  # The ball may lie over the line: 10 columns of its two rows.
  [ "$SILVER" -ge $((2 * 525 - 20)) ] && [ "$LETTER" -gt 0 ]
}
wait_for 5 floor_drawn ||
  fail "after Collect A: $SILVER of 1050 floor pixels silver, $LETTER red pixels in the effect label"
keep_shot floor_line
check_label "$SHOT" HUDPupEffect text
note "Collect A: floor line in rows 493-494 ($SILVER silver pixels), a letter in the effect label"

# With the floor in place the ball is never lost; wait for a brick to
# release a capsule and catch it in flight, below the bricks and above
# the paddle. Pure blue appears nowhere else on this level.
lowest=$(sed -n '4,33p' "$GAME_DIR/levels/level1.dat" | tr -d '\r' | awk '/[0-9ACT]/ { r = NR } END { print r }')
TOP=$((lowest * 15))
BG_BLUE=$(count_pixels "$BG" "525x$((468 - TOP))+0+$TOP" 'r == 0 && g == 0 && b == 255')
falling() {
  shot
  BOX=$(pixels "$TMP/s.png" "$(field_geom 0 "$TOP" 525 $((468 - TOP)))" |
    awk '$3 == 0 && $4 == 0 && $5 == 255 { if (!n++) { l = r = $1; t = b = $2 } if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 > b) b = $2 }
         END { if (n) print n, l, t, r, b }')
  [ -n "$BOX" ] && [ "${BOX%% *}" -gt $((BG_BLUE + 20)) ]
}
wait_for 45 falling || fail "no falling capsule within 45 s"
keep_shot falling_capsule
read -r n l t r b <<<"$BOX"
dark=$(count_pixels "$SHOT" "$(field_geom "$l" $((TOP + t)) $((r - l + 1)) $((b - t + 1)))" 'r < 60 && g < 60 && b < 100')
[ "$dark" -gt 3 ] || fail "the capsule's blue box holds no dark letter"
note "a capsule falls at field x $l..$r, y $((TOP + t))..$((TOP + b)): blue box ($n pixels) with a dark letter ($dark pixels)"
game_alive || fail "the game exited"
close_game
echo "PASS [capsule]"
