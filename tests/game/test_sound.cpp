// The audio module on a recording sound device: opening and its failure,
// the Options switches and their check marks, pausing, the effects and the
// order of closing.
#include "GameFixture.h"
#include "SettingsFile.h"
#include "SoundRecorder.h"
#include "vmSound.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundTest : public GameFixture {
 protected:
  // Declared after the fixture's window, so it outlives the window's
  // destruction, which closes the audio.
  TSoundRecorder Device;

  void ForgetCalls() { Device.Calls.clear(); }
  void ExpectItems(bool Checked, bool Enabled) {
    EXPECT_EQ(Form1->SoundFX1->Checked(), Checked);
    EXPECT_EQ(Form1->SoundFX1->Enabled(), Enabled);
    EXPECT_EQ(Form1->Music1->Checked(), Checked);
    EXPECT_EQ(Form1->Music1->Enabled(), Enabled);
  }
};

TEST_F(SoundTest, StartUpOpensLoadsInOrderAndStartsTheMusic) {
  Start();
  const std::string Dir = Root + "sounds/";
  EXPECT_THAT(
      Device.Calls,
      ElementsAre("Open 44100 32", "LoadSample " + Dir + "whoosh1.wav",
                  "LoadSample " + Dir + "bcollide.wav", "LoadSample " + Dir + "pcollide.wav",
                  "LoadSample " + Dir + "ocollide.wav", "LoadSample " + Dir + "levend.wav",
                  "LoadSample " + Dir + "lostlife.wav", "LoadSample " + Dir + "Died.wav",
                  "LoadSample " + Dir + "powerup.wav", "SetSfxVolume 254",
                  "LoadMusic " + Dir + "andante.mod", "SetMusicVolume andante.mod 254",
                  "PlayMusic andante.mod"));
  EXPECT_TRUE(SoundAvailable && SfxOn && MusicOn);
  ExpectItems(true, true);
  EXPECT_THAT(Messages.Shown, IsEmpty());
}

TEST_F(SoundTest, NoDeviceShowsTheErrorOnceAndKeepsEverythingSilent) {
  Device.FailOpen = true;
  Start();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkPlain);
  EXPECT_EQ(Messages.Shown[0].Text, "ERROR: Unable to allocate sound channels - sound disabled");
  EXPECT_FALSE(SoundAvailable || SfxOn || MusicOn);
  ExpectItems(false, false);
  EXPECT_THAT(Device.Calls, ElementsAre("Open 44100 32"));

  // Neither the greyed items nor their handlers can switch anything on.
  Form1->SoundFX1->Click();
  Form1->Music1->Click();
  SoundFX1Click();
  Music1Click();
  EXPECT_FALSE(SfxOn || MusicOn);
  ExpectItems(false, false);
  for (int Id = sfxNewGame; Id <= sfxPowerUp; Id++) PlaySfx(TSfx(Id));
  PlayMusic();
  Window.reset();
  EXPECT_THAT(Device.Calls, ElementsAre("Open 44100 32"));
  EXPECT_EQ(Messages.Shown.size(), 1u);
}

// The window comes up before the audio: until its first paint nothing is
// opened and the Options items are as in the form; then the audio opens,
// the tune starts, and a failing device says so once.
TEST_F(SoundTest, TheAudioOpensOnceTheWindowIsOnScreen) {
  for (bool Fails : {false, true}) {
    SCOPED_TRACE(Fails ? "no device" : "device");
    Window.reset();
    Device.Calls.clear();
    Messages.Shown.clear();
    Device.FailOpen = Fails;
    Window = std::make_unique<TForm1>();
    QCoreApplication::processEvents();
    EXPECT_THAT(Device.Calls, IsEmpty());
    EXPECT_TRUE(HudReady);
    ExpectItems(false, true);
    Window->show();
    for (int i = 0; i < 400 && Device.Calls.empty(); i++) Application.ProcessMessagesAndIdle();
    ASSERT_FALSE(Device.Calls.empty());
    EXPECT_EQ(Device.Calls.front(), "Open 44100 32");
    if (Fails) {
      ASSERT_EQ(Messages.Shown.size(), 1u);
      EXPECT_EQ(Messages.Shown[0].Text,
                "ERROR: Unable to allocate sound channels - sound disabled");
      ExpectItems(false, false);
    } else {
      EXPECT_EQ(Device.Calls.back(), "PlayMusic andante.mod");
      EXPECT_THAT(Messages.Shown, IsEmpty());
      ExpectItems(true, true);
    }
    for (int i = 0; i < 20; i++) Application.ProcessMessagesAndIdle();
    EXPECT_EQ(Messages.Shown.size(), Fails ? 1u : 0u);
  }
}

