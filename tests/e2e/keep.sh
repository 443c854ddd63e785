#!/usr/bin/env bash
# A game never lost by a stray key, under a window manager on a 1920x1200
# screen. During play Ctrl+Q asks; No plays on, Yes quits and keeps the
# game; the next start offers it on the title screen and Game > Resume
# (Ctrl+R) plays it on at the start of the level it was on, with the score
# it had then. The questions and the practice message show their whole
# caption and stay over the window, at 1x and 2x; Space held as the last
# ball is lost leaves the practice message open, the "Game Over" picture in
# view. Screenshots of each box are kept.
# Usage: keep.sh <game executable> <folder for screenshots> <close tool>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/halloffame_lib.sh"
e2e_init keep "$1" "$2" "$3"

# Two levels lost quickly: the second is reached by "." > Next Level.
quick_loss_game "$TMP/game"
sed 's/^Quick Loss/Second Loss/' "$TMP/game/levels/level1.dat" >"$TMP/game/levels/level2.dat"
DATA=$TMP/data
KEPT=$DATA/Velmora/kept-game.txt

SCREEN_W=1920 SCREEN_H=1200
start_xvfb "${SCREEN_W}x${SCREEN_H}x24"
start_wm

# frame_geom <window>: "x y w h" of the window with the frame the window
# manager drew around it (_NET_FRAME_EXTENTS: left, right, top, bottom).
frame_geom() {
  local x y w h l r t b
  read -r x y w h < <(abs_geom "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' '{ gsub(",", ""); print $2 }')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# box_fits <box> <shot name>: the box's frame lies on the screen and over
# the main window's frame; a screenshot of the screen around both is kept.
box_fits() {
  local bx by bw bh wx wy ww wh
  read -r bx by bw bh < <(frame_geom "$1")
  read -r wx wy ww wh < <(frame_geom "$WIN")
  SAW="box frame ${bw}x$bh+$bx+$by, window frame ${ww}x$wh+$wx+$wy"
  [ "$bx" -ge 0 ] && [ "$by" -ge 0 ] && [ $((bx + bw)) -le "$SCREEN_W" ] && [ $((by + bh)) -le "$SCREEN_H" ] &&
    [ "$bx" -ge "$wx" ] && [ "$by" -ge "$wy" ] && [ $((bx + bw)) -le $((wx + ww)) ] && [ $((by + bh)) -le $((wy + wh)) ]
}
keep_box_shot() {
  import -window root "$TMP/root.png"
  local bx by bw bh
  read -r bx by bw bh < <(frame_geom "$1")
  convert "$TMP/root.png" -crop "${bw}x$bh+$bx+$by" +repage "$OUT/$2.png"
  cp "$TMP/root.png" "$OUT/$2_screen.png"
  note "saved $OUT/$2.png and $OUT/$2_screen.png"
}

# ask_quit <shot name>: Ctrl+Q in play opens the question, over the window;
# sets BOX.
ask_quit() {
  xdotool windowfocus --sync "$WIN"
  xdotool key ctrl+q
  wait_for 10 eval 'BOX=$(question_box)' || fail "Ctrl+Q during play asked nothing"
  expect 5 "the question is not over the window and on the screen" box_fits "$BOX"
  keep_box_shot "$BOX" "$1"
}

# At 1x, chosen as a player would: on this screen the game would start at
# 2x, the largest zoom that fits.
mkdir -p "$TMP/config/Velmora"
printf '[General]\nZoom=1\n' >"$TMP/config/Velmora/Velmora.ini"
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$DATA"
[ "$ZOOM" = 1 ] || fail "the first start is at ${ZOOM}x"
keys alt+g n
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Quick Loss" ]' ||
  fail "after New the window name is '$(window_name "$WIN")'"
mouse_field 30 300
shot
SCORE0=$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")
xdotool click 1
wait_for 10 eval 'shot; [ "$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")" != "$SCORE0" ]' ||
  fail "the score did not change within 10 s of the launch"
keys alt+g Right Right Return
wait_for 10 eval 'BOX=$(question_box)' || fail "no 'Level Completed!' box"
# A short message is wide enough for its whole caption.
expect 5 "the 'Level Completed!' box is not over the window and on the screen" box_fits "$BOX"
keep_box_shot "$BOX" keep_level_completed
xdotool windowfocus --sync "$BOX"
sleep 0.6
xdotool key Return
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Second Loss" ]' || fail "level 2 did not start"
shot
LEVEL2_HUD=$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")$(region_sig "$TMP/s.png" "$(hud_geom HudLevel)")
keep_shot keep_level2_start
note "level 2 started with the score of level 1"

# Ctrl+Q asks (its screenshot is kept, to be read); No plays on.
ask_quit keep_question_1x
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_for 5 eval '! question_box >/dev/null' || fail "No did not close the question"
game_alive || fail "No quit the game"
[ "$(window_name "$WIN")" = "Velmora - Second Loss" ] || fail "after No the game is gone: '$(window_name "$WIN")'"
[ ! -e "$KEPT" ] || fail "No kept the game"
note "Ctrl+Q, No: the game goes on"

# At 2x the question stays over the window too.
keys ctrl+equal
wait_for 5 eval '[ "$(window_width "$WIN")" = 1584 ]' || fail "Ctrl+= did not zoom to 2x"
attach_main_window
ask_quit keep_question_2x
xdotool windowfocus --sync "$BOX"
xdotool key Escape
wait_for 5 eval '! question_box >/dev/null' || fail "Esc did not close the question"
keys ctrl+minus
wait_for 5 eval '[ "$(window_width "$WIN")" = 792 ]' || fail "Ctrl+- did not zoom back to 1x"
attach_main_window

# Yes quits and keeps the game as level 2 started.
ask_quit keep_question_yes
xdotool windowfocus --sync "$BOX"
t0=$(ms_now)
xdotool key y
game_ends "Ctrl+Q, Yes" "$t0"
[ -f "$KEPT" ] || fail "quitting kept no game in $KEPT"
grep -qx 'level=2' "$KEPT" && grep -qx 'practice=1' "$KEPT" && grep -qx 'set=game' "$KEPT" ||
  fail "the kept game is not level 2 of the game's set, practice: $(cat "$KEPT")"
note "Yes quit; kept: $(tr '\n' ' ' <"$KEPT")"

# The next start offers it, and Ctrl+R plays it on from the start of level 2.
start_game SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$DATA"
sleep 1
save_shot keep_title_offer
keys ctrl+r
wait_for 10 eval '[ "$(window_name "$WIN")" = "Velmora - Second Loss" ]' ||
  fail "Resume did not start level 2: the window name is '$(window_name "$WIN")'"
shot
[ "$(region_sig "$TMP/s.png" "$(hud_geom HudScore)")$(region_sig "$TMP/s.png" "$(hud_geom HudLevel)")" = "$LEVEL2_HUD" ] ||
  fail "the resumed game does not show the level and score level 2 started with"
keep_shot keep_resumed
[ ! -e "$KEPT" ] || fail "the kept game is still kept once resumed"
note "Resume: level 2 with the score it started with; the file is gone"

# Space held as the last ball is lost: the practice message stays open and
# the "Game Over" picture in view.
mouse_field 30 300
end=$((SECONDS + 90))
until BOX=$(question_box); do
  [ $SECONDS -ge $end ] && fail "no practice message within 90 s"
  game_alive || fail "the game exited"
  xdotool keydown space
  wait_for 3 eval 'BOX=$(question_box)'
  BOX=$(question_box) && break
  xdotool keyup space
done
sleep 1.5
xdotool keyup space
sleep 0.5
question_box >/dev/null || { cp "$GAME_LOG" "$OUT/keep_game.log"; fail "Space held into game over closed the practice message"; }
expect 5 "the practice message is not over the window" box_fits "$BOX"
import -window root "$TMP/root.png"
expect 5 "the practice message covers the Game Over picture" game_over_shows "$TMP/root.png"
keep_box_shot "$BOX" keep_practice_message
note "Space held into game over: the message stays, over the window, the Game Over picture in view"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_for 5 eval '! question_box >/dev/null' || fail "Return did not close the practice message"

exit_game
echo "PASS [keep]"
