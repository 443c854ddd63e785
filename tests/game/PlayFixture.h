// A game in play at level 1 with the paddle in the middle of the field, and
// the small tools the tick and capsule tests share.
#pragma once

#include "GameFixture.h"

#include <sstream>

struct TCell {
  int Column, Row;
  char Code;
};

// The 30 rows of a level holding only Cells.
inline std::vector<std::string> Cells(const std::vector<TCell>& List) {
  std::vector<std::string> Rows(30, std::string(15, 'N'));
  for (const TCell& C : List) Rows[std::size_t(C.Row)][std::size_t(C.Column)] = C.Code;
  return Rows;
}

// A brick in the top-left corner keeps the level going, well away from
// where the ball is sent.
inline const std::vector<std::string> KeeperOnly = Cells({{0, 0, '1'}});

// With the paddle moved to x = 262 it lies at (232, 478, 292, 493).
inline constexpr TRect MiddlePaddle = Rect(232, 478, 292, 493);

class PlayFixture : public GameFixture {
 protected:
  void Play(const std::vector<std::string>& Rows) {
    WriteLevel(1, LevelText("One", "20", Rows));
    Start();
    NewGame();
    ASSERT_EQ(Game.GameMode, gmPlaying);
    Window->PaintBox1MouseMove(262, 0);
    ASSERT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
  }

  // Sends the ball so that this tick's move brings its corner to (Left, Top).
  static void FlyTo(int Left, int Top, int DX, int DY) {
    Ball.BallRect = Rect(Left - DX, Top - DY, Left - DX + 10, Top - DY + 10);
    Ball.BallDX = DX;
    Ball.BallDY = DY;
    Ball.BallLaunched = true;
  }

  static bool Inside(const TRect& R, int X, int Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
  }

  // The first pixel where Shown differs from Wanted, leaving out those
  // Allowed may differ.
  template <typename TAllowed>
  static ::testing::AssertionResult SameBut(const char* ShownName, const TBitmap& Shown,
                                            const TBitmap& Wanted, TAllowed Allowed) {
    for (int y = 0; y < FieldHeight; y++)
      for (int x = 0; x < FieldWidth; x++) {
        const std::size_t I = std::size_t(y) * FieldWidth + x;
        if (Shown.Bits()[I] == Wanted.Bits()[I] || Allowed(x, y)) continue;
        std::ostringstream S;
        S << ShownName << " (" << x << ", " << y << ") is " << std::hex << Shown.Pixel(x, y)
          << ", not " << Wanted.Pixel(x, y);
        return ::testing::AssertionFailure() << S.str();
      }
    return ::testing::AssertionSuccess();
  }

  // The frame is the field with the sprites on it.
  static ::testing::AssertionResult FrameIsFieldAndSprites() {
    return SameBut("frame", *FrameLayer, *FieldLayer, [](int x, int y) {
      return Inside(Ball.BallRect, x, y) || Inside(Paddles[Game.PaddleKind].Bounds, x, y) ||
             (Capsule.Active && Inside(Capsule.Bounds, x, y));
    });
  }

  // The field is the background with the bricks and the floor line on it.
  static ::testing::AssertionResult FieldIsBackgroundAndBricks() {
    return SameBut("field", *FieldLayer, *BackLayer, [](int x, int y) {
      const int c = x / BrickWidth, r = y / BrickHeight;
      return (r < BrickRows && (Bricks[c][r].Hits != -1 || Bricks[c][r].Solid)) ||
             (Game.ActiveEffect == puFloor && y >= FieldHeight - 2);
    });
  }

  // How many times a message box showed Text.
  int Shown(const std::string& Text) const {
    int N = 0;
    for (const TShownMessage& M : Messages.Shown) N += M.Text == Text;
    return N;
  }
};
