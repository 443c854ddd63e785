// Program entry: the application, its title, the main window and the loop.
#include "Forms.h"
#include "StartupTrace.h"
#include "Translate.h"
#include "vm_frm1.h"
#include "vmcmdline.h"
#include "vmconstvar.h"
#include "vmsettings.h"

#include <QApplication>

int main(int argc, char** argv) {
  TraceStartup("main");
  QApplication App(argc, argv);
  TraceStartup("application");
  // Before any text is made, the command line's among them.
  InstallTranslations(GameSettings::SavedLanguage());
  Application.SetTitle(AppTitle);
  const TCommandLine Options = ParseCommandLine(QApplication::arguments());
  const auto MainForm = TForm1::CreateShown();
  // After the start-up's own steps, the audio among them, with the window
  // on the screen.
  MainForm->WhenShown([&Options] { ApplyCommandLine(Options); });
  return Application.Run();
}
