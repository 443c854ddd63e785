// A level painted in the editor plays in the game as it was painted.
#include "FileDialogs.h"
#include "GameFixture.h"
#include "vmEdit1.h"
#include "vmeprocs.h"
#include "vmevars.h"

namespace {

namespace Ed = LevEdit;

class EditorToGameTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Editor = std::make_unique<Ed::TForm1>();
    Start();
  }
  void TearDown() override {
    Editor.reset();
    GameFixture::TearDown();
  }
  void Stamp(int Col, int Row, int PCol, int PRow) {
    Ed::Form1->BlockGrid->SetCurrentCell(PCol, PRow);
    Ed::Form1->BlockGridClick();
    if (Ed::Form1->LevelGrid->Col() == Col && Ed::Form1->LevelGrid->Row() == Row)
      Ed::Form1->LevelGridClick();
    else
      Ed::Form1->LevelGrid->SetCurrentCell(Col, Row);
  }
  TDialogRecorder Dialogs;
  std::unique_ptr<Ed::TForm1> Editor;
};

TEST_F(EditorToGameTest, APaintedLevelPlaysAsPainted) {
  // A background, a speed and every palette entry, down to the last row the
  // editor shows.
  QImage Picture(LevelFile::FieldWidth, LevelFile::EditorPictureHeight, QImage::Format_RGB32);
  Picture.fill(QColor(30, 160, 90));
  ASSERT_TRUE(Picture.save(QString::fromStdString(Root + "levels/meadow.jpg"), "JPG", 100));
  Ed::Form1->rbCustBack->SetChecked(true);
  Dialogs.Answers.push_back(Root + "levels/meadow.jpg");
  Ed::Form1->butBackSelect->Click();
  ASSERT_EQ(Ed::Doc.Background.File, Root + "levels/meadow.jpg");
  Ed::Form1->rbCustGameSpeed->SetChecked(true);
  Ed::Form1->seGameSpeed->SetValue(23);
  Ed::Form1->edLevName->SetText("Painted");
  for (int c = 0; c < 15; c++)
    for (int r : {0, 5, 11, 22}) {
      const int Entry = 1 + (c + r) % 13;  // never the eraser
      Stamp(c, r, Entry / 7, Entry % 7);
    }
  Stamp(7, 5, 0, 0);  // one erased again
  Dialogs.Answers.push_back(LevelsDir + "level1.dat");
  Ed::Form1->SaveAs1->Click();
  ASSERT_TRUE(Messages.Shown.empty());

  Game.Level = 1;
  ASSERT_EQ(LoadLevel(), 0);
  EXPECT_EQ(LevelTitle, "Painted");
  EXPECT_EQ(Game.TickDelay, 23);
  int Seen = 0;
  for (int c = 0; c < 15; c++)
    for (int r = 0; r < 30; r++) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      const TBrick& B = Bricks[c][r];
      if (r >= 23 || Ed::Doc.Cells[c][r].Kind == Ed::ckEmpty) {
        EXPECT_EQ(B.Hits, -1);
        EXPECT_FALSE(B.Solid);
        continue;
      }
      const Ed::TCell& Cell = Ed::Doc.Cells[c][r];
      const int Hits = Cell.Kind == Ed::ckT ? 10 : Cell.Kind == Ed::ckC ? 11 : 1;
      EXPECT_EQ(B.Hits, Hits);
      EXPECT_EQ(B.Solid, Hits > 1);
      EXPECT_EQ(B.Color, Cell.Color);
      // The colour the editor's grid shows inside the cell.
      EXPECT_EQ(Ed::Form1->LevelGrid->Screen().Pixel(c * 35 + 3, r * 15 + 6), B.Color);
      Seen++;
    }
  EXPECT_EQ(Seen, 4 * 15 - 1);

  // The picture lies at the top of the field, the backdrop below it.
  TBitmap Backdrop;
  Backdrop.LoadFromFile(ImagesDir + "backdrop.bmp");
  const TColor Top = BackLayer->Pixel(200, 100);
  EXPECT_NEAR(GetRValue(Top), 30, 6);
  EXPECT_NEAR(GetGValue(Top), 160, 6);
  EXPECT_NEAR(GetBValue(Top), 90, 6);
  EXPECT_EQ(BackLayer->Pixel(200, 404), Ed::Form1->GridImage->Pixel(200, 404));
  EXPECT_EQ(BackLayer->Pixel(200, 405), Backdrop.Pixel(200, 405));
}

// Both programs draw a brick alike: every kind, painted in the editor,
// shows the same pixels in its cell on the game's field.
TEST_F(EditorToGameTest, EveryBrickKindLooksTheSameInBoth) {
  // The thirteen bricks of the palette, each with empty cells around it.
  std::vector<std::pair<int, int>> Placed;
  for (int Entry = 1; Entry < 14; Entry++) {
    const int c = (Entry - 1) % 7 * 2, r = (Entry - 1) / 7 * 2 + 1;
    Stamp(c, r, Entry / 7, Entry % 7);
    Placed.emplace_back(c, r);
  }
  Dialogs.Answers.push_back(LevelsDir + "level1.dat");
  Ed::Form1->SaveAs1->Click();
  ASSERT_TRUE(Messages.Shown.empty());
  Window->New1Click();
  for (const auto& [c, r] : Placed) {
    SCOPED_TRACE(Ed::CellChar(Ed::Doc.Cells[c][r]));
    ASSERT_NE(Ed::Doc.Cells[c][r].Kind, Ed::ckEmpty);
    int Differ = 0;
    for (int y = r * 15; y < r * 15 + 15; y++)
      for (int x = c * 35; x < c * 35 + 35; x++)
        Differ += FieldLayer->Pixel(x, y) != Ed::Form1->GridImage->Pixel(x, y);
    EXPECT_EQ(Differ, 0);
  }
}

}  // namespace
