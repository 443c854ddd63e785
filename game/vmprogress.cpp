// The course of a game: new game, pause, end, a brick hit and scored, a
// level completed, and the heads-up display that shows it.
#include "vmprocs.h"

#include "Translate.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "vmSound.h"
#include "vmkeep.h"
#include "vmscores.h"
#include "vmsets.h"
#include "vmshared.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// SRCCOPY makes a copy overwrite what lies beneath instead of blending with it. StartGameAt sets
// it once the layers have their size, LevelCompleted before it rebuilds the field.
void SetCopyModes() {
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  BackLayer->Canvas().CopyMode = SRCCOPY;
  FieldLayer->Canvas().CopyMode = SRCCOPY;
  ScreenCanvas().CopyMode = SRCCOPY;
}

}  // namespace

// ---------------------------------------------------------------------------
// Play states and the heads-up display

void PauseGame() {
  Game.GameMode = gmPaused;
  if (MusicOn) PauseMusic();
  View->RepaintField();
}

void ResumeGame() {
  Game.GameMode = gmPlaying;
  if (MusicOn) UnpauseMusic();
  View->RepaintField();
}

void EndGame() {
  Game.GameMode = gmIdle;
  View->RepaintField();
}

void UsePracticeCommand() {
  // With no game under way the flag stays unset. Once set it lasts until NewGame clears it, and
  // PracticeReasons then keeps the game out of the high-score table.
  if (Game.GameMode == gmPlaying || Game.GameMode == gmPaused) PracticeCommandUsed = true;
}

// Toggles between playing and paused and keeps the menu's check mark in step; when idle, neither
// changes.
void Pause1Click() {
  if (Game.GameMode == gmPlaying) {
    PauseGame();
    View->SetChecked(vcPause, true);
  } else if (Game.GameMode == gmPaused) {
    ResumeGame();
    View->SetChecked(vcPause, false);
  }
}

void HighScores1Click() {
  // Play stands still while the table is open, as it does behind the game's
  // own message boxes.
  const bool WasPlaying = Game.GameMode == gmPlaying;
  // The mode is set directly, not through PauseGame, so the music, the check mark and the field
  // are left as they are.
  if (WasPlaying) Game.GameMode = gmPaused;
  ShowHighScores();
  // Play goes on only if it was running before and the mode is still paused; a game already paused
  // by the player stays paused.
  if (WasPlaying && Game.GameMode == gmPaused) Game.GameMode = gmPlaying;
}

void UpdateHud() {
  // Level 7 with a score of 1230 shows as "007" and "00001230". The designated fields must keep
  // the order in which the struct declares them.
  View->ShowHud({.Level = PadNumber(Game.Level, 3),
                 .Score = PadNumber(Game.Score, 8),
                 .Lives = PadNumber(Game.Lives, 2),
                 .Flips = Tr("vmprogress", "Flips: ") + PadNumber(Game.Flips, 2),
                 .Effect = EffectLetter(Game.ActiveEffect)});
}

std::string PadNumber(std::int32_t Value, std::int32_t Width) {
  std::string Text = IntToStr(Value);
  // Width is a minimum: 7 at width 3 gives "007", while 1234 stays whole. The signed comparison
  // keeps the unsigned subtraction from wrapping.
  if (std::int32_t(Text.size()) < Width) Text.insert(0, std::size_t(Width) - Text.size(), '0');
  return Text;
}

// ---------------------------------------------------------------------------
// Bricks, scoring and levels

void HitBrick(std::int32_t Column, std::int32_t Row) {
  TBrick& B = Bricks[Column][Row];
  // A solid brick only sounds: it loses no hits and scores nothing.
  if (B.Solid) {
    PlaySfx(sfxBrickHit);
    return;
  }
  B.Hits--;
  // A destroyed brick is marked -1, not 0, as in ch_NextLevelClick. A brick with Hits 2 goes to 1,
  // then to -1, and scores 10 each time, 20 in all.
  if (B.Hits == 0) B.Hits = -1;
  DrawBrick(Column, Row);
  Game.Score += 10;
  TrySpawnCapsule(Column, Row);
  PlaySfx(sfxBrickHit);
}

void NewGame() {
  // The player saw the kept game offered and chose a new one. A game begun
  // before the offer was read (--new) leaves it for the next start.
  if (KeptGameOffered()) ForgetKeptGame();
  SyncPlaySet();
  // These three resets stop an earlier game from making this one count as practice. With
  // ResumedBeganAt at 0, GameBeganAt falls back to StartLevel.
  PracticeCommandUsed = false;
  ResumedBeganAt = 0;
  ResumedPracticeRun = false;
  StartGameAt({.Level = StartLevel});
}

