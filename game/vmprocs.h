// The game procedures: start-up, levels, the tick, the paddle and the mouse,
// bricks and scoring, capsules, and everything drawn on the play field. Each
// section below is one file, named in its title.
//
// Called by the window (vm_frm1) from its menu, mouse, paint and idle
// handlers, and by each other. They act on the globals of vmconstvar, play
// sounds through vmSound, keep the hall of fame through vmscores, and reach
// the window only through the game's view (vmview.h), never the window
// itself.
#pragma once

#include "Forms.h"
#include "LevelFile.h"
#include "vmtypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// --- Start-up and shutdown (vmstartup.cpp) ---
// Starts decoding the start-up pictures on a worker thread, for InitGame to
// take when it loads them; InitGame works the same without it.
void PrefetchPictures();
// The pictures, the masks and the field are ready when it returns; the
// audio is opened, and the music started, once the window is on screen
// (TGameView::WhenShown).
void InitGame();
void BuildMasks();
// Frees what InitGame created and closes the audio (the window's
// destruction runs it).
void FreeGame();

// --- Play states and the heads-up display (vmprogress.cpp) ---
void PauseGame();
void ResumeGame();
void EndGame();
// Game > Pause: pauses a game in play, resumes a paused one, and sets the
// item's check mark to match; does nothing otherwise.
void Pause1Click();
// Every command of the "." menu calls it first: a game in play or paused
// (between levels too) becomes a practice game, until the next New. On the
// title screen or after a game is over nothing counts, so nothing is
// marked.
void UsePracticeCommand();
// Game > High Scores: the table, with play standing still while it is open.
void HighScores1Click();
void UpdateHud();
std::string PadNumber(std::int32_t Value, std::int32_t Width);

// --- Levels (vmlevels.cpp) ---
// 0: loaded; 2: there is no file for Level. A damaged file raises, and so
// does a symbolic link that leads out of the levels folder: the game reads
// a level or a picture only when, links resolved, it lies in that folder.
std::uint8_t LoadLevel();
// The file of level Level in the levels folder: levels/level<Level>.dat.
std::string LevelFileName(std::int32_t Level);
TColor BrickColor(std::uint8_t Code);
// What the window caption shows of a level title: its first 200 characters
// (UTF-8 characters when the title is valid UTF-8, else bytes).
std::string CaptionTitle(const std::string& Title);
// Whether a level's line 2 may be looked up in the levels folder: a plain
// file name, with no folder, drive or "..".
bool IsPlainFileName(const std::string& Name);

// The level's name, "Level n of N" (N when known, above 0) and the set's
// author when known, as the field shows them while a level starts.
std::vector<std::string> LevelStartLines(const std::string& Title, std::int32_t Level,
                                         std::int32_t Count, const std::string& Author);
// A level has started (New, or the next level once "Level Completed!" is
// closed): the caption names it and the field shows LevelStartLines until
// the ball is launched or LevelIntroTime passes.
void ShowLevelStart();
// Takes the level's name off the field; nothing when it is not shown.
void EndLevelIntro();
// How long the level's name stays at most, in milliseconds.
constexpr int LevelIntroTime = 3000;

// --- The tick and the ball (vmtick.cpp) ---
void GameTick(bool& Done);
bool VertOverlap(const TRect& A, const TRect& B);
bool HorzOverlap(const TRect& A, const TRect& B);
std::int32_t NegAbs(std::int32_t X);
// The sideways step the paddle gives a ball striking it Offset pixels from
// its centre (Offset != 0): 6 - 4/|Offset| rounded, with Offset's sign.
std::int32_t PaddleDeflection(std::int32_t Offset);

// --- The paddle, the mouse and the keys (vmpaddle.cpp) ---
void PaintBox1MouseMove(int X, int Y);
// Moves the paddle Pixels to the right (left when negative) from where it
// stands, through PaintBox1MouseMove, so every rule of the mouse holds.
void NudgePaddle(int Pixels);
void PaintBox1MouseDown(TMouseButton Button, int X, int Y);
void DoFlip();
void SetPaddle(TPaddleKind Kind);
// Puts the ball on the current paddle's top edge, centred.
void PlaceBallOnPaddle();

// --- Bricks, scoring and levels in play (vmprogress.cpp) ---
void HitBrick(std::int32_t Column, std::int32_t Row);
// Starts a game at StartLevel, no longer practice by the "." menu; the kept
// game on offer, if any, is forgotten.
void NewGame();
// The counters a game starts with: New's, or a kept game's.
struct TGameStart {
  std::int32_t Level = 1;
  std::int32_t Score = 0;
  std::int32_t Lives = 5;
  std::int32_t Flips = 5;
};
// Starts a game at Start.Level, with its counters, in the levels LevelsDir
// points at. A level that cannot be read starts none: the title screen
// comes back and the reason is said. Returns whether the game started.
bool StartGameAt(const TGameStart& Start);
void LevelCompleted();
void ch_NextLevelClick();

// --- Capsules (vmcapsules.cpp) ---
void TrySpawnCapsule(std::int32_t Column, std::int32_t Row);
void UpdateCapsule();
void EndEffect(std::uint8_t Kind);
std::string EffectLetter(std::uint8_t Kind);
void CollectA1Click();

// --- Help (vmhelp.cpp) ---
// The program's version: the project's, set by the build.
extern const std::string AppVersion;
// Help > Controls: the mouse, the keys, and the capsules as the game draws
// them, each with its letter and what it does. Help > About: the version,
// the licence and where the high scores are kept. A game in play pauses
// first, as Game > Pause does.
void Controls1Click();
void About1Click();
// The capsule of Kind as the game draws it falling, on black.
std::unique_ptr<TBitmap> CapsulePicture(std::uint8_t Kind);

// --- Drawing (vmdraw.cpp) ---
// A brick of Kind and Color in Cell, kept inside it: as the field shows it,
// and as the editor paints it (BrickPaint.h).
void PaintBrick(TCanvas& Canvas, const TRect& Cell, TColor Color, LevelFile::TBrickKind Kind);
void DrawBrick(std::int32_t Column, std::int32_t Row);
void DrawPaddle();
void DrawBall();
void DrawCapsule(const TCapsule& C);
void EraseRect(const TRect& R);
void ErasePaddle();
void EraseBall();
void DrawFloorLine();
void EraseFloorLine();
// Copies all of BackLayer onto FieldLayer and FrameLayer, draws every brick,
// shows the frame, then the paddle and the ball.
void RebuildField();
// Paints the field for the view: the logo while idle, else the frame, with
// the paused or game-over banner over it.
void PaintBox1Paint();
// LevelIntro on the screen, on a plate drawn as a brick is, centred below
// the bricks' usual place; LevelIntroRect is where it lies.
void DrawLevelIntro();
TRect LevelIntroRect();
// Where the paused and game-over pictures lie on the field: centred on
// x = 262, their top at y = 165.
TRect BannerRect(const TBitmap& Picture);