struct TSfxCase {
  TSfx Id;
  const char* File;
};

class SfxTable : public SoundTest, public testing::WithParamInterface<TSfxCase> {};

TEST_P(SfxTable, EachEffectPlaysItsOwnFile) {
  Start();
  ForgetCalls();
  PlaySfx(GetParam().Id);
  EXPECT_THAT(Device.Calls, ElementsAre(std::string("PlaySample ") + GetParam().File));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, SfxTable,
    testing::Values(TSfxCase{sfxNewGame, "whoosh1.wav"}, TSfxCase{sfxBrickHit, "bcollide.wav"},
                    TSfxCase{sfxPaddleHit, "pcollide.wav"},
                    TSfxCase{sfxFloorBounce, "ocollide.wav"}, TSfxCase{sfxLifeLost, "lostlife.wav"},
                    TSfxCase{sfxLevelEnd, "levend.wav"}, TSfxCase{sfxGameOver, "Died.wav"},
                    TSfxCase{sfxPowerUp, "powerup.wav"}));

TEST_F(SoundTest, UnknownEffectsAndFailedFilesAreSilent) {
  Device.FailFiles = {"pcollide.wav", "andante.mod"};
  Start();
  ForgetCalls();
  PlaySfx(TSfx(8));
  PlaySfx(TSfx(255));
  EXPECT_THAT(Device.Calls, IsEmpty());
  // The handle of a file that failed to load is passed on as 0, which the
  // device ignores.
  PlaySfx(sfxPaddleHit);
  PlayMusic();
  EXPECT_THAT(Device.Calls, ElementsAre("PlaySample 0", "PlayMusic 0"));
  EXPECT_THAT(Device.Played(), IsEmpty());
  EXPECT_FALSE(Device.MusicPlaying);
}

TEST_F(SoundTest, SoundFxSwitchFollowsItsCheckMarkAndMissesNothingLater) {
  Start();
  ForgetCalls();
  Form1->SoundFX1->Click();
  EXPECT_FALSE(SfxOn);
  EXPECT_FALSE(Form1->SoundFX1->Checked());
  PlaySfx(sfxBrickHit);
  PlaySfx(sfxPowerUp);
  Form1->SoundFX1->Click();
  EXPECT_TRUE(SfxOn);
  EXPECT_TRUE(Form1->SoundFX1->Checked());
  PlaySfx(sfxPaddleHit);
  EXPECT_THAT(Device.Played(), ElementsAre("pcollide.wav"));
  // The music is another switch.
  EXPECT_TRUE(MusicOn && Device.MusicPlaying);
}

TEST_F(SoundTest, MusicSwitchStopsAndRestartsTheTune) {
  Start();
  ForgetCalls();
  Form1->Music1->Click();
  EXPECT_FALSE(MusicOn);
  EXPECT_FALSE(Form1->Music1->Checked());
  EXPECT_FALSE(Device.MusicPlaying);
  Form1->Music1->Click();
  EXPECT_TRUE(MusicOn);
  EXPECT_TRUE(Form1->Music1->Checked());
  EXPECT_TRUE(Device.MusicPlaying);
  EXPECT_THAT(Device.Calls, ElementsAre("StopAllMusic", "PlayMusic andante.mod"));
  EXPECT_TRUE(SfxOn);
}

