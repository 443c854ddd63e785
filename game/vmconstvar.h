// All the global variables that store the internal state of the game, and
// the figures the game is built on.
//
// There are no objects owning this state: the window handlers, the start-up
// and the game procedures read and write these variables directly, all on
// the window thread. The procedures reach the window only through View.
#pragma once

#include "LevelFile.h"
#include "LevelSets.h"
#include "vmtypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGameView;

// --- Figures ---

// The program's name, and the window caption outside a level.
inline const std::string AppTitle = "Velmora";

// The bricks and the play field are the level file's: 15 x 30 bricks of
// 35 x 15 pixels, and the band below them where the paddle moves.
using LevelFile::BrickHeight;
using LevelFile::BrickWidth;
using LevelFile::FieldHeight;
using LevelFile::FieldWidth;
constexpr int BrickCols = LevelFile::Columns;
constexpr int BrickRows = LevelFile::Rows;

// The window's client area: the field with a frame of 19 pixels on the left
// and top, and the heads-up display on the right. Its picture (hud.bmp)
// fills it, and no start-up picture may be larger.
constexpr int ClientWidth = 792;
constexpr int ClientHeight = 515;
// How fast a held arrow key moves the paddle, in pixels a second: one field
// width, so the paddle crosses the field in about a second.
constexpr int PaddleKeyPace = FieldWidth;

// Where the window first stands on the screen, as it was designed.
constexpr int WindowLeft = 192;
constexpr int WindowTop = 107;

// The colour that marks transparent pixels in the sprite pictures and in
// the game-over banner.
constexpr TColor KeyColor = 0x008080;

// --- The game ---
extern TGameState Game;  // play state, score, level, lives, speed, flips, paddle kind, effect
extern TBall Ball;       // the ball's square, its steps, and whether it flies
extern std::uint32_t PlayRound;      // games and levels begun: a tick may outwait its own
extern std::int32_t StartLevel;      // the level every New starts at: 1, or the one asked for
extern bool PracticeCommandUsed;     // a "." menu command changed this game: it is practice
extern bool PracticeRun;             // --practice: every game of the run is practice
extern std::int32_t ResumedBeganAt;  // the level a resumed game began at; 0: begun by New
extern bool ResumedPracticeRun;      // the resumed game was begun in a --practice run

// --- The field ---
extern TRect FieldRect;  // (0, 0, FieldWidth, FieldHeight): walls, ceiling and floor
extern TBrick Bricks[BrickCols][BrickRows];  // [column][row]
extern TPaddle Paddles[4];                   // indexed by TPaddleKind
extern TCapsule Capsule;                     // the one falling capsule

// --- Pictures (created at start-up, freed when the window goes) ---
extern std::unique_ptr<TBitmap> LogoImage;    // shown while idle
extern std::unique_ptr<TBitmap> PausedImage;  // drawn over the frame while paused
extern std::unique_ptr<TBitmap>
    GameOverImage;  // drawn over the frame at game over, KeyColor transparent
extern std::unique_ptr<TBitmap> HudImage;    // the window's background behind the labels
extern std::unique_ptr<TBitmap> BackLayer;   // the level's background
extern std::unique_ptr<TBitmap> FieldLayer;  // background plus bricks (and the floor line)
extern std::unique_ptr<TBitmap> FrameLayer;  // field plus capsule, ball and paddle
extern std::unique_ptr<TBitmap> BallSprite;
extern std::unique_ptr<TBitmap> BallMask;
extern std::unique_ptr<TBitmap> CapsuleSprite;
extern std::unique_ptr<TBitmap> CapsuleMask;
extern bool HudReady;  // the pictures are loaded: the window may paint its background

// --- Folders and the level's title ---
extern std::string AppDir;      // DataDir(): where levels/, images/ and sounds/ are
extern std::string LevelsDir;   // AppDir + "levels/"
extern std::string SoundsDir;   // AppDir + "sounds/"
extern std::string ImagesDir;   // AppDir + "images/"
extern std::string LevelTitle;  // line 1 of the loaded level file

// --- The level set ---
extern LevelSets::TLevelSet PlaySet;  // the set New plays; its folder is LevelsDir
// What the field shows as a level starts (its name, its place in the set,
// the set's author), and for how many more ticks; empty once the ball is
// launched or the ticks have run out.
extern std::vector<std::string> LevelIntro;
extern std::int32_t LevelIntroTicks;

// --- Audio switches ---
extern bool SoundAvailable;  // the sound device opened at start-up
extern bool SfxOn;           // effects are played
extern bool MusicOn;         // the music may play

// --- The window ---
extern TGameView* View;  // the one the procedures draw and write through; none without a window
