#include "vmeprocs.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileDialogs.h"
#include "LevelFile.h"
#include "LevelSets.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "vmEdit1.h"
#include "vmesets.h"
#include "vmeundo.h"
#include "vmevars.h"

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace LevEdit {

namespace {

// The levels folder chosen with Set Levels Folder, kept between runs in
// vmLevEdit.ini, beside the game's settings (SettingsFile.h).
const char* const SettingsApplication = "vmLevEdit";
const char* const LevelsFolderKey = "LevelsFolder";

// Set while a level is reset or read: the controls set meanwhile are no
// edits of the designer's, and the caption waits for the level's end state.
bool Loading = false;

std::string LevelsFolderSetting() {
  const TSettingsFile Settings(SettingsApplication);
  return QFile::encodeName(Settings.Value(LevelsFolderKey, QString()).toString()).toStdString();
}

void SetLevelsFolderSetting(const std::string& Folder) {
  TSettingsFile Settings(SettingsApplication);
  Settings.SetValue(LevelsFolderKey, QFile::decodeName(QByteArray::fromStdString(Folder)));
}

bool IsFolder(const std::string& Path) {
  return !Path.empty() && QDir(QFile::decodeName(QByteArray::fromStdString(Path))).exists();
}

std::string WithSlash(const std::string& Path) {
  return Path.empty() || Path.back() == '/' ? Path : Path + "/";
}

void FillWhite(TBitmap& Picture) {
  TCanvas& C = Picture.Canvas();
  C.Pen.Color = clWhite;
  C.Brush.Color = clWhite;
  C.Rectangle(0, 0, Picture.Width(), Picture.Height());
}

// A background picture, BMP or JPEG by its content, of a size the game
// shows; any other size is refused from the header (EPictureSize).
void LoadBackPicture(const std::string& FileName, TBitmap& Picture) {
  try {
    Picture.LoadPictureFile(FileName, LevelFile::IsBackgroundSize);
  } catch (const EJpegError& E) {
    throw EInvalidGraphic("JPEG error #" + IntToStr(E.Code));
  }
}

// After a level file was opened or saved, its folder is the set worked on.
void RememberFolder(const std::string& FileName) { SetFolder = ExtractFilePath(FileName); }

bool CanWrite(const std::string& Folder) {
  return !Folder.empty() && ::access(Folder.c_str(), W_OK | X_OK) == 0;
}

// The folder of Path, without its trailing separator, for a message.
std::string FolderOf(const std::string& Path) {
  std::string Folder = ExtractFilePath(Path);
  if (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder.empty() ? "the current folder" : Folder;
}

// Whether Path lies in Folder (with its trailing separator) or below it.
bool IsUnder(const std::string& Path, const std::string& Folder) {
  return !Folder.empty() && Path.compare(0, Folder.size(), Folder) == 0;
}

// Where a level dialog starts: the set worked on while it can be written,
// else where a dialog starts at first.
std::string LevelDialogFolder() {
  if (IsFolder(SetFolder) && CanWrite(SetFolder)) return SetFolder;
  return StartFolder();
}

// The background named in an opened file: the default one, or the custom
// one with its name kept. Its picture is shown when the game would show it
// from the file's folder.
void OpenBackground(const std::string& Name, const std::string& LevelFolder) {
  if (Name.empty() || Name == LevelFile::DefaultBackground) return;
  Form1->edBackgroundName->SetText(Name);
  Form1->rbCustBack->SetChecked(true);  // no picture yet: the grid stays white
  const std::string Path = LevelFolder + Name;
  // A level file is never a picture: a test play writes its level under
  // such a name.
  if (!LevelFile::IsPlainFileName(Name) || LevelFile::IsLevelFileName(Name) || !FileExists(Path))
    return;
  try {
    SetBackground(Path);
    BackgroundFile = Path;
  } catch (const Exception&) {
    SetBackground("");
  }
}

// The colour code of a coloured palette entry: the eleven colours run in
// code order down the columns, after the eraser.
std::uint8_t PaletteCode(int Col, int Row) { return std::uint8_t(Col * PaletteRows + Row - 1); }

bool SameFile(const std::string& A, const std::string& B) {
  std::error_code Error;
  return std::filesystem::equivalent(A, B, Error) && !Error;
}

// After a save: the custom picture goes beside the level, where the game
// looks for it. A different file of its name there is replaced only when
// the user says so. Returns what became of the picture, for the status
// line; nothing that happens here undoes the save.
std::string PictureBesideLevel(const std::string& LevelFileName) {
  const TForm1& F = *Form1;
  const std::string Name = F.edBackgroundName->Text();
  if (!F.rbCustBack->Checked() || Name.empty()) return "";
  const std::string Said = "Picture " + Name;
  const std::string Target = ExtractFilePath(LevelFileName) + Name;
  if (!LevelFile::IsPlainFileName(Name) || LevelFile::IsLevelFileName(Name) ||
      SameFile(Target, LevelFileName))
    return Said + " not copied: the game cannot take that name for a picture.";
  if (BackgroundFile.empty())
    return FileExists(Target) ? Said + " already beside the level."
                              : Said + " not copied: the editor found no such picture to copy.";
  if (SameFile(BackgroundFile, Target)) return Said + " already beside the level.";
  std::string Bytes;
  try {
    Bytes = ReadGuardedFile(BackgroundFile, TFileKind::fkPicture);
  } catch (const Exception& E) {
    return Said + " not copied: " + E.Message() + ".";
  }
  std::error_code Error;
  // A link beside the level leads wherever it points: one that leads to no
  // file is never followed (a picture would be made outside the folder),
  // and the question about one that leads to a file names that file.
  std::string LeadsTo;
  if (std::filesystem::is_symlink(Target, Error)) {
    const std::string Link = std::filesystem::read_symlink(Target, Error).string();
    const std::filesystem::path Real = std::filesystem::canonical(Target, Error);
    if (Error)
      return Said + " not copied: " + Name + " beside the level is a symbolic link to " + Link +
             ", which leads to no file; no file is made where it points.";
    LeadsTo = Real.string();
  }
  const auto There = std::filesystem::status(Target, Error).type();
  if (There != std::filesystem::file_type::not_found) {
    if (There != std::filesystem::file_type::regular)
      return Said + " not copied: something that is no picture has that name beside the level.";
    try {
      if (ReadGuardedFile(Target, TFileKind::fkPicture) == Bytes)
        return Said + " already beside the level.";
    } catch (const Exception&) {
      // Unreadable or too large: a different file.
    }
    const std::string Question = LeadsTo.empty()
                                     ? "The level's folder already holds a different " + Name +
                                           ".\nReplace it with the picture you chose?"
                                     : "The level's folder holds " + Name +
                                           ", a symbolic link to a different picture, " + LeadsTo +
                                           ".\nReplace " + LeadsTo +
                                           " with the picture you chose? The link stays as it is.";
    const TModalResult Answer = MessageDlg(Question, {TModalResult::mrYes, TModalResult::mrNo});
    if (Answer != TModalResult::mrYes)
      return Said + " not copied: the different one beside the level was kept.";
  }
  try {
    WriteWholeFile(Target, Bytes);
  } catch (const Exception& E) {
    return Said + " not copied: " + E.Message() + ".";
  }
  return Said + " copied beside the level.";
}

// The level has been written to LevelFileName: it counts as saved, and its
// picture goes beside it.
void Saved() {
  RememberFolder(LevelFileName);
  MarkSaved();
  std::string Status = "Saved " + ExtractFileName(LevelFileName) + ".";
  const std::string Picture = PictureBesideLevel(LevelFileName);
  if (!Picture.empty()) Status += " " + Picture;
  Form1->StatusBar1->SetSimpleText(Status);
  SetLevelsChanged();
}

}  // namespace

// ---------------------------------------------------------------------------
// The level

void NewLevel() {
  const QScopedValueRollback<bool> Quiet(Loading, true);
  TForm1& F = *Form1;
  F.Save1->SetEnabled(false);
  LevelFileName.clear();
  BackgroundFile.clear();
  ExtraRows.clear();
  F.StatusBar1->SetSimpleText("");
  F.edLevName->SetText("Untitled Level");
  F.edBackgroundName->SetText("");
  F.rbDefBack->SetChecked(true);
  F.butBackSelect->SetEnabled(false);
  Brush.Kind = ckEmpty;
  Brush.Marker = mkPlain;
  F.BlockGrid->SetRow(0);
  F.BlockGrid->SetCol(0);
  F.seGameSpeed->SetValue(DefaultEditorSpeed);
  F.rbDefGameSpeed->SetChecked(true);
  F.seGameSpeed->SetEnabled(false);
  FillWhite(*BackImage);
  FillWhite(*GridImage);
  BackImageChanged(true);
  for (auto& Column : Cells)
    for (TCell& Cell : Column) {
      Cell.Marker = mkPlain;
      Cell.Kind = ckEmpty;
    }
  F.LevelGrid->Refresh();
  MarkSaved();
  StartHistory();
}

std::vector<std::string> LevelLines() {
  const TForm1& F = *Form1;
  std::vector<std::string> Lines;
  Lines.reserve(std::size_t(3 + GridRows) + ExtraRows.size());
  Lines.push_back(F.edLevName->Text());
  Lines.push_back(F.rbDefBack->Checked() ? LevelFile::DefaultBackground
                                         : F.edBackgroundName->Text());
  Lines.push_back(F.rbDefGameSpeed->Checked() ? "-" + IntToStr(DefaultEditorSpeed)
                                              : IntToStr(F.seGameSpeed->Value()));
  for (int r = 0; r < GridRows; r++) {
    std::string Row;
    for (int c = 0; c < GridCols; c++) Row += CellChar(Cells[c][r]);
    Lines.push_back(Row);
  }
  Lines.insert(Lines.end(), ExtraRows.begin(), ExtraRows.end());
  return Lines;
}

bool LevelFits() {
  const std::size_t Size = LevelFile::LevelText(LevelLines()).size();
  const std::size_t Limit = FileSizeLimit(TFileKind::fkLevel);
  if (Size <= Limit) return true;
  ShowMessage("The level's name is too long to be kept whole: the level file would hold " +
              IntToStr(static_cast<long long>(Size)) +
              " bytes, and the game reads level files of at most " +
              IntToStr(static_cast<long long>(Limit)) + " bytes. Shorten the name.");
  return false;
}

bool SaveLevel(const std::string& FileName, std::string* Why) {
  try {
    LevelFile::WriteLevelFile(FileName, LevelLines());
  } catch (const Exception&) {
    const int Err = errno;
    if (Why) *Why = SaveProblem(FileName, Err);
    return false;
  }
  return true;
}

std::string ErrorWords(int Err) {
  switch (Err) {
    case EACCES:
    case EPERM:
      return "permission denied";
    case EROFS:
      return "the disk is read-only";
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your disk quota is used up";
    case EFBIG:
      return "the file is too large for the disk";
    case ENAMETOOLONG:
      return "the name is too long";
    case ENOENT:
      return "the folder does not exist";
    case ENOTDIR:
      return "a part of the folder's path is not a folder";
    case EIO:
      return "the disk could not be written";
    case 0:
      return "the file could not be written";
    default:
      break;
  }
  std::string Text = std::strerror(Err);
  if (!Text.empty() && Text[0] >= 'A' && Text[0] <= 'Z' &&
      (Text.size() < 2 || !(Text[1] >= 'A' && Text[1] <= 'Z')))
    Text[0] = char(Text[0] - 'A' + 'a');
  return Text;
}

std::string SaveProblem(const std::string& FileName, int Err) {
  std::string Folder = ExtractFilePath(FileName);
  if (Folder.empty()) Folder = ".";
  struct stat St {};
  if (::stat(Folder.c_str(), &St) != 0) return ErrorWords(errno);
  if (!S_ISDIR(St.st_mode)) return "that is not a folder";
  if (::lstat(FileName.c_str(), &St) == 0) {
    if (S_ISLNK(St.st_mode) && ::stat(FileName.c_str(), &St) != 0)
      return "it is a symbolic link that leads to no file";
    if (S_ISDIR(St.st_mode)) return "a folder has that name";
    if (!S_ISREG(St.st_mode)) return "something that is not a file has that name";
    if ((St.st_mode & 0222) == 0 || ::access(FileName.c_str(), W_OK) != 0)
      return "the file is read-only";
  }
  if (::access(Folder.c_str(), W_OK | X_OK) != 0) return ErrorWords(errno);
  return ErrorWords(Err);
}

bool SaveLevelOrOffer(std::string FileName) {
  for (;;) {
    std::string Why;
    if (SaveLevel(FileName, &Why)) {
      LevelFileName = FileName;
      Saved();
      return true;
    }
    const std::string Text =
        "Cannot save " + ExtractFileName(FileName) + " in " + FolderOf(FileName) + ": " + Why + ".";
    const std::string Own = LevelSets::OwnSetsFolder();
    if (Own.empty() || IsUnder(FileName, Own)) {
      ShowMessage(Text);
      return false;
    }
    if (MessageDlg(Text + "\n\nSave it in your own level sets folder, " + Own + ", instead?",
                   {TModalResult::mrYes, TModalResult::mrNo}) != TModalResult::mrYes)
      return false;
    TSaveDialog& Dialog = *Form1->SaveDialog1;
    Dialog.InitialDir = LevelSets::MakeOwnSetsFolder();
    Dialog.FileName = ExtractFileName(FileName);
    if (!Dialog.Execute()) return false;
    FileName = Dialog.FileName;
  }
}

bool OpenLevel(const std::string& FileName) {
  if (!FileExists(FileName)) return false;
  TForm1& F = *Form1;
  LevelFile::TLevelLines Lines;
  Lines.LoadFromFile(FileName);
  F.edLevName->SetText(Lines.Title());
  const int Speed = Lines.Speed();
  F.rbDefGameSpeed->SetChecked(true);
  if (Speed >= MinSpeed && Speed <= MaxSpeed) {
    F.seGameSpeed->SetValue(Speed);
    F.rbCustGameSpeed->SetChecked(true);
  }
  OpenBackground(Lines.Background(), ExtractFilePath(FileName));
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) {
      Cells[c][r] = CellOfChar(Lines.Cell(c, r));
      DrawCell(c, r);
    }
  // The game's rows below the grid are kept as they were read.
  ExtraRows.clear();
  for (int r = GridRows; r < LevelFile::Rows && Lines.HasRow(r); r++)
    ExtraRows.push_back(Lines.RowText(r));
  return true;
}

// ---------------------------------------------------------------------------
// Cells

TCell PaletteEntry(int Col, int Row) {
  // The eraser, then the eleven colours in code order down the columns,
  // then "T" and "C".
  if (Col == 0 && Row == 0) return {mkPlain, ckEmpty, clWhite};
  if (Col == 1 && Row == 5) return {mkDiagonal, ckT, LevelFile::SolidColor};
  if (Col == 1 && Row == 6) return {mkCross, ckC, LevelFile::SolidColor};
  return {mkPlain, ckColoured, BrickColor(PaletteCode(Col, Row))};
}

std::string PaletteHint(int Col, int Row) {
  const TCell Entry = PaletteEntry(Col, Row);
  const std::string Char = " (" + CellChar(Entry) + ")";
  switch (Entry.Kind) {
    case ckEmpty:
      return "Eraser" + Char;
    case ckT:
      return "Teal, solid, with a diagonal" + Char;
    case ckC:
      return "Teal, solid" + Char;
    default:
      return LevelFile::BrickColorName(PaletteCode(Col, Row)) + Char;
  }
}

TColor BrickColor(std::uint8_t Code) { return LevelFile::BrickColor(Code); }

std::string CellChar(const TCell& Cell) {
  switch (Cell.Kind) {
    case ckEmpty:
      return std::string(1, LevelFile::EmptyChar);
    case ckT:
      return "T";
    case ckC:
      return "C";
    default:
      return std::string(1,
                         LevelFile::CharOfBrick({LevelFile::TBrickKind::bkColoured, Cell.Color}));
  }
}

TCell CellOfChar(char Ch) {
  const LevelFile::TBrickCode Brick = LevelFile::BrickOfChar(Ch);
  switch (Brick.Kind) {
    case LevelFile::TBrickKind::bkColoured:
      return {mkPlain, ckColoured, Brick.Color};
    case LevelFile::TBrickKind::bkDiagonal:
      return {mkDiagonal, ckT, Brick.Color};
    case LevelFile::TBrickKind::bkCross:
      return {mkCross, ckC, Brick.Color};
    case LevelFile::TBrickKind::bkNone:
      break;
  }
  return {mkPlain, ckEmpty, clWhite};
}

TRect CellRect(int Col, int Row) {
  return Rect(Col * CellWidth, Row * CellHeight, Col * CellWidth + CellWidth,
              Row * CellHeight + CellHeight);
}

void DrawBrick(TCanvas& C, const TRect& R, TColor Color, std::uint8_t Marker) {
  const int L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  C.Pen.Color = Color;
  C.Brush.Color = Color;
  C.Rectangle(R);
  // The bevel: dark on the right and bottom, light on the top and left.
  C.Pen.Color = clBlack;
  C.MoveTo(Rt - 1, T);
  C.LineTo(Rt - 1, B - 1);
  C.LineTo(L, B - 1);
  C.Pen.Color = clWhite;
  C.MoveTo(Rt, T);
  C.LineTo(L, T);
  C.LineTo(L, B);
  if (Marker != mkCross && Marker != mkDiagonal) return;
  C.Pen.Width = 2;
  C.MoveTo(L + 1, T + 1);
  C.LineTo(Rt - 1, B - 1);
  C.MoveTo(Rt - 1, T + 1);
  C.LineTo(L + 1, B - 1);
  C.Pen.Width = 1;
  if (Marker != mkDiagonal) return;
  C.Pen.Color = clBlack;
  C.MoveTo(L, T);
  C.LineTo(Rt, B);
}

void DrawCell(int Col, int Row) {
  const TRect R = CellRect(Col, Row);
  const TCell& Cell = Cells[Col][Row];
  TCanvas& C = GridImage->Canvas();
  if (Cell.Kind != ckEmpty) {
    DrawBrick(C, R, Cell.Color, Cell.Marker);
    return;
  }
  // Until a picture has been loaded the background has no pixels: white.
  if (BackImage->Width() == 0 || BackImage->Height() == 0) {
    C.Brush.Color = clWhite;
    C.FillRect(R);
    return;
  }
  C.CopyRect(R, BackImage->Canvas(), R);
}

// ---------------------------------------------------------------------------
// Background

void SetBackground(const std::string& FileName) {
  GridToBeRepainted();
  if (!FileName.empty()) {
    LoadBackPicture(FileName, *BackImage);
    LoadBackPicture(FileName, *GridImage);
  } else {
    FillWhite(*BackImage);
    FillWhite(*GridImage);
  }
  BackImageChanged(FileName.empty());
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) DrawCell(c, r);
  Form1->LevelGrid->Refresh();
}

