// The background picture: its size check, its errors and the panel's
// states; the speed panel's states and typed text.
#include "EditorFixture.h"
#include "Hostile.h"

#include <QTest>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <jpeglib.h>
#include <jerror.h>

namespace EditorTest {
namespace {

class BackgroundTest : public EditorFixture {
 protected:
  // Picks a picture through "Select..".
  void Select(const std::string& Path) {
    Dialogs.Answers.push_back(Path);
    Form1->butBackSelect->Click();
  }
  bool Near(TColor A, TColor B) {
    return std::abs(GetRValue(A) - GetRValue(B)) < 8 && std::abs(GetGValue(A) - GetGValue(B)) < 8 &&
           std::abs(GetBValue(A) - GetBValue(B)) < 8;
  }
  std::string Line(int N) { return LevelLines()[std::size_t(N - 1)]; }
  const TColor Green = 0x00C800, Blue = 0xC80000;
};

// A picture is taken when the game shows it: JPEG or BMP by its content,
// 525 x 405 or 525 x 495. A refused one changes nothing.
TEST_F(BackgroundTest, PicturesTheGameShowsAreTaken) {
  // In the folder the dialog starts in.
  const std::string Dir = OwnSets();
  QDir().mkpath(QString::fromStdString(Dir));
  SavePicture(Dir + "ok.jpg", 525, 405, QColor(0, 200, 0), "JPG", QColor(0, 0, 200));
  SavePicture(Dir + "w404.jpg", 525, 404, QColor(200, 0, 0));
  SavePicture(Dir + "w526.bmp", 526, 405, QColor(200, 0, 0), "BMP");
  SavePicture(Dir + "h496.bmp", 525, 496, QColor(200, 0, 0), "BMP");
  SavePicture(Dir + "level3.dat", 525, 405, QColor(200, 0, 0), "BMP");
  WriteFile(Dir + "huge.jpg", HostileFile("huge-progressive.jpg"));
  WriteFile(Dir + "empty.jpg", "");
  WriteFile(Dir + "text.jpg", "no picture at all");
  const std::string Whole = ReadAll(Dir + "ok.jpg");
  WriteFile(Dir + "cut.jpg", Whole.substr(0, Whole.size() / 2));
  // 30 MB, past the limit of a picture.
  WriteFile(Dir + "big.jpg", Whole);
  std::filesystem::resize_file(Dir + "big.jpg", 30'000'000);

  Form1->rbCustBack->SetChecked(true);
  Stamp(1, 1, 0, 2);
  Select("ok.jpg");  // taken in the folder the dialog starts in
  ASSERT_EQ(Dialogs.Shown.back().Filter, "Pictures (*.jpg *.jpeg *.bmp)|*.jpg;*.jpeg;*.bmp");
  ASSERT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Doc.Background.File, Dir + "ok.jpg");
  EXPECT_EQ(Form1->edBackgroundName->Text(), "ok.jpg");
  EXPECT_TRUE(Near(GridPixel(200, 100), Green));
  EXPECT_TRUE(
      Near(Form1->GridImage->Pixel(200, 300), Blue));  // the lower half, not shown on the grid
  EXPECT_EQ(GridPixel(35 + 17, 15 + 7), 0x0000FFu);    // the brick lies over the picture
  EXPECT_EQ(Line(2), "ok.jpg");

