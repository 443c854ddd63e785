// The form controls, the grid, the file dialogs and the question box, driven
// through Qt's own events.
#include "Dialogs.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A shown, active top-level window, so that clicks, keys and focus changes
// take Qt's real path.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    Window->setGeometry(0, 0, 300, 200);
  }
  // Before the fixture's members go: closing runs the controls' handlers.
  void TearDown() override { Window.reset(); }
  void Show() {
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  std::unique_ptr<QWidget> Window;
};

// --- Radio buttons ---

TEST_F(WindowTest, RadioButtonClickRunsOnlyWhenItBecomesSelected) {
  auto* GroupA = new QWidget(Window.get());
  auto* GroupB = new QWidget(Window.get());
  GroupA->setGeometry(0, 0, 150, 100);
  GroupB->setGeometry(150, 0, 150, 100);
  TRadioButton* Buttons[3];
  std::vector<int> Clicked;
  for (int I = 0; I < 3; ++I) {
    Buttons[I] = new TRadioButton(GroupA, 8, 8 + 24 * I, 120, 17, "Choice " + std::to_string(I));
    Buttons[I]->OnClick = [&, I] {
      // The group has already let go of the previous choice.
      for (int J = 0; J < 3; ++J) EXPECT_EQ(Buttons[J]->Checked(), J == I);
      Clicked.push_back(I);
    };
  }
  auto* Other = new TRadioButton(GroupB, 8, 8, 120, 17, "Elsewhere");
  Show();

  Buttons[0]->SetChecked(true);
  Buttons[0]->SetChecked(true);  // already selected
  EXPECT_EQ(Clicked, std::vector<int>{0});

  QTest::mouseClick(Buttons[1], Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(Buttons[1], Qt::LeftButton, {}, QPoint(8, 8));  // already selected
  EXPECT_EQ(Clicked, (std::vector<int>{0, 1}));
  EXPECT_FALSE(Buttons[0]->Checked());

  // Another parent is another group.
  Other->SetChecked(true);
  EXPECT_TRUE(Buttons[1]->Checked());

  // Clearing runs nothing and leaves the group with no selection.
  Buttons[1]->SetChecked(false);
  for (TRadioButton* B : Buttons) EXPECT_FALSE(B->Checked());
  Buttons[1]->SetChecked(true);
  EXPECT_EQ(Clicked, (std::vector<int>{0, 1, 1}));
}

// --- Edit field and button ---

TEST_F(WindowTest, EditKeepsProgramTextUntilTheUserChangesIt) {
  auto* Edit = new TEdit(Window.get(), 8, 8, 169, 21);
  int Changes = 0;
  Edit->OnChange = [&] { ++Changes; };
  Show();
  const std::string Latin1 = "Caf\xE9";  // not UTF-8: must come back byte for byte
  Edit->SetText(Latin1);
  EXPECT_EQ(Edit->Text(), Latin1);
  EXPECT_EQ(Changes, 1);
  Edit->setFocus();
  QTest::keyClick(Edit, Qt::Key_End);
  QTest::keyClicks(Edit, "!");
  EXPECT_EQ(Edit->Text(), "Caf\xC3\xA9!");
  EXPECT_EQ(Changes, 2);
  Edit->SetReadOnly(true);
  QTest::keyClicks(Edit, "?");
  EXPECT_EQ(Edit->Text(), "Caf\xC3\xA9!");
}

TEST(LabelTest, CarriageReturnBreaksTheLine) {
  TLabel One(nullptr, 0, 0, 200, 30, "Note: This image must be in the");
  TLabel Two(nullptr, 0, 0, 200, 30, "Note: This image must be in the\r levels folder.");
  EXPECT_GE(Two.sizeHint().height(), One.sizeHint().height() * 3 / 2);
  EXPECT_LT(Two.sizeHint().width(), One.sizeHint().width() * 3 / 2);
}

TEST_F(WindowTest, ButtonClickRunsOnlyWhileEnabled) {
  auto* Button = new TButton(Window.get(), 152, 40, 75, 25, "&Select..");
  int Clicks = 0;
  Button->OnClick = [&] { ++Clicks; };
  Show();
  EXPECT_EQ(Button->text(), "&Select..");
  QTest::mouseClick(Button, Qt::LeftButton);
  Button->Click();
  EXPECT_EQ(Clicks, 2);
  Button->SetEnabled(false);
  QTest::mouseClick(Button, Qt::LeftButton);
  Button->Click();
  EXPECT_EQ(Clicks, 2);
}

// --- Spin edit ---

class SpinEditTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Spin = new TSpinEdit(Window.get(), 32, 80, 65, 22);
    Spin->SetMinValue(1);
    Spin->SetMaxValue(99);
    Spin->SetValue(16);
    Elsewhere = new TEdit(Window.get(), 120, 80, 60, 21);
    Show();
    Spin->setFocus();
    ASSERT_TRUE(Spin->hasFocus());
  }
  void Type(const char* Text) {
    QTest::keyClick(Spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Spin, Qt::Key_Delete);
    QTest::keyClicks(Spin, Text);
  }
  QPoint ButtonCentre(QStyle::SubControl Which) {
    QStyleOptionSpinBox Option;
    Option.initFrom(Spin);
    Option.subControls = QStyle::SC_All;
    Option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    Option.frame = true;
    return Spin->style()->subControlRect(QStyle::CC_SpinBox, &Option, Which, Spin).center();
  }
  TSpinEdit* Spin;
  TEdit* Elsewhere;
};