// ---------------------------------------------------------------------------
// Commands

void ChoosePaletteEntry() {
  Brush = PaletteEntry(Form1->BlockGrid->Col(), Form1->BlockGrid->Row());
}

void StampCurrentCell() {
  const int c = Form1->LevelGrid->Col(), r = Form1->LevelGrid->Row();
  const TCell Before = Cells[c][r];
  TPatch Seen = StampPatch(c, r);
  Cells[c][r] = Brush;
  // Painted even when it holds what it held: the neighbours' bevels reach
  // into the cell, and a stamp shows the brick whole.
  DrawCell(c, r);
  Form1->LevelGrid->Repaint();
  RecordStamp(c, r, Before, std::move(Seen));
  UpdateCaption();
}

void FileNew() {
  if (AskToSaveChanges()) NewLevel();
}

void FileOpen() {
  if (!AskToSaveChanges()) return;
  TOpenDialog& Dialog = *Form1->OpenDialog1;
  Dialog.InitialDir = LevelDialogFolder();
  Dialog.FileName.clear();
  if (!Dialog.Execute()) return;
  OpenLevelFile(Dialog.FileName);
}

void OpenLevelFile(const std::string& FileName) {
  bool Opened;
  try {
    const QScopedValueRollback<bool> Quiet(Loading, true);
    NewLevel();
    Opened = OpenLevel(FileName);
  } catch (const Exception&) {
    // What was read before the fault stays, as an unnamed level.
    MarkSaved();
    StartHistory();
    throw;
  }
  if (!Opened) {
    ShowMessage("Load aborted");
    NewLevel();
    return;
  }
  LevelFileName = FileName;
  RememberFolder(FileName);
  Form1->LevelGrid->Refresh();
  MarkSaved();
  SetLevelsChanged();
  StartHistory();
}

