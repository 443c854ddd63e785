// Every text of the level editor fits in every language: its window, its
// menus and every dialog they open.
#include "FileDialogs.h"
#include "FitCheck.h"
#include "LevelSets.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmEdit1.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// The editor in a temporary program folder with settings of its own, in
// the language of the test's parameter. Its dialogs are the real ones but
// for the file choosers, which are Qt's own: their stand-in cancels them.
class FitEditor : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
    ASSERT_EQ(InstallTranslations(GetParam()), GetParam() == "en" ? "" : GetParam());
    SetSettingsFolderForTesting(Root + "config/Velmora/");
    ResetSettingsForTesting();
    SetExeDirForTesting(Root);
    if (const char* Was = std::getenv("XDG_DATA_HOME")) DataHome = Was;
    ::setenv("XDG_DATA_HOME", (Root + "data").c_str(), 1);
  }
  void TearDown() override {
    Window.reset();
    if (DataHome)
      ::setenv("XDG_DATA_HOME", DataHome->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    SetExeDirForTesting("");
    SetSettingsFolderForTesting("");
    RemoveTranslationsForTesting();
  }

  QTemporaryDir Dir;
  std::string Root;
  std::optional<std::string> DataHome;
  TDialogRecorder FileChoosers;
  std::unique_ptr<LevEdit::TForm1> Window;
};

TEST_P(FitEditor, EveryTextFits) {
  Window = std::make_unique<LevEdit::TForm1>();
  Window->show();
  QApplication::processEvents();
  std::vector<TMisfit> Misfits = CheckWindow(Window.get());
  // A level of a set of the player's open, so that the set's panel opens.
  const std::string Set = Root + "data/Velmora/levels/Night Shift/";
  QDir().mkpath(QString::fromStdString(Set));
  std::string Level = "A level with a rather long name\r\ndefback.jpg\r\n-16\r\n";
  for (int R = 0; R < 23; R++) Level += std::string(15, 'N') + "\r\n";
  std::ofstream(LevelSets::LevelPath(Set, 1), std::ios::binary) << Level;
  FileChoosers.Answers = {LevelSets::LevelPath(Set, 1)};
  Window->Open1->Click();
  ASSERT_EQ(FileChoosers.Shown.size(), 1u);
  {
    TDialogCatcher Catcher;
    // Not Exit, nor the try-out, which runs the game.
    ChooseEveryCommand(Window.get(), {Window->Exit1, Window->PlayLevel1});
    EXPECT_GE(Catcher.Seen.size(), 3u) << "the dialogs of the menus were not reached";
    Misfits.insert(Misfits.end(), Catcher.Misfits.begin(), Catcher.Misfits.end());
  }
  EXPECT_TRUE(Misfits.empty()) << Describe(GetParam(), Misfits);
}

INSTANTIATE_TEST_SUITE_P(Languages, FitEditor, testing::ValuesIn(FitLanguages()),
                         [](const testing::TestParamInfo<std::string>& I) { return I.param; });

}  // namespace
