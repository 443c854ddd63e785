// The options of the window: the zooms that fit a screen, the volumes and
// the keys, each kept in the settings file.
#include "PlayFixture.h"
#include "OptionDialogs.h"
#include "vmSound.h"
#include "vmkeys.h"
#include "vmsettings.h"
#include "vmzoomfit.h"
#include "LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QKeyEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// --- The zooms that fit ---

// A frame as a window manager draws one (a title bar, thin borders) with
// the menu bar below the title.
const QMargins Frame(1, 21 + 23, 1, 4);

TEST(ZoomFit, OnlyTheZoomsWhoseWholeWindowFitsTheScreen) {
  const struct {
    QSize Screen;
    bool Fits[3];  // 1x, 2x, 3x
    int Largest;
  } Rows[] = {
      {{1024, 768}, {true, false, false}, 1},
      {{1280, 1024}, {true, false, false}, 1},
      {{1920, 1200}, {true, true, false}, 2},
      {{3840, 2160}, {true, true, true}, 3},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(std::to_string(R.Screen.width()) + "x" + std::to_string(R.Screen.height()));
    for (int Z = 1; Z <= 3; Z++) EXPECT_EQ(ZoomFits(R.Screen, Frame, Z), R.Fits[Z - 1]) << Z;
    EXPECT_EQ(LargestFittingZoom(R.Screen, Frame, TForm1::MaxZoom), R.Largest);
  }
}

TEST(ZoomFit, TheFrameCountsToThePixel) {
  // 2x is 1584 x 1030 pixels of content.
  const QSize Exact(1584 + 2, 1030 + 44 + 4);
  EXPECT_TRUE(ZoomFits(Exact, Frame, 2));
  EXPECT_FALSE(ZoomFits(Exact - QSize(1, 0), Frame, 2));
  EXPECT_FALSE(ZoomFits(Exact - QSize(0, 1), Frame, 2));
  // A screen smaller than the 1x window still has a window.
  EXPECT_FALSE(ZoomFits({640, 480}, Frame, 1));
  EXPECT_EQ(LargestFittingZoom({640, 480}, Frame, TForm1::MaxZoom), 1);
}

class WindowFitTest : public GameFixture {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    TForm1::SetScreenAreaForTesting({});
  }
  void StartOn(QSize Area) {
    TForm1::SetScreenAreaForTesting(Area);
    Start();
  }
  std::vector<bool> Offered() const {
    return {Window->Zoom1->isEnabled(), Window->Zoom2->isEnabled(), Window->Zoom3->isEnabled()};
  }
};

TEST_F(WindowFitTest, TheFirstWindowIsTheLargestZoomThatFits) {
  StartOn({1920, 1200});
  EXPECT_EQ(Window->Zoom(), 2);
  EXPECT_EQ(Offered(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(GameSettings::SavedZoom(), 0);  // not chosen: nothing kept
  // Zoom In stops at the largest that fits.
  Window->ZoomIn1->trigger();
  EXPECT_EQ(Window->Zoom(), 2);
  Window.reset();
  StartOn({1024, 768});
  EXPECT_EQ(Window->Zoom(), 1);
  EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));
}

TEST_F(WindowFitTest, ARememberedZoomTooLargeIsLoweredForTheRunOnly) {
  GameSettings::SaveZoom(3);
  StartOn({1920, 1200});
  EXPECT_EQ(Window->Zoom(), 2);
  EXPECT_TRUE(Window->Zoom2->isChecked());
  EXPECT_EQ(Window->Client()->width(), 2 * ClientWidth);
  EXPECT_EQ(GameSettings::SavedZoom(), 3);
  // Chosen by the player, even the zoom shown now is kept.
  Window->Zoom2->trigger();
  EXPECT_EQ(GameSettings::SavedZoom(), 2);
  Window.reset();
  GameSettings::SaveZoom(3);
  StartOn({3840, 2160});
  EXPECT_EQ(Window->Zoom(), 3);
}

// --- The volumes ---