bool FileSave() {
  if (LevelFileName.empty()) return FileSaveAs();
  if (!LevelFits()) return false;
  return SaveLevelOrOffer(LevelFileName);
}

bool FileSaveAs() {
  if (!LevelFits()) return false;
  TSaveDialog& Dialog = *Form1->SaveDialog1;
  // In the set worked on: the level's own name when it is there, else the
  // set's next number for a level new to it.
  Dialog.InitialDir = LevelDialogFolder();
  if (!LevelFileName.empty() && ExtractFilePath(LevelFileName) == Dialog.InitialDir)
    Dialog.FileName = LevelFileName;
  else if (Dialog.InitialDir == SetFolder && IsLevelSet(SetFolder))
    Dialog.FileName =
        ExtractFileName(LevelSets::LevelPath(SetFolder, LevelSets::NextFreeLevel(SetFolder)));
  else
    Dialog.FileName = ExtractFileName(LevelFileName);
  if (!Dialog.Execute()) return false;
  return SaveLevelOrOffer(Dialog.FileName);
}

bool IsLevelSet(const std::string& Folder) {
  if (!IsFolder(Folder)) return false;
  const std::string Dir = WithSlash(Folder);
  return FileExists(Dir + LevelSets::DescriptionFile) || LevelSets::NextFreeLevel(Dir) > 1;
}

