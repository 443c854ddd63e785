// The window's components, the palette, the cells' characters, how a cell
// is painted, and how the grids' current cell stamps the brush.
#include "EditorFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace EditorTest {
namespace {

class WindowTest : public EditorFixture {};

TEST_F(WindowTest, ComponentsSitWhereTheFormPutsThem) {
  TForm1& F = *Form1;
  EXPECT_EQ(F.Client()->size(), QSize(790, 515));
  EXPECT_EQ(F.Caption(), "Velmora Level Editor");
  EXPECT_FALSE(F.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(F.windowFlags() & Qt::WindowMinimizeButtonHint);
  const struct {
    const char* Name;
    QWidget* Widget;
    QWidget* Parent;
    QRect Geometry;  // an empty size: the label sizes itself
    bool Enabled;
  } Rows[] = {
      {"Panel2", F.Panel2, F.Client(), {0, 0, 545, 515}, true},
      {"LevelGrid", F.LevelGrid, F.Panel2, {10, 10, 525, 345}, true},
      {"Panel1", F.Panel1, F.Client(), {545, 0, 245, 515}, true},
      {"Label1", F.Label1, F.Panel1, {8, 16, 0, 0}, true},
      {"edLevName", F.edLevName, F.Panel1, {72, 8, 169, 21}, true},
      {"Panel3", F.Panel3, F.Panel1, {8, 40, 233, 137}, true},
      {"Label2", F.Label2, F.Panel3, {8, 8, 0, 0}, true},
      {"rbDefBack", F.rbDefBack, F.Panel3, {8, 24, 145, 17}, true},
      {"rbCustBack", F.rbCustBack, F.Panel3, {8, 48, 121, 17}, true},
      {"butBackSelect", F.butBackSelect, F.Panel3, {152, 40, 75, 25}, false},
      {"edBackgroundName", F.edBackgroundName, F.Panel3, {24, 68, 201, 21}, true},
      {"InfoLabel1", F.InfoLabel1, F.Panel3, {8, 96, 0, 0}, true},
      {"Panel4", F.Panel4, F.Panel1, {8, 184, 233, 113}, true},
      {"Label4", F.Label4, F.Panel4, {8, 8, 0, 0}, true},
      {"rbDefGameSpeed", F.rbDefGameSpeed, F.Panel4, {8, 32, 217, 17}, true},
      {"rbCustGameSpeed", F.rbCustGameSpeed, F.Panel4, {8, 56, 217, 17}, true},
      {"seGameSpeed", F.seGameSpeed, F.Panel4, {32, 80, 65, 22}, false},
      {"Bevel1", F.Bevel1, F.Panel1, {1, 320, 246, 9}, true},
      {"Label3", F.Label3, F.Panel1, {8, 328, 0, 0}, true},
      {"BlockGrid", F.BlockGrid, F.Panel1, {32, 368, 75, 116}, true},
      {"StatusBar1", F.StatusBar1, F.Client(), {0, 495, 790, 20}, true},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    EXPECT_EQ(R.Widget->parentWidget(), R.Parent);
    EXPECT_EQ(R.Widget->pos(), R.Geometry.topLeft());
    if (!R.Geometry.isEmpty()) {
      EXPECT_EQ(R.Widget->size(), R.Geometry.size());
    }
    EXPECT_EQ(R.Widget->isEnabled(), R.Enabled);
  }
  // Captions and settings.
  EXPECT_EQ(F.Label1->Caption(), "Level Name:");
  EXPECT_EQ(F.edLevName->Text(), "Untitled Level");
  EXPECT_EQ(F.Label2->Caption(), "Background Image:");
  EXPECT_EQ(F.rbDefBack->Caption(), "Use Default Background");
  EXPECT_TRUE(F.rbDefBack->Checked());
  EXPECT_EQ(F.rbCustBack->Caption(), "Custom Background");
  EXPECT_EQ(F.butBackSelect->text(), "&Select..");
  EXPECT_TRUE(F.edBackgroundName->ReadOnly());
  EXPECT_EQ(F.edBackgroundName->Text(), "");
  EXPECT_EQ(F.InfoLabel1->Caption(),
            "Note: Saving the level puts a copy of\r this image beside it, for the game.");
  EXPECT_EQ(F.InfoLabel1->text().count('\n'), 1);
  EXPECT_EQ(F.Label4->Caption(), "Level Speed:");
  EXPECT_EQ(F.rbDefGameSpeed->Caption(), "Use default speed (14)");
  EXPECT_TRUE(F.rbDefGameSpeed->Checked());
  EXPECT_EQ(F.rbCustGameSpeed->Caption(), "Custom Speed");
  EXPECT_EQ(F.seGameSpeed->MinValue(), 1);
  EXPECT_EQ(F.seGameSpeed->MaxValue(), 99);
  EXPECT_EQ(F.seGameSpeed->Value(), 16);
  EXPECT_EQ(F.Label3->Caption(), "Please choose a brick:");
  EXPECT_EQ(F.StatusBar1->SimpleText(), "");
  EXPECT_EQ(F.Panel2->Caption(), "Panel2");
  // Every caption fits its control in the form's face.
  for (QAbstractButton* B : std::initializer_list<QAbstractButton*>{
           F.rbDefBack, F.rbCustBack, F.rbDefGameSpeed, F.rbCustGameSpeed}) {
    const int Text = B->fontMetrics().horizontalAdvance(B->text());
    EXPECT_LE(Text + 20, B->width()) << B->text().toStdString();
  }
  for (TLabel* L : {F.InfoLabel1, F.Label3})
    EXPECT_LE(L->x() + L->width(), L->parentWidget()->width() - 4) << L->text().toStdString();

  const struct {
    TStringGrid* Grid;
    int Cols, Rows, Line;
  } Grids[] = {{F.LevelGrid, 15, 23, 0}, {F.BlockGrid, 2, 7, 1}};
  for (const auto& G : Grids) {
    EXPECT_EQ(G.Grid->ColCount(), G.Cols);
    EXPECT_EQ(G.Grid->RowCount(), G.Rows);
    EXPECT_EQ(G.Grid->DefaultColWidth(), 35);
    EXPECT_EQ(G.Grid->DefaultRowHeight(), 15);
    EXPECT_EQ(G.Grid->GridLineWidth(), G.Line);
    EXPECT_EQ(G.Grid->Col(), 0);
    EXPECT_EQ(G.Grid->Row(), 0);
  }
  EXPECT_EQ(Form1->GridImage->Width(), 525);
  EXPECT_EQ(Form1->GridImage->Height(), 405);
  EXPECT_EQ(BackImage->Width(), 0);

  EXPECT_EQ(BackgroundOD->Filter, "Pictures (*.jpg *.jpeg *.bmp)|*.jpg;*.jpeg;*.bmp");
  EXPECT_EQ(SaveDialog1->Filter, "Level Files|*.dat");
  EXPECT_EQ(SaveDialog1->DefaultExt, "dat");
  EXPECT_EQ(OpenDialog1->Filter, "Level Files (*.dat)|*.dat");
}

// The window reaches the screen with the caption of an untouched level:
// nothing the setting up of its level passes through is shown.
TEST_F(WindowTest, TheWindowIsShownWithItsFinalCaption) {
  Window.reset();
  SavedDoc.reset();  // as when the program starts: nothing saved yet
  TCaptionLog Log;
  Window = TForm1::CreateShown();
  ASSERT_TRUE(Window->isVisible());
  EXPECT_EQ(Window->Caption(), "Velmora Level Editor");
  EXPECT_EQ(Log.Marked(), std::vector<std::string>());
  for (const auto& C : Log.Captions) EXPECT_FALSE(C.Shown) << "set when shown: " << C.Text;
}

TEST_F(WindowTest, Menus) {
  QList<QAction*> Bar = Form1->menuBar()->actions();
  ASSERT_EQ(Bar.size(), 6);
  EXPECT_EQ(Bar[0]->text(), "&File");
  EXPECT_EQ(Bar[1]->text(), "&Edit");
  EXPECT_EQ(Bar[2]->text(), "&View");
  EXPECT_EQ(Bar[3]->text(), "&Level");
  EXPECT_EQ(Bar[4]->text(), "&Test");
  EXPECT_EQ(Bar[5]->text(), "&Options");
  using TItems = std::vector<std::pair<std::string, bool>>;
  const auto Items = [](QMenu* Menu) {
    TItems Shown;
    for (QAction* A : Menu->actions())
      Shown.emplace_back(A->isSeparator() ? "-" : A->text().toStdString(), A->isEnabled());
    return Shown;
  };
  EXPECT_EQ(Items(Form1->File1), (TItems{{"&New", true},
                                         {"&Open", true},
                                         {"New Level Se&t...", true},
                                         {"-", true},
                                         {"&Save", false},
                                         {"Save &As", true},
                                         {"-", true},
                                         {"E&xit", true}}));
  EXPECT_EQ(
      Items(Form1->Edit1),
      (TItems{{"&Undo", false}, {"&Redo", false}, {"-", true}, {"&Mirror Left to Right", true}}));
  EXPECT_EQ(Items(Form1->View1), (TItems{{"&Grid Lines", true}}));
  EXPECT_TRUE(Form1->Mirror1->isCheckable());
  EXPECT_TRUE(Form1->GridLines1->isCheckable());
  EXPECT_EQ(Items(Form1->Level1), (TItems{{"Levels of This &Set...", true}, {"&Check", true}}));
  EXPECT_EQ(Form1->CheckLevel1->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(Items(Form1->Test1), (TItems{{"&Play This Level", true}}));
  EXPECT_EQ(Items(Form1->Options1), (TItems{{"&Set Levels Folder..", true}}));
}

// Each palette entry: its painted colour, the brush it hands out, the
// character a stamped cell becomes and its tooltip. CellChar and the file's
// reading undo each other for every entry. The chosen entry is framed on
// the screen, over the lines around it.
TEST_F(WindowTest, PaletteEntriesAndTheirCharacters) {
  const struct {
    int Col, Row;
    TColor Color;
    std::int32_t Kind;
    std::uint8_t Marker;
    const char* Char;
    const char* Hint;
  } Rows[] = {
      {0, 0, 0xFFFFFF, -1, 0, "N", "Eraser (N)"},
      {0, 1, 0x1192FF, 1, 0, "0", "Orange (0)"},
      {0, 2, 0x0000FF, 1, 0, "1", "Red (1)"},
      {0, 3, 0xFF0000, 1, 0, "2", "Blue (2)"},
      {0, 4, 0x00FFFF, 1, 0, "3", "Yellow (3)"},
      {0, 5, 0x00FF00, 1, 0, "4", "Lime (4)"},
      {0, 6, 0xC0C0C0, 1, 0, "5", "Silver (5)"},
      {1, 0, 0x800080, 1, 0, "6", "Purple (6)"},
      {1, 1, 0x800000, 1, 0, "7", "Navy (7)"},
      {1, 2, 0xFF00FF, 1, 0, "8", "Fuchsia (8)"},
      {1, 3, 0x008000, 1, 0, "9", "Green (9)"},
      {1, 4, 0x000000, 1, 0, "A", "Black (A)"},
      {1, 5, 0x808000, 2, 2, "T", "Teal, solid, with a diagonal (T)"},
      {1, 6, 0x808000, 4, 1, "C", "Teal, solid (C)"},
  };
  Form1->BlockGrid->Repaint();
  // The screen's pixel on the line below an entry: inverted while the entry
  // is chosen.
  const auto LineBelow = [](int Col, int Row) {
    const TRect Cell = Form1->BlockGrid->CellRect(Col, Row);
    return PixelToColor(Form1->BlockGrid->grab().toImage().pixel(Cell.Left + 17, Cell.Bottom));
  };
  const TColor Line = clSilver, Framed = clSilver ^ 0xFFFFFFu;
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Char);
    Form1->BlockGrid->SetCurrentCell(R.Col, R.Row);
    if (R.Col == 0 && R.Row == 0) Form1->BlockGridClick();
    EXPECT_EQ(Brush, (TCell{R.Marker, R.Kind, R.Color}));
    EXPECT_EQ(CellChar(Brush), R.Char);
    const TRect Centre = Form1->BlockGrid->CellRect(R.Col, R.Row);
    EXPECT_EQ(Form1->BlockGrid->HintAt(Centre.Left + 17, Centre.Top + 7), R.Hint);
    EXPECT_EQ(LineBelow(R.Col, R.Row), Framed);
    EXPECT_EQ(LineBelow(1 - R.Col, R.Row), Line);
    const TCell Read = CellOfChar(R.Char[0]);
    EXPECT_EQ(CellChar(Read), R.Char);
    if (R.Kind != -1) {
      EXPECT_EQ(Read, Brush);
    }
    // Painted with the bevel: the colour a little inside the top-left
    // corner, black at the right edge.
    const TRect Cell = Form1->BlockGrid->CellRect(R.Col, R.Row);
    EXPECT_EQ(Form1->BlockGrid->Screen().Pixel(Cell.Left + 3, Cell.Top + 6), R.Color);
    EXPECT_EQ(Form1->BlockGrid->Screen().Pixel(Cell.Right - 1, Cell.Top + 6), clBlack);
  }
  // The eraser reads back as an empty cell.
  EXPECT_EQ(CellOfChar('N').Kind, -1);
  EXPECT_EQ(CellOfChar('x').Kind, -1);
}

// DrawCell's pixels for cell (2, 3), which covers x 70..104 and y 45..59.
TEST_F(WindowTest, DrawCellPaintsBevelCrossAndDiagonal) {
  const TColor Teal = 0x808000, Red = 0x0000FF;
  const int L = 70, T = 45, Rt = 105, B = 60;
  struct TPixel {
    int X, Y;
    TColor Color;
  };
  // The bevel every brick has: white along the top and left, black along
  // the right and bottom, the fill inside.
  const struct {
    const char* Name;
    TCell Cell;
    std::vector<TPixel> Pixels;
  } Cases[] = {
      {"coloured",
       {0, 1, Red},
       {{L, T, clWhite},
        {Rt - 1, T, clWhite},
        {L, B - 1, clWhite},
        {L, T + 7, clWhite},
        {L + 17, T, clWhite},
        {Rt - 1, T + 1, clBlack},
        {Rt - 1, B - 2, clBlack},
        {Rt - 1, B - 1, clBlack},
        {L + 1, B - 1, clBlack},
        {L + 17, B - 1, clBlack},
        {L + 1, T + 1, Red},
        {L + 17, T + 7, Red},
        {Rt - 2, B - 2, Red}}},
      // Two crossing white lines two pixels wide from (L+1, T+1) and
      // (Rt-1, T+1); the fill shows between them.
      {"C",
       {1, 4, Teal},
       {{L + 1, T + 1, clWhite},
        {L + 2, T + 2, clWhite},
        {L + 17, T + 7, clWhite},
        {Rt - 2, T + 1, clWhite},
        {L + 17, T + 2, Teal},
        {L + 3, T + 7, Teal},
        {Rt - 3, T + 7, Teal}}},
      // The same, with a black line from (L, T) towards (Rt, B).
      {"T",
       {2, 2, Teal},
       {{L + 1, T, clBlack},
        {L + 17, T + 7, clBlack},
        {L + 27, T + 12, clBlack},
        {L + 2, T + 2, clWhite},
        {Rt - 2, T + 1, clWhite},
        {L + 17, T + 2, Teal}}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    NewLevel();
    Doc.Cells[2][3] = C.Cell;
    DrawCell(2, 3);
    for (const auto& P : C.Pixels)
      EXPECT_EQ(Form1->GridImage->Pixel(P.X, P.Y), P.Color) << P.X << "," << P.Y;
  }

  // An empty cell shows the background: white, or the part of the picture
  // behind it.
  NewLevel();
  Doc.Cells[2][3] = {0, 1, Red};
  DrawCell(2, 3);
  Doc.Cells[2][3] = TCell{};
  DrawCell(2, 3);
  for (int Y = T; Y < B; Y++)
    for (int X = L; X < Rt; X++) ASSERT_EQ(Form1->GridImage->Pixel(X, Y), clWhite) << X << "," << Y;
  SavePicture(Root + "levels/sky.bmp", LevelFile::FieldWidth, LevelFile::EditorPictureHeight,
              QColor(0, 0, 255), "BMP");
  BackImage->LoadFromFile(Root + "levels/sky.bmp");
  BackImage->SetPixel(L + 5, T + 5, 0x00FF00);
  Doc.Cells[2][3] = {0, 1, Red};
  DrawCell(2, 3);
  Doc.Cells[2][3] = TCell{};
  DrawCell(2, 3);
  EXPECT_EQ(Form1->GridImage->Pixel(L, T), 0xFF0000u);
  EXPECT_EQ(Form1->GridImage->Pixel(L + 5, T + 5), 0x00FF00u);
  EXPECT_EQ(Form1->GridImage->Pixel(Rt - 1, B - 1), 0xFF0000u);
}

// The brush is stamped where the user makes a cell the current one: by
// the mouse, at every arrow step, and when code sets the cell.
TEST_F(WindowTest, CurrentCellRulesStampTheBrush) {
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  TStringGrid* Grid = Form1->LevelGrid;
  const auto Centre = [](int C, int R) { return QPoint(C * 35 + 17, R * 15 + 7); };
  const auto Filled = [] {
    std::vector<std::pair<int, int>> F;
    for (int c = 0; c < 15; c++)
      for (int r = 0; r < 23; r++)
        if (Doc.Cells[c][r].Kind != -1) F.emplace_back(c, r);
    return F;
  };
  using TCells = std::vector<std::pair<int, int>>;

  // The palette, clicked as a user does: red.
  QTest::mouseClick(Form1->BlockGrid, Qt::LeftButton, {}, QPoint(17, 2 * 16 + 7));
  ASSERT_EQ(Brush.Color, 0x0000FFu);

  // The press paints its cell at once, as a designer sees it.
  QTest::mousePress(Grid, Qt::LeftButton, {}, Centre(4, 2));
  EXPECT_EQ(Filled(), (TCells{{4, 2}}));
  EXPECT_EQ(GridPixel(4 * 35 + 17, 2 * 15 + 7), 0x0000FFu);
  QTest::mouseRelease(Grid, Qt::LeftButton, {}, Centre(4, 2));
  EXPECT_EQ(Filled(), (TCells{{4, 2}}));

  // A drag paints every cell the pointer passes over, and leaves the current
  // cell where it was released.
  QTest::mousePress(Grid, Qt::LeftButton, {}, Centre(6, 5));
  for (const QPoint P : {Centre(7, 5), Centre(8, 6)}) {
    QMouseEvent Move(QEvent::MouseMove, P, Grid->mapToGlobal(P), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(Grid, &Move);
  }
  QTest::mouseRelease(Grid, Qt::LeftButton, {}, Centre(8, 6));
  EXPECT_EQ(Filled(), (TCells{{4, 2}, {6, 5}, {7, 5}, {8, 5}, {8, 6}}));
  EXPECT_EQ(Grid->Col(), 8);
  EXPECT_EQ(Grid->Row(), 6);

  // Every arrow step stamps the cell it reaches; so does a cell set from
  // code; a step against the edge does not move.
  QTest::keyClick(Grid, Qt::Key_Down);
  QTest::keyClick(Grid, Qt::Key_Right);
  const TCells Dragged{{4, 2}, {6, 5}, {7, 5}, {8, 5}, {8, 6}};
  TCells Now = Dragged;
  Now.insert(Now.end(), {{8, 7}, {9, 7}});
  EXPECT_EQ(Filled(), Now);
  Grid->SetCurrentCell(14, 0);
  QTest::keyClick(Grid, Qt::Key_Up);
  Now.push_back({14, 0});
  EXPECT_EQ(Filled(), Now);
  // The grid has the keyboard focus: its current cell is framed on the
  // screen, starting at the cell's top-left corner.
  ASSERT_TRUE(Grid->hasFocus());
  EXPECT_EQ(PixelToColor(Grid->grab().toImage().pixel(14 * 35, 0)),
            Form1->GridImage->Pixel(14 * 35, 0) ^ 0xFFFFFFu);

  // Stamping the same entry again changes nothing; another entry replaces
  // all three fields; the eraser empties the cell and shows the background.
  Stamp(14, 0, 0, 2);
  EXPECT_EQ(Doc.Cells[14][0], (TCell{0, 1, 0x0000FF}));
  Stamp(14, 0, 1, 5);
  EXPECT_EQ(Doc.Cells[14][0], (TCell{2, 2, 0x808000}));
  Stamp(14, 0, 0, 0);
  EXPECT_EQ(Doc.Cells[14][0].Kind, -1);
  EXPECT_EQ(Doc.Cells[14][0].Marker, 0);
  EXPECT_EQ(GridPixel(14 * 35 + 17, 7), clWhite);
  Now.pop_back();
  EXPECT_EQ(Filled(), Now);

  // The grid on screen is GridImage, cell for cell.
  for (int Y = 0; Y < 345; Y += 3)
    for (int X = 0; X < LevelFile::FieldWidth; X += 5)
      ASSERT_EQ(GridPixel(X, Y), Form1->GridImage->Pixel(X, Y));
}

// Every stamp paints its cell whole, even with the brick it already holds:
// what the neighbours' drawing put into the cell goes. Such a stamp is no
// step to undo.
TEST_F(WindowTest, EveryStampPaintsItsCellWhole) {
  SavePicture(Root + "levels/sky.bmp", 525, 405, QColor(0, 0, 255), "BMP");
  Form1->rbCustBack->SetChecked(true);
  Dialogs.Answers.push_back(Root + "levels/sky.bmp");
  Form1->butBackSelect->Click();
  const TColor Sky = 0xFF0000;
  // A brick's top edge reaches the right neighbour's top-left pixel; the
  // eraser on that empty cell shows the sky there again.
  Stamp(3, 4, 0, 2);
  const int Steps = History->count();
  ASSERT_EQ(GridPixel(4 * 35, 4 * 15), clWhite);
  Stamp(4, 4, 0, 0);
  EXPECT_EQ(GridPixel(4 * 35, 4 * 15), Sky);
  // The diagonal of a "T" ends in the top row of the cell below; a brick
  // stamped there again shows its own white edge.
  Stamp(6, 5, 0, 2);
  Stamp(6, 4, 1, 5);
  const int X = 6 * 35 + 34, Y = 5 * 15;
  ASSERT_EQ(GridPixel(X, Y), clBlack);
  const int Painted = History->count();
  Stamp(6, 5, 0, 2);
  EXPECT_EQ(GridPixel(X, Y), clWhite);
  EXPECT_EQ(History->count(), Painted);
  EXPECT_EQ(Painted, Steps + 2);
}

// View > Grid Lines: dotted lines between the cells on the screen only,
// never in the grid's picture; the choice is kept for the next run.
TEST_F(WindowTest, GridLinesAreOnTheScreenOnly) {
  Stamp(2, 2, 0, 2);
  const std::vector<std::uint32_t> Picture(
      Form1->GridImage->Bits(),
      Form1->GridImage->Bits() + std::size_t(Form1->GridImage->Width()) * 405);
  EXPECT_FALSE(Form1->GridLines1->Checked());
  // On the edge between cells (0, 0) and (1, 0), and at the red brick's
  // black right edge.
  EXPECT_EQ(GridPixel(34, 1), clWhite);
  Form1->GridLines1->Click();
  EXPECT_TRUE(Form1->GridLines1->Checked());
  EXPECT_EQ(GridPixel(34, 1), clGray);
  EXPECT_EQ(GridPixel(34, 2), clWhite);
  EXPECT_EQ(GridPixel(3 * 35 - 1, 2 * 15 + 1), clGray);
  EXPECT_EQ(GridPixel(3 * 35 - 1, 2 * 15 + 2), clBlack);
  EXPECT_EQ(GridPixel(17, 14), clGray);
  EXPECT_EQ(GridPixel(18, 14), clWhite);
  EXPECT_TRUE(std::equal(Picture.begin(), Picture.end(), Form1->GridImage->Bits()));
  // Painting on keeps them.
  Stamp(0, 0, 0, 3);
  EXPECT_EQ(GridPixel(34, 1), clGray);
  Window.reset();
  Window = std::make_unique<TForm1>();
  EXPECT_TRUE(Form1->GridLines1->Checked());
  EXPECT_EQ(GridPixel(34, 1), clGray);
  Form1->GridLines1->Click();
  EXPECT_EQ(GridPixel(34, 1), clWhite);
}

}  // namespace
}  // namespace EditorTest
