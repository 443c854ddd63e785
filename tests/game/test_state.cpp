// The window's commands, the play states and the heads-up display.
#include "GameFixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

// Fifteen '1' cells fill the top row, so field pixel (17, 7) lies in the first brick; the tests
// compare it with BrickColor(1).
const std::vector<std::string> OneRow = {std::string(15, '1')};

class StateTest : public GameFixture {
 protected:
  // The "20" becomes the tick delay that later tests read back from Game.TickDelay and Slept. No
  // second level is written here, so a test that changes level must write its own.
  void StartWithLevel() {
    WriteLevel(1, LevelText("Opening", "20", OneRow));
    Start();
  }
  // Valid only while the fixture holds a window: after Start() and before Window.reset().
  TForm1& W() { return *Window; }
};

// The width is a minimum: 7 in width 3 gains two zeros, while 123456789 in width 8 keeps all nine
// digits and 42 in width 0 is unchanged.
TEST(PadNumberTest, PadsButNeverCuts) {
  const struct {
    int Value, Width;
    const char* Text;
  } Rows[] = {{0, 8, "00000000"}, {123456789, 8, "123456789"},
              {0, 2, "00"},       {7, 3, "007"},
              {42, 0, "42"},      {5, 1, "5"}};
  for (const auto& R : Rows) EXPECT_EQ(PadNumber(R.Value, R.Width), R.Text) << R.Value;
}

TEST_F(StateTest, StartUpLeavesTheLogoAndTheFormsLabels) {
  StartWithLevel();
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_TRUE(HudReady);
  EXPECT_EQ(W().Caption(), "Velmora");
  EXPECT_EQ(W().HudLevel->Caption(), "000");
  EXPECT_EQ(W().HudLives->Caption(), "00");
  EXPECT_EQ(W().HUDFlips->Caption(), "Flips: 00");
  EXPECT_EQ(W().HudScore->Caption(), "00000000");
  EXPECT_EQ(W().HUDPupEffect->Caption(), "");
  EXPECT_EQ(Paddles[pkNormal].Bounds, Rect(0, 478, 60, 493));
  // The ball rests centred on the paddle: its bottom, 478, is the paddle's top, and both have
  // their middle at 30 (25 to 35 within 0 to 60).
  EXPECT_EQ(Ball.BallRect, Rect(25, 468, 35, 478));
  EXPECT_EQ(Root + "levels/", LevelsDir);
  W().PaintBox1->Repaint();
  EXPECT_EQ(ScreenPixel(262, 200), LogoImage->Pixel(262, 200));
}

// The window is the game's view: each thing the game tells it lands on its
// own component, and the view goes with the window.
TEST_F(StateTest, TheWindowShowsWhatTheGameTellsItsView) {
  StartWithLevel();
  ASSERT_EQ(View, static_cast<TGameView*>(Window.get()));
  TGameView& V = *View;
  // Each text is a different letter, so two labels that were swapped would be noticed.
  V.ShowHud({.Level = "L", .Score = "S", .Lives = "V", .Flips = "F", .Effect = "E"});
  EXPECT_EQ(W().HudLevel->Caption(), "L");
  EXPECT_EQ(W().HudScore->Caption(), "S");
  EXPECT_EQ(W().HudLives->Caption(), "V");
  EXPECT_EQ(W().HUDFlips->Caption(), "F");
  EXPECT_EQ(W().HUDPupEffect->Caption(), "E");
  V.SetCaption("Velmora - Told");
  EXPECT_EQ(W().Caption(), "Velmora - Told");

  const struct {
    TViewCheck Item;
    TMenuItem* Menu;
  } Items[] = {{vcPause, W().Pause1}, {vcSoundFX, W().SoundFX1}, {vcMusic, W().Music1}};
  // The sound items may be checked after start-up, so all marks are cleared first; the loop below
  // can then expect exactly one at a time.
  for (const auto& I : Items) V.SetChecked(I.Item, false);
  for (const auto& I : Items) {
    V.SetChecked(I.Item, true);
    V.SetEnabled(I.Item, false);
    // Items are told apart by address, so both loops must take references into the same array; a
    // copy would never compare equal.
    for (const auto& Other : Items) {
      EXPECT_EQ(Other.Menu->Checked(), &Other == &I) << Other.Menu->text().toStdString();
      EXPECT_EQ(Other.Menu->Enabled(), &Other != &I) << Other.Menu->text().toStdString();
      EXPECT_EQ(V.Checked(Other.Item), &Other == &I);
    }
    // Puts the item back to unchecked and enabled, the state the next round expects of every item
    // but its own.
    V.SetChecked(I.Item, false);
    V.SetEnabled(I.Item, true);
  }

  EXPECT_EQ(&V.FieldCanvas(), &W().PaintBox1->Canvas());
  V.SetFieldSize(100, 50);
  EXPECT_EQ(W().PaintBox1->Width(), 100);
  EXPECT_EQ(W().PaintBox1->Height(), 50);
  // Destroying the window must also clear the global View, or the game would keep a dangling
  // pointer. W() cannot be used after this.
  Window.reset();
  EXPECT_EQ(View, nullptr);
}

