#!/usr/bin/env bash
# A game as a player has it: New shows level 1, the mouse steers the paddle
# and the resting ball, a click launches, bricks break and the score rises,
# and a ball the paddle misses costs a life. Game > Exit ends it in play.
# Usage: play.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
e2e_init play "$1" "$2" "$3"

start_xvfb
start_game SDL_AUDIODRIVER=dummy
# The lives label as the title shows it, to see New change it.
title_lives() {
  shot
  label_shows "$TMP/s.png" HudLives text && LIVES_AT_TITLE=$(region_sig "$TMP/s.png" "$(hud_geom HudLives)")
}
expect 10 "the title shows no lives label" title_lives
keys alt+g n
expect 10 "New did not load level 1" name_is "$WIN" "Velmora - First Light"
note "New: the window name is 'Velmora - First Light'"

# Every brick of level 1 in its colour, judged at its cell's centre.
LEVEL=$GAME_DIR/levels/level1.dat
BG=$(level_background "$GAME_DIR" 1)
check_bricks() {
  shot
  pixels "$TMP/s.png" "$(field_geom 0 0 525 450)" >"$TMP/field.txt"
  sed -n '4,33p' "$LEVEL" | tr -d '\r' | awk -v W=525 '
    BEGIN {
      split("255 146 17|255 0 0|0 0 255|255 255 0|0 255 0|192 192 192|128 0 128|0 0 128|255 0 255|0 128 0", c, "|")
      for (d = 0; d < 10; d++) colour[d ""] = c[d + 1]
      colour["A"] = "0 0 0"; colour["C"] = "0 128 128"; colour["T"] = "0 128 128"
    }
    NR == FNR { # the field, one pixel a line
      px[$1 + $2 * W] = $3 " " $4 " " $5; next
    }
    {
      for (col = 0; col < 15; col++) {
        ch = substr($0, col + 1, 1)
        if (!(ch in colour)) continue
        n++
        x = col * 35 + 17; y = (FNR - 1) * 15 + 7
        if (px[x + y * W] != colour[ch]) {
          printf "brick %s at column %d row %d: centre is (%s), expected (%s)\n", ch, col, FNR - 1, px[x + y * W], colour[ch]
          bad++
        }
      }
    }
    END { if (!n) { print "no bricks in the level file"; exit 1 } exit bad > 0 }' "$TMP/field.txt" - >"$TMP/bricks.txt" || {
    SAW=$(head -n 3 "$TMP/bricks.txt" | tr '\n' ' ')
    return 1
  }
  # The heads-up panel shows the new game's lives, a number to lose from.
  SAW="the lives label is as on the title"
  LIVES_AT_START=$(region_sig "$TMP/s.png" "$(hud_geom HudLives)")
  [ "$LIVES_AT_START" != "$LIVES_AT_TITLE" ]
}
expect 5 "level 1 is not drawn as its file says" check_bricks
keep_shot play_level1
note "level 1's bricks are at their cells, in their colours"
SCORE_AT_START=$(region_sig "$SHOT" "$(hud_geom HudScore)")

# The paddle and the resting ball follow the mouse, centred on it.
follows_mouse() { shot && rests_on "$1" "$BG"; }
for x in 300 150; do
  mouse_field "$x" 300
  expect 5 "the paddle and the ball are not centred on the mouse at field x $x" follows_mouse "$x"
done
keep_shot play_paddle_follows
note "the paddle and the resting ball are centred on the mouse"

xdotool click 1
expect 5 "after the click the ball still rests on the paddle" ball_left "$BG"
note "the click launched the ball"

wait_for 30 eval 'shot; [ "$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")" != "$SCORE_AT_START" ]' ||
  fail "the score did not change within 30 s of the launch"
keep_shot play_in_progress
check_label "$SHOT" HudScore text
note "bricks broke and the score rose"

# Keep the paddle on the far side from the ball until the ball is lost.
side=25
mouse_field "$side" 300
lost() {
  shot
  [ "$(region_sig "$TMP/s.png" "$(hud_geom HudLives)")" != "$LIVES_AT_START" ] && return 0
  local bx
  bx=$(ball_x "$TMP/s.png" "$BG" 250 218)
  if [ -n "$bx" ]; then
    local want=25
    [ "$bx" -lt 262 ] && want=500
    if [ "$want" != "$side" ]; then
      side=$want
      mouse_field "$side" 300
    fi
  fi
  return 1
}
wait_for 45 lost || fail "no life was lost within 45 s with the paddle kept away from the ball"
keep_shot play_life_lost
check_label "$SHOT" HudLives text
game_alive || fail "the game exited"
note "a missed ball cost a life"
exit_game
echo "PASS [play]"