class VolumeTest : public PlayFixture {
 protected:
  TOptionRecorder Options;
  std::vector<std::string> VolumeCalls() const {
    std::vector<std::string> V;
    for (const std::string& C : Sounds.Calls)
      if (C.rfind("Set", 0) == 0 && C.find("Volume") != std::string::npos) V.push_back(C);
    return V;
  }
};

TEST_F(VolumeTest, TheSlidersAreHeardAsTheyMoveAndOkKeepsThem) {
  Start();
  Sounds.Calls.clear();
  Options.VolumeAnswers.push_back(std::vector<TVolumes>{{90, 100}, {80, 100}, {80, 50}});
  Window->Volume1->trigger();
  ASSERT_EQ(Options.Volumes.size(), 1u);
  EXPECT_EQ(Options.Volumes[0].Volumes, (TVolumes{100, 100}));
  EXPECT_EQ(Options.Volumes[0].Note, "");
  // Each step of the effects' slider plays an effect at its new volume.
  EXPECT_THAT(Sounds.Calls, ElementsAre("SetSfxVolume 228", "SetMusicVolume andante.mod 254",
                                        "PlaySample pcollide.wav", "SetSfxVolume 203",
                                        "SetMusicVolume andante.mod 254", "PlaySample pcollide.wav",
                                        "SetSfxVolume 203", "SetMusicVolume andante.mod 127",
                                        "SetSfxVolume 203", "SetMusicVolume andante.mod 127"));
  EXPECT_EQ(GameSettings::Read(GameSettings::EffectsVolumeKey), 80);
  EXPECT_EQ(GameSettings::Read(GameSettings::MusicVolumeKey), 50);
  // The next run opens the device at them; the switches are as they were.
  Window.reset();
  Sounds.Calls.clear();
  Start();
  EXPECT_THAT(VolumeCalls(), ElementsAre("SetSfxVolume 203", "SetMusicVolume andante.mod 127"));
  EXPECT_TRUE(SfxOn && MusicOn);
}

// The game stands paused while the dialog is open; its music is let play
// while its slider moves, and paused again after.
TEST_F(VolumeTest, TheMusicIsHeardInAPausedGameAsItsSliderMoves) {
  Play(KeeperOnly);
  Pause1Click();
  ASSERT_TRUE(Sounds.MusicPaused);
  Sounds.Calls.clear();
  Options.VolumeAnswers.push_back(std::vector<TVolumes>{{100, 90}, {100, 70}});
  Window->Volume1->trigger();
  EXPECT_THAT(Sounds.Calls,
              ElementsAre("SetSfxVolume 254", "SetMusicVolume andante.mod 228",
                          "SetMusicPaused andante.mod 0", "SetSfxVolume 254",
                          "SetMusicVolume andante.mod 177", "SetMusicPaused andante.mod 1",
                          "SetSfxVolume 254", "SetMusicVolume andante.mod 177"));
  EXPECT_TRUE(Sounds.MusicPaused);
  EXPECT_EQ(Game.GameMode, gmPaused);
}

TEST_F(VolumeTest, CancelPutsBackTheVolumesBefore) {
  GameSettings::Write(GameSettings::EffectsVolumeKey, 60);
  Start();
  Sounds.Calls.clear();
  Options.VolumeAnswers.push_back(std::nullopt);
  Window->Volume1->trigger();
  EXPECT_THAT(VolumeCalls(), ElementsAre("SetSfxVolume 152", "SetMusicVolume andante.mod 254"));
  EXPECT_EQ(GameSettings::Read(GameSettings::EffectsVolumeKey), 60);
}

TEST_F(VolumeTest, WithoutADeviceTheDialogSaysSoAndKeepsTheVolumes) {
  Sounds.FailOpen = true;
  Start();
  Sounds.Calls.clear();
  Options.VolumeAnswers.push_back(std::vector<TVolumes>{{30, 0}});
  Volume1Click();
  ASSERT_EQ(Options.Volumes.size(), 1u);
  EXPECT_EQ(Options.Volumes[0].Note,
            "There is no sound device: nothing can be heard now, but the volumes chosen are kept "
            "for the next run.");
  EXPECT_THAT(Sounds.Calls, IsEmpty());
  EXPECT_EQ(GameSettings::Read(GameSettings::EffectsVolumeKey), 30);
  EXPECT_EQ(GameSettings::Read(GameSettings::MusicVolumeKey), 0);
}

