// The level document and the painting, through a recording view instead of
// the window: reading and writing every shipped level, whether the level
// changed, undo and redo of every kind of step, and the mouse's strokes
// (drag, erase, fill, mirror).
#include "Dialogs.h"
#include "FileDialogs.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "vmepaint.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace LevEdit;

std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// A view that keeps what it is told.
class TRecordingView : public TEditorView {
 public:
  TRecordingView() {
    Picture.SetSize(LevelFile::FieldWidth, LevelFile::EditorPictureHeight);
    FillWhite(Picture);
  }
  TBitmap& GridPicture() override { return Picture; }
  void RepaintGrid(const TRect& Area) override { Repainted.push_back(Area); }
  void ShowSettings(const TLevelDoc& Doc) override {
    Name = Doc.Name;
    CustomBackground = Doc.Background.Custom;
    CustomSpeed = Doc.Speed.Custom;
  }
  void ShowPaletteChoice(int, int) override {}
  void SetCaption(const std::string& Text) override { Caption = Text; }
  void SetSaveEnabled(bool Enabled) override { SaveEnabled = Enabled; }
  void SetStatus(const std::string& Text) override { Status = Text; }
  void BringToFront() override {}
  void SetChanged() override {}

  TBitmap Picture;
  std::vector<TRect> Repainted;
  std::string Name, Caption, Status;
  bool CustomBackground = false, CustomSpeed = false, SaveEnabled = false;
};

class DocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
    SetSettingsFolderForTesting(Root + "config/Velmora/");
    ResetSettingsForTesting();
    ::setenv("XDG_DATA_HOME", (Root + "data").c_str(), 1);
    StartEditor(View);
    SetMirror(false);
  }
  void TearDown() override {
    SetMirror(false);
    StopEditor();
    SetSettingsFolderForTesting("");
  }
  // Pixel (X, Y) of a cell's centre.
  static int MidX(int Col) { return Col * CellWidth + CellWidth / 2; }
  static int MidY(int Row) { return Row * CellHeight + CellHeight / 2; }
  void Choose(int PCol, int PRow) { ChoosePaletteEntry(PCol, PRow); }
  // A stroke of the mouse through the centres of the cells given.
  void Drag(TMouseButton Button, bool Shift, std::vector<std::pair<int, int>> Through) {
    GridMouseDown(Button, Shift, MidX(Through[0].first), MidY(Through[0].second));
    for (std::size_t I = 1; I < Through.size(); I++)
      GridMouseMove(MidX(Through[I].first), MidY(Through[I].second));
    GridMouseUp(Button, MidX(Through.back().first), MidY(Through.back().second));
  }
  std::string Row(int R) { return LevelLines()[std::size_t(3 + R)]; }
  std::vector<std::uint32_t> Pixels() {
    const TBitmap& P = View.Picture;
    return {P.Bits(), P.Bits() + std::size_t(P.Width()) * std::size_t(P.Height())};
  }
  void SavePicture(const std::string& Path, QColor Colour) {
    QImage I(LevelFile::FieldWidth, LevelFile::EditorPictureHeight, QImage::Format_RGB32);
    I.fill(Colour);
    ASSERT_TRUE(I.save(QString::fromStdString(Path), "BMP"));
  }
  void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
  }

  QTemporaryDir Dir;
  std::string Root;
  TRecordingView View;
  TMessageRecorder Messages;
  TDialogRecorder Dialogs;
};

// Every level we ship, in the game's own set and in the shipped sets, read
// into the document and written out again, is the same file byte for byte,
// and counts as unchanged once read.
TEST_F(DocumentTest, EveryShippedLevelIsWrittenBackByteForByte) {
  int Count = 0;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(VM_ASSETS_SOURCE_DIR)) {
    if (Entry.path().extension() != ".dat") continue;
    const std::string Path = Entry.path().string();
    SCOPED_TRACE(Path);
    OpenLevelFile(Path);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_FALSE(LevelChanged());
    EXPECT_EQ(View.Caption, "Velmora Level Editor - " + ExtractFileName(Path));
    ASSERT_TRUE(SaveLevel(Root + "copy.dat"));
    EXPECT_EQ(ReadAll(Root + "copy.dat"), ReadAll(Path));
    Count++;
  }
  EXPECT_GE(Count, 28);
}

