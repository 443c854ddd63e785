// The keyboard in play, the pause when the window loses the keyboard or is
// minimised, and the pointer over the field.
#include "PlayFixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// What the paddle and the resting ball are after a move.
struct TPaddleState {
  TRect Paddle, Ball;
  int BallDX;
  bool operator==(const TPaddleState&) const = default;
};

const TPaddle& PaddleInPlay() { return Paddles[Game.PaddleKind]; }

TPaddleState Now() { return {PaddleInPlay().Bounds, Ball.BallRect, Ball.BallDX}; }

struct TSteerCase {
  const char* Name;
  int Key;
  int Ms;      // how long the key is held
  int MouseX;  // where the mouse would have to go for the same move
};

class KeySteering : public PlayFixture, public testing::WithParamInterface<TSteerCase> {};

// A held key moves the paddle at one field width a second, in whatever
// steps the timer comes, to where the mouse would put it: the walls stop
// it, the resting ball rides along and will leave the way it moved.
TEST_P(KeySteering, HoldingAKeyMovesThePaddleAsTheMouseWould) {
  const TSteerCase& C = GetParam();
  Play(KeeperOnly);
  Window->FormKeyDown(C.Key, false);
  for (int T = 0; T + 10 <= C.Ms; T += 10) Window->SteerByKeys(10);
  // The key repeats while held; the repeats change nothing.
  Window->FormKeyDown(C.Key, true);
  Window->SteerByKeys(C.Ms % 10);
  const TPaddleState ByKeys = Now();
  Window->FormKeyUp(C.Key);

  Window->PaintBox1MouseMove(262, 0);
  Window->PaintBox1MouseMove(C.MouseX, 0);
  EXPECT_EQ(ByKeys, Now());
  // Released, the key moves the paddle no more.
  Window->SteerByKeys(500);
  EXPECT_EQ(ByKeys, Now());
}

