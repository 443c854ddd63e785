#include "vmeplay.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "LevelFile.h"
#include "SysUtils.h"
#include "vmEdit1.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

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
  if (Form1 && Form1->isVisible()) Form1->activateWindow();
}

}  // namespace

std::string GameProgram() { return ExeDir() + (DataBesidePrograms() ? "Velmora" : "velmora"); }

bool WriteTestLevel(const std::string& Folder) {
  if (!SaveLevel(Folder + "level1.dat")) return false;
  const std::string Name = Form1->edBackgroundName->Text();
  if (!Form1->rbCustBack->Checked() || BackgroundFile.empty() ||
      !LevelFile::IsPlainFileName(Name) || LevelFile::IsLevelFileName(Name))
    return true;
  try {
    WriteWholeFile(Folder + Name, ReadGuardedFile(BackgroundFile, TFileKind::fkPicture));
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
    ShowMessage("The game is still running the level: close it to play the level again.");
    return;
  }
  LevelFile::TLevelLines Level;
  Level.SetText(LevelFile::LevelText(LevelLines()));
  if (!Level.HasBreakableBrick()) {
    ShowMessage(
        "The level has no brick that can be broken, so the game would end as soon as it "
        "starts. Place a coloured brick first.");
    return;
  }
  if (!LevelFits()) return;
  const QFileInfo Program(FromLocal(GameProgram()));
  if (!Program.isFile() || !Program.isExecutable()) {
    ShowMessage("The game was not found beside the editor: " + GameProgram());
    return;
  }
  auto Game = std::make_unique<TTestGame>();
  if (!Game->Folder.isValid()) {
    ShowMessage("No folder could be made for the level: " +
                Game->Folder.errorString().toStdString());
    return;
  }
  const std::string Folder = ToLocal(Game->Folder.path()) + "/";
  if (!WriteTestLevel(Folder)) {
    ShowMessage("The level could not be written to " + Folder);
    return;
  }
  auto Process = std::make_unique<QProcess>();
  Process->setProgram(Program.absoluteFilePath());
  Process->setArguments({QStringLiteral("--levels"), Game->Folder.path(), QStringLiteral("--new")});
  // Nothing to read from the game: its output goes where the editor's goes.
  Process->setProcessChannelMode(QProcess::ForwardedChannels);
  Process->setInputChannelMode(QProcess::ForwardedInputChannel);
  QObject::connect(Process.get(), &QProcess::finished, Process.get(), [] { Guarded(GameEnded); });
  Process->start();
  if (!Process->waitForStarted(-1)) {
    ShowMessage("The game could not be started: " + Process->errorString().toStdString());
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