// "Changed" has one answer: the document against the level last saved. A
// change taken back by hand is none; another picture of the same name is.
TEST_F(DocumentTest, ChangedIsTheDocumentAgainstTheSavedLevel) {
  QDir().mkpath(QString::fromStdString(Root + "a"));
  QDir().mkpath(QString::fromStdString(Root + "b"));
  SavePicture(Root + "a/sky.bmp", QColor(0, 0, 200));
  SavePicture(Root + "b/sky.bmp", QColor(0, 200, 0));
  QDir().mkpath(QString::fromStdString(Root + "c"));
  SavePicture(Root + "c/sky.bmp", QColor(0, 0, 200));  // the same bytes as a/sky.bmp
  UseCustomBackground();
  Dialogs.Answers.push_back(Root + "a/sky.bmp");
  ChooseBackground();
  Dialogs.Answers.push_back(Root + "level.dat");
  ASSERT_TRUE(FileSaveAs());
  ASSERT_FALSE(LevelChanged());
  const std::string Saved = "Velmora Level Editor - level.dat";
  EXPECT_EQ(View.Caption, Saved);

  const struct {
    const char* Name;
    std::function<void()> Change, Back;
  } Rows[] = {
      {"a cell", [] { StampCell(3, 3); }, [] { StampCell(3, 3); }},
      {"the name", [] { NameEdited("Other"); }, [] { NameEdited("Untitled Level"); }},
      {"the speed", [] { UseCustomSpeed(); }, [] { UseDefaultSpeed(); }},
      {"the speed's value", [] { UseCustomSpeed(), SpeedEdited(40); },
       [] { SpeedEdited(16), UseDefaultSpeed(); }},
      {"the background", [] { UseDefaultBackground(); }, [] { UseCustomBackground(); }},
      {"another picture of the same name",
       [&] {
         Dialogs.Answers.push_back(Root + "b/sky.bmp");
         ChooseBackground();
       },
       [&] {
         Dialogs.Answers.push_back(Root + "a/sky.bmp");
         ChooseBackground();
       }},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Choose(0, 2);
    R.Change();
    EXPECT_TRUE(LevelChanged());
    EXPECT_EQ(View.Caption, Saved + "*");
    Choose(0, 0);
    R.Back();
    EXPECT_FALSE(LevelChanged());
    EXPECT_EQ(View.Caption, Saved);
  }
  // A picture of the same name and the same content is the same picture.
  Dialogs.Answers.push_back(Root + "c/sky.bmp");
  ChooseBackground();
  EXPECT_FALSE(LevelChanged());
  EXPECT_EQ(Doc.Background.File, Root + "c/sky.bmp");
  // A change made and undone is none.
  Choose(0, 2);
  StampCell(1, 1);
  ASSERT_TRUE(LevelChanged());
  History->undo();
  EXPECT_FALSE(LevelChanged());
}