// With no window at all the game plays on a recording view, which is told
// all the player would see.
TEST_F(StateTest, AGameNeedsNoWindowOnlyAView) {
  WriteLevel(1, LevelText("Opening", "20", OneRow));
  StartOnView();
  EXPECT_EQ(Recorder->Field.Width(), FieldWidth);
  EXPECT_EQ(Recorder->Field.Height(), FieldHeight);
  NewGame();
  ASSERT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Recorder->Caption, "Velmora - Opening");
  EXPECT_EQ(
      Recorder->Hud,
      (THudTexts{
          .Level = "001", .Score = "00000000", .Lives = "05", .Flips = "Flips: 05", .Effect = ""}));
  EXPECT_EQ(ScreenPixel(17, 7), BrickColor(1));

  // Starting the game may already have repainted, so the count is taken here and the pause must
  // add exactly one.
  const int Repaints = Recorder->Repaints;
  Pause1Click();
  EXPECT_EQ(Game.GameMode, gmPaused);
  EXPECT_TRUE(Recorder->Marks[vcPause]);
  EXPECT_EQ(Recorder->Repaints, Repaints + 1);
  // The sample is the middle column of the paused picture, 10 rows down, expected at field row
  // 175; the picture's top is therefore at row 165.
  EXPECT_EQ(ScreenPixel(262, 175), PausedImage->Pixel(PausedImage->Width() / 2, 10));
  Pause1Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_FALSE(Recorder->Marks[vcPause]);
  // Pauses once more so that New has a set check mark to clear.
  Pause1Click();
  NewGame();
  EXPECT_FALSE(Recorder->Marks[vcPause]);
}

TEST_F(StateTest, PauseActsOnlyWhilePlayingOrPaused) {
  StartWithLevel();
  W().Pause1Click();  // idle
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_FALSE(W().Pause1->Checked());

  W().New1Click();
  ASSERT_EQ(Game.GameMode, gmPlaying);
  W().Pause1Click();
  EXPECT_EQ(Game.GameMode, gmPaused);
  EXPECT_TRUE(W().Pause1->Checked());
  EXPECT_EQ(ScreenPixel(262, 175), PausedImage->Pixel(PausedImage->Width() / 2, 10));
  W().Pause1Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_FALSE(W().Pause1->Checked());

  // The mode is set directly, without playing to a game over, so that only Pause's own reaction to
  // it is tested.
  Game.GameMode = gmGameOver;
  W().Pause1Click();
  EXPECT_EQ(Game.GameMode, gmGameOver);
  EXPECT_FALSE(W().Pause1->Checked());
}

TEST_F(StateTest, EndWhilePausedKeepsTheCheckMarkAndShowsTheLogo) {
  StartWithLevel();
  W().New1Click();
  W().Pause1Click();
  // The answer must be queued before End, which asks its question during the click.
  Messages.Answers = {TModalResult::mrYes};  // End the game in progress? Yes
  W().End1Click();
  EXPECT_EQ(Game.GameMode, gmIdle);
  // Ending the game leaves the mark set, and Pause does nothing while idle, so it stays until the
  // next New clears it.
  EXPECT_TRUE(W().Pause1->Checked());
  EXPECT_EQ(ScreenPixel(100, 100), LogoImage->Pixel(100, 100));
  EXPECT_EQ(W().Caption(), "Velmora - Opening");
  W().Pause1Click();
  EXPECT_EQ(Game.GameMode, gmIdle);
  W().New1Click();
  EXPECT_FALSE(W().Pause1->Checked());
}

