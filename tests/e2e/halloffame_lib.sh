# Shared by the hall-of-fame runs; sourced after lib.sh. The game's window
# is WIN, with its field at FX, FY.

# A game's one level that is lost quickly: two rows of bricks to score on,
# a fast ball and nothing else. quick_loss_level <levels folder>
quick_loss_level() {
  rm -f "$1"/level*.dat
  {
    printf 'Quick Loss\r\nnone\r\n4\r\n'
    for r in $(seq 0 29); do
      if [ "$r" -lt 2 ]; then printf '111111111111111\r\n'; else printf 'NNNNNNNNNNNNNNN\r\n'; fi
    done
  } >"$1/level1.dat"
}

# A copy of the built game whose own one level is lost quickly, in a
# folder of its own: only games of the game's own levels enter the table.
# GAME and GAME_DIR then name the copy. quick_loss_game <folder>
quick_loss_game() {
  mkdir -p "$1/levels"
  cp "$GAME" "$1/Velmora" && cp -r "$GAME_DIR/images" "$GAME_DIR/sounds" "$1/" ||
    fail "cannot copy the game to $1"
  quick_loss_level "$1/levels"
  GAME=$1/Velmora
  GAME_DIR=$1
}

# abs_geom <window>: "x y width height" of the window on the screen.
abs_geom() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# game_over_rect: "left top right bottom" (right and bottom exclusive) of
# the game-over picture on the screen: centred on x = 262 of the field,
# its top at y = 165.
game_over_rect() {
  local wx wy ow oh
  read -r wx wy _ _ < <(abs_geom "$WIN")
  read -r ow oh < <(identify -format '%w %h' "$GAME_DIR/images/GameOver.bmp")
  local left=$((wx + FX + 262 - ow / 2)) top=$((wy + FY + 165))
  echo "$left $top $((left + ow)) $((top + oh))"
}

# game_over_shows <screenshot of the screen>: every opaque pixel of the
# game-over picture, with its words, shows where the game draws it, so
# nothing covers it (the words' smoothed edges may round a shade apart).
# Sets OVER_SEEN to the number of those pixels.
game_over_shows() {
  local over=$TMP/gameover.png left top seen same
  [ -f "$over" ] || field_picture gameover "$over"
  read -r left top _ _ < <(game_over_rect)
  local size
  size=$(identify -format '%wx%h' "$over")
  read -r seen same < <(paste -d' ' <(pixels "$over" "$size+0+0") <(pixels "$1" "$size+$left+$top") |
    awk 'function near(a, b) { return a - b <= 2 && b - a <= 2 }
         !($3 == 128 && $4 == 128 && $5 == 0) { n++; if (near($3, $8) && near($4, $9) && near($5, $10)) m++ }
         END { print n + 0, m + 0 }')
  OVER_SEEN=$seen
  SAW="$same of the $seen opaque pixels of the game-over picture show"
  [ "$seen" -gt 1000 ] && [ "$same" -eq "$seen" ]
}
# The same on a new screenshot of the screen, in $TMP/s.png.
screen_shows_game_over() { import -window root "$TMP/s.png" && game_over_shows "$TMP/s.png"; }

# widest_band <image>: the most pixels of one strong colour (not a grey, as
# the dialog, the cells and the grid lines are) in one row of the picture;
# a highlighted row of a table is such a band.
widest_band() {
  pixels "$1" "$(identify -format '%wx%h+0+0' "$1")" |
    awk '{ hi = $3; lo = $3; for (i = 4; i <= 5; i++) { if ($i > hi) hi = $i; if ($i < lo) lo = $i } }
         hi - lo > 60 { n[$2 " " $3 " " $4 " " $5]++ }
         END { for (i in n) if (n[i] > best) best = n[i]; print best + 0 }'
}

# table_shown <window> <highlighted|plain>: the table is painted (dark text
# on a light dialog) with one row picked out, or none. Its screenshot is
# $TMP/table.png, its width TW, its widest coloured band BAND.
table_shown() {
  import -window "$1" "$TMP/table.png" || return 1
  local th text light
  read -r TW th < <(identify -format '%w %h' "$TMP/table.png")
  text=$(count_pixels "$TMP/table.png" "${TW}x$th+0+0" 'r + g + b < 150')
  light=$(count_pixels "$TMP/table.png" "${TW}x$th+0+0" 'r + g + b >= 600')
  BAND=$(widest_band "$TMP/table.png")
  SAW="$text dark and $light light pixels of $((TW * th)); widest coloured run $BAND of $TW pixels"
  [ "$text" -gt 100 ] && [ $((3 * light)) -gt $((TW * th)) ] || return 1
  if [ "$2" = highlighted ]; then [ "$BAND" -ge $((TW / 2)) ]; else [ "$BAND" -lt $((TW / 2)) ]; fi
}
