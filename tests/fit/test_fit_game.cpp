// Every text of the game fits in every language: the window at each zoom
// (its menus and the heads-up labels), every dialog its menus open, and the
// words drawn onto the field and the panel.
#include "FitCheck.h"
#include "SettingsFile.h"
#include "SoundRecorder.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vm_frm1.h"
#include "vmconstvar.h"
#include "vmkeys.h"
#include "vmlegend.h"
#include "vmwords.h"
#include "vmprocs.h"
#include "vmscores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The game in a temporary program folder with the built pictures, in the
// language of the test's parameter, on a screen that takes every zoom. Its
// dialogs are the real ones (no stand-in answers them), on a silent sound
// device.
class FitGame : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
    // The translations are those the build made, beside the test.
    ASSERT_EQ(InstallTranslations(GetParam()), GetParam() == "en" ? "" : GetParam());
    const QString Built = QCoreApplication::applicationDirPath() + "/images";
    QDir().mkpath(Dir.path() + "/images");
    QDir().mkpath(Dir.path() + "/levels");
    for (const QString& Name : QDir(Built).entryList(QDir::Files))
      QFile::copy(Built + "/" + Name, Dir.path() + "/images/" + Name);
    SetExeDirForTesting(Root);
    SetSleepForTesting([](int) {});
    SetHighScoresFolderForTesting(Root + "data/");
    SetSettingsFolderForTesting(Root + "config/Velmora/");
    ResetSettingsForTesting();
    qputenv("XDG_DATA_HOME", QFile::encodeName(Dir.path() + "/xdg"));
    AppDir = Root;
    LevelsDir = Root + "levels/";
    TForm1::SetScreenAreaForTesting(QSize(4000, 3000));
  }
  void TearDown() override {
    Window.reset();
    TForm1::SetScreenAreaForTesting({});
    SetSleepForTesting(nullptr);
    SetExeDirForTesting("");
    SetSettingsFolderForTesting("");
    SetHighScoresFolderForTesting("");
    RemoveTranslationsForTesting();
  }
  void Note(const std::vector<TMisfit>& Found) {
    Misfits.insert(Misfits.end(), Found.begin(), Found.end());
  }

  QTemporaryDir Dir;
  std::string Root;
  TSoundRecorder Sounds;
  std::unique_ptr<TForm1> Window;
  std::vector<TMisfit> Misfits;
};

TEST_P(FitGame, EveryTextFits) {
  Window = std::make_unique<TForm1>();
  Window->RunWhenShown();
  Window->show();
  // The heads-up display at its widest: every figure in its longest form.
  Game.Level = 100;
  Game.Lives = 10;
  Game.Score = 12345678;
  Game.Flips = 10;
  UpdateHud();
  ASSERT_EQ(Window->FittingZoom(), TForm1::MaxZoom);
  for (int Z = 1; Z <= TForm1::MaxZoom; Z++) {
    Window->SetZoom(Z);
    QApplication::processEvents();
    std::vector<TMisfit> Found = CheckWindow(Window.get());
    for (TMisfit& M : Found) M.Window += " at " + std::to_string(Z) + "x";
    Note(Found);
  }
  Window->SetZoom(1);

  // The words drawn onto the panel and the field, measured as they are
  // drawn. A legend line too wide for the panel is drawn narrowed to fit
  // it; to a fifth narrower its capitals still read as they are, beyond
  // they blur.
  constexpr double Narrowest = 0.8;
  for (const std::string& Line : LegendLines(CurrentKeys()))
    Note(CheckDrawn("key legend", Line, KeyLegendLineWidth(Line) * Narrowest, KeyLegendRoom()));
  // The field's words are set smaller until they fit their place; as with
  // the legend, to a fifth smaller.
  for (const TWordRoom& W : FieldWordRooms(LogoImage->Width()))
    Note(CheckDrawn(W.Place, W.Text, W.Width * Narrowest, W.Room));
  // The level's start: its name is the level's own; "Level n of N" and
  // "by" are ours, in the plate's font (bold 14 pt for the first line, 10 pt
  // for the others, as the field draws them) within the plate's margins of
  // 10 pixels, which keep 10 pixels from the field's sides.
  const std::vector<std::string> Start = LevelStartLines("", 88, 88, "A");
  TBitmap Plate;
  Plate.SetSize(8, 8);
  for (std::size_t I = 0; I < Start.size(); I++) {
    TCanvas& C = Plate.Canvas();
    C.Font.Name = "Arial";
    C.Font.Bold = I == 0;
    C.Font.Size = I == 0 ? 14 : 10;
    Note(CheckDrawn("level start", Start[I], C.TextWidth(Start[I]), FieldWidth - 4 * 10));
  }

  // Every dialog the menus open, as it opens; the hall of fame with a
  // game in it, so that its table shows.
  THighScores Scores;
  Scores.Entries.push_back({12345678, 100, std::string(MaxNameChars, 'W'), "2026-12-31"});
  SaveHighScores(Scores);
  {
    TDialogCatcher Catcher;
    ChooseEveryCommand(
        Window.get(),
        {Window->New1, Window->End1, Window->Resume1, Window->Exit1, Window->Pause1,
         Window->ZoomIn1, Window->ZoomOut1, Window->FullScreen1, Window->ch_NextLevel,
         Window->CollectA1, Window->SmPaddle1, Window->NormPaddle1, Window->LargePaddle1});
    EXPECT_GE(Catcher.Seen.size(), 5u) << "the dialogs of the menus were not all reached";
    Note(Catcher.Misfits);
  }
  EXPECT_TRUE(Misfits.empty()) << Describe(GetParam(), Misfits);
}

INSTANTIATE_TEST_SUITE_P(Languages, FitGame, testing::ValuesIn(FitLanguages()),
                         [](const testing::TestParamInfo<std::string>& I) { return I.param; });

}  // namespace