TEST_F(SpinEditTest, TypingAcceptsOnlyNumberCharacters) {
  Type("a1 b5x");
  EXPECT_EQ(Spin->Text(), "15");
  Type("-+.7");
  EXPECT_EQ(Spin->Text(), "-+.7");
}

TEST_F(SpinEditTest, TypedTextIsReadAsTypedUntilTheFocusLeaves) {
  struct TCase {
    const char* Typed;
    int WhileFocused;
    int AfterFocusLeaves;
  } Cases[] = {{"150", 150, 99}, {"0", 0, 1}, {"-5", -5, 1}, {"42", 42, 42},       {"+7", 7, 7},
               {"1.5", 1, 1},    {"", 1, 1},  {"-", 1, 1},   {"99999999999", 1, 1}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Typed);
    Spin->setFocus();
    Type(C.Typed);
    EXPECT_EQ(Spin->Text(), C.Typed);
    EXPECT_EQ(Spin->Value(), C.WhileFocused);
    Elsewhere->setFocus();
    ASSERT_FALSE(Spin->hasFocus());
    EXPECT_EQ(Spin->Value(), C.AfterFocusLeaves);
    EXPECT_EQ(Spin->Text(), std::to_string(C.AfterFocusLeaves));
  }
}

TEST_F(SpinEditTest, StepsByOneWithinTheRange) {
  Spin->SetValue(98);
  QTest::keyClick(Spin, Qt::Key_Up);
  QTest::keyClick(Spin, Qt::Key_Up);
  EXPECT_EQ(Spin->Value(), 99);
  QTest::mouseClick(Spin, Qt::LeftButton, {}, ButtonCentre(QStyle::SC_SpinBoxDown));
  EXPECT_EQ(Spin->Value(), 98);
  QTest::mouseClick(Spin, Qt::LeftButton, {}, ButtonCentre(QStyle::SC_SpinBoxUp));
  QTest::mouseClick(Spin, Qt::LeftButton, {}, ButtonCentre(QStyle::SC_SpinBoxUp));
  EXPECT_EQ(Spin->Value(), 99);

  Spin->SetValue(2);
  QTest::keyClick(Spin, Qt::Key_Down);
  QTest::keyClick(Spin, Qt::Key_Down);
  EXPECT_EQ(Spin->Value(), 1);

  // A step from a typed number out of range lands in the range.
  Type("150");
  QTest::keyClick(Spin, Qt::Key_Down);
  EXPECT_EQ(Spin->Value(), 99);
  // The program's value is brought into the range at once.
  Spin->SetValue(0);
  EXPECT_EQ(Spin->Value(), 1);
  Spin->SetValue(100);
  EXPECT_EQ(Spin->Text(), "99");
}

