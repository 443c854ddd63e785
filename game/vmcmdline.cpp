#include "vmcmdline.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vm_frm1.h"
#include "vmconstvar.h"
#include "vmprocs.h"
#include "vmsets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

// The highest level a game may start at: the level after it must still be
// counted.
constexpr std::int32_t MaxStartLevel = std::numeric_limits<std::int32_t>::max() - 1;

// The texts of --help, marked where they stand.
QString TrQ(const char* Text) { return QString::fromStdString(Tr("vmcmdline", Text)); }

QString FromLocal(const std::string& Path) {
  return QFile::decodeName(QByteArray::fromStdString(Path));
}

// Why a levels folder (with its trailing separator) cannot be used; empty
// when it can.
std::string FolderProblem(std::string Folder) {
  if (Folder.size() > 1) Folder.pop_back();
  const QFileInfo Info(FromLocal(Folder));
  if (!Info.exists()) return Tr("vmcmdline", "it does not exist");
  if (!Info.isDir()) return Tr("vmcmdline", "it is not a folder");
  if (!Info.isReadable() || !Info.isExecutable()) return Tr("vmcmdline", "it cannot be read");
  return {};
}

// Why a level file cannot be played; empty when it can.
std::string LevelFileProblem(const std::string& File) {
  const QFileInfo Info(FromLocal(File));
  if (!Info.exists()) return Tr("vmcmdline", "it does not exist");
  if (!Info.isFile()) return Tr("vmcmdline", "it is not a file");
  if (!Info.isReadable()) return Tr("vmcmdline", "it cannot be read");
  return {};
}

// --level's value as a level number, or 0 with Why set: written in digits
// only, from 1 to MaxStartLevel.
std::int32_t LevelNumber(const QString& Given, std::string& Why) {
  long long N = 0;
  bool Digits = !Given.isEmpty();
  for (QChar C : Given) {
    if (C < u'0' || C > u'9') {
      Digits = false;
      break;
    }
    N = N * 10 + (C.unicode() - u'0');
    if (N > MaxStartLevel) N = MaxStartLevel + 1LL;
  }
  if (!Digits || N < 1) {
    Why = Tr("vmcmdline", "it is not a whole number from 1 up");
    return 0;
  }
  if (N > MaxStartLevel) {
    Why = Tr("vmcmdline", "it is larger than any level the game can count to");
    return 0;
  }
  return std::int32_t(N);
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(
      TrQ(QT_TRANSLATE_NOOP("vmcmdline", "Velmora, a brick-breaking game.")));
  const QCommandLineOption HelpOption = Parser.addHelpOption();
  const QCommandLineOption LevelsOption(
      QStringLiteral("levels"),
      TrQ(QT_TRANSLATE_NOOP("vmcmdline",
                            "Plays the levels of <folder> instead of the game's own.")),
      TrQ(QT_TRANSLATE_NOOP("vmcmdline", "folder")));
  const QCommandLineOption LevelOption(
      QStringLiteral("level"),
      TrQ(QT_TRANSLATE_NOOP(
          "vmcmdline",
          "Starts every new game at level <number> of the folder instead of level 1. "
          "A game begun after level 1 is practice: it does not enter the hall of "
          "fame.")),
      TrQ(QT_TRANSLATE_NOOP("vmcmdline", "number")));
  const QCommandLineOption NewOption(
      QStringLiteral("new"), TrQ(QT_TRANSLATE_NOOP("vmcmdline", "Starts a new game at once.")));
  const QCommandLineOption PracticeOption(
      QStringLiteral("practice"),
      TrQ(QT_TRANSLATE_NOOP(
          "vmcmdline",
          "Makes every game of the run a practice game: none enters a hall of fame. "
          "The level editor's test plays are such games.")));
  Parser.addOption(LevelsOption);
  Parser.addOption(LevelOption);
  Parser.addOption(NewOption);
  Parser.addOption(PracticeOption);

  TCommandLine Result;
  if (!Parser.parse(Arguments)) {
    // What was understood still counts.
    Result.Problem = Parser.errorText().toStdString();
  } else if (Parser.isSet(HelpOption)) {
    Parser.showHelp(0);
  } else if (!Parser.positionalArguments().isEmpty()) {
    Result.Problem = FormatText(Tr("vmcmdline", "Unexpected argument '%1'."),
                                {Parser.positionalArguments()[0].toStdString()});
  }
  Result.NewGame = Parser.isSet(NewOption);
  Result.Practice = Parser.isSet(PracticeOption);
  // A --level without its value is said once, by the parser's own
  // message, not again as a number that is none.
  if (Parser.isSet(LevelOption) && !Parser.values(LevelOption).isEmpty()) {
    const QString Given = Parser.value(LevelOption);
    std::string Why;
    Result.Level = LevelNumber(Given, Why);
    if (Result.Level == 0)
      Result.LevelProblem = FormatText(
          Tr("vmcmdline",
             "The level '%1' given with --level cannot be used: %2. New starts at level 1."),
          {Given.toStdString(), Why});
  }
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
  PracticeRun = Options.Practice;
  bool NewGame = Options.NewGame;
  if (!Options.LevelProblem.empty()) {
    ShowMessage(Options.LevelProblem);
    NewGame = false;
  }
  // The set New plays: the folder given, else the one chosen last time.
  SelectPlaySet(Options.LevelsFolder);
  bool FolderUsable = true;
  if (!Options.LevelsFolder.empty()) {
    // Kept even when unusable: New then says which level file it missed.
    LevelsDir = Options.LevelsFolder;
    const std::string Problem = FolderProblem(LevelsDir);
    if (!Problem.empty()) {
      ShowMessage(FormatText(Tr("vmcmdline", "The levels folder %1 cannot be used: %2."),
                             {LevelsDir, Problem}));
      NewGame = false;
      FolderUsable = false;
    }
  }
  // Kept as well when its file is missing: the level may yet be saved
  // there before New.
  StartLevel = Options.Level > 0 ? Options.Level : 1;
  if (Options.Level > 0 && FolderUsable) {
    const std::string File = LevelFileName(StartLevel);
    const std::string Problem = LevelFileProblem(File);
    if (!Problem.empty()) {
      ShowMessage(FormatText(Tr("vmcmdline", "The level file %1 (--level %2) cannot be used: %3."),
                             {File, IntToStr(StartLevel), Problem}));
      NewGame = false;
    }
  }
  if (NewGame && Form1) Guarded([] { Form1->New1Click(); });
}
