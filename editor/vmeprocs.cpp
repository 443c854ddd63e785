#include "vmeprocs.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileDialogs.h"
#include "LevelFile.h"
#include "LevelSets.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmecheck.h"
#include "vmeundo.h"
#include "vmevars.h"

#include <QDir>
#include <QFile>

#include <algorithm>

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
const char* const GridLinesKey = "GridLines";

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

void CopyPicture(const TBitmap& From, TBitmap& To) {
  To.SetSize(From.Width(), From.Height());
  std::copy_n(From.Bits(), std::size_t(From.Width()) * std::size_t(From.Height()), To.Bits());
}

TRect WholeGrid() { return Rect(0, 0, GridCols * CellWidth, GridRows * CellHeight); }

// A background picture, BMP or JPEG by its content, of a size the game
// shows; any other size is refused from the header (EPictureSize).
void LoadBackPicture(const std::string& FileName, TBitmap& Picture) {
  try {
    Picture.LoadPictureFile(FileName, LevelFile::IsBackgroundSize);
  } catch (const EJpegError& E) {
    throw EInvalidGraphic(FormatText(Tr("vmeprocs", "JPEG error #%1"), {IntToStr(E.Code)}));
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
  return Folder.empty() ? Tr("vmeprocs", "the current folder") : Folder;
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
void OpenBackground(const std::string& LevelFolder) {
  if (!Doc.Background.Custom) return;
  const std::string Name = Doc.Background.Name;
  const std::string Path = LevelFolder + Name;
  // A level file is never a picture: a test play writes its level under
  // such a name.
  if (!LevelFile::IsPlainFileName(Name) || LevelFile::IsLevelFileName(Name) || !FileExists(Path))
    return;
  try {
    SetBackground(Path);
    Doc.Background.File = Path;
  } catch (const Exception&) {
    SetBackground("");
  }
}

// The name, the background or the speed was changed: a step to undo, and
// the panels and the caption show it.
void SettingsEdited() {
  RecordSettings();
  View->ShowSettings(Doc);
  UpdateCaption();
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
  const std::string Name = Doc.Background.Name;
  if (!Doc.Background.Custom || Name.empty()) return "";
  // Each says what became of the picture, named by %1.
  const auto Said = [&Name](const std::string& Pattern, const std::string& More = "") {
    return FormatText(Pattern, {Name, More});
  };
  const std::string Already = Tr("vmeprocs", "Picture %1 already beside the level.");
  const std::string Target = ExtractFilePath(LevelFileName) + Name;
  if (!LevelFile::IsPlainFileName(Name) || LevelFile::IsLevelFileName(Name) ||
      SameFile(Target, LevelFileName))
    return Said(
        Tr("vmeprocs", "Picture %1 not copied: the game cannot take that name for a picture."));
  const std::string& Chosen = Doc.Background.File;
  if (Chosen.empty())
    return FileExists(Target)
               ? Said(Already)
               : Said(Tr("vmeprocs",
                         "Picture %1 not copied: the editor found no such picture to copy."));
  if (SameFile(Chosen, Target)) return Said(Already);
  const std::string NotCopiedBecause = Tr("vmeprocs", "Picture %1 not copied: %2.");
  std::string Bytes;
  try {
    Bytes = ReadGuardedFile(Chosen, TFileKind::fkPicture);
  } catch (const Exception& E) {
    return Said(NotCopiedBecause, E.Message());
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
      return Said(Tr("vmeprocs",
                     "Picture %1 not copied: %1 beside the level is a symbolic link to %2, "
                     "which leads to no file; no file is made where it points."),
                  Link);
    LeadsTo = Real.string();
  }
  const auto There = std::filesystem::status(Target, Error).type();
  if (There != std::filesystem::file_type::not_found) {
    if (There != std::filesystem::file_type::regular)
      return Said(Tr("vmeprocs",
                     "Picture %1 not copied: something that is no picture has that name "
                     "beside the level."));
    try {
      if (ReadGuardedFile(Target, TFileKind::fkPicture) == Bytes) return Said(Already);
    } catch (const Exception&) {
      // Unreadable or too large: a different file.
    }
    const std::string Question =
        LeadsTo.empty()
            ? Said(Tr("vmeprocs",
                      "The level's folder already holds a different %1.\nReplace it with the "
                      "picture you chose?"))
            : Said(Tr("vmeprocs",
                      "The level's folder holds %1, a symbolic link to a different picture, "
                      "%2.\nReplace %2 with the picture you chose? The link stays as it is."),
                   LeadsTo);
    const TModalResult Answer = MessageDlg(Question, {TModalResult::mrYes, TModalResult::mrNo});
    if (Answer != TModalResult::mrYes)
      return Said(
          Tr("vmeprocs", "Picture %1 not copied: the different one beside the level was kept."));
  }
  try {
    WriteWholeFile(Target, Bytes);
  } catch (const Exception& E) {
    return Said(NotCopiedBecause, E.Message());
  }
  return Said(Tr("vmeprocs", "Picture %1 copied beside the level."));
}

// The level has been written to LevelFileName: it counts as saved, and its
// picture goes beside it.
void Saved() {
  RememberFolder(LevelFileName);
  MarkSaved();
  std::string Status = FormatText(Tr("vmeprocs", "Saved %1."), {ExtractFileName(LevelFileName)});
  const std::string Picture = PictureBesideLevel(LevelFileName);
  if (!Picture.empty()) Status += " " + Picture;
  View->SetStatus(Status);
  View->SetChanged();
}

}  // namespace

// ---------------------------------------------------------------------------
// The level

void StartEditor(TEditorView& Shown) {
  View = &Shown;
  AppDir = DataDir();
  BackImage = std::make_unique<TBitmap>();
  BackgroundOD = std::make_unique<TOpenDialog>();
  BackgroundOD->Title = Tr("vmeprocs", "Choose a Background Image");
  // The filters' names are translated, their patterns are the files'.
  BackgroundOD->Filter = Tr("vmeprocs", "Pictures") + " (*.jpg *.jpeg *.bmp)|*.jpg;*.jpeg;*.bmp";
  const std::string LevelFiles = Tr("vmeprocs", "Level Files");
  SaveDialog1 = std::make_unique<TSaveDialog>();
  SaveDialog1->Title = Tr("vmeprocs", "Save Level As");
  SaveDialog1->DefaultExt = "dat";
  SaveDialog1->Filter = LevelFiles + "|*.dat";
  OpenDialog1 = std::make_unique<TOpenDialog>();
  OpenDialog1->Title = Tr("vmeprocs", "Open Level");
  OpenDialog1->Filter = LevelFiles + " (*.dat)|*.dat";
  History = std::make_unique<QUndoStack>();
  // A bound on the memory a long session's steps can take.
  History->setUndoLimit(10000);
  NewLevel();
  SetFolder.clear();
}

void StopEditor() {
  History.reset();
  BackImage.reset();
  OpenDialog1.reset();
  SaveDialog1.reset();
  BackgroundOD.reset();
  View = nullptr;
}

void NewLevel() {
  LevelFileName.clear();
  Doc = TLevelDoc();
  Brush = PaletteEntry(0, 0);
  View->ShowPaletteChoice(0, 0);
  View->SetStatus("");
  FillWhite(*BackImage);
  FillWhite(View->GridPicture());
  View->ShowSettings(Doc);
  View->RepaintGrid(WholeGrid());
  MarkSaved();
  StartHistory();
}

std::vector<std::string> LevelLines() { return Doc.Lines(); }

void ShowLevel() {
  View->ShowSettings(Doc);
  DrawAllCells();
  View->RepaintGrid(WholeGrid());
}

bool LevelFits() {
  const std::size_t Size = LevelFile::LevelText(LevelLines()).size();
  const std::size_t Limit = FileSizeLimit(TFileKind::fkLevel);
  if (Size <= Limit) return true;
  ShowMessage(FormatText(
      Tr("vmeprocs",
         "The level's name is too long to be kept whole: the level file "
         "would hold %1 bytes, and the game reads level files of at most %2 "
         "bytes. Shorten the name."),
      {IntToStr(static_cast<long long>(Size)), IntToStr(static_cast<long long>(Limit))}));
  return false;
}

bool SaveLevel(const std::string& FileName, std::string* Why) {
  try {
    Doc.Write(FileName);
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
      return Tr("vmeprocs", "permission denied");
    case EROFS:
      return Tr("vmeprocs", "the disk is read-only");
    case ENOSPC:
      return Tr("vmeprocs", "the disk is full");
    case EDQUOT:
      return Tr("vmeprocs", "your disk quota is used up");
    case EFBIG:
      return Tr("vmeprocs", "the file is too large for the disk");
    case ENAMETOOLONG:
      return Tr("vmeprocs", "the name is too long");
    case ENOENT:
      return Tr("vmeprocs", "the folder does not exist");
    case ENOTDIR:
      return Tr("vmeprocs", "a part of the folder's path is not a folder");
    case EIO:
      return Tr("vmeprocs", "the disk could not be written");
    case 0:
      return Tr("vmeprocs", "the file could not be written");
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
  if (!S_ISDIR(St.st_mode)) return Tr("vmeprocs", "that is not a folder");
  if (::lstat(FileName.c_str(), &St) == 0) {
    if (S_ISLNK(St.st_mode) && ::stat(FileName.c_str(), &St) != 0)
      return Tr("vmeprocs", "it is a symbolic link that leads to no file");
    if (S_ISDIR(St.st_mode)) return Tr("vmeprocs", "a folder has that name");
    if (!S_ISREG(St.st_mode)) return Tr("vmeprocs", "something that is not a file has that name");
    if ((St.st_mode & 0222) == 0 || ::access(FileName.c_str(), W_OK) != 0)
      return Tr("vmeprocs", "the file is read-only");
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
    const std::string Text = FormatText(Tr("vmeprocs", "Cannot save %1 in %2: %3."),
                                        {ExtractFileName(FileName), FolderOf(FileName), Why});
    const std::string Own = LevelSets::OwnSetsFolder();
    if (Own.empty() || IsUnder(FileName, Own)) {
      ShowMessage(Text);
      return false;
    }
    if (MessageDlg(
            Text + "\n\n" +
                FormatText(Tr("vmeprocs", "Save it in your own level sets folder, %1, instead?"),
                           {Own}),
            {TModalResult::mrYes, TModalResult::mrNo}) != TModalResult::mrYes)
      return false;
    TSaveDialog& Dialog = *SaveDialog1;
    Dialog.InitialDir = LevelSets::MakeOwnSetsFolder();
    Dialog.FileName = ExtractFileName(FileName);
    if (!Dialog.Execute()) return false;
    FileName = Dialog.FileName;
  }
}

bool OpenLevel(const std::string& FileName) {
  if (!FileExists(FileName)) return false;
  LevelFile::TLevelLines Lines;
  Lines.LoadFromFile(FileName);
  Doc.Read(Lines);
  // Its picture is shown when the game would show it from the file's folder.
  OpenBackground(ExtractFilePath(FileName));
  ShowLevel();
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
      return Tr("vmeprocs", "Eraser") + Char;
    case ckT:
      return Tr("vmeprocs", "Teal, solid, with a diagonal") + Char;
    case ckC:
      return Tr("vmeprocs", "Teal, solid") + Char;
    default:
      return LevelFile::BrickColorName(PaletteCode(Col, Row)) + Char;
  }
}

// ---------------------------------------------------------------------------
// Background

void SetBackground(const std::string& FileName) {
  GridToBeRepainted();
  TBitmap& Grid = View->GridPicture();
  if (!FileName.empty()) {
    auto Picture = std::make_shared<TBitmap>();
    LoadBackPicture(FileName, *Picture);
    const std::uint64_t Id = PictureIdentity(FileName);
    CopyPicture(*Picture, *BackImage);
    CopyPicture(*Picture, Grid);
    TBackgroundChoice& B = Doc.Background;
    // The same picture read again is the one the history already keeps.
    if (!B.Picture || B.PictureId != Id) B.Picture = std::move(Picture);
    B.PictureId = Id;
  } else {
    FillWhite(*BackImage);
    FillWhite(Grid);
  }
  DrawAllCells();
  View->RepaintGrid(WholeGrid());
}

// ---------------------------------------------------------------------------
// Commands

void ChoosePaletteEntry(int Col, int Row) { Brush = PaletteEntry(Col, Row); }

void FileNew() {
  if (AskToSaveChanges()) NewLevel();
}

void FileOpen() {
  if (!AskToSaveChanges()) return;
  TOpenDialog& Dialog = *OpenDialog1;
  Dialog.InitialDir = LevelDialogFolder();
  Dialog.FileName.clear();
  if (!Dialog.Execute()) return;
  OpenLevelFile(Dialog.FileName);
}

void OpenLevelFile(const std::string& FileName) {
  bool Opened;
  try {
    NewLevel();
    Opened = OpenLevel(FileName);
  } catch (const Exception&) {
    // What was read before the fault stays, as an unnamed level.
    ShowLevel();
    MarkSaved();
    StartHistory();
    throw;
  }
  if (!Opened) {
    ShowMessage(Tr("vmeprocs", "Load aborted"));
    NewLevel();
    return;
  }
  LevelFileName = FileName;
  RememberFolder(FileName);
  MarkSaved();
  View->SetChanged();
  StartHistory();
}

bool FileSave() {
  if (LevelFileName.empty()) return FileSaveAs();
  if (!LevelFits() || !GoOnDespiteWalledIn(true)) return false;
  return SaveLevelOrOffer(LevelFileName);
}

bool FileSaveAs() {
  if (!LevelFits() || !GoOnDespiteWalledIn(true)) return false;
  TSaveDialog& Dialog = *SaveDialog1;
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
  TOpenDialog& Dialog = *BackgroundOD;
  if (Dialog.InitialDir.empty()) Dialog.InitialDir = StartFolder();
  if (!Dialog.Execute()) return;
  const std::string FileName = Dialog.FileName;
  Dialog.InitialDir = ExtractFilePath(FileName);
  const std::string Name = ExtractFileName(FileName);
  if (LevelFile::IsLevelFileName(Name)) {
    ShowMessage(FormatText(Tr("vmeprocs",
                              "The picture %1 is named like a level file: the game would take "
                              "it for a level. Give it another name."),
                           {Name}));
    return;
  }
  {
    // Only the header is read when the size is wrong.
    TBitmap Picture;
    try {
      LoadBackPicture(FileName, Picture);
    } catch (const EPictureSize& E) {
      ShowMessage(FormatText(
          Tr("vmeprocs",
             "The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels."),
          {IntToStr(E.Width), IntToStr(E.Height), IntToStr(LevelFile::FieldWidth),
           IntToStr(LevelFile::EditorPictureHeight), IntToStr(LevelFile::FieldHeight)}));
      return;
    }
  }
  SetBackground(FileName);
  Doc.Background.File = FileName;
  Doc.Background.Name = ExtractFileName(FileName);
  SettingsEdited();
}

void UseDefaultBackground() {
  Doc.Background.Custom = false;
  SetBackground("");
  SettingsEdited();
}

void UseCustomBackground() {
  Doc.Background.Custom = true;
  try {
    // The picture is read again: it may have changed, or be gone.
    if (!Doc.Background.File.empty()) SetBackground(Doc.Background.File);
  } catch (const Exception&) {
    // The grid keeps the white it showed.
    Doc.Background.Picture = nullptr;
    Doc.Background.PictureId = 0;
    SettingsEdited();
    throw;
  }
  SettingsEdited();
}

void UseDefaultSpeed() {
  Doc.Speed.Custom = false;
  SettingsEdited();
}

void UseCustomSpeed() {
  Doc.Speed.Custom = true;
  SettingsEdited();
}

void NameEdited(const std::string& Text) {
  if (Text == Doc.Name) return;
  Doc.Name = Text;
  SettingsEdited();
}

void SpeedEdited(int Value) {
  if (Value == Doc.Speed.Value) return;
  Doc.Speed.Value = Value;
  SettingsEdited();
}

void ChooseLevelsFolder() {
  std::string Folder = StartFolder();
  if (!SelectDirectory(Tr("vmeprocs", "Choose the levels folder"), Folder)) return;
  Folder = WithSlash(Folder);
  SetLevelsFolderSetting(Folder);
  SetFolder = Folder;
  TOpenDialog* Dialogs[] = {OpenDialog1.get(), SaveDialog1.get(), BackgroundOD.get()};
  for (TOpenDialog* Dialog : Dialogs) {
    Dialog->InitialDir = Folder;
    Dialog->FileName.clear();
  }
}

bool AskToSaveChanges() {
  if (!LevelChanged()) return true;
  std::string Name = ExtractFileName(LevelFileName);
  if (Name.empty()) Name = Doc.Name;
  if (Name.empty()) Name = UntitledLevel();
  const TModalResult Answer =
      MessageDlg(FormatText(Tr("vmeprocs", "Save changes to %1?"), {Name}),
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

void MarkSaved() {
  SavedDoc = Doc;
  // Typing after a save is a step of its own.
  if (History) History->setClean();
  UpdateCaption();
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

bool GridLinesSetting() {
  const TSettingsFile Settings(SettingsApplication);
  return Settings.Value(GridLinesKey, false).toBool();
}

void SetGridLinesSetting(bool Shown) {
  TSettingsFile Settings(SettingsApplication);
  Settings.SetValue(GridLinesKey, Shown);
}

}  // namespace LevEdit