void ChooseBackground() {
  TOpenDialog& Dialog = *Form1->BackgroundOD;
  if (Dialog.InitialDir.empty()) Dialog.InitialDir = StartFolder();
  if (!Dialog.Execute()) return;
  const std::string FileName = Dialog.FileName;
  Dialog.InitialDir = ExtractFilePath(FileName);
  const std::string Name = ExtractFileName(FileName);
  if (LevelFile::IsLevelFileName(Name)) {
    ShowMessage("The picture " + Name +
                " is named like a level file: the game would take it for a level. Give it "
                "another name.");
    return;
  }
  {
    // Only the header is read when the size is wrong.
    TBitmap Picture;
    try {
      LoadBackPicture(FileName, Picture);
    } catch (const EPictureSize& E) {
      const std::string Width = IntToStr(LevelFile::FieldWidth);
      ShowMessage("The picture is " + IntToStr(E.Width) + " x " + IntToStr(E.Height) +
                  " pixels: a background must be " + Width + " x " +
                  IntToStr(LevelFile::EditorPictureHeight) + " or " + Width + " x " +
                  IntToStr(LevelFile::FieldHeight) + " pixels.");
      return;
    }
  }
  SetBackground(FileName);
  BackgroundFile = FileName;
  Form1->edBackgroundName->SetText(ExtractFileName(FileName));
  SettingsChanged();
}