TEST_F(SpinEditTest, ReportsEveryChangeOfItsText) {
  int Changes = 0;
  Spin->OnChange = [&] { Changes++; };
  Spin->SetValue(16);  // shown already
  EXPECT_EQ(Changes, 0);
  Spin->SetValue(20);
  EXPECT_EQ(Changes, 1);
  QTest::keyClick(Spin, Qt::Key_Up);
  EXPECT_EQ(Changes, 2);
  Type("7");
  EXPECT_GE(Changes, 3);
  EXPECT_EQ(Spin->Value(), 7);
}

// --- String grid ---

// 3 x 2 cells of 10 x 6 in a 40 x 20 grid, so there is room past the cells.
class GridTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Grid = new TStringGrid(Window.get(), 10, 10, 40, 20);
    Grid->SetColCount(3);
    Grid->SetRowCount(2);
    Grid->SetDefaultColWidth(10);
    Grid->SetDefaultRowHeight(6);
    Grid->OnDrawCell = [this](int C, int R, const TRect& Rect, TGridDrawState) {
      Drawn.push_back({C, R});
      Rects.push_back(Rect);
      TCanvas& Cv = Grid->Canvas();
      Cv.Brush.Color = CellColor(C, R);
      // Two pixels too wide on every side: the grid keeps it in its cell.
      Cv.FillRect(::Rect(Rect.Left - 2, Rect.Top - 2, Rect.Right + 2, Rect.Bottom + 2));
    };
    Grid->OnClick = [this] { Clicks.push_back({Grid->Col(), Grid->Row()}); };
  }
  static TColor CellColor(int C, int R) { return RGB(40 + 60 * C, 40 + 100 * R, 7); }
  void Press(QPoint P) { QTest::mousePress(Grid, Qt::LeftButton, {}, P); }
  void Move(QPoint P) {
    QMouseEvent E(QEvent::MouseMove, P, Grid->mapToGlobal(P), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(Grid, &E);
  }
  void Release(QPoint P) { QTest::mouseRelease(Grid, Qt::LeftButton, {}, P); }
  using TCell = std::pair<int, int>;
  TStringGrid* Grid;
  std::vector<TCell> Drawn;
  std::vector<TRect> Rects;
  std::vector<TCell> Clicks;
};

TEST_F(GridTest, ReleasingTheLeftButtonClicksTheCellUnderThePointerOnce) {
  Show();
  Press(QPoint(15, 2));  // cell (1, 0)
  EXPECT_TRUE(Clicks.empty());
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), TCell(1, 0));
  Release(QPoint(15, 2));
  EXPECT_EQ(Clicks, (std::vector<TCell>{{1, 0}}));

  // Dragging moves the current cell; only the release counts.
  Clicks.clear();
  Press(QPoint(2, 2));
  Move(QPoint(15, 9));
  Move(QPoint(25, 9));
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), TCell(2, 1));
  EXPECT_TRUE(Clicks.empty());
  Release(QPoint(25, 9));
  EXPECT_EQ(Clicks, (std::vector<TCell>{{2, 1}}));

  // Released past the cells: the last cell the pointer was over.
  Clicks.clear();
  Press(QPoint(2, 2));
  Move(QPoint(12, 2));
  Release(QPoint(38, 18));
  EXPECT_EQ(Clicks, (std::vector<TCell>{{1, 0}}));

  // A grid line belongs to the cell before it.
  Clicks.clear();
  Press(QPoint(10, 6));
  Release(QPoint(10, 6));
  EXPECT_EQ(Clicks, (std::vector<TCell>{{0, 0}}));

  // A press past the cells, or with another button, chooses nothing.
  Clicks.clear();
  Press(QPoint(37, 2));
  Release(QPoint(37, 2));
  QTest::mouseClick(Grid, Qt::RightButton, {}, QPoint(25, 9));
  EXPECT_TRUE(Clicks.empty());
  EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), TCell(0, 0));
}

