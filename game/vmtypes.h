// The game's types: play states, paddle and power-up kinds, and the records
// of the brick field, the paddles, the capsule, the counters and the ball.
#pragma once

#include "Graphics.h"
#include "Types.h"

#include <cstdint>
#include <memory>

enum TGameMode : std::uint8_t { gmIdle = 0, gmPlaying = 1, gmPaused = 2, gmGameOver = 3 };

// Kind k is drawn from the picture "paddle<k>.bmp".
enum TPaddleKind : std::uint8_t { pkNormal = 0, pkLarge = 1, pkSmall = 2, pkGlue = 3 };

// What a capsule grants; 0 means no effect where a field holds an effect.
enum TPowerUpKind : std::uint8_t {
  puBonus = 1,
  puNextLevel = 2,
  puGlue = 3,
  puFlip = 4,
  puFloor = 5,
  puSmall = 6,
  puLarge = 7
};

// One cell of the brick field. Hits -1 means no brick; breakable bricks are
// loaded with 1, the two solid kinds with 11 and 10.
struct TBrick {
  std::int32_t Hits = 0;
  TRect Bounds;
  TColor Color = 0;
  bool Solid = false;
};

// One paddle kind. Only the current kind's Bounds says where the paddle is.
struct TPaddle {
  TRect Bounds;
  std::unique_ptr<TBitmap> Sprite;
  std::unique_ptr<TBitmap> Mask;
  std::int32_t Width = 0;
};

// The one falling capsule; Bounds and Kind mean nothing while not Active.
struct TCapsule {
  TRect Bounds;
  bool Active = false;
  std::uint8_t Kind = 0;
};

struct TGameState {
  TGameMode GameMode = gmIdle;
  std::int32_t Score = 0;
  std::int32_t Level = 0;
  std::int32_t Lives = 0;
  std::int32_t TickDelay = 0;  // ms slept before every working tick
  std::int32_t Flips = 0;      // 0..99
  TPaddleKind PaddleKind = pkNormal;
  std::uint8_t ActiveEffect = 0;  // 0, puGlue, puFloor, puSmall or puLarge
};

struct TBall {
  TRect BallRect;  // always 10 x 10
  std::int32_t BallDX = 0;
  std::int32_t BallDY = 0;
  bool BallLaunched = false;  // false: resting on the paddle
};

// The sound effects.
enum TSfx : std::uint8_t {
  sfxNewGame = 0,
  sfxBrickHit = 1,
  sfxPaddleHit = 2,
  sfxFloorBounce = 3,
  sfxLifeLost = 4,
  sfxLevelEnd = 5,
  sfxGameOver = 6,
  sfxPowerUp = 7
};