  const auto Size = [](int W, int H) {
    return "The picture is " + std::to_string(W) + " x " + std::to_string(H) +
           " pixels: a background must be 525 x 405 or 525 x 495 pixels.";
  };
  const struct {
    const char* Name;
    TMsgKind Kind;
    std::string Text;
  } Rows[] = {
      {"w404.jpg", TMsgKind::mkPlain, Size(525, 404)},
      {"w526.bmp", TMsgKind::mkPlain, Size(526, 405)},
      {"h496.bmp", TMsgKind::mkPlain, Size(525, 496)},
      {"huge.jpg", TMsgKind::mkPlain, Size(60000, 60000)},  // never decoded
      {"level3.dat", TMsgKind::mkPlain,
       "The picture level3.dat is named like a level file: the game would take it for a level. "
       "Give it another name."},
      {"empty.jpg", TMsgKind::mkError, "Bitmap image is not valid."},
      {"text.jpg", TMsgKind::mkError, "Bitmap image is not valid."},
      {"cut.jpg", TMsgKind::mkError, "JPEG error #" + std::to_string(JWRN_JPEG_EOF) + "."},
      {"missing.jpg", TMsgKind::mkError, "Cannot open file " + Dir + "missing.jpg."},
      {"big.jpg", TMsgKind::mkError,
       "Cannot open file " + Dir +
           "big.jpg: it is larger than 16 MiB, the most a picture may hold."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Select(Dir + R.Name);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Kind, R.Kind);
    EXPECT_EQ(Messages.Shown[0].Text, R.Text);
    Messages.Shown.clear();
    EXPECT_EQ(Doc.Background.File, Dir + "ok.jpg");
    EXPECT_EQ(Form1->edBackgroundName->Text(), "ok.jpg");
    EXPECT_TRUE(Near(GridPixel(200, 100), Green));
  }

  // Another picture replaces it, under every brick: a BMP the size of the
  // field, whatever its name says, its top rows behind the grid.
  SavePicture(Root + "other.jpg", 525, 495, QColor(0, 0, 200), "BMP", QColor(0, 200, 0));
  Select(Root + "other.jpg");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Doc.Background.File, Root + "other.jpg");
  EXPECT_EQ(Form1->edBackgroundName->Text(), "other.jpg");
  EXPECT_EQ(GridPixel(200, 100), Blue);
  EXPECT_EQ(GridPixel(35 + 17, 15 + 7), 0x0000FFu);
  // The next dialog starts where this one ended.
  Dialogs.Answers.push_back(std::nullopt);
  Form1->butBackSelect->Click();
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root);
}

// A save puts the chosen picture beside the level, where the game looks for
// it, and the status bar says what became of it. A different file of its
// name there is replaced only when the user says so. Whatever happens to
// the picture, the level is saved.
TEST_F(BackgroundTest, TheChosenPictureGoesBesideTheSavedLevel) {
  for (const char* Folder : {"pictures", "fresh", "fresh2", "fresh3", "fresh4"})
    QDir().mkpath(QString::fromStdString(Root + Folder));
  const std::string Picture = Root + "pictures/lake.jpg", Beside = Root + "fresh/lake.jpg";
  SavePicture(Picture, 525, 405, QColor(0, 200, 0));
  const std::string Bytes = ReadAll(Picture);
  const auto Status = [] { return Form1->StatusBar1->SimpleText(); };
  const auto SaveAs = [&](const std::string& Path) {
    Dialogs.Answers.push_back(Path);
    Form1->SaveAs1->Click();
  };
  const std::vector<std::string> None;

  // The default background: nothing to copy.
  SaveAs(Root + "fresh/plain.dat");
  EXPECT_EQ(Status(), "Saved plain.dat.");

  Form1->rbCustBack->SetChecked(true);
  Select(Picture);
  Stamp(0, 0, 0, 2);
  SaveAs(Root + "fresh/level1.dat");
  EXPECT_EQ(Shown(), None);
  EXPECT_EQ(Status(), "Saved level1.dat. Picture lake.jpg copied beside the level.");
  EXPECT_EQ(ReadAll(Beside), Bytes);
  Form1->Save1->Click();
  EXPECT_EQ(Shown(), None);
  EXPECT_EQ(Status(), "Saved level1.dat. Picture lake.jpg already beside the level.");

  // A different file of that name: kept on No, replaced on Yes.
  WriteFile(Beside, "another picture");
  Stamp(1, 0, 0, 2);
  const std::string Level = EditorText("Untitled Level", "lake.jpg", "-16", {"11NNNNNNNNNNNNN"});
  const struct {
    TModalResult Answer;
    std::string Beside, Status;
  } Answers[] = {
      {TModalResult::mrNo, "another picture",
       "Saved level1.dat. Picture lake.jpg not copied: the different one beside the level was "
       "kept."},
      {TModalResult::mrYes, Bytes, "Saved level1.dat. Picture lake.jpg copied beside the level."},
  };
  for (const auto& A : Answers) {
    Messages.Answers = {A.Answer};
    Form1->Save1->Click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text,
              "The level's folder already holds a different lake.jpg.\nReplace it with the "
              "picture you chose?");
    EXPECT_EQ(Messages.Shown[0].Buttons,
              (std::vector<TModalResult>{TModalResult::mrYes, TModalResult::mrNo}));
    Messages.Shown.clear();
    EXPECT_EQ(ReadAll(Beside), A.Beside);
    EXPECT_EQ(Status(), A.Status);
    EXPECT_EQ(ReadAll(Root + "fresh/level1.dat"), Level);
  }

  // Where the picture cannot go, the level is saved all the same.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Root + "fresh2/lake.jpg")));
  const struct {
    const char* Why;
    std::string Level, Status;
  } Faults[] = {
      {"a folder in its place", Root + "fresh2/level1.dat",
       "Saved level1.dat. Picture lake.jpg not copied: something that is no picture has that "
       "name beside the level."},
      {"the level itself has its name", Root + "fresh3/lake.jpg",
       "Saved lake.jpg. Picture lake.jpg not copied: the game cannot take that name for a "
       "picture."},
      {"the picture is gone", Root + "fresh4/level1.dat",
       "Saved level1.dat. Picture lake.jpg not copied: Cannot open file " + Picture + "."},
  };
  for (const auto& F : Faults) {
    SCOPED_TRACE(F.Why);
    if (F.Level == Root + "fresh4/level1.dat") std::remove(Picture.c_str());
    SaveAs(F.Level);
    EXPECT_EQ(Shown(), None);
    EXPECT_EQ(Status(), F.Status);
    EXPECT_EQ(ReadAll(F.Level), Level);
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - " + ExtractFileName(F.Level));
  }

  // A picture chosen beside the level is already there.
  Select(Beside);
  SaveAs(Root + "fresh/level2.dat");
  EXPECT_EQ(Status(), "Saved level2.dat. Picture lake.jpg already beside the level.");
}