TEST_F(GridTest, EveryArrowStepClicksAndTheEdgeStopsIt) {
  Show();
  Press(QPoint(2, 2));
  Release(QPoint(2, 2));
  EXPECT_TRUE(Grid->hasFocus());
  Clicks.clear();
  for (Qt::Key K : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                    Qt::Key_Left, Qt::Key_Up, Qt::Key_Up})
    QTest::keyClick(Grid, K);
  EXPECT_EQ(Clicks, (std::vector<TCell>{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}));
}

TEST_F(GridTest, SettingTheCurrentCellClicksWhenItChanges) {
  Grid->SetRow(1);
  Grid->SetCol(2);
  Grid->SetCol(2);
  Grid->SetCurrentCell(2, 1);
  Grid->SetCurrentCell(0, 0);
  EXPECT_EQ(Clicks, (std::vector<TCell>{{0, 1}, {2, 1}, {0, 0}}));
  EXPECT_THROW(Grid->SetCol(3), std::out_of_range);
  EXPECT_THROW(Grid->SetRow(-1), std::out_of_range);
  EXPECT_EQ(Clicks.size(), 3u);
}

TEST_F(GridTest, RepaintDrawsEveryCellWithAndWithoutLines) {
  struct TCase {
    int LineWidth;
    TRect LastCell;  // of cell (2, 1)
    TPoint Line;     // a pixel of a grid line, if any
  } Cases[] = {{1, Rect(22, 7, 32, 13), {10, 3}}, {0, Rect(20, 6, 30, 12), {-1, -1}}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.LineWidth);
    Grid->SetGridLineWidth(Case.LineWidth);
    Drawn.clear();
    Rects.clear();
    Grid->Repaint();
    ASSERT_EQ(Drawn.size(), 6u);
    EXPECT_EQ(Rects.back(), Case.LastCell);
    TCanvas& Cv = Grid->Canvas();
    for (int R = 0; R < 2; ++R)
      for (int C = 0; C < 3; ++C) {
        const TRect Cell = Grid->CellRect(C, R);
        for (TPoint P : {TPoint{Cell.Left, Cell.Top}, TPoint{Cell.Right - 1, Cell.Bottom - 1}})
          EXPECT_EQ(Cv.Pixel(P.X, P.Y), CellColor(C, R)) << C << "," << R;
      }
    if (Case.LineWidth > 0) {
      EXPECT_EQ(Cv.Pixel(Case.Line.X, Case.Line.Y), clSilver);
      EXPECT_EQ(Cv.Pixel(4, 6), clSilver);
      EXPECT_EQ(Cv.Pixel(32, 13), clSilver);  // after the last column and row
    }
    // Past the cells and lines: the grid's own white.
    EXPECT_EQ(Cv.Pixel(Case.LastCell.Right + Case.LineWidth, 0), clWhite);
    EXPECT_EQ(Cv.Pixel(0, Case.LastCell.Bottom + Case.LineWidth), clWhite);
  }
}

TEST_F(GridTest, ScreenShowsThePictureOneToOne) {
  Grid->SetGridLineWidth(1);
  Show();
  Grid->clearFocus();  // no focus frame over the picture
  const QImage Shown = Grid->grab().toImage();
  ASSERT_EQ(Shown.size(), QSize(40, 20));
  EXPECT_FALSE(Drawn.empty());  // the expose drew the cells
  for (int Y = 0; Y < 20; ++Y)
    for (int X = 0; X < 40; ++X)
      ASSERT_EQ(PixelToColor(Shown.pixel(X, Y)), Grid->Canvas().Pixel(X, Y)) << X << "," << Y;
}

