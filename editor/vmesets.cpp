/*
 * Makes level sets and runs the single panel that lists a set's levels with small pictures.
 * Refresh reads the folder and fills the rows with blank pictures, then an idle timer replaces
 * them through the queue Waiting. A row is the level's number less one throughout. Moving or
 * removing a level goes in a fixed order: the files are renumbered first, then LevelFileName and
 * SavedDoc are brought along, then the folder is read again. The panel is told through
 * SetLevelsChanged when SetFolder changes.
 */
#include "vmesets.h"

#include "Dialogs.h"
#include "LevelFile.h"
#include "LevelSets.h"
#include "QtText.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace LevEdit {

namespace {

// The author last given, offered for the next set (vmLevEdit.ini).
const char* const SettingsApplication = "vmLevEdit";
const char* const AuthorKey = "SetAuthor";

// A QPointer turns null by itself when the dialog is destroyed, also when its parent window
// deletes it, so callers can test it and never hold a stale pointer.
QPointer<TSetLevelsDialog>& Panel() {
  static QPointer<TSetLevelsDialog> P;
  return P;
}

// Cuts spaces and tabs at both ends only. For " Ab c " B is 1 and the last kept index is 4, so 4
// characters are taken: "Ab c". Text of blanks alone gives "".
std::string Trimmed(const std::string& Text) {
  const std::size_t B = Text.find_first_not_of(" \t");
  if (B == std::string::npos) return {};
  return Text.substr(B, Text.find_last_not_of(" \t") - B + 1);
}

// The level file's title, or "" when it cannot be read.
std::string LevelTitle(const std::string& FileName) {
  try {
    LevelFile::TLevelLines Lines;
    Lines.LoadFromFile(FileName);
    return Lines.Title();
  } catch (const Exception&) {
    return {};
  }
}

// A level's picture in a grey frame, as the list shows it; white without
// one.
QPixmap Framed(const QImage& Picture) {
  // One pixel of frame on each side: 105 x 69 becomes 107 x 71, with the picture drawn from (1,
  // 1).
  QImage Image(LevelPictureWidth + 2, LevelPictureHeight + 2, QImage::Format_RGB32);
  Image.fill(QColor(128, 128, 128));
  QPainter Painter(&Image);
  if (Picture.isNull())
    Painter.fillRect(1, 1, LevelPictureWidth, LevelPictureHeight, Qt::white);
  else
    Painter.drawImage(1, 1, Picture);
  Painter.end();
  return QPixmap::fromImage(Image);
}

std::string RowText(int Number, const std::string& Title) {
  const std::string File = ExtractFileName(LevelSets::LevelPath("", Number));
  return IntToStr(Number) + ". " + (Title.empty() ? File : Title + "\n" + File);
}

// The level being edited follows its file through a renumbering of Folder.
void FollowRenumbering(const std::string& Folder, int From, int To) {
  // Folder ends in its separator, as the extracted path does, so the two compare as text. An
  // unnamed level, or one from another folder, is left alone.
  if (LevelFileName.empty() || ExtractFilePath(LevelFileName) != Folder) return;
  const int Number = LevelSets::LevelNumberOf(ExtractFileName(LevelFileName));
  if (Number == 0) return;
  const int Now = NumberAfterMove(Number, From, To);
  if (Now == Number) return;
  if (Now == 0) {
    // Its file is gone: what is on screen is a level not yet saved.
    LevelFileName.clear();
    // Without SavedDoc, LevelChanged answers true whatever the document holds, so the caption gets
    // its star and Save stays enabled although there is no file name.
    SavedDoc.reset();
  } else {
    // Only the name moves: the content is unchanged, so SavedDoc stays. Under its old name the
    // next save would overwrite the level that has taken that number.
    LevelFileName = LevelSets::LevelPath(Folder, Now);
  }
  UpdateCaption();
}

}  // namespace