// A link beside the level in the picture's name: the question names where
// it leads, and a link that leads to no file makes no file anywhere.
TEST_F(BackgroundTest, ALinkBesideTheLevelIsNamedAndNeverMakesAFileOutside) {
  for (const char* Folder : {"pictures", "linked", "outside"})
    QDir().mkpath(QString::fromStdString(Root + Folder));
  const std::string Picture = Root + "pictures/lake.jpg", Beside = Root + "linked/lake.jpg";
  SavePicture(Picture, 525, 405, QColor(0, 200, 0));
  const std::string Bytes = ReadAll(Picture);
  Form1->rbCustBack->SetChecked(true);
  Select(Picture);
  Dialogs.Answers.push_back(Root + "linked/level1.dat");
  const auto Status = [] { return Form1->StatusBar1->SimpleText(); };

  ASSERT_EQ(::symlink((Root + "outside/made.jpg").c_str(), Beside.c_str()), 0);
  Form1->SaveAs1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Status(),
            "Saved level1.dat. Picture lake.jpg not copied: lake.jpg beside the level "
            "is a symbolic link to " +
                Root +
                "outside/made.jpg, which leads to no file; no file is made where it "
                "points.");
  EXPECT_FALSE(std::filesystem::exists(Root + "outside/made.jpg"));

  std::remove(Beside.c_str());
  WriteFile(Root + "outside/other.jpg", "another picture");
  ASSERT_EQ(::symlink("../outside/other.jpg", Beside.c_str()), 0);
  for (TModalResult Answer : {TModalResult::mrNo, TModalResult::mrYes}) {
    Messages.Answers = {Answer};
    Form1->Save1->Click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text,
              "The level's folder holds lake.jpg, a symbolic link to a different picture, " + Root +
                  "outside/other.jpg.\nReplace " + Root +
                  "outside/other.jpg with the picture you chose? The link stays as it is.");
    Messages.Shown.clear();
    EXPECT_EQ(ReadAll(Root + "outside/other.jpg"),
              Answer == TModalResult::mrYes ? Bytes : "another picture");
    EXPECT_TRUE(std::filesystem::is_symlink(Beside));
  }
}

