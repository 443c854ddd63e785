/*
 * Lays out the editor's window in code and ties its menus, grids and fields to the editor
 * procedures. The order is fixed: the constructor makes the menus, BuildClient the controls, and
 * FormCreate the grid sizes and GridImage before it calls StartEditor and then connects the
 * history's signals. Changes to the settings and the palette choice go out through Edited and come
 * back through ShowSettings and ShowPaletteChoice, where the Showing flag keeps the answer from
 * counting as a new edit. FormDestroy takes the same things down while the controls still exist,
 * and Destroyed marks that it has run.
 */
#include "vmEdit1.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "Fonts.h"
#include "LevelFile.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmecheck.h"
#include "vmepaint.h"
#include "vmeplay.h"
#include "vmeprocs.h"
#include "vmesets.h"
#include "vmeundo.h"
#include "vmevars.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>

#include <algorithm>

namespace LevEdit {

// Set by the constructor before FormCreate runs, and cleared by FormDestroy if it still names that
// window, so a window made later keeps its place here.
TForm1* Form1 = nullptr;

namespace {

// Grid lines: every other pixel of the cells' right and bottom edges, on
// the screen only.
constexpr TColor GridLineColor = clGray;

// A label as wide and high as its caption.
TLabel* AutoLabel(QWidget* Parent, int Left, int Top, const std::string& Caption) {
  // The size of 1 by 1 is a placeholder: adjustSize gives the label the room its caption needs, so
  // a longer translation is not cut.
  auto* L = new TLabel(Parent, Left, Top, 1, 1, Caption);
  L->adjustSize();
  return L;
}

// addAction puts the item at the menu's end, so the order of the calls is the order on the screen.
// An empty Shortcuts list gives an item without a key.
TMenuItem* Item(QMenu* Menu, const std::string& Caption, const QList<QKeySequence>& Shortcuts,
                std::function<void()> Handler) {
  auto* I = new TMenuItem(Menu, Caption);
  I->setShortcuts(Shortcuts);
  I->OnClick = std::move(Handler);
  Menu->addAction(I);
  return I;
}

}  // namespace

TForm1::TForm1(QWidget* Parent) : TForm1(Parent, TCreate::Now) {}

std::unique_ptr<TForm1> TForm1::CreateShown() {
  // make_unique cannot reach the private constructor, hence the plain new.
  std::unique_ptr<TForm1> Form(new TForm1(nullptr, TCreate::Later));
  // The window goes on the screen complete: a level nobody has touched,
  // and the caption that says so. Shown earlier, its frame would carry the
  // captions the reset of the level passes through.
  Form->BuildClient();
  // FormCreate writes to the grids and labels, so it has to follow BuildClient.
  Guarded([&Form] { Form->FormCreate(); });
  Form->show();
  Form->SetIcon();
  return Form;
}

// With Later it stops after the menus and leaves the control pointers unset. The caller must then
// run BuildClient and FormCreate, in that order, before anything else uses the form.
TForm1::TForm1(QWidget* Parent, TCreate When) : TForm(Parent) {
  SetCaption(AppTitle());
  // A window manager takes the icon whenever it comes: after the frame is
  // on the screen, when the program starts.
  if (When == TCreate::Now) SetIcon();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The face the form was laid out with is 8 point at 96 dpi: 11 pixels of
  // an Arial-metric face keeps every caption inside its control.
  setFont(FaceFont(TFace::Arial, 11));

  // The platform's standard keys are spelled out: a bare X11 desktop
  // binds no Save As.
  QMenuBar* Bar = menuBar();
  File1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&File")));
  New1 = Item(File1, Tr("vmEdit1", "&New"), {QKeySequence(Qt::CTRL | Qt::Key_N)},
              [this] { New1Click(); });
  Open1 = Item(File1, Tr("vmEdit1", "&Open"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
               [this] { Open1Click(); });
  NewSet1 = Item(File1, Tr("vmEdit1", "New Level Se&t..."), {}, [] { NewLevelSet(); });
  File1->addSeparator();
  Save1 = Item(File1, Tr("vmEdit1", "&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
               [this] { Save1Click(); });
  SaveAs1 = Item(File1, Tr("vmEdit1", "Save &As"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                 [this] { SaveAs1Click(); });
  // Greyed until the editor procedures call SetSaveEnabled.
  Save1->SetEnabled(false);
  File1->addSeparator();
  Exit1 = Item(File1, Tr("vmEdit1", "E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
               [this] { Exit1Click(); });
  Edit1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&Edit")));
  Undo1 = Item(Edit1, Tr("vmEdit1", "&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
               [this] { Undo1Click(); });
  // Redo answers to two keys. eventFilter goes through this shortcut list, so a key added here is
  // also taken from the text fields.
  Redo1 = Item(Edit1, Tr("vmEdit1", "&Redo"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               [this] { Redo1Click(); });
  Edit1->addSeparator();
  Mirror1 = Item(Edit1, Tr("vmEdit1", "&Mirror Left to Right"),
                 {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this] { Mirror1Click(); });
  Mirror1->setCheckable(true);
  View1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&View")));
  GridLines1 = Item(View1, Tr("vmEdit1", "&Grid Lines"), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                    [this] { GridLines1Click(); });
  GridLines1->setCheckable(true);
  Level1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&Level")));
  SetLevels1 = Item(Level1, Tr("vmEdit1", "Levels of This &Set..."),
                    {QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { ShowSetLevels(this); });
  CheckLevel1 =
      Item(Level1, Tr("vmEdit1", "&Check"), {QKeySequence(Qt::Key_F7)}, [] { CheckLevel(); });
  Test1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&Test")));
  PlayLevel1 = Item(Test1, Tr("vmEdit1", "&Play This Level"), {QKeySequence(Qt::Key_F9)},
                    [this] { PlayLevel1Click(); });
  Options1 = Bar->addMenu(QString::fromStdString(Tr("vmEdit1", "&Options")));
  SetLevelsFolder1 = Item(Options1, Tr("vmEdit1", "&Set Levels Folder.."), {},
                          [this] { SetLevelsFolder1Click(); });

  SetClientSize(ClientWidth, ClientHeight);

  // Set before FormCreate, so that code it calls can already find the window through Form1.
  Form1 = this;
  if (When == TCreate::Later) return;
  BuildClient();
  Guarded([this] { FormCreate(); });
}

void TForm1::SetIcon() { SetDesktopIdentity(VM_EDITOR_APP_ID, DataDir() + "images/vmlevedit.png"); }

// The fields and radio buttons get their start values before their handlers are attached, so
// building the window does not count as an edit. Keep that order when adding a control.
void TForm1::BuildClient() {
  QWidget* Client = this->Client();
  Panel2 = new TPanel(Client, 0, 0, 545, ClientHeight, "Panel2");
  LevelGrid = new TStringGrid(Panel2, 10, 10, GridCols * CellWidth, GridRows * CellHeight);
  // Without a gap between the cells, a cell's rectangle in the grid is also its rectangle in
  // GridImage, and LevelGridDrawCell can copy it without any conversion.
  LevelGrid->SetGridLineWidth(0);
  LevelGrid->OnClick = [this] { LevelGridClick(); };
  LevelGrid->OnMouseDown = [this](TMouseButton Button, bool Shift, int X, int Y) {
    LevelGridMouseDown(Button, Shift, X, Y);
  };
  LevelGrid->OnMouseMove = [this](int X, int Y) { LevelGridMouseMove(X, Y); };
  LevelGrid->OnMouseUp = [this](TMouseButton Button, int X, int Y) {
    LevelGridMouseUp(Button, X, Y);
  };
  // The column, row and state are dropped: the rectangle alone says which part of the picture to
  // copy.
  LevelGrid->OnDrawCell = [this](int, int, const TRect& R, TGridDrawState) {
    LevelGridDrawCell(R);
  };

  Panel1 = new TPanel(Client, 545, 0, ClientWidth - 545, ClientHeight);
  Label1 = AutoLabel(Panel1, 8, 16, Tr("vmEdit1", "Level Name:"));
  edLevName = new TEdit(Panel1, 72, 8, 169, 21, UntitledLevel());
  // A label longer in the language installed pushes the field right, with
  // the gap the English label leaves; its right edge stays.
  const int NameLeft = std::max(edLevName->x(), Label1->x() + Label1->width() + 2);
  // The right edge is 72 + 169 = 241. A label 80 wide ends at 88, so the field moves to 90 and is
  // 151 wide; a label of up to 62 leaves it at 72.
  edLevName->setGeometry(NameLeft, 8, edLevName->x() + edLevName->width() - NameLeft, 21);
  // Any title the game can read fits; the toolkit's default would cut one.
  edLevName->setMaxLength(int(FileSizeLimit(TFileKind::fkLevel)));
  edLevName->OnChange = [this] { edLevNameChange(); };
  edLevName->installEventFilter(this);

  Panel3 = new TPanel(Panel1, 8, 40, 233, 137);
  Label2 = AutoLabel(Panel3, 8, 8, Tr("vmEdit1", "Background Image:"));
  rbDefBack = new TRadioButton(Panel3, 8, 24, 145, 17, Tr("vmEdit1", "Use Default Background"));
  rbDefBack->SetChecked(true);
  rbDefBack->OnClick = [this] { rbDefBackClick(); };
  rbCustBack = new TRadioButton(Panel3, 8, 48, 121, 17, Tr("vmEdit1", "Custom Background"));
  rbCustBack->OnClick = [this] { rbCustBackClick(); };
  butBackSelect = new TButton(Panel3, 152, 40, 75, 25, Tr("vmEdit1", "&Select.."));
  butBackSelect->SetEnabled(false);
  butBackSelect->OnClick = [this] { butBackSelectClick(); };
  edBackgroundName = new TEdit(Panel3, 24, 68, 201, 21);
  // The designer cannot type a picture's name here; ShowSettings fills the field from the
  // document.
  edBackgroundName->SetReadOnly(true);
  edBackgroundName->SetColor(clBtnFace);
  InfoLabel1 = AutoLabel(Panel3, 8, 96, Tr("vmEdit1", "Note:"));

  Panel4 = new TPanel(Panel1, 8, 184, 233, 113);
  Label4 = AutoLabel(Panel4, 8, 8, Tr("vmEdit1", "Level Speed:"));
  rbDefGameSpeed = new TRadioButton(Panel4, 8, 32, 217, 17, Tr("vmEdit1", "Use default speed"));
  rbDefGameSpeed->SetChecked(true);
  rbDefGameSpeed->OnClick = [this] { rbDefGameSpeedClick(); };
  rbCustGameSpeed = new TRadioButton(Panel4, 8, 56, 217, 17, Tr("vmEdit1", "Custom Speed"));
  rbCustGameSpeed->OnClick = [this] { rbCustGameSpeedClick(); };
  seGameSpeed = new TSpinEdit(Panel4, 32, 80, 65, 22);
  seGameSpeed->SetMinValue(MinSpeed);
  seGameSpeed->SetMaxValue(MaxSpeed);
  seGameSpeed->SetValue(1);
  seGameSpeed->SetEnabled(false);
  seGameSpeed->OnChange = [this] { seGameSpeedChange(); };
  seGameSpeed->installEventFilter(this);
  // The spin field has a line edit inside it. The filter sits on both, so focus and keys are
  // noticed whichever of the two receives the event.
  for (QLineEdit* Field : seGameSpeed->findChildren<QLineEdit*>()) Field->installEventFilter(this);

  Bevel1 = new TBevel(Panel1, 1, 320, 246, 9);
  Label3 = AutoLabel(Panel1, 8, 328, Tr("vmEdit1", "Please choose a brick:"));
  BlockGrid = new TStringGrid(Panel1, 32, 368, 75, 116);
  BlockGrid->SetColCount(PaletteCols);
  BlockGrid->SetRowCount(PaletteRows);
  BlockGrid->SetGridLineWidth(1);
  BlockGrid->SetMarksSelection(true);
  BlockGrid->OnClick = [this] { BlockGridClick(); };
  BlockGrid->OnDrawCell = [this](int C, int R, const TRect& Rect, TGridDrawState) {
    BlockGridDrawCell(C, R, Rect);
  };
  BlockGrid->OnHint = PaletteHint;
  // Along the bottom of the window, over the panels' lower edges.
  constexpr int StatusHeight = 20;
  StatusBar1 = new TStatusBar(Client, 0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
  StatusBar1->raise();
  // Children added to a window already on the screen are shown by hand.
  if (Client->isVisible()) {
    Panel2->show();
    Panel1->show();
    StatusBar1->show();
  }
}

// Runs while the controls still exist: Qt deletes child widgets in the base class's destructor,
// after this body.
TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  LevelGrid->SetRowCount(GridRows);
  LevelGrid->SetColCount(GridCols);
  LevelGrid->SetDefaultRowHeight(CellHeight);
  LevelGrid->SetDefaultColWidth(CellWidth);
  BlockGrid->SetDefaultRowHeight(CellHeight);
  BlockGrid->SetDefaultColWidth(CellWidth);
  GridImage = std::make_unique<TBitmap>();
  // The picture must exist before StartEditor gets the form, because GridPicture hands out a
  // reference to it without a test.
  GridImage->SetSize(LevelFile::FieldWidth, LevelFile::EditorPictureHeight);
  FillWhite(*GridImage);
  InfoLabel1->SetCaption(
      Tr("vmEdit1", "Note: Saving the level puts a copy of\r this image beside it, for the game."));
  InfoLabel1->adjustSize();
  // The game plays the default speed at its own default, whatever number
  // the file holds for it.
  rbDefGameSpeed->SetCaption(rbDefGameSpeed->Caption() + " (" + IntToStr(LevelFile::DefaultSpeed) +
                             ")");
  // The grid lines come back as last set, unlike mirroring, which starts switched off.
  GridLines1->SetChecked(GridLinesSetting());
  // Each window starts painting one cell at a time.
  SetMirror(false);
  Mirror1->SetChecked(false);
  StartEditor(*this);
  // The Edit menu names the step it would take back or make again, and is
  // greyed when there is none.
  const auto Captions = [this] {
    const QString Undo = History->undoText(), Redo = History->redoText();
    Undo1->setText(QString::fromStdString(
        Undo.isEmpty() ? Tr("vmEdit1", "&Undo")
                       : FormatText(Tr("vmEdit1", "&Undo %1"), {Undo.toStdString()})));
    Redo1->setText(QString::fromStdString(
        Redo.isEmpty() ? Tr("vmEdit1", "&Redo")
                       : FormatText(Tr("vmEdit1", "&Redo %1"), {Redo.toStdString()})));
    Undo1->SetEnabled(History->canUndo());
    Redo1->SetEnabled(History->canRedo());
  };
  // Passing this as the receiver lets FormDestroy drop both connections with a single disconnect,
  // and Qt drops them too if the form goes first.
  connect(History.get(), &QUndoStack::indexChanged, this, Captions);
  connect(History.get(), &QUndoStack::cleanChanged, this, Captions);
  // Called once by hand, since the menu must be right before the history sends its first signal.
  Captions();
}

void TForm1::FormDestroy() {
  // The destructor calls this too, so after an earlier call the second one must do nothing.
  if (Destroyed) return;
  Destroyed = true;
  // The controls go after this; nothing they report may reach the level.
  LevelGrid->OnClick = nullptr;
  LevelGrid->OnDrawCell = nullptr;
  LevelGrid->OnMouseDown = nullptr;
  LevelGrid->OnMouseMove = nullptr;
  LevelGrid->OnMouseUp = nullptr;
  BlockGrid->OnClick = nullptr;
  BlockGrid->OnDrawCell = nullptr;
  edLevName->OnChange = nullptr;
  seGameSpeed->OnChange = nullptr;
  for (TRadioButton* B : {rbDefBack, rbCustBack, rbDefGameSpeed, rbCustGameSpeed})
    B->OnClick = nullptr;
  // Freeing the history reports its end, which the Edit menu must not hear.
  if (History) History->disconnect(this);
  CloseSetLevels();
  // Another window may have become the view since; its editor must not be stopped. This comes
  // before GridImage is freed, as the view hands out that picture.
  if (View == this) StopEditor();
  GridImage.reset();
  if (Form1 == this) Form1 = nullptr;
}

// Palette cells are drawn straight onto the grid's canvas from their entry, whereas the level's
// cells are copied from a picture.
void TForm1::BlockGridDrawCell(int ACol, int ARow, const TRect& Rect) {
  const TCell Entry = PaletteEntry(ACol, ARow);
  DrawBrick(BlockGrid->Canvas(), Rect, Entry.Color, Entry.Marker);
}

// Goes through Edited because ShowPaletteChoice moves the selection as well, and that must not
// choose the entry a second time.
void TForm1::BlockGridClick() {
  Edited([this] { ChoosePaletteEntry(BlockGrid->Col(), BlockGrid->Row()); });
}

// Takes the cell the grid holds as current; the mouse handlers below pass on the pointer's
// position instead.
void TForm1::LevelGridClick() { StampCell(LevelGrid->Col(), LevelGrid->Row()); }

void TForm1::LevelGridMouseDown(TMouseButton Button, bool Shift, int X, int Y) {
  GridMouseDown(Button, Shift, X, Y);
}

void TForm1::LevelGridMouseMove(int X, int Y) { GridMouseMove(X, Y); }

void TForm1::LevelGridMouseUp(TMouseButton Button, int X, int Y) { GridMouseUp(Button, X, Y); }

void TForm1::LevelGridDrawCell(const TRect& R) {
  TCanvas& C = LevelGrid->Canvas();
  // The lines below go onto the grid's canvas and not into GridImage, so switching them off needs
  // a repaint and no redrawing of bricks.
  C.CopyRect(R, GridImage->Canvas(), R);
  if (!GridLines1->Checked()) return;
  // Dotted along the cell's right and bottom edges, so the bricks' own
  // edges still show between the dots.
  const int Right = R.Right - 1, Bottom = R.Bottom - 1;
  // For a cell from 0 to 20 across and 0 to 10 down, Right is 19 and Bottom is 9: this loop sets X
  // = 1, 3, up to 19 on row 9.
  for (int X = R.Left + 1; X <= Right; X += 2) C.SetPixel(X, Bottom, GridLineColor);
  // In the same cell this sets Y = 1, 3, 5 and 7 in column 19. Stopping before Bottom leaves the
  // corner to the loop above.
  for (int Y = R.Top + 1; Y < Bottom; Y += 2) C.SetPixel(Right, Y, GridLineColor);
}

void TForm1::New1Click() { FileNew(); }

void TForm1::Open1Click() { FileOpen(); }

void TForm1::Save1Click() { FileSave(); }

void TForm1::SaveAs1Click() { FileSaveAs(); }

void TForm1::Exit1Click() { close(); }

void TForm1::Undo1Click() { History->undo(); }

void TForm1::Redo1Click() { History->redo(); }

void TForm1::Mirror1Click() {
  // The tick is turned over first and then read back, so SetMirror gets the new state.
  Mirror1->SetChecked(!Mirror1->Checked());
  SetMirror(Mirror1->Checked());
}

void TForm1::GridLines1Click() {
  GridLines1->SetChecked(!GridLines1->Checked());
  // Stored outside the form, where the next window's FormCreate reads it.
  SetGridLinesSetting(GridLines1->Checked());
  LevelGrid->Repaint();
}

void TForm1::PlayLevel1Click() { PlayLevel(); }

void TForm1::SetLevelsFolder1Click() { ChooseLevelsFolder(); }

void TForm1::butBackSelectClick() { ChooseBackground(); }

void TForm1::rbDefBackClick() { Edited(UseDefaultBackground); }

void TForm1::rbCustBackClick() { Edited(UseCustomBackground); }

void TForm1::rbDefGameSpeedClick() { Edited(UseDefaultSpeed); }

void TForm1::rbCustGameSpeedClick() { Edited(UseCustomSpeed); }

void TForm1::edLevNameChange() {
  Edited([this] { NameEdited(edLevName->Text()); });
}

void TForm1::seGameSpeedChange() {
  Edited([this] { SpeedEdited(seGameSpeed->Value()); });
}

// Destroyed is tested as well as Showing, so a control that reports late, while the window goes,
// changes nothing.
void TForm1::Edited(const std::function<void()>& Change) {
  if (!Showing && !Destroyed) Change();
}

// ---------------------------------------------------------------------------
// The editor's view

TBitmap& TForm1::GridPicture() { return *GridImage; }

void TForm1::RepaintGrid(const TRect& Area) { LevelGrid->RepaintArea(Area); }

void TForm1::ShowSettings(const TLevelDoc& Doc) {
  // The rollback restores the earlier value on any way out, an exception included. Inside another
  // showing call that value is true, so the flag stays up until the outer call ends.
  const QScopedValueRollback<bool> Quiet(Showing, true);
  // A matching text is left alone: when the change came from typing in this field, setting it
  // again would send the cursor to the end.
  if (edLevName->Text() != Doc.Name) edLevName->SetText(Doc.Name);
  (Doc.Background.Custom ? rbCustBack : rbDefBack)->SetChecked(true);
  butBackSelect->SetEnabled(Doc.Background.Custom);
  if (edBackgroundName->Text() != Doc.Background.Name)
    edBackgroundName->SetText(Doc.Background.Name);
  (Doc.Speed.Custom ? rbCustGameSpeed : rbDefGameSpeed)->SetChecked(true);
  // The number can be changed only while the custom speed is chosen, but it stays visible under
  // the default one.
  seGameSpeed->SetEnabled(Doc.Speed.Custom);
  // As typed: a number past 1..99 stays until the field is left.
  if (seGameSpeed->Value() != Doc.Speed.Value) seGameSpeed->SetText(IntToStr(Doc.Speed.Value));
}

void TForm1::ShowPaletteChoice(int Col, int Row) {
  const QScopedValueRollback<bool> Quiet(Showing, true);
  BlockGrid->SetCurrentCell(Col, Row);
}

void TForm1::SetCaption(const std::string& Text) {
  // An unchanged caption is not set again, which spares the window system a needless update.
  if (Text != Caption()) TForm::SetCaption(Text);
}

void TForm1::SetSaveEnabled(bool Enabled) { Save1->SetEnabled(Enabled); }

void TForm1::SetStatus(const std::string& Text) { StatusBar1->SetSimpleText(Text); }

void TForm1::SetChanged() { SetLevelsChanged(); }

void TForm1::BringToFront() {
  // A window that is not on the screen yet is left alone, so calls made while it is being built do
  // not try to activate it.
  if (isVisible()) activateWindow();
}

void TForm1::closeEvent(QCloseEvent* Event) {
  // Starts as false so that an error raised while asking or saving leaves the window open, with
  // the level still in it. After FormDestroy there is nothing left to ask about.
  bool GoOn = false;
  Guarded([&] { GoOn = Destroyed || AskToSaveChanges(); });
  if (!GoOn) {
    Event->ignore();
    return;
  }
  TForm::closeEvent(Event);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
  // The event is only noticed here and still reaches the field.
  if (Event->type() == QEvent::FocusIn) StartEditBurst();
  // Qt sends this event to the focused widget before it tries the shortcuts, and a text field
  // would accept Ctrl+Z for its own undo. Returning true without accepting the event keeps the
  // field from seeing it.
  if (Event->type() == QEvent::ShortcutOverride) {
    // Left unclaimed, the key goes to the menu's shortcut.
    const QKeySequence Key(static_cast<QKeyEvent*>(Event)->keyCombination());
    for (const TMenuItem* Item : {Undo1, Redo1})
      if (Item->shortcuts().contains(Key)) return true;
  }
  return TForm::eventFilter(Watched, Event);
}

}  // namespace LevEdit