void NewLevelSet() {
  // Asked for before the form, whose text names the folder; cancelling the form does not undo this
  // call.
  const std::string Sets = LevelSets::MakeOwnSetsFolder();
  TSettingsFile Settings(SettingsApplication);
  std::vector<TFormField> Fields{
      {Tr("vmesets", "Set &name:"), "", int(LevelSets::MaxValueChars), true},
      {Tr("vmesets", "&Author:"), Settings.Value(AuthorKey, QString()).toString().toStdString(),
       int(LevelSets::MaxValueChars), false},
      {Tr("vmesets", "&Description:"), "", int(LevelSets::MaxValueChars), false},
  };
  if (!InputForm(
          Tr("vmesets", "New Level Set"),
          FormatText(Tr("vmesets", "The set is made in your own level sets folder,\n%1."), {Sets}),
          Fields))
    return;
  const std::string Name = Trimmed(Fields[0].Value);
  // Tested after trimming, so a name of blanks alone counts as none.
  if (Name.empty()) {
    ShowMessage(Tr("vmesets", "A level set needs a name: no set was made."));
    return;
  }
  const std::string Author = Trimmed(Fields[1].Value);
  const std::string Folder = LevelSets::CreateLevelSet(Sets, Name, Author, Fields[2].Value);
  // Reached only once the set is made: when CreateLevelSet raises, the remembered author and
  // SetFolder keep their old values.
  Settings.SetValue(AuthorKey, QString::fromStdString(Author));
  SetFolder = Folder;
  View->SetStatus(FormatText(
      Tr("vmesets", "Made the level set \"%1\" in %2. Save a level to add it to the set."),
      {Name, Folder}));
  // Comes after SetFolder is assigned, because an open panel takes its folder from there.
  SetLevelsChanged();
}

int NumberAfterMove(int Number, int From, int To) {
  if (Number == From) return To;
  // Removing level 3 turns 4 and 5 into 3 and 4. This must stand before the range tests, where To
  // = 0 would pass for a move upwards and shift levels 1 and 2.
  if (To == 0) return Number > From ? Number - 1 : Number;
  // Moving 2 to 5: levels 3, 4 and 5 become 2, 3 and 4.
  if (From < To && Number > From && Number <= To) return Number - 1;
  // Moving 5 to 2: levels 2, 3 and 4 become 3, 4 and 5, while 1 and 6 stay.
  if (To < From && Number >= To && Number < From) return Number + 1;
  return Number;
}