TEST_F(SoundTest, PauseAndResumeTouchTheMusicOnlyWhileItIsOn) {
  Start();
  Game.GameMode = gmPlaying;
  PauseGame();
  EXPECT_TRUE(Device.MusicPaused);
  ResumeGame();
  EXPECT_FALSE(Device.MusicPaused);
  EXPECT_TRUE(Device.MusicPlaying);

  // Switched off while paused: resuming the game leaves it silent.
  PauseGame();
  Form1->Music1->Click();
  ForgetCalls();
  ResumeGame();
  PauseMusic();
  UnpauseMusic();
  EXPECT_THAT(Device.Calls, IsEmpty());
  EXPECT_FALSE(Device.MusicPlaying);

  // Switched on while the game is paused, it plays.
  PauseGame();
  Form1->Music1->Click();
  EXPECT_TRUE(Device.MusicPlaying);
  EXPECT_FALSE(Device.MusicPaused);
}

TEST_F(SoundTest, ClosingFreesInLoadOrderThenTheMusicThenTheDevice) {
  Device.FailFiles = {"ocollide.wav"};
  Start();
  ForgetCalls();
  Window.reset();
  EXPECT_THAT(Device.Calls,
              ElementsAre("FreeSample whoosh1.wav", "FreeSample bcollide.wav",
                          "FreeSample pcollide.wav", "FreeSample 0", "FreeSample levend.wav",
                          "FreeSample lostlife.wav", "FreeSample Died.wav",
                          "FreeSample powerup.wav", "FreeMusic andante.mod", "Close"));
  EXPECT_FALSE(Device.IsOpen);
}

// The module also works with no view, on its switches alone.
TEST(SoundWithoutWindow, SwitchesWorkAndReloadingFreesTheOldTune) {
  // The switches are remembered in a folder of the test's own.
  QTemporaryDir Config;
  SetSettingsFolderForTesting(Config.path().toStdString() + "/Velmora/");
  ResetSettingsForTesting();
  TMessageRecorder Messages;
  TSoundRecorder Device;
  ASSERT_EQ(View, nullptr);
  SoundsDir = "snd/";
  InitSound();
  EXPECT_TRUE(SoundAvailable && SfxOn && MusicOn);
  SoundFX1Click();
  Music1Click();
  EXPECT_FALSE(SfxOn || MusicOn);
  SoundFX1Click();
  EXPECT_TRUE(SfxOn);
  Device.Calls.clear();
  LoadMusic();
  EXPECT_THAT(Device.Calls, ElementsAre("FreeMusic andante.mod", "LoadMusic snd/andante.mod",
                                        "SetMusicVolume andante.mod 254"));
  CloseSound();

  Device.FailOpen = true;
  InitSound();
  EXPECT_FALSE(SoundAvailable || SfxOn || MusicOn);
  SoundFX1Click();
  EXPECT_FALSE(SfxOn);
  EXPECT_EQ(Messages.Shown.size(), 1u);
  SetSettingsFolderForTesting("");
}