TEST_F(StateTest, NewRestartsARunningGame) {
  StartWithLevel();
  W().New1Click();
  // Score, lives and flips are moved off their starting values so that a reset shows; pausing as
  // well makes New leave the paused mode.
  Game.Score = 770;
  Game.Lives = 2;
  Game.Flips = 1;
  Game.Level = 1;
  W().Pause1Click();
  W().New1Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Game.Level, 1);
  EXPECT_EQ(Game.Lives, 5);
  EXPECT_EQ(Game.Flips, 5);
  EXPECT_EQ(Game.Score, 0);
  EXPECT_EQ(Game.TickDelay, 20);
  EXPECT_EQ(W().HudScore->Caption(), "00000000");
  EXPECT_EQ(W().HudLives->Caption(), "05");
  EXPECT_EQ(W().HudLevel->Caption(), "001");
  EXPECT_EQ(W().HUDFlips->Caption(), "Flips: 05");
  EXPECT_EQ(W().Caption(), "Velmora - Opening");
  EXPECT_FALSE(Ball.BallLaunched);
  // The field shows the bricks of row 0 and the ball resting on the paddle.
  EXPECT_EQ(ScreenPixel(17, 7), BrickColor(1));
  EXPECT_EQ(ScreenPixel(Ball.BallRect.Left + 5, Ball.BallRect.Top + 5), BallSprite->Pixel(5, 5));
}

TEST_F(StateTest, MissingFirstLevelIsSaidAndNoGameStarts) {
  Start();
  W().New1Click();
  EXPECT_EQ(Game.GameMode, gmIdle);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkPlain);
  // The message has to name the full path of the level file it looked for.
  EXPECT_NE(Messages.Shown[0].Text.find(LevelsDir + "level1.dat"), std::string::npos);
  EXPECT_TRUE(Tick());
}

// A level 1 that cannot be read leaves the title screen as it was and says
// why, in the error display; a game played before does not show through.
TEST_F(StateTest, DamagedFirstLevelIsShownAndNoGameStarts) {
  const struct {
    std::string Text, Shown;
  } Rows[] = {
      {"", "List index out of bounds (0)."},
      {"Only a title\r\n", "List index out of bounds (2)."},
      {"Broken\r\nnone.bmp\r\nfast\r\n", "'fast' is not a valid integer value."},
  };
  for (const auto& R : Rows) {
    // Each round first plays a good level, so a leftover caption or brick from it would show up in
    // the checks after the failed New.
    WriteLevel(1, LevelText("Opening", "20", OneRow));
    Start();
    W().New1Click();
    ASSERT_EQ(Game.GameMode, gmPlaying);
    // The file is replaced while the window is open; New reads it again each time.
    WriteLevel(1, R.Text);
    Messages.Shown.clear();
    W().New1Click();
    EXPECT_EQ(Game.GameMode, gmIdle) << R.Shown;
    ASSERT_EQ(Messages.Shown.size(), 1u) << R.Shown;
    EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkError);
    EXPECT_EQ(Messages.Shown[0].Text, R.Shown);
    EXPECT_EQ(W().Caption(), "Velmora") << R.Shown;
    EXPECT_EQ(ScreenPixel(100, 100), LogoImage->Pixel(100, 100)) << R.Shown;
    // This pixel was a brick in the game just played, so it shows whether the old field comes
    // through.
    EXPECT_EQ(ScreenPixel(17, 7), LogoImage->Pixel(17, 7)) << R.Shown;
    EXPECT_TRUE(Tick());
    Window.reset();
  }
}

TEST_F(StateTest, TheLoopWaitsOutsidePlayAndSleepsTheLevelsDelayInPlay) {
  StartWithLevel();
  // Tick() returns true when the loop has nothing to do and may wait for events, and false during
  // play, when it has slept the level's delay itself.
  EXPECT_TRUE(Tick());
  EXPECT_TRUE(Slept.empty());
  W().New1Click();
  EXPECT_FALSE(Tick());
  EXPECT_EQ(Slept, std::vector<int>{20});
  W().Pause1Click();
  EXPECT_TRUE(Tick());
  EXPECT_EQ(Slept.size(), 1u);
}

TEST_F(StateTest, NextLevelCommandEmptiesOnlyBreakableCells) {
  // Bricks is indexed by column, then row: the T in the second cell is Bricks[1][0], which keeps
  // its 10 hits while the '1' cells beside it drop to -1.
  WriteLevel(1, LevelText("Mixed", "20", {"1T1NNNNNNNNNNNN"}));
  Start();
  W().ch_NextLevelClick();  // idle: nothing
  W().New1Click();
  W().Pause1Click();
  W().ch_NextLevelClick();
  EXPECT_EQ(Bricks[0][0].Hits, -1);
  EXPECT_EQ(Bricks[1][0].Hits, 10);
  EXPECT_EQ(Bricks[2][0].Hits, -1);
  EXPECT_EQ(Game.Score, 0);
  // Still visible until the level changes.
  EXPECT_EQ(FieldLayer->Pixel(17, 7), BrickColor(1));
}