std::unique_ptr<TBitmap> LevelPicture(const std::string& FileName) {
  auto Small = std::make_unique<TBitmap>();
  Small->SetSize(LevelPictureWidth, LevelPictureHeight);
  LevelFile::TLevelLines Lines;
  try {
    Lines.LoadFromFile(FileName);
  } catch (const Exception&) {
    // An unreadable level still gives a bitmap of the right size, so DrawNextPicture can use the
    // result without a null test.
    return Small;
  }
  TBitmap Field;
  Field.SetSize(GridCols * CellWidth, GridRows * CellHeight);
  const std::string Back = Lines.Background();
  // The name comes out of the level file and is joined to that file's folder, so it must be a
  // plain file name and not that of a level.
  if (!Back.empty() && Back != LevelFile::DefaultBackground && LevelFile::IsPlainFileName(Back) &&
      !LevelFile::IsLevelFileName(Back)) {
    try {
      TBitmap Picture;
      Picture.LoadPictureFile(ExtractFilePath(FileName) + Back, LevelFile::IsBackgroundSize);
      const TRect All = Rect(0, 0, Field.Width(), Field.Height());
      // The same rectangle on both sides copies the picture unscaled from its top left corner;
      // what reaches beyond the field is left out.
      Field.Canvas().CopyRect(All, Picture.Canvas(), All);
    } catch (const Exception&) {
      // No picture to show: white, as the grid shows it.
    }
  }
  // The same order as DrawAllCells: a brick reaches one pixel into its right and lower neighbours,
  // so another order would give different edges.
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) {
      const TCell Cell = CellOfChar(Lines.Cell(c, r));
      if (Cell.Kind != ckEmpty) DrawBrick(Field.Canvas(), CellRect(c, r), Cell.Color, Cell.Marker);
    }
  Small->Assign(Field.AsQImage().scaled(LevelPictureWidth, LevelPictureHeight,
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return Small;
}

// ---------------------------------------------------------------------------
// The panel

TSetLevelsDialog::TSetLevelsDialog(QWidget* Parent)
    : QDialog(Parent),
      Heading(new QLabel(this)),
      Notes(new QLabel(this)),
      List(new QListWidget(this)),
      OpenButton(new QPushButton(QString::fromStdString(Tr("vmesets", "&Open")), this)),
      UpButton(new QPushButton(QString::fromStdString(Tr("vmesets", "Move &Up")), this)),
      DownButton(new QPushButton(QString::fromStdString(Tr("vmesets", "Move &Down")), this)),
      RemoveButton(new QPushButton(QString::fromStdString(Tr("vmesets", "&Remove...")), this)),
      CloseButton(new QPushButton(QString::fromStdString(Tr("vmesets", "Close")), this)),
      Drawer(new QTimer(this)) {
  // Set names and folders are free text; Qt would otherwise render anything that looks like
  // markup.
  Heading->setTextFormat(Qt::PlainText);
  Heading->setWordWrap(true);
  Notes->setTextFormat(Qt::PlainText);
  Notes->setWordWrap(true);
  List->setIconSize(QSize(LevelPictureWidth + 2, LevelPictureHeight + 2));
  List->setUniformItemSizes(true);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* Buttons = new QVBoxLayout;
  for (QPushButton* B : {OpenButton, UpButton, DownButton, RemoveButton}) Buttons->addWidget(B);
  Buttons->addStretch();
  Buttons->addWidget(CloseButton);
  auto* Middle = new QHBoxLayout;
  Middle->addWidget(List, 1);
  Middle->addLayout(Buttons);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(Heading);
  Layout->addLayout(Middle, 1);
  Layout->addWidget(Notes);
  resize(420, 480);

  connect(OpenButton, &QPushButton::clicked, this, [this] { Guarded([this] { OpenSelected(); }); });
  connect(UpButton, &QPushButton::clicked, this, [this] { Guarded([this] { MoveSelected(-1); }); });
  connect(DownButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { MoveSelected(1); }); });
  connect(RemoveButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { RemoveSelected(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
  connect(List, &QListWidget::itemActivated, this, [this] { Guarded([this] { OpenSelected(); }); });
  connect(List, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  // A few pictures each time the loop is idle, so a long set opens at once.
  Drawer->setInterval(0);
  connect(Drawer, &QTimer::timeout, this, [this] {
    for (int I = 0; I < 4; ++I)
      if (!DrawNextPicture()) {
        // A timer of interval 0 left running would keep the loop busy. With 10 levels the runs
        // draw 4, 4 and 2, and the third stops it; Refresh starts it again.
        Drawer->stop();
        break;
      }
  });
}

void TSetLevelsDialog::Refresh() {
  // Taken before the list is cleared, which loses the selection.
  const int Was = Selected();
  const LevelSets::TLevelSet Set = LevelSets::ReadLevelSet(Folder, LevelSets::TSetKind::skOwn);
  setWindowTitle(ProgramTextToQt(FormatText(Tr("vmesets", "Levels of %1"), {Set.Name})));
  const std::string Who =
      Set.Author.empty() ? Set.Name : FormatText(Tr("vmesets", "%1 by %2"), {Set.Name, Set.Author});
  const std::string Count =
      Set.CountCapped
          ? TrN("vmesets", "%n level or more", QT_TRANSLATE_N_NOOP("vmesets", "%n levels or more"),
                Set.LevelCount)
          : TrN("vmesets", "%n level", QT_TRANSLATE_N_NOOP("vmesets", "%n levels"), Set.LevelCount);
  Heading->setText(
      ProgramTextToQt(FormatText(Tr("vmesets", "%1: %2"), {Who, Count}) + "\n" + Set.Folder));
  std::vector<std::string> Said;
  if (Set.LevelCount == 0)
    Said.push_back(Tr("vmesets", "No level yet: save a level here to add it to the set."));
  const std::string Note = Tr("vmesets", "Note: %1.");
  for (const std::string& Problem : {Set.GapText(), Set.RenumberProblem, Set.DescriptionProblem})
    if (!Problem.empty()) Said.push_back(FormatText(Note, {Problem}));
  std::string Text;
  for (const std::string& S : Said) Text += (Text.empty() ? "" : "\n") + S;
  Notes->setText(ProgramTextToQt(Text));
  Notes->setVisible(!Text.empty());

  List->clear();
  // Waiting holds row numbers, so leftovers of the old list would make rows of the new one be
  // drawn twice.
  Waiting.clear();
  const QPixmap Blank = Framed(QImage());
  for (int N = 1; N <= Set.LevelCount; ++N) {
    // Giving List as the parent appends the item and hands it over to the list, which deletes it
    // in clear().
    auto* Item = new QListWidgetItem(QIcon(Blank), ProgramTextToQt(RowText(N, "")), List);
    Item->setSizeHint(QSize(LevelPictureWidth * 2, LevelPictureHeight + 8));
    Waiting.push_back(N - 1);
  }
  Drawer->start();
  // If row 4 was selected and 4 levels remain, min(4, 3) selects row 3, the new last one. An empty
  // list gives -1, which Select passes over.
  Select(std::min(Was, List->count() - 1));
  UpdateButtons();
}

bool TSetLevelsDialog::DrawNextPicture() {
  if (Waiting.empty()) return false;
  const int Row = Waiting.front();
  // Taken out before the file is read, so an error on the way cannot bring the same row round
  // again.
  Waiting.erase(Waiting.begin());
  QListWidgetItem* Item = List->item(Row);
  // A row that is gone counts as handled: false would stop the timer with others still waiting.
  if (!Item) return true;
  const std::string File = LevelSets::LevelPath(Folder, Row + 1);
  Item->setText(ProgramTextToQt(RowText(Row + 1, LevelTitle(File))));
  Item->setIcon(QIcon(Framed(LevelPicture(File)->AsQImage())));
  return true;
}

int TSetLevelsDialog::Selected() const { return List->currentRow(); }

void TSetLevelsDialog::Select(int Row) {
  if (Row >= 0 && Row < List->count()) List->setCurrentRow(Row);
  // Called here as well because currentRowChanged is not sent when the row stays the same, though
  // the number of rows may have changed.
  UpdateButtons();
}

void TSetLevelsDialog::UpdateButtons() {
  const int Row = Selected();
  const bool Any = Row >= 0 && Row < List->count();
  OpenButton->setEnabled(Any);
  RemoveButton->setEnabled(Any);
  UpButton->setEnabled(Any && Row > 0);
  DownButton->setEnabled(Any && Row + 1 < List->count());
}

void TSetLevelsDialog::OpenSelected() {
  const int Row = Selected();
  if (Row < 0) return;
  // Opening replaces the document without a question of its own, so this one must come first.
  if (!AskToSaveChanges()) return;
  OpenLevelFile(LevelSets::LevelPath(Folder, Row + 1));
}

void TSetLevelsDialog::MoveSelected(int By) {
  const int Row = Selected();
  const int From = Row + 1, To = From + By;
  if (Row < 0 || To < 1 || To > List->count()) return;
  try {
    LevelSets::MoveLevel(Folder, From, To);
  } catch (const Exception&) {
    // The folder may no longer match the list after a failed move, so it is read again before the
    // error goes on to Guarded.
    Refresh();
    throw;
  }
  FollowRenumbering(Folder, From, To);
  Refresh();
  // Refresh keeps the row, but the selection should follow the level: level 3 moved up is now
  // level 2, in row 1.
  Select(To - 1);
}

void TSetLevelsDialog::RemoveSelected() {
  const int Row = Selected();
  if (Row < 0) return;
  const int Number = Row + 1;
  const std::string File = LevelSets::LevelPath(Folder, Number);
  const std::string Title = LevelTitle(File);
  const bool Open = LevelFileName == File;
  std::string Question =
      Title.empty()
          ? FormatText(Tr("vmesets",
                          "Remove %1 from the set? Its file is deleted, and the levels after it "
                          "move up one place."),
                       {ExtractFileName(File)})
          : FormatText(Tr("vmesets",
                          "Remove %1, \"%2\", from the set? Its file is deleted, and the levels "
                          "after it move up one place."),
                       {ExtractFileName(File), Title});
  if (Open) Question += "\n" + Tr("vmesets", "It stays in the editor as a level not yet saved.");
  if (MessageDlg(Question, {TModalResult::mrNo, TModalResult::mrYes}) != TModalResult::mrYes)
    return;
  try {
    LevelSets::RemoveLevel(Folder, Number);
  } catch (const Exception&) {
    Refresh();
    throw;
  }
  // To = 0 means removal: with level 3 removed, an open level 4 becomes 3, and an open level 3
  // loses its file name but stays on screen.
  FollowRenumbering(Folder, Number, 0);
  Refresh();
  // The same row now holds the level that came after; when the last one was removed, the new last
  // is selected.
  Select(std::min(Row, List->count() - 1));
}

// ---------------------------------------------------------------------------

void ShowSetLevels(QWidget* Parent) {
  // SetFolder may name a folder that has since stopped being a set, so being filled in is not
  // enough.
  if (SetFolder.empty() || !IsLevelSet(SetFolder)) {
    ShowMessage(
        Tr("vmesets",
           "There is no level set to list yet: make one with File > New Level Set..., or open "
           "or save a level of a set."));
    return;
  }
  // Closing only hides the dialog, so it is made once and used again.
  if (!Panel()) Panel() = new TSetLevelsDialog(Parent);
  TSetLevelsDialog& P = *Panel();
  P.Folder = SetFolder;
  P.Refresh();
  P.show();
  P.raise();
  P.activateWindow();
}

TSetLevelsDialog* SetLevelsPanel() { return Panel(); }

void SetLevelsChanged() {
  TSetLevelsDialog* P = Panel();
  // A hidden panel can wait: ShowSetLevels refreshes it before showing it.
  if (!P || !P->isVisible()) return;
  if (IsLevelSet(SetFolder)) P->Folder = SetFolder;
  P->Refresh();
}

// Deleting null does nothing, so this may be called with no panel made, or twice.
void CloseSetLevels() { delete Panel().data(); }

}  // namespace LevEdit