// The current cell is framed on the screen only; the picture keeps the
// cells as they were drawn. A frame pixel is the picture's own, inverted.
TEST_F(GridTest, TheCurrentCellIsFramedOnTheScreenOnly) {
  Grid->SetGridLineWidth(1);
  Show();
  using TPixels = std::set<std::pair<int, int>>;
  const auto Framed = [&] {
    const QImage Shown = Grid->grab().toImage();
    TPixels Differ;
    for (int Y = 0; Y < 20; ++Y)
      for (int X = 0; X < 40; ++X) {
        const TColor Screen = PixelToColor(Shown.pixel(X, Y)), Picture = Grid->Canvas().Pixel(X, Y);
        if (Screen == Picture) continue;
        EXPECT_EQ(Screen, Picture ^ 0xFFFFFFu) << X << "," << Y;
        Differ.insert({X, Y});
      }
    return Differ;
  };
  // The pixels at least Inner and less than Outer pixels in from the edge
  // of the current cell inflated by one: 0 is the lines around the cell, 1
  // the cell's own edge.
  const auto Band = [&](int Outer, int Inner) {
    const TRect R = Grid->CellRect(Grid->Col(), Grid->Row());
    TPixels Pixels;
    for (int Y = R.Top - 1; Y <= R.Bottom; ++Y)
      for (int X = R.Left - 1; X <= R.Right; ++X) {
        const int In = std::min({X - R.Left + 1, R.Right - X, Y - R.Top + 1, R.Bottom - Y});
        if (In >= Inner && In < Outer && X >= 0 && Y >= 0) Pixels.insert({X, Y});
      }
    return Pixels;
  };
  const auto Within = [](const TPixels& Some, const TPixels& All) {
    return std::includes(All.begin(), All.end(), Some.begin(), Some.end());
  };

  // A grid that does not mark its selection: nothing without the focus, a
  // dotted rectangle on the cell's edge with it.
  Grid->clearFocus();
  EXPECT_EQ(Framed(), TPixels{});
  Grid->setFocus();
  TPixels Dots = Framed();
  EXPECT_TRUE(Within(Dots, Band(2, 1)));
  EXPECT_EQ(Dots.size(), Band(2, 1).size() / 2);

  // Marking the selection: a solid frame over the lines around the cell and
  // its two outer rings, focused or not; the focus adds dots just inside.
  Grid->SetMarksSelection(true);
  Grid->clearFocus();
  Grid->SetCurrentCell(1, 1);
  const TPixels Solid = Band(3, 0);
  EXPECT_EQ(Framed(), Solid);
  Grid->setFocus();
  const TPixels Frame = Framed();
  Dots.clear();
  std::set_difference(Frame.begin(), Frame.end(), Solid.begin(), Solid.end(),
                      std::inserter(Dots, Dots.begin()));
  EXPECT_TRUE(Within(Solid, Frame));
  EXPECT_TRUE(Within(Dots, Band(4, 3)));
  EXPECT_EQ(Dots.size(), Band(4, 3).size() / 2);

  // The frame follows the current cell, and the picture stays as drawn.
  Grid->clearFocus();
  Grid->SetCurrentCell(0, 0);
  EXPECT_EQ(Framed(), Band(3, 0));
  for (int R = 0; R < 2; ++R)
    for (int C = 0; C < 3; ++C) {
      const TRect Cell = Grid->CellRect(C, R);
      EXPECT_EQ(Grid->Canvas().Pixel(Cell.Left, Cell.Top), CellColor(C, R));
    }
}