TEST_F(VolumeTest, AVolumeOutOfRangeInTheFileReadsAsTheDefault) {
  const struct {
    const char* Text;
    int Read;
  } Rows[] = {{"0", 0},     {"30", 30},  {"100", 100},  {"110", 100},
              {"-10", 100}, {"55", 100}, {"loud", 100}, {"", 100}};
  QDir().mkpath(QString::fromStdString(Root + "config/Velmora"));
  for (const auto& R : Rows) {
    WriteFile("config/Velmora/Velmora.ini",
              std::string("[General]\nEffectsVolume=") + R.Text + "\nMusicVolume=" + R.Text + "\n");
    ResetSettingsForTesting();
    EXPECT_EQ(GameSettings::Read(GameSettings::EffectsVolumeKey), R.Read) << R.Text;
    EXPECT_EQ(GameSettings::Read(GameSettings::MusicVolumeKey), R.Read) << R.Text;
  }
}

// --- The keys ---

class KeysTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    ForgetKeysForTesting();
  }
  void TearDown() override {
    PlayFixture::TearDown();
    ForgetKeysForTesting();
  }
  TOptionRecorder Options;
  static constexpr int Launch = int(TKeyAction::Launch), Left = int(TKeyAction::Left);
};

TEST_F(KeysTest, KeysTheMenusNeedOrThatAreTakenAreRefusedWithAReason) {
  const TKeyTable& Keys = DefaultKeys();
  const struct {
    TKeyAction Action;
    int Slot;
    int Key;
    const char* Refusal;
  } Rows[] = {
      {TKeyAction::Launch, 1, Qt::Key_L, ""},
      {TKeyAction::Launch, 0, Qt::Key_Space, ""},  // the key it has
      {TKeyAction::Launch, 1, Qt::Key_A, "A is already a key for Left."},
      {TKeyAction::Left, 1, Qt::Key_Left, "Left is already a key for Left."},
      {TKeyAction::Pause, 1, Qt::Key_Alt, "Alt cannot be a game key: Alt opens the menus."},
      {TKeyAction::Pause, 1, (Qt::ALT | Qt::Key_X).toCombined(),
       "Alt+X cannot be a game key: Alt opens the menus."},
      {TKeyAction::Pause, 1, Qt::Key_Control,
       "Control cannot be a game key: Ctrl combinations are the menus' shortcuts."},
      {TKeyAction::Flip, 0, (Qt::CTRL | Qt::Key_N).toCombined(),
       "Ctrl+N cannot be a game key: Ctrl combinations are the menus' shortcuts."},
      {TKeyAction::Flip, 0, Qt::Key_F1, "F1 cannot be a game key: it opens Help > Controls."},
      {TKeyAction::Flip, 0, Qt::Key_F3, "F3 cannot be a game key: it is Game > Pause."},
      {TKeyAction::Flip, 0, Qt::Key_F11, "F11 cannot be a game key: it is Options > Full Screen."},
      {TKeyAction::Flip, 0, Qt::Key_Escape,
       "Esc cannot be a game key: it leaves full screen and closes dialogs."},
      {TKeyAction::Flip, 0, Qt::Key_F2, ""},
  };
  for (const auto& R : Rows)
    EXPECT_EQ(KeyRefusal(Keys, R.Action, R.Slot, R.Key), R.Refusal) << KeyName(R.Key);
}

