/*
 * Holds the one definition of each of the game's shared variables. The initial values describe a
 * program in which nothing has been loaded or begun: pictures and view are null, the sound
 * switches are off and new games start at level 1. Start-up and the game procedures overwrite them
 * later.
 */
#include "vmconstvar.h"

TGameState Game;
TBall Ball;
std::uint32_t PlayRound = 0;
std::int32_t StartLevel = 1;
bool PracticeCommandUsed = false;
bool PracticeRun = false;
std::int32_t ResumedBeganAt = 0;
bool ResumedPracticeRun = false;

TRect FieldRect;
TBrick Bricks[BrickCols][BrickRows];
TPaddle Paddles[4];
TCapsule Capsule;

std::unique_ptr<TBitmap> LogoImage;
std::unique_ptr<TBitmap> PausedImage;
std::unique_ptr<TBitmap> GameOverImage;
std::unique_ptr<TBitmap> HudImage;
std::unique_ptr<TBitmap> BackLayer;
std::unique_ptr<TBitmap> FieldLayer;
std::unique_ptr<TBitmap> FrameLayer;
std::unique_ptr<TBitmap> BallSprite;
std::unique_ptr<TBitmap> BallMask;
std::unique_ptr<TBitmap> CapsuleSprite;
std::unique_ptr<TBitmap> CapsuleMask;
bool HudReady = false;

std::string AppDir;
std::string LevelsDir;
std::string SoundsDir;
std::string ImagesDir;
std::string LevelTitle;

// Filled in by a function run once, so that a named set is in place before any other has been
// chosen.
LevelSets::TLevelSet PlaySet = [] {
  LevelSets::TLevelSet Own;
  Own.Kind = LevelSets::TSetKind::skGame;
  Own.Name = LevelSets::GameSetName;
  return Own;
}();
std::vector<std::string> LevelIntro;
std::int32_t LevelIntroTicks = 0;

bool SoundAvailable = false;
bool SfxOn = false;
bool MusicOn = false;

TGameView* View = nullptr;