bool StartGameAt(const TGameStart& Start) {
  // The mode stays idle until the level is loaded and the field rebuilt, so each early exit leaves
  // no game running.
  Game.GameMode = gmIdle;
  PlayRound++;
  LevelIntro.clear();
  View->SetChecked(vcPause, false);

  BackLayer->SetSize(FieldWidth, FieldHeight);
  FillWhite(BackLayer->Canvas(), BackLayer->Canvas().ClipRect());
  for (auto* L : {&FieldLayer, &FrameLayer}) {
    (*L)->SetSize(FieldWidth, FieldHeight);
    FillWhite((*L)->Canvas(), (*L)->Canvas().ClipRect());
    (*L)->SetPixelFormat(TPixelFormat::pf32bit);
  }
  View->SetFieldSize(FieldWidth, FieldHeight);
  FillWhite(ScreenCanvas(), FieldRect);
  SetCopyModes();

  Ball.BallDX = 5;
  Ball.BallDY = -5;
  Ball.BallLaunched = false;
  Game.Lives = Start.Lives;
  Game.TickDelay = LevelFile::DefaultSpeed;
  Game.ActiveEffect = 0;
  // Must be set before LoadLevel, which is passed no level number.
  Game.Level = Start.Level;
  Game.Flips = Start.Flips;
  Game.PaddleKind = pkNormal;
  Game.Score = Start.Score;
  UpdateHud();
  Capsule.Active = false;

  // A level 1 that cannot be read starts no game: the title screen comes
  // back and the reader's error is said.
  auto BackToTitle = [] {
    View->SetCaption(AppTitle);
    View->RepaintField();
  };
  std::uint8_t Result;
  try {
    Result = LoadLevel();
  } catch (const Exception& E) {
    BackToTitle();
    ShowException(E);
    return false;
  } catch (...) {
    // Anything not derived from Exception is passed on to the caller, but only after the title is
    // back.
    BackToTitle();
    throw;
  }
  if (Result == 2) {
    BackToTitle();
    const std::string File = LevelFileName(Start.Level);
    // Missing, or kept from sight: a folder that cannot be read hides all.
    struct stat St {};
    // errno means something only after stat has failed, hence the order of the tests. ENOENT and
    // ENOTDIR mean the file is absent; another error, such as EACCES, counts as hidden.
    const bool Hidden = ::stat(File.c_str(), &St) != 0 && errno != ENOENT && errno != ENOTDIR;
    const std::string Why = Hidden ? std::string(std::strerror(errno)) : std::string();
    const std::string Level = IntToStr(Start.Level);
    if (Hidden)
      ShowMessage(Start.Level == 1
                      ? FormatText(Tr("vmprogress",
                                      "Cannot start a game: the first level, %1, cannot be read: "
                                      "the levels folder %2 cannot be opened (%3)."),
                                   {File, LevelsDir, Why})
                      : FormatText(Tr("vmprogress",
                                      "Cannot start a game: level %1, %2, cannot be read: the "
                                      "levels folder %3 cannot be opened (%4)."),
                                   {Level, File, LevelsDir, Why}));
    else
      ShowMessage(
          Start.Level == 1
              ? FormatText(
                    Tr("vmprogress", "Cannot start a game: the first level, %1, was not found."),
                    {File})
              : FormatText(Tr("vmprogress", "Cannot start a game: level %1, %2, was not found."),
                           {Level, File}));
    return false;
  }

  RebuildField();
  Game.GameMode = gmPlaying;
  NoteLevelStart();
  ShowLevelStart();
  PlaySfx(sfxNewGame);
  return true;
}

void LevelCompleted() {
  Game.GameMode = gmPaused;
  PlayRound++;
  // Raised before loading, so a result of 2 means that no level follows the one just finished.
  Game.Level++;
  LevelIntro.clear();
  if (LoadLevel() == 2) {
    ShowMessage(Tr("vmprogress", "Congratulations! Last Level Completed!"));
    View->SetCaption(AppTitle);
    Game.GameMode = gmIdle;
    View->RepaintField();
    // Game.Level is already one too high here: after finishing level 30 it is 31, and 30 is
    // recorded.
    RecordGameEnd(Game.Score, Game.Level - 1);
    return;
  }
  NoteLevelStart();
  PlaySfx(sfxLevelEnd);
  // The capsule, effect and paddle kind do not carry over to the next level; score, lives and
  // flips are left alone.
  Capsule.Active = false;
  Game.ActiveEffect = 0;
  Game.PaddleKind = pkNormal;
  ShowMessage(Tr("vmprogress", "Level Completed!"));
  SetCopyModes();
  RebuildField();
  Game.GameMode = gmPlaying;
  ShowLevelStart();
}

// Marks the breakable bricks as gone, also while paused. It adds no score and does not itself load
// the next level.
void ch_NextLevelClick() {
  if (Game.GameMode == gmIdle) return;
  for (auto& Column : Bricks)
    for (TBrick& B : Column)
      if (!B.Solid) B.Hits = -1;
}