TEST_F(KeysTest, ChosenKeysPlayAreShownAndAreKeptForTheNextRun) {
  Play(KeeperOnly);
  // Space moves from Launch to Flip's second key; L launches. A refused
  // key leaves the row as it was.
  Options.KeyAnswers.push_back(std::vector<TKeyPress>{
      {Launch, 0, Qt::Key_F1}, {Launch, 0, Qt::Key_L}, {int(TKeyAction::Flip), 1, Qt::Key_Space}});
  Window->Keys1->trigger();
  ASSERT_EQ(Options.KeyDialogs.size(), 1u);
  EXPECT_EQ(Options.KeyDialogs[0].Rows[std::size_t(Launch)],
            (TKeyRow{"Launch", {Qt::Key_Space, 0}}));
  EXPECT_THAT(Options.Refusals, ElementsAre("F1 cannot be a game key: it opens Help > Controls."));
  EXPECT_EQ(CurrentKeys()[std::size_t(Launch)], (std::array<int, 2>{Qt::Key_L, 0}));
  EXPECT_EQ(LegendLines(CurrentKeys())[1], "LEFT BUTTON OR L : LAUNCH");
  EXPECT_EQ(LegendLines(CurrentKeys())[2], "RIGHT BUTTON, DOWN OR SPACE : FLIP");
  Controls1Click();
  ASSERT_EQ(Messages.Helps.size(), 1u);
  EXPECT_THAT(Messages.Helps[0].Text, testing::HasSubstr("  L: launch the ball.\n"));
  EXPECT_THAT(Messages.Helps[0].Text,
              testing::HasSubstr("  Down or Space: flip the ball (costs one flip).\n"));

  // The dialog paused the game; the window acts on the new keys, and no
  // longer on the old one.
  ASSERT_EQ(Game.GameMode, gmPaused);
  Window->FormKeyDown(Qt::Key_P, false);
  ASSERT_EQ(Game.GameMode, gmPlaying);
  ASSERT_FALSE(Ball.BallLaunched);
  Window->FormKeyDown(Qt::Key_Space, false);  // now a flip
  EXPECT_FALSE(Ball.BallLaunched);
  Window->FormKeyDown(Qt::Key_L, false);
  EXPECT_TRUE(Ball.BallLaunched);
  // A box that opens while L is held does not take it for an answer.
  EXPECT_THAT(GuardedKeys(), testing::Contains(int(Qt::Key_L)));

  Window.reset();
  ForgetKeysForTesting();
  EXPECT_EQ(CurrentKeys()[std::size_t(Launch)], (std::array<int, 2>{Qt::Key_L, 0}));
}

TEST_F(KeysTest, RestoreDefaultsAndCancel) {
  SetKeys([] {
    TKeyTable K = DefaultKeys();
    K[std::size_t(Left)] = {Qt::Key_J, 0};
    return K;
  }());
  Start();
  Options.KeyAnswers.push_back(std::nullopt);  // Cancel
  Options.KeyAnswers.push_back(std::vector<TKeyPress>{{Left, 1, Qt::Key_K}, {-1, 0, 0}});
  Window->Keys1->trigger();
  EXPECT_EQ(CurrentKeys()[std::size_t(Left)], (std::array<int, 2>{Qt::Key_J, 0}));
  Window->Keys1->trigger();
  EXPECT_EQ(CurrentKeys(), DefaultKeys());
}

// The legend is drawn at the size the window is shown: at 2x its letters
// have edges finer than the 2 x 2 blocks of a doubled picture.
TEST_F(KeysTest, TheLegendIsSharpAtEveryZoom) {
  TForm1::SetScreenAreaForTesting({4000, 3000});
  Start();
  const QRect Legend(562, 468, 220, 40);
  int Finer = 0;
  for (int Z = 1; Z <= 2; Z++) {
    Window->SetZoom(Z);
    const QImage Shown = Window->Client()
                             ->grab(QRect(Legend.topLeft() * Z, Legend.size() * Z))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    int Bright = 0;
    for (int y = 0; y + 1 < Shown.height(); y += Z)
      for (int x = 0; x + 1 < Shown.width(); x += Z) {
        if (qGray(Shown.pixel(x, y)) > 120) Bright++;
        if (Z == 2 && (Shown.pixel(x, y) != Shown.pixel(x + 1, y + 1))) Finer++;
      }
    EXPECT_GT(Bright, 200) << "no legend at " << Z << "x";
  }
  EXPECT_GT(Finer, 500);
  TForm1::SetScreenAreaForTesting({});
}

