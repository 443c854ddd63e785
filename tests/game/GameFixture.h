// A game with its window on the offscreen platform, or on a recording view,
// started from a temporary program folder: the built pictures, level files
// the test writes, and a data folder of its own. Message boxes and sounds
// are recorded, sleeping is skipped and the random generator is seeded.
#pragma once

#include "Dialogs.h"
#include "SettingsFile.h"
#include "SoundRecorder.h"
#include "SysUtils.h"
#include "ViewRecorder.h"
#include "vm_frm1.h"
#include "vmconstvar.h"
#include "vmprocs.h"
#include "vmscores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A level file of 33 lines: title, background, speed and 30 rows; Rows
// fills the rows from the top, the rest are empty.
inline std::string LevelText(const std::string& Title, const std::string& Speed,
                             const std::vector<std::string>& Rows,
                             const std::string& Background = "none.bmp") {
  std::string Text = Title + "\r\n" + Background + "\r\n" + Speed + "\r\n";
  for (int r = 0; r < 30; r++)
    Text += (r < int(Rows.size()) ? Rows[std::size_t(r)] : std::string(15, 'N')) + "\r\n";
  return Text;
}

class GameFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
    const QString Built = QCoreApplication::applicationDirPath() + "/images";
    QDir().mkpath(Dir.path() + "/images");
    QDir().mkpath(Dir.path() + "/levels");
    for (const QString& Name : QDir(Built).entryList(QDir::Files)) {
      QFile::remove(Dir.path() + "/images/" + Name);
      QFile::copy(Built + "/" + Name, Dir.path() + "/images/" + Name);
    }
    SetExeDirForTesting(Root);
    SetSleepForTesting([this](int Ms) { Slept.push_back(Ms); });
    // The hall of fame and the settings are kept in the test's folder,
    // never the player's.
    SetHighScoresFolderForTesting(Root + "data/");
    // So are the options.
    SetSettingsFolderForTesting(Root + "config/Velmora/");
    ResetSettingsForTesting();
    // The player's own level sets too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Dir.path() + "/xdg"));
    AppDir = Root;
    LevelsDir = Root + "levels/";
    PlaySet = {};
    PlaySet.Kind = LevelSets::TSetKind::skGame;
    LevelIntro.clear();
    Game = TGameState{};
    StartLevel = 1;
    PracticeCommandUsed = false;
    Ball = TBall{};
    Capsule = TCapsule{};
    FieldRect = TRect{};
    for (auto& Column : Bricks)
      for (TBrick& B : Column) B = TBrick{};
  }

  void TearDown() override {
    Window.reset();
    if (Recorder) {
      FreeGame();
      Recorder.reset();
    }
    SetSleepForTesting(nullptr);
    SetExeDirForTesting("");
    SetSettingsFolderForTesting("");
    SetHighScoresFolderForTesting("");
  }

  // Opens the window, which starts the game up, and completes the start-up
  // as showing the window would (the audio).
  void Start() {
    Window = std::make_unique<TForm1>();
    Window->RunWhenShown();
    RandSeed = 12345;
  }

  // The same on a recording view, with no window at all.
  void StartOnView() {
    Recorder = std::make_unique<TViewRecorder>();
    InitGame();
    Recorder->Show();
    RandSeed = 12345;
  }

  void WriteFile(const std::string& RelPath, const std::string& Text) {
    QFile F(QString::fromStdString(Root + RelPath));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text.data(), qint64(Text.size()));
  }

  void WriteLevel(int N, const std::string& Text) {
    WriteFile("levels/level" + std::to_string(N) + ".dat", Text);
  }

  // Game > End, its question (during a game) answered Yes and forgotten.
  void EndAnsweringYes(TForm1& W) {
    Messages.Answers = {TModalResult::mrYes};
    const std::size_t Before = Messages.Shown.size();
    W.End1->Click();
    if (Messages.Shown.size() > Before && Messages.Shown.back().Kind == TMsgKind::mkQuestion)
      Messages.Shown.pop_back();
    Messages.Answers.clear();
  }

  // One turn of the idle loop.
  bool Tick() {
    bool Done = false;
    GameTick(Done);
    return Done;
  }

  // The field as the player sees it: in the window, or on the recording view.
  TColor ScreenPixel(int X, int Y) {
    return (Window ? Window->PaintBox1->Canvas() : Recorder->Field.Canvas()).Pixel(X, Y);
  }

  QTemporaryDir Dir;
  std::string Root;
  std::vector<int> Slept;
  TMessageRecorder Messages;
  TSoundRecorder Sounds;
  std::unique_ptr<TForm1> Window;
  std::unique_ptr<TViewRecorder> Recorder;
};