// A cell's tooltip is asked of the program; a grid line or the area past
// the cells has none.
TEST_F(GridTest, TooltipsBelongToCells) {
  Grid->OnHint = [](int C, int R) { return "cell " + std::to_string(C) + "," + std::to_string(R); };
  const struct {
    int X, Y;
    const char* Hint;
  } Rows[] = {{0, 0, "cell 0,0"}, {15, 9, "cell 1,1"}, {31, 12, "cell 2,1"},
              {10, 3, ""},        {5, 6, ""},          {35, 3, ""}};
  for (const auto& R : Rows) EXPECT_EQ(Grid->HintAt(R.X, R.Y), R.Hint) << R.X << "," << R.Y;
}

TEST(GridGeometryTest, CellRectangles) {
  // The level map (no lines) and the palette (one-pixel lines).
  TStringGrid Map(nullptr, 0, 0, 525, 345);
  Map.SetColCount(15);
  Map.SetRowCount(23);
  Map.SetDefaultColWidth(35);
  Map.SetDefaultRowHeight(15);
  Map.SetGridLineWidth(0);
  EXPECT_EQ(Map.CellRect(0, 0), Rect(0, 0, 35, 15));
  EXPECT_EQ(Map.CellRect(14, 22), Rect(490, 330, 525, 345));
  TStringGrid Palette(nullptr, 0, 0, 75, 116);
  Palette.SetColCount(2);
  Palette.SetRowCount(7);
  Palette.SetDefaultColWidth(35);
  Palette.SetDefaultRowHeight(15);
  EXPECT_EQ(Palette.CellRect(1, 6), Rect(36, 96, 71, 111));
  int C = -1, R = -1;
  EXPECT_TRUE(Palette.CellAt(71, 111, C, R));
  EXPECT_EQ(std::make_pair(C, R), std::make_pair(1, 6));
  EXPECT_FALSE(Palette.CellAt(72, 0, C, R));
  EXPECT_FALSE(Palette.CellAt(0, 112, C, R));
}

// --- File dialogs ---

TEST(DialogFileNameTest, DefaultExtensionGoesOnlyOnNamesWithoutOne) {
  struct TCase {
    const char* Name;
    const char* Ext;
    const char* Result;
  } Cases[] = {{"/l/mylevel", "dat", "/l/mylevel.dat"},
               {"/l/mylevel.txt", "dat", "/l/mylevel.txt"},
               {"/l/level.5/mylevel", "dat", "/l/level.5/mylevel.dat"},
               {"mylevel.", "dat", "mylevel."},
               {"mylevel", "", "mylevel"}};
  for (const TCase& C : Cases) EXPECT_EQ(AddDefaultExt(C.Name, C.Ext), C.Result) << C.Name;
}

TEST(DialogFileNameTest, FilterPairs) {
  using TPairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ParseFilter("Level Files (*.dat)|*.dat"), (TPairs{{"Level Files (*.dat)", "*.dat"}}));
  EXPECT_EQ(ParseFilter("Pictures|*.jpg;*.jpeg|All|*"),
            (TPairs{{"Pictures", "*.jpg;*.jpeg"}, {"All", "*"}}));
  EXPECT_EQ(ParseFilter(""), TPairs{});
  EXPECT_EQ(ParseFilter("No patterns|"), TPairs{});
}

