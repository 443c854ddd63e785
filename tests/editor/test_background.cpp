// The background picture: its size check, its errors and the panel's
// states; the speed panel's states and typed text.
#include "EditorFixture.h"
#include "Hostile.h"

#include <QTest>

#include <cstdio>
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

// A picture is taken only at 525 x 405 and only as a JPEG; a refused one
// changes nothing.
TEST_F(BackgroundTest, OnlyA525By405JpegIsTaken) {
  const std::string Dir = Root + "levels/";
  SavePicture(Dir + "ok.jpg", 525, 405, QColor(0, 200, 0), "JPG", QColor(0, 0, 200));
  SavePicture(Dir + "w404.jpg", 525, 404, QColor(200, 0, 0));
  SavePicture(Dir + "w526.jpg", 526, 405, QColor(200, 0, 0));
  SavePicture(Dir + "bitmap.jpg", 525, 405, QColor(200, 0, 0), "BMP");
  WriteFile(Dir + "huge.jpg", HostileFile("huge-progressive.jpg"));
  WriteFile(Dir + "empty.jpg", "");
  WriteFile(Dir + "text.jpg", "no picture at all");
  const std::string Whole = ReadAll(Dir + "ok.jpg");
  WriteFile(Dir + "cut.jpg", Whole.substr(0, Whole.size() / 2));

  Form1->rbCustBack->SetChecked(true);
  Stamp(1, 1, 0, 2);
  Select("ok.jpg");  // taken in the folder the dialog starts in
  ASSERT_EQ(Dialogs.Shown.back().Filter, "Jpeg Images (*.jpg)|*.jpg");
  ASSERT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(BackgroundFile, Dir + "ok.jpg");
  EXPECT_EQ(Form1->edBackgroundName->Text(), "ok.jpg");
  EXPECT_TRUE(Near(GridPixel(200, 100), Green));
  EXPECT_TRUE(Near(GridImage->Pixel(200, 300), Blue));  // the lower half, not shown on the grid
  EXPECT_EQ(GridPixel(35 + 17, 15 + 7), 0x0000FFu);     // the brick lies over the picture
  EXPECT_EQ(Line(2), "ok.jpg");

  const std::string SizeText = "The image must be a jpeg of dimensions 525,405";
  const struct {
    const char* Name;
    TMsgKind Kind;
    std::string Text;
  } Rows[] = {
      {"w404.jpg", TMsgKind::mkPlain, SizeText},
      {"w526.jpg", TMsgKind::mkPlain, SizeText},
      {"huge.jpg", TMsgKind::mkPlain, SizeText},  // 60000 x 60000: never decoded
      {"empty.jpg", TMsgKind::mkPlain, SizeText},
      {"text.jpg", TMsgKind::mkError, "JPEG error #" + std::to_string(JERR_NO_SOI) + "."},
      {"bitmap.jpg", TMsgKind::mkError, "JPEG error #" + std::to_string(JERR_NO_SOI) + "."},
      {"cut.jpg", TMsgKind::mkError, "JPEG error #" + std::to_string(JWRN_JPEG_EOF) + "."},
      {"missing.jpg", TMsgKind::mkError, "Cannot open file " + Dir + "missing.jpg."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Select(Dir + R.Name);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Kind, R.Kind);
    EXPECT_EQ(Messages.Shown[0].Text, R.Text);
    Messages.Shown.clear();
    EXPECT_EQ(BackgroundFile, Dir + "ok.jpg");
    EXPECT_EQ(Form1->edBackgroundName->Text(), "ok.jpg");
    EXPECT_TRUE(Near(GridPixel(200, 100), Green));
  }

  // Another picture replaces it, under every brick.
  SavePicture(Root + "other.jpg", 525, 405, QColor(0, 0, 200));
  Select(Root + "other.jpg");
  EXPECT_EQ(BackgroundFile, Root + "other.jpg");
  EXPECT_EQ(Form1->edBackgroundName->Text(), "other.jpg");
  EXPECT_TRUE(Near(GridPixel(200, 100), Blue));
  EXPECT_EQ(GridPixel(35 + 17, 15 + 7), 0x0000FFu);
  // The next dialog starts where this one ended.
  Dialogs.Answers.push_back(std::nullopt);
  Form1->butBackSelect->Click();
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root);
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
  EXPECT_EQ(BackgroundFile, Picture);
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
  EXPECT_EQ(BackgroundFile, "");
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