// Every kind of step is undone to the document and the picture as they
// were, and redone to what it made, each as one step of its name.
TEST_F(DocumentTest, EveryKindOfStepIsUndoneAndRedone) {
  SavePicture(Root + "sky.bmp", QColor(200, 100, 0));
  Choose(0, 2);
  StampCell(6, 6);  // a brick for the others to meet
  struct TStep {
    const char* Caption;
    std::function<void()> Make;
  };
  const TStep Steps[] = {
      {"Stamp", [&] { Choose(1, 5), StampCell(4, 4); }},
      {"Paint",
       [&] {
         Choose(0, 3), Drag(TMouseButton::mbLeft, false, {{0, 8}, {9, 10}});
       }},
      {"Erase",
       [&] {
         Drag(TMouseButton::mbRight, false, {{2, 8}, {7, 9}});
       }},
      {"Fill",
       [&] {
         Choose(1, 6), Drag(TMouseButton::mbLeft, true, {{1, 12}, {5, 15}});
       }},
      {"Erase",
       [&] {
         Drag(TMouseButton::mbRight, true, {{2, 13}, {3, 14}});
       }},
      {"Paint",
       [&] {
         SetMirror(true);
         Choose(0, 1);
         Drag(TMouseButton::mbLeft, false, {{1, 20}, {3, 21}});
         SetMirror(false);
       }},
      {"Name", [] { NameEdited("Steps"); }},
      {"Speed", [] { UseCustomSpeed(); }},
      {"Speed", [] { SpeedEdited(33); }},
      {"Background", [] { UseCustomBackground(); }},
      {"Background",
       [&] {
         Dialogs.Answers.push_back(Root + "sky.bmp");
         ChooseBackground();
       }},
      {"Stamp", [&] { Choose(0, 0), StampCell(6, 6); }},
      {"Background", [] { UseDefaultBackground(); }},
  };
  const int First = History->count();
  std::vector<std::pair<std::vector<std::string>, std::vector<std::uint32_t>>> Seen{
      {LevelLines(), Pixels()}};
  for (const TStep& S : Steps) {
    SCOPED_TRACE(S.Caption);
    S.Make();
    ASSERT_EQ(History->count(), First + int(Seen.size()));
    EXPECT_EQ(History->undoText().toStdString(), S.Caption);
    Seen.emplace_back(LevelLines(), Pixels());
    EXPECT_NE(Seen.back().first, Seen[Seen.size() - 2].first);
  }
  for (std::size_t I = Seen.size() - 1; I > 0; I--) {
    SCOPED_TRACE("undo " + std::to_string(I));
    History->undo();
    EXPECT_EQ(LevelLines(), Seen[I - 1].first);
    EXPECT_TRUE(Pixels() == Seen[I - 1].second);
    EXPECT_EQ(View.Name, LevelLines()[0]);
  }
  for (std::size_t I = 1; I < Seen.size(); I++) {
    SCOPED_TRACE("redo " + std::to_string(I));
    History->redo();
    EXPECT_EQ(LevelLines(), Seen[I].first);
    EXPECT_TRUE(Pixels() == Seen[I].second);
  }
  EXPECT_TRUE(Messages.Shown.empty());
}