// The panel's states: what the grid shows and what line 2 becomes.
TEST_F(BackgroundTest, BackgroundStates) {
  const std::string Picture = Root + "levels/sky.jpg";
  SavePicture(Picture, 525, 405, QColor(0, 200, 0));
  Stamp(2, 2, 0, 2);
  const auto Expect = [&](const char* State, bool Custom, TColor Pixel, const std::string& Line2) {
    SCOPED_TRACE(State);
    EXPECT_EQ(Form1->rbCustBack->Checked(), Custom);
    EXPECT_EQ(Form1->butBackSelect->Enabled(), Custom);
    EXPECT_TRUE(Near(GridPixel(200, 100), Pixel)) << std::hex << GridPixel(200, 100);
    EXPECT_EQ(GridPixel(2 * 35 + 17, 2 * 15 + 7), 0x0000FFu);
    EXPECT_EQ(Line(2), Line2);
  };
  Expect("start", false, clWhite, "defback.jpg");
  Form1->rbCustBack->SetChecked(true);
  Expect("custom, no picture", true, clWhite, "");
  Select(Picture);
  Expect("custom, picture", true, Green, "sky.jpg");
  Form1->rbDefBack->SetChecked(true);
  Expect("default again", false, clWhite, "defback.jpg");
  EXPECT_EQ(Doc.Background.File, Picture);
  EXPECT_EQ(Form1->edBackgroundName->Text(), "sky.jpg");
  Form1->rbCustBack->SetChecked(true);
  Expect("custom again: read again from its file", true, Green, "sky.jpg");

  // Emptying a cell shows the picture behind it.
  Stamp(2, 2, 0, 0);
  EXPECT_TRUE(Near(GridPixel(2 * 35 + 17, 2 * 15 + 7), Green));
  Stamp(2, 2, 0, 2);

  // The picture is gone when it is chosen again: the error is shown and the
  // grid keeps what it showed.
  Form1->rbDefBack->SetChecked(true);
  std::remove(Picture.c_str());
  Form1->rbCustBack->SetChecked(true);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Cannot open file " + Picture + "."});
  Expect("custom, picture gone", true, clWhite, "sky.jpg");

  // New forgets the picture and its name.
  Messages.Answers = {TModalResult::mrDiscard};
  Form1->New1->Click();
  EXPECT_EQ(Doc.Background.File, "");
  EXPECT_EQ(Form1->edBackgroundName->Text(), "");
  Form1->rbCustBack->SetChecked(true);
  EXPECT_EQ(Line(2), "");
}

// The speed panel: the field is usable exactly while the custom speed is
// chosen, and a save writes the number as typed.
TEST_F(BackgroundTest, SpeedStatesAndTypedText) {
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  TSpinEdit* Spin = Form1->seGameSpeed;
  EXPECT_FALSE(Spin->Enabled());
  EXPECT_EQ(Line(3), "-16");
  Form1->rbCustGameSpeed->SetChecked(true);
  EXPECT_TRUE(Spin->Enabled());
  EXPECT_EQ(Line(3), "16");
  Spin->setFocus();
  QTest::keyClick(Spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Spin, "150");
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor*");
  Dialogs.Answers.push_back(Root + "fast.dat");
  Form1->SaveAs1->Click();
  EXPECT_TRUE(Spin->hasFocus());
  EXPECT_EQ(ReadAll(Root + "fast.dat"), EditorText("Untitled Level", "defback.jpg", "150"));
  Form1->edLevName->setFocus();
  EXPECT_EQ(Spin->Value(), 99);
  EXPECT_EQ(Line(3), "99");
  Form1->rbDefGameSpeed->SetChecked(true);
  EXPECT_FALSE(Spin->Enabled());
  EXPECT_EQ(Spin->Value(), 99);
  EXPECT_EQ(Line(3), "-16");
}

}  // namespace
}  // namespace EditorTest