void UseDefaultBackground() {
  Form1->butBackSelect->SetEnabled(false);
  SetBackground("");
  SettingsChanged();
}

void UseCustomBackground() {
  Form1->butBackSelect->SetEnabled(true);
  try {
    // The picture is read again: it may have changed, or be gone.
    if (!BackgroundFile.empty()) SetBackground(BackgroundFile);
  } catch (const Exception&) {
    SettingsChanged();
    throw;
  }
  SettingsChanged();
}

void ChooseLevelsFolder() {
  std::string Folder = StartFolder();
  if (!SelectDirectory("Choose the levels folder", Folder)) return;
  Folder = WithSlash(Folder);
  SetLevelsFolderSetting(Folder);
  SetFolder = Folder;
  TOpenDialog* Dialogs[] = {Form1->OpenDialog1.get(), Form1->SaveDialog1.get(),
                            Form1->BackgroundOD.get()};
  for (TOpenDialog* Dialog : Dialogs) {
    Dialog->InitialDir = Folder;
    Dialog->FileName.clear();
  }
}

bool AskToSaveChanges() {
  if (!LevelChanged()) return true;
  std::string Name = ExtractFileName(LevelFileName);
  if (Name.empty()) Name = Form1->edLevName->Text();
  if (Name.empty()) Name = "Untitled Level";
  const TModalResult Answer =
      MessageDlg("Save changes to " + Name + "?",
                 {TModalResult::mrSave, TModalResult::mrDiscard, TModalResult::mrCancel});
  switch (Answer) {
    case TModalResult::mrSave:
      return FileSave();
    case TModalResult::mrDiscard:
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// Unsaved changes and the caption

bool LevelChanged() { return LevelFile::LevelText(LevelLines()) != SavedText; }

void MarkSaved() {
  SavedText = LevelFile::LevelText(LevelLines());
  // Typing after a save is a step of its own.
  if (History) History->setClean();
  UpdateCaption();
}

void SettingsChanged() {
  if (Loading) return;
  RecordSettings();
  UpdateCaption();
}

void UpdateCaption() {
  const bool Changed = LevelChanged();
  std::string Caption = AppTitle;
  if (!LevelFileName.empty()) Caption += " - " + ExtractFileName(LevelFileName);
  if (Changed) Caption += "*";
  if (Caption != Form1->Caption()) Form1->SetCaption(Caption);
  // Save has something to do: a file to write to, or changes to keep.
  Form1->Save1->SetEnabled(Changed || !LevelFileName.empty());
}

std::string StartFolder() {
  const std::string Folder = LevelsFolderSetting();
  if (IsFolder(Folder) && CanWrite(Folder)) return WithSlash(Folder);
  try {
    return LevelSets::MakeOwnSetsFolder();
  } catch (const EWriteError&) {
    // No home to keep sets in: the home itself, or the working folder.
  }
  const char* Home = std::getenv("HOME");
  if (Home && Home[0] == '/' && CanWrite(Home)) return WithSlash(Home);
  return {};
}

}  // namespace LevEdit
