// The game procedures: start-up, levels, the tick, the paddle and the mouse,
// bricks and scoring, capsules, and everything drawn on the play field.
//
// Called by the window (vm_frm1) from its menu, mouse, paint and idle
// handlers, and by each other. They act on the globals of vmconstvar and
// reach the window only through Form1's components.
#pragma once

#include "Forms.h"
#include "vmtypes.h"

#include <cstdint>
#include <string>

// --- Start-up ---
// Starts decoding the start-up pictures on a worker thread, for InitGame to
// take when it loads them; InitGame works the same without it.
void PrefetchPictures();
// The pictures, the masks and the field are ready when it returns; the
// audio is opened, and the music started, once the window is on screen
// (TForm::WhenShown).
void InitGame();
void BuildMasks();
// Frees what InitGame created and closes the audio (the window's
// destruction runs it).
void FreeGame();

// --- Window-side operations ---
void PauseGame();
void ResumeGame();
void EndGame();
void UpdateHud();
std::string PadNumber(std::int32_t Value, std::int32_t Width);

// --- Levels ---
// 0: loaded; 2: there is no file for Level. A damaged file raises.
std::uint8_t LoadLevel();
TColor BrickColor(std::uint8_t Code);
// What the window caption shows of a level title: its first 200 characters
// (UTF-8 characters when the title is valid UTF-8, else bytes).
std::string CaptionTitle(const std::string& Title);
// Whether a level's line 2 may be looked up in the levels folder: a plain
// file name, with no folder, drive or "..".
bool IsPlainFileName(const std::string& Name);

// --- The tick ---
void GameTick(bool& Done);
bool VertOverlap(const TRect& A, const TRect& B);
bool HorzOverlap(const TRect& A, const TRect& B);
std::int32_t NegAbs(std::int32_t X);
// The sideways step the paddle gives a ball striking it Offset pixels from
// its centre (Offset != 0).
std::int32_t PaddleDeflection(std::int32_t Offset);

// --- Paddle and mouse ---
void PaintBox1MouseMove(int X, int Y);
void PaintBox1MouseDown(TMouseButton Button, int X, int Y);
void DoFlip();
void SetPaddle(TPaddleKind Kind);
// Puts the ball on the current paddle's top edge, centred.
void PlaceBallOnPaddle();

// --- Bricks, scoring and levels ---
void HitBrick(std::int32_t Column, std::int32_t Row);
void NewGame();
void LevelCompleted();
void ch_NextLevelClick();

// --- Capsules ---
void TrySpawnCapsule(std::int32_t Column, std::int32_t Row);
void UpdateCapsule();
void EndEffect(std::uint8_t Kind);
std::string EffectLetter(std::uint8_t Kind);
void CollectA1Click();

// --- Drawing ---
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
void PaintBox1Paint();
// Where the paused and game-over pictures lie on the field: centred on
// x = 262, their top at y = 165.
TRect BannerRect(const TBitmap& Picture);
