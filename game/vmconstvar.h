// All the global variables that store the internal state of the game.
//
// There are no objects owning this state: the window handlers, the start-up
// and the game procedures read and write these variables directly, all on
// the window thread.
#pragma once

#include "vmtypes.h"

#include <memory>
#include <string>

class TForm1;

// The colour that marks transparent pixels in the sprite pictures and in
// the game-over banner.
constexpr TColor KeyColor = 0x008080;

constexpr int BrickCols = 15;
constexpr int BrickRows = 30;

// --- The game ---
extern TGameState Game;  // play state, score, level, lives, speed, flips, paddle kind, effect
extern TBall Ball;       // the ball's square, its steps, and whether it flies

// --- The field ---
extern TRect FieldRect;                      // (0, 0, 525, 495): walls, ceiling and floor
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

// --- Audio switches ---
extern bool SoundAvailable;  // the sound device opened at start-up
extern bool SfxOn;           // effects are played
extern bool MusicOn;         // the music may play

// --- The window, for the procedures that reach its components ---
extern TForm1* Form1;
