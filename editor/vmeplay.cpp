#include "vmeplay.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "LevelFile.h"
#include "LevelSets.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmecheck.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace LevEdit {

namespace {

QString FromLocal(const std::string& Path) {
  return QFile::decodeName(QByteArray::fromStdString(Path));
}

std::string ToLocal(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

struct TTestGame {
  QTemporaryDir Folder{QDir::tempPath() + "/vmLevEdit-play-XXXXXX"};
  // Freed only once the game has ended: freeing a running QProcess would
  // end the player's game.
  QProcess* Process = nullptr;
};
std::unique_ptr<TTestGame> Running;

void GameEnded() {
  if (!Running) return;
  Running->Process->deleteLater();
  Running.reset();
  // Back to the level as it was.
  if (View) View->BringToFront();
}

}  // namespace

std::string GameProgram() { return ExeDir() + (DataBesidePrograms() ? "Velmora" : "velmora"); }

int SetLevelNumber() {
  return LevelFileName.empty() ? 0 : LevelSets::LevelNumberOf(ExtractFileName(LevelFileName));
}

void LinkSetFiles(const std::string& Folder, const std::string& SetDir, int Number) {
  const std::string From =
      ToLocal(QFileInfo(FromLocal(SetDir)).absoluteFilePath()) + (SetDir.back() == '/' ? "/" : "");
  const std::string Own = ExtractFileName(LevelSets::LevelPath("", Number));
  DIR* D = ::opendir(From.c_str());
  if (!D) return;
  int Entries = 0;
  while (const dirent* E = ::readdir(D)) {
    if (++Entries > LevelSets::MaxSetEntries) break;
    const std::string Name = E->d_name;
    if (Name[0] == '.' || Name == Own) continue;
    struct stat St {};
    if (::stat((From + Name).c_str(), &St) != 0 || !S_ISREG(St.st_mode)) continue;
    // One that cannot be made is a file the game does not find, and says so.
    if (::symlink((From + Name).c_str(), (Folder + Name).c_str()) != 0) continue;
  }
  ::closedir(D);
}

bool WriteTestLevel(const std::string& Folder, int Number) {
  if (!SaveLevel(LevelSets::LevelPath(Folder, Number))) return false;
  const TBackgroundChoice& Back = Doc.Background;
  const std::string& Name = Back.Name;
  if (!Back.Custom || Back.File.empty() || !LevelFile::IsPlainFileName(Name) ||
      LevelFile::IsLevelFileName(Name))
    return true;
  // A link to the set's own picture of that name goes first: writing
  // through it would change the set.
  struct stat St {};
  if (::lstat((Folder + Name).c_str(), &St) == 0 && S_ISLNK(St.st_mode))
    ::unlink((Folder + Name).c_str());
  try {
    WriteWholeFile(Folder + Name, ReadGuardedFile(Back.File, TFileKind::fkPicture));
  } catch (const Exception&) {
    // Gone since it was chosen: the game gets the picture the grid shows.
    try {
      if (BackImage->Width() > 0) BackImage->SaveToFile(Folder + Name);
    } catch (const Exception&) {
    }
  }
  return true;
}

void PlayLevel() {
  if (Running) {
    ShowMessage(
        Tr("vmeplay", "The game is still running the level: close it to play the level again."));
    return;
  }
  LevelFile::TLevelLines Level;
  Level.SetText(LevelFile::LevelText(LevelLines()));
  if (!Level.HasBreakableBrick()) {
    ShowMessage(Tr("vmeplay",
                   "The level has no brick that can be broken, so the game would end as soon as "
                   "it starts. Place a coloured brick first."));
    return;
  }
  if (!LevelFits() || !GoOnDespiteWalledIn(false)) return;
  const QFileInfo Program(FromLocal(GameProgram()));
  if (!Program.isFile() || !Program.isExecutable()) {
    ShowMessage(
        FormatText(Tr("vmeplay", "The game was not found beside the editor: %1"), {GameProgram()}));
    return;
  }
  auto Game = std::make_unique<TTestGame>();
  if (!Game->Folder.isValid()) {
    ShowMessage(FormatText(Tr("vmeplay", "No folder could be made for the level: %1"),
                           {Game->Folder.errorString().toStdString()}));
    return;
  }
  std::string Folder = ToLocal(Game->Folder.path()) + "/";
  // A level of a set is played with the set's other levels after it: the
  // game gets a folder named as the set's, of links to the set's files and
  // this level as it stands.
  const int Number = SetLevelNumber();
  if (Number > 0) {
    const std::string SetDir = ExtractFilePath(LevelFileName);
    std::string Name =
        SetDir.size() > 1 ? ExtractFileName(SetDir.substr(0, SetDir.size() - 1)) : "";
    if (Name.empty() || Name[0] == '.') Name = "set";
    Folder += Name + "/";
    if (::mkdir(Folder.c_str(), 0700) != 0) {
      // The system's words end the sentence.
      ShowMessage(FormatText(Tr("vmeplay", "No folder could be made for the level: %1"),
                             {ErrorWords(errno) + "."}));
      return;
    }
    LinkSetFiles(Folder, SetDir, Number);
  }
  if (!WriteTestLevel(Folder, Number > 0 ? Number : 1)) {
    ShowMessage(FormatText(Tr("vmeplay", "The level could not be written to %1"), {Folder}));
    return;
  }
  // A test play is practice: it never enters a hall of fame.
  QStringList Arguments{QStringLiteral("--levels"), FromLocal(Folder.substr(0, Folder.size() - 1))};
  if (Number > 1) Arguments << QStringLiteral("--level") << QString::number(Number);
  Arguments << QStringLiteral("--new") << QStringLiteral("--practice");
  auto Process = std::make_unique<QProcess>();
  Process->setProgram(Program.absoluteFilePath());
  Process->setArguments(Arguments);
  // Nothing to read from the game: its output goes where the editor's goes.
  Process->setProcessChannelMode(QProcess::ForwardedChannels);
  Process->setInputChannelMode(QProcess::ForwardedInputChannel);
  QObject::connect(Process.get(), &QProcess::finished, Process.get(), [] { Guarded(GameEnded); });
  Process->start();
  if (!Process->waitForStarted(-1)) {
    ShowMessage(FormatText(Tr("vmeplay", "The game could not be started: %1"),
                           {Process->errorString().toStdString()}));
    return;
  }
  Game->Process = Process.release();
  Running = std::move(Game);
}

std::string TestGameFolder() { return Running ? ToLocal(Running->Folder.path()) + "/" : ""; }

void WaitForTestGame() {
  if (!Running) return;
  QProcess* Process = Running->Process;
  QObject::disconnect(Process, nullptr, nullptr, nullptr);
  Process->waitForFinished(-1);
  delete Process;
  Running.reset();
}

}  // namespace LevEdit
