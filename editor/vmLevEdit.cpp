// Program entry: the application, its language and title, the command
// line, the editor's window and the loop.
#include "Dialogs.h"
#include "Forms.h"
#include "StartupTrace.h"
#include "LanguageChoice.h"
#include "Translate.h"
#include "vmEdit1.h"
#include "vmeplay.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

namespace {

// The editor takes no arguments but --help: anything else is said once the
// window is up, and the editor starts all the same.
std::string CommandLineProblem(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(QString::fromStdString(
      Tr("vmLevEdit",
         "The level editor of Velmora: paints levels and makes level sets for the game.")));
  const QCommandLineOption Help = Parser.addHelpOption();
  if (!Parser.parse(Arguments)) return Parser.errorText().toStdString();
  if (Parser.isSet(Help)) Parser.showHelp(0);
  if (!Parser.positionalArguments().isEmpty())
    return FormatText(Tr("vmLevEdit", "Unexpected argument '%1'."),
                      {Parser.positionalArguments()[0].toStdString()});
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  TraceStartup("main");
  QApplication App(argc, argv);
  TraceStartup("application");
  // The game's language, chosen in the game, before any text is made.
  InstallTranslations(SavedGameLanguage());
  // Message boxes are captioned with the application title.
  Application.SetTitle(LevEdit::AppTitle());
  const std::string Problem = CommandLineProblem(QApplication::arguments());
  const auto MainForm = LevEdit::TForm1::CreateShown();
  if (!Problem.empty()) ShowMessage(Problem);
  const int Result = Application.Run();
  // A game started from the editor plays on; its level goes when it ends.
  LevEdit::WaitForTestGame();
  return Result;
}