TEST(DialogRecorderTest, RecordsEachDialogAndAnswersFromTheQueue) {
  TDialogRecorder Recorder;
  Recorder.Answers = {"/levels/first", "second", std::nullopt};
  TSaveDialog Save;
  Save.Title = "Save Level";
  Save.Filter = "Level Files|*.dat";
  Save.DefaultExt = "dat";
  Save.InitialDir = "/levels";
  ASSERT_TRUE(Save.Execute());
  EXPECT_EQ(Save.FileName, "/levels/first.dat");
  ASSERT_TRUE(Save.Execute());
  EXPECT_EQ(Save.FileName, "/levels/second.dat");  // typed in the start folder
  EXPECT_FALSE(Save.Execute());                    // Cancel
  EXPECT_EQ(Save.FileName, "/levels/second.dat");
  EXPECT_FALSE(Save.Execute());  // nothing left: Cancel
  ASSERT_EQ(Recorder.Shown.size(), 4u);
  const TShownDialog& Second = Recorder.Shown[1];
  EXPECT_EQ(Second.Kind, TDialogKind::dkSave);
  EXPECT_EQ(Second.Title, "Save Level");
  EXPECT_EQ(Second.Filter, "Level Files|*.dat");
  EXPECT_EQ(Second.DefaultExt, "dat");
  EXPECT_EQ(Second.InitialDir, "/levels");
  EXPECT_EQ(Second.FileName, "/levels/first.dat");

  Recorder.Answers = {"/pictures/sky.jpg", "/levels", std::nullopt};
  TOpenDialog Open;
  Open.Filter = "Jpeg Images (*.jpg)|*.jpg";
  ASSERT_TRUE(Open.Execute());
  EXPECT_EQ(Open.FileName, "/pictures/sky.jpg");
  std::string Dir = "/start";
  ASSERT_TRUE(SelectDirectory("Levels folder", Dir));
  EXPECT_EQ(Dir, "/levels");
  EXPECT_FALSE(SelectDirectory("Levels folder", Dir));
  EXPECT_EQ(Dir, "/levels");
  ASSERT_EQ(Recorder.Shown.size(), 7u);
  EXPECT_EQ(Recorder.Shown[4].Kind, TDialogKind::dkOpen);
  EXPECT_EQ(Recorder.Shown[5].Kind, TDialogKind::dkFolder);
  EXPECT_EQ(Recorder.Shown[5].Title, "Levels folder");
  EXPECT_EQ(Recorder.Shown[5].InitialDir, "/start");
}

// Answers the next modal window with Answer. Any further modal window is
// unexpected: it is closed and counted, so no test can hang on one.
class TModalAnswerer {
 public:
  explicit TModalAnswerer(std::function<void(QWidget*)> Answer) : Answer(std::move(Answer)) {
    Timer.setInterval(10);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start();
  }
  int Unexpected = 0;
  bool Answered = false;

 private:
  void Poll() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal) return;
    if (Answered) {
      ++Unexpected;
      Modal->close();
      return;
    }
    Answered = true;
    // Answered from an event of its own: a box the answer opens is then
    // still seen, and closed, by this poll.
    QTimer::singleShot(0, Modal, [this, Modal] { Answer(Modal); });
  }
  std::function<void(QWidget*)> Answer;
  QTimer Timer;
};

// Types a name into a file dialog and presses Enter, as a user would.
void TypeName(QFileDialog* Dialog, const char* Name) {
  auto* Edit = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(Edit, nullptr);
  Edit->setText(QString::fromUtf8(Name));
  QTest::keyClick(Edit, Qt::Key_Return);
}