// A drag paints every cell the pointer passes over, however far it moved
// between two reports: from corner to corner in one move, no gap.
TEST_F(DocumentTest, ADragPaintsEveryCellItCrosses) {
  Choose(0, 2);
  GridMouseDown(TMouseButton::mbLeft, false, 2, 2);
  GridMouseMove(524, 344);
  GridMouseUp(TMouseButton::mbLeft, 524, 344);
  std::set<std::pair<int, int>> Painted;
  for (int c = 0; c < GridCols; c++)
    for (int r = 0; r < GridRows; r++)
      if (Doc.Cells[c][r].Kind != ckEmpty) Painted.insert({c, r});
  EXPECT_TRUE(Painted.count({0, 0}));
  EXPECT_TRUE(Painted.count({14, 22}));
  // Each row from the first to the last holds painted cells that meet the
  // row above's, side by side or corner to corner.
  for (int r = 1; r < GridRows; r++) {
    bool Meets = false;
    for (const auto& [c, Row] : Painted)
      if (Row == r)
        for (int d = -1; d <= 1; d++) Meets = Meets || Painted.count({c + d, r - 1});
    EXPECT_TRUE(Meets) << "row " << r;
  }
  EXPECT_EQ(History->count(), 1);
  EXPECT_EQ(History->undoText().toStdString(), "Paint");
  // Cells off the grid are no cells: a move that leaves it and comes back
  // paints the cells on its way in.
  EXPECT_EQ(CellsCrossed(-50, 7, 80, 7),
            (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(CellsCrossed(10, 10, 600, 10), (std::vector<std::pair<int, int>>{{1, 0},
                                                                             {2, 0},
                                                                             {3, 0},
                                                                             {4, 0},
                                                                             {5, 0},
                                                                             {6, 0},
                                                                             {7, 0},
                                                                             {8, 0},
                                                                             {9, 0},
                                                                             {10, 0},
                                                                             {11, 0},
                                                                             {12, 0},
                                                                             {13, 0},
                                                                             {14, 0}}));
  // The screen is told of each cell as it is painted.
  View.Repainted.clear();
  Choose(0, 3);
  Drag(TMouseButton::mbLeft, false, {{0, 5}, {14, 5}});
  EXPECT_GE(View.Repainted.size(), 15u);
}

// The right button erases, by click or drag, whatever the brush; Shift
// fills the rectangle between press and release; each is one step.
TEST_F(DocumentTest, EraseAndFill) {
  Choose(0, 2);
  Drag(TMouseButton::mbLeft, true, {{2, 1}, {5, 3}});
  EXPECT_EQ(Row(0), "NNNNNNNNNNNNNNN");
  for (int r : {1, 2, 3}) EXPECT_EQ(Row(r), "NN1111NNNNNNNNN");
  EXPECT_EQ(Row(4), "NNNNNNNNNNNNNNN");
  // Released off the grid, the nearest cell is the corner.
  GridMouseDown(TMouseButton::mbLeft, true, MidX(13), MidY(20));
  GridMouseUp(TMouseButton::mbLeft, 900, 900);
  EXPECT_EQ(Row(22), "NNNNNNNNNNNNN11");
  EXPECT_EQ(History->count(), 2);
  GridMouseDown(TMouseButton::mbRight, false, MidX(3), MidY(2));
  GridMouseUp(TMouseButton::mbRight, MidX(3), MidY(2));
  EXPECT_EQ(Row(2), "NN1N11NNNNNNNNN");
  Drag(TMouseButton::mbRight, false, {{2, 1}, {5, 1}});
  EXPECT_EQ(Row(1), "NNNNNNNNNNNNNNN");
  EXPECT_EQ(CellChar(Brush), "1");
  EXPECT_EQ(History->count(), 4);
  History->undo();
  EXPECT_EQ(Row(1), "NN1111NNNNNNNNN");
  // A second button pressed during a stroke is no stroke of its own.
  GridMouseDown(TMouseButton::mbLeft, false, MidX(9), MidY(9));
  GridMouseDown(TMouseButton::mbRight, false, MidX(9), MidY(9));
  GridMouseUp(TMouseButton::mbRight, MidX(9), MidY(9));
  GridMouseUp(TMouseButton::mbLeft, MidX(9), MidY(9));
  EXPECT_EQ(Row(9), "NNNNNNNNN1NNNNN");
}

// With Mirror on, every cell changed changes its mirror cell too, in the
// same step; the middle column is its own mirror.
TEST_F(DocumentTest, MirrorPaintsBothHalves) {
  SetMirror(true);
  Choose(1, 5);
  StampCell(1, 0);
  EXPECT_EQ(Row(0), "NTNNNNNNNNNNNTN");
  StampCell(7, 1);
  EXPECT_EQ(Row(1), "NNNNNNNTNNNNNNN");
  Choose(0, 4);
  Drag(TMouseButton::mbLeft, true, {{0, 3}, {2, 4}});
  EXPECT_EQ(Row(3), "333NNNNNNNNN333");
  EXPECT_EQ(Row(4), "333NNNNNNNNN333");
  Drag(TMouseButton::mbRight, false, {{0, 4}, {1, 4}});
  EXPECT_EQ(Row(4), "NN3NNNNNNNNN3NN");
  EXPECT_EQ(History->count(), 4);
  History->undo();
  History->undo();
  EXPECT_EQ(Row(3), "NNNNNNNNNNNNNNN");
  EXPECT_EQ(Row(4), "NNNNNNNNNNNNNNN");
  SetMirror(false);
  StampCell(0, 6);
  EXPECT_EQ(Row(6), "3NNNNNNNNNNNNNN");
}

}  // namespace