INSTANTIATE_TEST_SUITE_P(
    Player, KeySteering,
    testing::Values(TSteerCase{"RightForAFifth", Qt::Key_Right, 200, 262 + 105},
                    TSteerCase{"LeftForAFifth", Qt::Key_Left, 200, 262 - 105},
                    TSteerCase{"DUnevenly", Qt::Key_D, 57, 262 + 29},
                    TSteerCase{"AToTheWall", Qt::Key_A, 1000, 30},
                    TSteerCase{"RightToTheWall", Qt::Key_Right, 1000, 525 - 30}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PlayFixture, TheLastSteeringKeyHeldSteersAndTheMouseMayTakeOver) {
  Play(KeeperOnly);
  Window->FormKeyDown(Qt::Key_Right, false);
  Window->SteerByKeys(100);
  EXPECT_EQ(PaddleInPlay().Bounds.Left, 232 + 52);
  Window->FormKeyDown(Qt::Key_A, false);
  Window->SteerByKeys(200);
  EXPECT_EQ(PaddleInPlay().Bounds.Left, 232 + 52 - 105);
  Window->FormKeyUp(Qt::Key_A);
  Window->SteerByKeys(100);
  EXPECT_EQ(PaddleInPlay().Bounds.Left, 232 + 52 - 105 + 52);
  // The mouse moves it while the key is held; the key goes on from there
  // (10.5 pixels, and the half owed since the last step).
  Window->PaintBox1MouseMove(100, 0);
  Window->SteerByKeys(20);
  EXPECT_EQ(PaddleInPlay().Bounds.Left, 70 + 11);
  // The window losing the keyboard lets go of the key.
  Window->ReleaseKeys();
  Window->SteerByKeys(100);
  EXPECT_EQ(PaddleInPlay().Bounds.Left, 81);
}

TEST_F(PlayFixture, SpaceLaunchesDownAndFFlipAndPPausesAsTheButtonsAndF3Do) {
  Play(KeeperOnly);
  // A flip before the launch costs nothing, as with the right button.
  Window->FormKeyDown(Qt::Key_Down, false);
  EXPECT_EQ(Game.Flips, 5);
  Window->FormKeyDown(Qt::Key_Space, false);
  EXPECT_TRUE(Ball.BallLaunched);
  const int DY = Ball.BallDY;
  Window->FormKeyDown(Qt::Key_Down, false);
  EXPECT_EQ(Ball.BallDY, -DY);
  Window->FormKeyDown(Qt::Key_F, false);
  Window->FormKeyDown(Qt::Key_F, true);
  EXPECT_EQ(Ball.BallDY, DY);
  EXPECT_EQ(Game.Flips, 3);
  EXPECT_EQ(Window->HUDFlips->Caption(), "Flips: 03");

  Window->FormKeyDown(Qt::Key_P, false);
  EXPECT_EQ(Game.GameMode, gmPaused);
  EXPECT_TRUE(Window->Pause1->Checked());
  EXPECT_EQ(ScreenPixel(262, 200), PausedImage->Pixel(262 - BannerRect(*PausedImage).Left,
                                                      200 - BannerRect(*PausedImage).Top));
  // Paused, the keys neither steer nor flip.
  const TPaddleState Before = Now();
  Window->FormKeyDown(Qt::Key_Left, false);
  Window->SteerByKeys(200);
  Window->FormKeyUp(Qt::Key_Left);
  Window->FormKeyDown(Qt::Key_Down, false);
  EXPECT_EQ(Before, Now());
  EXPECT_EQ(Game.Flips, 3);
  Window->FormKeyDown(Qt::Key_P, false);
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_FALSE(Window->Pause1->Checked());
}

// Keys reach the window as the player types them; with Ctrl or Alt they are
// left to the menus.
TEST_F(PlayFixture, KeysTypedOnTheWindowReachTheGame) {
  Play(KeeperOnly);
  QTest::keyClick(Window.get(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(Ball.BallLaunched);
  QTest::keyClick(Window.get(), Qt::Key_Space);
  EXPECT_TRUE(Ball.BallLaunched);
  QTest::keyClick(Window.get(), Qt::Key_P);
  EXPECT_EQ(Game.GameMode, gmPaused);
}

class LookAway : public PlayFixture {
 protected:
  void ExpectPaused(bool Paused) {
    EXPECT_EQ(Game.GameMode, Paused ? gmPaused : gmPlaying);
    EXPECT_EQ(Window->Pause1->Checked(), Paused);
  }
};

TEST_F(LookAway, AnotherWindowTakingTheKeyboardPausesAndTheGameStaysPaused) {
  Play(KeeperOnly);
  Window->show();
  QApplication::setActiveWindow(Window.get());
  ExpectPaused(false);
  Window->FormKeyDown(Qt::Key_Right, false);
  QWidget Other;
  Other.show();
  QApplication::setActiveWindow(&Other);
  ExpectPaused(true);
  const TRect Paddle = PaddleInPlay().Bounds;
  Window->SteerByKeys(200);
  EXPECT_EQ(PaddleInPlay().Bounds, Paddle);
  // Coming back does not resume: the player does.
  QApplication::setActiveWindow(Window.get());
  ExpectPaused(true);
  Window->Pause1->Click();
  ExpectPaused(false);
  // The key held when the keyboard went was let go of.
  Window->SteerByKeys(200);
  EXPECT_EQ(PaddleInPlay().Bounds, Paddle);
}

TEST_F(LookAway, MinimisingPausesAndRestoringDoesNotResume) {
  Play(KeeperOnly);
  Window->show();
  Window->setWindowState(Qt::WindowMinimized);
  ExpectPaused(true);
  Window->setWindowState(Qt::WindowNoState);
  ExpectPaused(true);
}

// Only the change counts: a window that never had the keyboard plays on,
// and outside play losing it changes nothing.
TEST_F(LookAway, OnlyAGameInPlayPausesAndOnlyOnAChange) {
  Play(KeeperOnly);
  for (int i = 0; i < 5; i++) Application.ProcessMessagesAndIdle();
  ExpectPaused(false);
  EndGame();
  Window->show();
  QApplication::setActiveWindow(Window.get());
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_FALSE(Window->Pause1->Checked());
}

TEST_F(PlayFixture, ThePointerIsHiddenOverTheFieldOnlyInPlay) {
  Play(KeeperOnly);
  const auto Pointer = [this] {
    Application.ProcessMessagesAndIdle();
    return Window->PaintBox1->cursor().shape();
  };
  EXPECT_EQ(Pointer(), Qt::BlankCursor);
  Window->Pause1->Click();
  EXPECT_EQ(Pointer(), Qt::ArrowCursor);
  Window->Pause1->Click();
  EXPECT_EQ(Pointer(), Qt::BlankCursor);
  EndAnsweringYes(*Window);
  EXPECT_EQ(Pointer(), Qt::ArrowCursor);
}

// Help > Controls shows each capsule as it falls on the field: the same
// pixels wherever the capsule picture is not transparent, its letter among
// them.
TEST_F(PlayFixture, TheControlsShowEachCapsuleAsTheGameDrawsItWithWhatItDoes) {
  Play(KeeperOnly);
  Window->Controls1->Click();
  ASSERT_EQ(Messages.Helps.size(), 1u);
  const TShownHelp& Help = Messages.Helps[0];
  EXPECT_EQ(Help.Caption, "Velmora - Controls");
  for (const char* Key :
       {"Left or A: move the paddle left (held)", "Right or D: move the paddle right (held)",
        "Space", "Down or F", "P or F3"})
    EXPECT_NE(Help.Text.find(Key), std::string::npos) << Key;
  // Reading help, the game stands paused, as Game > Pause leaves it.
  EXPECT_EQ(Game.GameMode, gmPaused);
  EXPECT_TRUE(Window->Pause1->Checked());
  Window->Pause1->Click();

  const char* const Letters = "BNGFASL";
  ASSERT_EQ(Help.Rows.size(), 7u);
  const int W = CapsuleSprite->Width(), H = CapsuleSprite->Height();
  for (std::uint8_t Kind = puBonus; Kind <= puLarge; Kind++) {
    SCOPED_TRACE(Letters[Kind - 1]);
    const THelpRow& Row = Help.Rows[Kind - 1u];
    EXPECT_EQ(Row.Text.substr(0, 1), std::string(1, Letters[Kind - 1]));
    ASSERT_TRUE(Row.Picture);
    ASSERT_EQ(Row.Picture->Width(), W);
    DrawCapsule({.Bounds = Rect(200, 300, 200 + W, 300 + H), .Active = true, .Kind = Kind});
    int Opaque = 0;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) {
        if (CapsuleMask->Pixel(x, y) != clBlack) continue;
        Opaque++;
        ASSERT_EQ(Row.Picture->Pixel(x, y), ScreenPixel(200 + x, 300 + y)) << x << "," << y;
      }
    EXPECT_GT(Opaque, W * H / 3);
  }
  // The letters make the pictures differ.
  EXPECT_NE(Help.Rows[0].Picture->AsQImage(), Help.Rows[1].Picture->AsQImage());
  EXPECT_NE(Help.Rows[0].Text.find("1000 bonus points"), std::string::npos);
}

TEST_F(PlayFixture, AboutNamesTheVersionTheLicenceAndTheHighScoresFile) {
  Play(KeeperOnly);
  Window->About1->Click();
  ASSERT_EQ(Messages.Helps.size(), 1u);
  const std::string& Text = Messages.Helps[0].Text;
  EXPECT_EQ(Text.rfind("Velmora " + AppVersion + "\n", 0), 0u) << Text;
  EXPECT_NE(Text.find("Licence: none"), std::string::npos);
  EXPECT_NE(Text.find(Root + "data/highscores.txt"), std::string::npos) << Text;
  EXPECT_EQ(Game.GameMode, gmPaused);
}

}  // namespace
