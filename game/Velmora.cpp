// Program entry: the application, its title, the main window and the loop.
#include "Forms.h"
#include "StartupTrace.h"
#include "vm_frm1.h"

#include <QApplication>

#include <cfenv>
#include <memory>

int main(int argc, char** argv) {
  TraceStartup("main");
  // The paddle deflection rounds its one halfway value to the even
  // neighbour: keep the default rounding for the whole run.
  std::fesetround(FE_TONEAREST);
  QApplication App(argc, argv);
  TraceStartup("application");
  Application.SetTitle("Velmora");
  auto MainForm = std::make_unique<TForm1>();
  MainForm->show();
  TraceStartup("shown");
  return Application.Run();
}