// A short scripted game: each event sounds its own effect, once, in order.
TEST_F(SoundTest, AScriptedGameSoundsEachEventWhereItHappens) {
  // A brick in the top left with a solid one below it, so that it never
  // releases a capsule of its own.
  const std::vector<std::string> Rows = {"1NNNNNNNNNNNNN1", "NNNNNNNNNNNNNNN", "NNNNNNNNNNNNNNN",
                                         "NNNNNNNNNNNNNNN", "NNNNNNNNNNNNNNN", "TNNNNNNNNNNNNNT"};
  for (int n = 1; n <= 3; n++) WriteLevel(n, LevelText("Level " + std::to_string(n), "20", Rows));
  Start();
  const auto Fly = [](TRect R, int DX, int DY) {
    Ball.BallRect = R;
    Ball.BallDX = DX;
    Ball.BallDY = DY;
    Ball.BallLaunched = true;
  };
  const auto CapsuleOnPaddle = [](std::uint8_t Kind) {
    CollectA1Click();
    Capsule.Kind = Kind;
  };
  NewGame();
  Fly(Rect(10, 25, 20, 35), 5, -5);  // into the brick's bottom margin
  Tick();
  EXPECT_EQ(Game.Score, 10);
  Fly(Rect(40, 470, 50, 480), 5, 5);  // onto the paddle, right of its centre
  Tick();
  Fly(Rect(200, 300, 210, 310), 5, -5);
  CapsuleOnPaddle(puFloor);
  Tick();
  Fly(Rect(200, 484, 210, 494), 5, 5);  // down to the floor line
  Tick();
  EXPECT_EQ(Game.Lives, 5);
  Game.ActiveEffect = 0;
  Fly(Rect(200, 484, 210, 494), 5, 5);  // past the paddle
  Tick();
  EXPECT_EQ(Game.Lives, 4);
  ch_NextLevelClick();
  Tick();
  EXPECT_EQ(Game.Level, 2);
  Fly(Rect(200, 300, 210, 310), 5, -5);
  CapsuleOnPaddle(puNextLevel);
  Tick();
  EXPECT_EQ(Game.Level, 3);
  Game.Lives = 1;
  Fly(Rect(200, 484, 210, 494), 5, 5);
  Tick();
  EXPECT_EQ(Game.GameMode, gmGameOver);
  EXPECT_THAT(Device.Played(),
              ElementsAre("whoosh1.wav", "bcollide.wav", "pcollide.wav", "powerup.wav",
                          "ocollide.wav", "lostlife.wav", "levend.wav", "levend.wav", "Died.wav"));
}

}  // namespace

namespace {

// Leaves the game and starts it again, as a player does between runs.
class RememberedOptions : public SoundTest {
 protected:
  void Restart(bool DeviceFails) {
    Window.reset();
    Device.Calls.clear();
    Messages.Shown.clear();
    Device.FailOpen = DeviceFails;
    Start();
  }
};

TEST_F(RememberedOptions, SoundFXAndMusicStayAsLeftEvenThroughARunWithoutADevice) {
  Start();
  Form1->Music1->Click();
  Restart(false);
  EXPECT_TRUE(SfxOn);
  EXPECT_FALSE(MusicOn);
  EXPECT_TRUE(Form1->SoundFX1->Checked());
  EXPECT_FALSE(Form1->Music1->Checked());
  EXPECT_THAT(Device.Calls, testing::Not(testing::Contains("PlayMusic andante.mod")));

  Form1->SoundFX1->Click();
  Form1->Music1->Click();
  Restart(true);
  ExpectItems(false, false);
  Restart(false);
  EXPECT_FALSE(SfxOn);
  EXPECT_TRUE(MusicOn);
  EXPECT_FALSE(Form1->SoundFX1->Checked());
  EXPECT_TRUE(Form1->Music1->Checked());
  EXPECT_EQ(Device.Calls.back(), "PlayMusic andante.mod");
}

// The missing device's message offers to stay quiet; the choice holds until
// a device opens again.
TEST_F(RememberedOptions, TheNoDeviceMessageStaysQuietUntilADeviceOpens) {
  Device.FailOpen = true;
  Messages.Ticks = {false};
  Start();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Offer, "Do not show this again");
  Messages.Ticks = {true};
  Restart(true);
  EXPECT_EQ(Messages.Shown.size(), 1u);
  Restart(true);
  EXPECT_THAT(Messages.Shown, IsEmpty());
  Restart(false);
  EXPECT_THAT(Messages.Shown, IsEmpty());
  Restart(true);
  EXPECT_EQ(Messages.Shown.size(), 1u);
}

}  // namespace
