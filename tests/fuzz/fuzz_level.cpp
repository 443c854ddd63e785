// Loading a level end to end. A game is started headless in a temporary
// program folder holding the built pictures; its levels/ folder holds the
// built backgrounds and the pictures of the picture fuzzers' seeds (the
// hostile ones among them; from $VM_FUZZ_SEEDS when set), so a level may
// name any of them. Each input is
// written as levels/level1.dat and loaded: a damaged file raises the
// platform's error, anything else is a fault. A level that loads is drawn,
// and every brick the grid rule finds walled in is a breakable brick of the
// field the game loaded.
#include "Dialogs.h"
#include "FuzzSupport.h"
#include "LevelCheck.h"
#include "SoundRecorder.h"
#include "SysUtils.h"
#include "vm_frm1.h"
#include "vmconstvar.h"
#include "vmprocs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string LevelPath;

void CopyFiles(const QString& From, const QString& To, const QStringList& Patterns) {
  for (const QString& Name : QDir(From).entryList(Patterns, QDir::Files))
    QFile::copy(From + "/" + Name, To + "/" + Name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QuietQt();
  static int AppArgc = 1;
  static char* AppArgv[] = {(*argv)[0], nullptr};
  (void)argc;
  static QApplication* App = new QApplication(AppArgc, AppArgv);
  (void)App;

  // Kept for the whole run: the folder is removed when the harness ends.
  static QTemporaryDir Dir;
  if (!Dir.isValid()) FuzzFail("cannot make a program folder");
  const QString Built = QCoreApplication::applicationDirPath();
  QDir().mkpath(Dir.path() + "/images");
  QDir().mkpath(Dir.path() + "/levels");
  CopyFiles(Built + "/images", Dir.path() + "/images", {"*"});
  CopyFiles(Built + "/levels", Dir.path() + "/levels", {"*.bmp", "*.jpg"});
  const char* SeedsEnv = std::getenv("VM_FUZZ_SEEDS");
  const QString Seeds = SeedsEnv && *SeedsEnv ? SeedsEnv : VM_FUZZ_SEEDS;
  CopyFiles(Seeds + "/bmp", Dir.path() + "/levels", {"*"});
  CopyFiles(Seeds + "/jpeg", Dir.path() + "/levels", {"*"});

  const std::string Root = Dir.path().toStdString() + "/";
  LevelPath = Root + "levels/level1.dat";
  SetExeDirForTesting(Root);
  // The game lives until the harness ends.
  static TMessageRecorder* Messages = new TMessageRecorder;
  static TSoundRecorder* Sounds = new TSoundRecorder;
  static TForm1* Window = new TForm1;
  (void)Messages, (void)Sounds, (void)Window;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  WriteInputFile(LevelPath, Data, Size);
  Game.Level = 1;
  Game.GameMode = gmIdle;
  try {
    if (LoadLevel() != 0) FuzzFail("a level file that is there was taken as missing");
  } catch (const Exception&) {
    return 0;
  }
  if (Game.TickDelay < 1) FuzzFail("the tick delay is below 1 ms");
  RebuildField();
  LevelFile::TLevelLines Lines;
  Lines.SetText(std::string(reinterpret_cast<const char*>(Data), Size));
  for (const LevelFile::TCellPlace& Cell : LevelFile::WalledInBricks(Lines)) {
    const TBrick& B = Bricks[Cell.Column][Cell.Row];
    if (B.Hits == -1 || B.Solid) FuzzFail("a walled-in cell holds no breakable brick");
  }
  return 0;
}