TEST_F(StateTest, PaddleCommandsChangeOnlyThePaddleKind) {
  StartWithLevel();
  W().New1Click();
  // An effect is made active first, to show that changing the paddle by command does not end it.
  Game.ActiveEffect = puFloor;
  W().LargePaddle1Click();
  EXPECT_EQ(Game.PaddleKind, pkLarge);
  EXPECT_EQ(Paddles[pkLarge].Bounds.Width(), 90);
  W().SmPaddle1Click();
  EXPECT_EQ(Game.PaddleKind, pkSmall);
  W().NormPaddle1Click();
  EXPECT_EQ(Game.PaddleKind, pkNormal);
  EXPECT_EQ(Game.ActiveEffect, puFloor);
}

TEST_F(StateTest, ExitEndsTheGameAndClosesTheWindow) {
  StartWithLevel();
  // Shown first, since a window that was never shown would pass the visibility check at the end.
  W().show();
  W().New1Click();
  Messages.Answers = {TModalResult::mrYes};  // Quit? Yes
  W().Exit1Click();
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_FALSE(W().isVisible());
}

// A level that moves once a minute: Exit, chosen while the tick waits,
// ends the loop at once, with no sleeper standing in for the wait.
TEST_F(StateTest, ExitDuringALongWaitEndsTheLoopAtOnce) {
  WriteLevel(1, LevelText("Slow", "60000", OneRow));
  Start();
  W().show();
  W().New1Click();
  ASSERT_EQ(Game.GameMode, gmPlaying);
  // Removes the recording sleeper so that the tick really waits its 60000 ms; Slept staying empty
  // at the end confirms it.
  SetSleepForTesting(nullptr);

  // A loop that never ends must fail the run, not hang it.
  std::promise<void> Ended;
  std::thread Watchdog([Done = Ended.get_future()] {
    if (Done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      std::fprintf(stderr, "Exit did not end the loop within 20 s\n");
      // The main thread would still be stuck in Run(), so the process is ended outright, without
      // unwinding or destructors.
      std::_Exit(1);
    }
  });
  QElapsedTimer Clock;
  // Stays -1 if the timer never fires, which the check after the loop tells apart from a slow
  // exit.
  qint64 ExitAt = -1;
  Messages.Answers = {TModalResult::mrYes};
  // Fires from inside Run(), during the level's wait. The captured locals outlive it because Run()
  // returns before they go out of scope.
  QTimer::singleShot(100, [&] {
    ExitAt = Clock.elapsed();
    W().Exit1->Click();
  });
  Clock.start();
  const int Result = Application.Run();
  const qint64 EndedAt = Clock.elapsed();
  // The watchdog is released and joined before any ASSERT: an early return with the thread still
  // joinable would terminate the program.
  Ended.set_value();
  Watchdog.join();

  EXPECT_EQ(Result, 0);
  ASSERT_GE(ExitAt, 0) << "the wait did not serve the timer";
  RecordProperty("ExitAnsweredMs", int(EndedAt - ExitAt));
  // Half a second is far below the 60 s wait, so passing means the wait was cut short and not sat
  // out.
  EXPECT_LT(EndedAt - ExitAt, 500) << "Exit answered after " << EndedAt - ExitAt << " ms";
  EXPECT_TRUE(Application.Terminated());
  EXPECT_FALSE(W().isVisible());
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_TRUE(Slept.empty());
}

// A damaged next level stops the change half-way: the error is shown by the
// error display, and Pause then resumes play.
TEST_F(StateTest, ADamagedNextLevelIsShownAndLeavesTheGamePaused) {
  WriteLevel(1, LevelText("Opening", "20", OneRow));
  WriteLevel(2, "Broken\r\n");
  Start();
  W().New1Click();
  // This only empties the breakable cells; the level changes when the loop next runs, in the call
  // below.
  W().ch_NextLevelClick();
  Application.ProcessMessagesAndIdle();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkError);
  EXPECT_EQ(Messages.Shown[0].Text, "List index out of bounds (2).");
  EXPECT_EQ(Game.GameMode, gmPaused);
  // The level number has already moved on when reading the file fails, so it stays at 2 although
  // that level never loaded.
  EXPECT_EQ(Game.Level, 2);
  EXPECT_TRUE(Tick());
  W().Pause1Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

}  // namespace
