#include "vmcmdline.h"

#include "Dialogs.h"
#include "vm_frm1.h"
#include "vmconstvar.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString FromLocal(const std::string& Path) {
  return QFile::decodeName(QByteArray::fromStdString(Path));
}

// Why a levels folder (with its trailing separator) cannot be used; empty
// when it can.
std::string FolderProblem(std::string Folder) {
  if (Folder.size() > 1) Folder.pop_back();
  const QFileInfo Info(FromLocal(Folder));
  if (!Info.exists()) return "it does not exist";
  if (!Info.isDir()) return "it is not a folder";
  if (!Info.isReadable() || !Info.isExecutable()) return "it cannot be read";
  return {};
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(QStringLiteral("Velmora, a brick-breaking game."));
  const QCommandLineOption HelpOption = Parser.addHelpOption();
  const QCommandLineOption LevelsOption(
      QStringLiteral("levels"),
      QStringLiteral("Plays the levels of <folder> instead of the game's own."),
      QStringLiteral("folder"));
  const QCommandLineOption NewOption(QStringLiteral("new"),
                                     QStringLiteral("Starts a new game at once."));
  Parser.addOption(LevelsOption);
  Parser.addOption(NewOption);

  TCommandLine Result;
  if (!Parser.parse(Arguments)) {
    // What was understood still counts.
    Result.Problem = Parser.errorText().toStdString();
  } else if (Parser.isSet(HelpOption)) {
    Parser.showHelp(0);
  } else if (!Parser.positionalArguments().isEmpty()) {
    Result.Problem = "Unexpected argument '" + Parser.positionalArguments()[0].toStdString() + "'.";
  }
  Result.NewGame = Parser.isSet(NewOption);
  const QString Given = Parser.value(LevelsOption);
  if (!Given.isEmpty()) {
    const QString Folder = QDir::cleanPath(QDir::current().absoluteFilePath(Given));
    Result.LevelsFolder = QFile::encodeName(Folder).toStdString();
    if (Result.LevelsFolder.back() != '/') Result.LevelsFolder += '/';
  }
  return Result;
}

void ApplyCommandLine(const TCommandLine& Options) {
  if (!Options.Problem.empty()) ShowMessage(Options.Problem);
  bool NewGame = Options.NewGame;
  if (!Options.LevelsFolder.empty()) {
    // Kept even when unusable: New then says which level file it missed.
    LevelsDir = Options.LevelsFolder;
    const std::string Problem = FolderProblem(LevelsDir);
    if (!Problem.empty()) {
      ShowMessage("The levels folder " + LevelsDir + " cannot be used: " + Problem + ".");
      NewGame = false;
    }
  }
  if (NewGame && Form1) Guarded([] { Form1->New1Click(); });
}