TEST(QtFileDialogTest, SaveReplacesWithoutAskingAndOpenTakesAnyName) {
  QTemporaryDir Dir;
  const std::string Folder = Dir.path().toStdString();
  std::ofstream(Folder + "/old.dat") << "x";

  TSaveDialog Save;
  Save.Filter = "Level Files|*.dat";
  Save.DefaultExt = "dat";
  Save.InitialDir = Folder;
  QStringList Filters;
  QString Shown;
  {
    TModalAnswerer Answerer([&](QWidget* W) {
      auto* D = qobject_cast<QFileDialog*>(W);
      ASSERT_NE(D, nullptr);
      Filters = D->nameFilters();
      Shown = D->directory().absolutePath();
      TypeName(D, "old.dat");  // an existing file
    });
    ASSERT_TRUE(Save.Execute());
    EXPECT_EQ(Answerer.Unexpected, 0);
  }
  EXPECT_EQ(Save.FileName, Folder + "/old.dat");
  EXPECT_EQ(Filters, QStringList{"Level Files (*.dat)"});
  EXPECT_EQ(Shown, Dir.path());

  TOpenDialog Open;
  Open.Filter = "Level Files (*.dat)|*.dat";
  Open.InitialDir = Folder;
  {
    TModalAnswerer Answerer([&](QWidget* W) {
      auto* D = qobject_cast<QFileDialog*>(W);
      ASSERT_NE(D, nullptr);
      Filters = D->nameFilters();
      TypeName(D, "missing.dat");
    });
    ASSERT_TRUE(Open.Execute());
    EXPECT_EQ(Answerer.Unexpected, 0);
  }
  EXPECT_EQ(Open.FileName, Folder + "/missing.dat");
  EXPECT_EQ(Filters, QStringList{"Level Files (*.dat)"});
  {
    TModalAnswerer Answerer([](QWidget* W) { qobject_cast<QDialog*>(W)->reject(); });
    EXPECT_FALSE(Open.Execute());
  }
  EXPECT_EQ(Open.FileName, Folder + "/missing.dat");
}

// --- Question box ---

const std::vector<TModalResult> SaveDiscardCancel = {TModalResult::mrSave, TModalResult::mrDiscard,
                                                     TModalResult::mrCancel};

TEST(QuestionBoxTest, RecorderAnswersInTurnThenWithTheFirstButton) {
  SetApplicationTitle("Velmora Level Editor");
  TMessageRecorder Recorder;
  Recorder.Answers = {TModalResult::mrDiscard, TModalResult::mrCancel};
  EXPECT_EQ(MessageDlg("Save changes to a.dat?", SaveDiscardCancel), TModalResult::mrDiscard);
  EXPECT_EQ(MessageDlg("Save changes to b.dat?", SaveDiscardCancel), TModalResult::mrCancel);
  EXPECT_EQ(MessageDlg("Save changes to c.dat?", SaveDiscardCancel), TModalResult::mrSave);
  ASSERT_EQ(Recorder.Shown.size(), 3u);
  EXPECT_EQ(Recorder.Shown[0].Kind, TMsgKind::mkQuestion);
  EXPECT_EQ(Recorder.Shown[0].Caption, "Velmora Level Editor");
  EXPECT_EQ(Recorder.Shown[0].Text, "Save changes to a.dat?");
  EXPECT_EQ(Recorder.Shown[0].Buttons, SaveDiscardCancel);
  // An answer the box does not offer is a fault of the test.
  Recorder.Answers = {TModalResult::mrYes};
  EXPECT_THROW(MessageDlg("Save changes?", SaveDiscardCancel), std::logic_error);
}

TEST(QuestionBoxTest, QtBoxGivesTheButtonChosen) {
  QString DefaultText;
  int ButtonCount = 0;
  {
    TModalAnswerer Answerer([&](QWidget* W) {
      auto* Box = qobject_cast<QMessageBox*>(W);
      ASSERT_NE(Box, nullptr);
      ButtonCount = int(Box->buttons().size());
      DefaultText = Box->defaultButton()->text();
      Box->button(QMessageBox::Discard)->click();
    });
    EXPECT_EQ(MessageDlg("Save changes to a.dat?", SaveDiscardCancel), TModalResult::mrDiscard);
    EXPECT_EQ(Answerer.Unexpected, 0);
  }
  EXPECT_EQ(ButtonCount, 3);
  EXPECT_EQ(DefaultText.remove(u'&'), "Save");
  {
    TModalAnswerer Answerer([](QWidget* W) { QTest::keyClick(W, Qt::Key_Escape); });
    EXPECT_EQ(MessageDlg("Save changes to a.dat?", SaveDiscardCancel), TModalResult::mrCancel);
  }
}

}  // namespace