// A table in the file that cannot be read, or that breaks the rules, gives
// the default keys.
TEST_F(KeysTest, ABadTableInTheFileGivesTheDefaults) {
  const char* const Tables[] = {
      "LaunchKey1=Space\nLaunchKey2=NoSuchKey\n",
      "LaunchKey1=\n",          // Launch without a key
      "LaunchKey1=A\n",         // also Left's
      "LaunchKey1=Ctrl+L\n",    // a combination
      "PauseKey2=F11\n",        // the menus'
      "LaunchKey1=Space, L\n",  // two keys in one
  };
  QDir().mkpath(QString::fromStdString(Root + "config/Velmora"));
  for (const char* T : Tables) {
    WriteFile("config/Velmora/Velmora.ini", std::string("[General]\n") + T);
    ResetSettingsForTesting();
    ForgetKeysForTesting();
    EXPECT_EQ(CurrentKeys(), DefaultKeys()) << T;
  }
  WriteFile("config/Velmora/Velmora.ini", "[General]\nLaunchKey1=L\nPauseKey2=Return\n");
  ResetSettingsForTesting();
  ForgetKeysForTesting();
  EXPECT_EQ(CurrentKeys()[std::size_t(Launch)][0], Qt::Key_L);
  EXPECT_EQ(CurrentKeys()[std::size_t(TKeyAction::Pause)][1], Qt::Key_Return);
}

}  // namespace

namespace {

// --- The language ---

class LanguageTest : public GameFixture {};

// The checked item of Options > Language.
std::string CheckedLanguage(QMenu* Menu) {
  for (QAction* A : Menu->actions())
    if (A->isChecked()) return A->data().toString().toStdString() + "|" + A->text().toStdString();
  return "none";
}

// The choice is kept in Language= of the game's settings, which the level
// editor reads too; the menu checks it at the next start, and says in the
// language chosen that it holds from then.
TEST_F(LanguageTest, TheChoiceIsKeptCheckedAndSaidInItsLanguage) {
  // The build's translations, beside the game of the test.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Root + "translations")));
  for (const char* L : {"de", "pl"})
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + "/translations/velmora_" + L + ".qm",
                    QString::fromStdString(Root + "translations/velmora_" + L + ".qm")));
  Start();
  QMenu* Menu = Window->Language1;
  // The desktop's, then English and the six, each in its own language.
  std::vector<std::string> Items;
  for (QAction* A : Menu->actions())
    if (!A->isSeparator()) Items.push_back(A->text().toStdString());
  EXPECT_THAT(Items, ElementsAre("Syste&m language", "&English", "&Deutsch", "&Français",
                                 "E&spañol", "&Italiano", "&Polski", "Português (&Brasil)"));
  EXPECT_EQ(CheckedLanguage(Menu), "|Syste&m language");

  Window->ChooseLanguageClick("de");
  EXPECT_EQ(GameSettings::SavedLanguage(), "de");
  EXPECT_EQ(SavedGameLanguage(), "de");
  EXPECT_EQ(CheckedLanguage(Menu), "de|&Deutsch");
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, "Ab dem nächsten Start spricht das Spiel Deutsch.");
  // Chosen again: nothing to say.
  Window->ChooseLanguageClick("de");
  EXPECT_EQ(Messages.Shown.size(), 1u);
  Window->ChooseLanguageClick("en");
  EXPECT_EQ(Messages.Shown.back().Text, "The game speaks English from its next start.");
  Window->ChooseLanguageClick("pl");
  EXPECT_EQ(Messages.Shown.back().Text, "Od następnego uruchomienia gra będzie mówić po polsku.");

  // The next start checks it; a setting that names none of ours is the
  // desktop's choice.
  Window.reset();
  Start();
  EXPECT_EQ(CheckedLanguage(Window->Language1), "pl|&Polski");
  GameSettings::SaveLanguage("klingon");
  Window.reset();
  Start();
  EXPECT_EQ(CheckedLanguage(Window->Language1), "|Syste&m language");
  Window->ChooseLanguageClick("");
  EXPECT_EQ(SavedGameLanguage(), "");
}

}  // namespace
