// Program entry: the application, its title, the main window and the loop.
#include "Forms.h"
#include "StartupTrace.h"
#include "vm_frm1.h"
#include "vmcmdline.h"
#include "vmprocs.h"

#include <QApplication>

#include <cfenv>
#include <memory>

int main(int argc, char** argv) {
  TraceStartup("main");
  // The paddle deflection rounds its one halfway value to the even
  // neighbour: keep the default rounding for the whole run.
  std::fesetround(FE_TONEAREST);
  QApplication App(argc, argv);
  // The pictures are decoded while the window is being built; not before:
  // Qt's objects belong to the thread that made the application.
  PrefetchPictures();
  TraceStartup("application");
  Application.SetTitle("Velmora");
  const TCommandLine Options = ParseCommandLine(QApplication::arguments());
  auto MainForm = std::make_unique<TForm1>();
  MainForm->show();
  // After the start-up's own steps, the audio among them, with the window
  // on the screen.
  MainForm->WhenShown([&Options] { ApplyCommandLine(Options); });
  TraceStartup("shown");
  return Application.Run();
}
