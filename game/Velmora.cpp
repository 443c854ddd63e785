// Program entry: the application, its title, the main window and the loop.
#include "Forms.h"
#include "vm_frm1.h"
#include "vmcmdline.h"

#include <QApplication>
#include <QTimer>

#include <cfenv>
#include <memory>

int main(int argc, char** argv) {
  // The paddle deflection rounds its one halfway value to the even
  // neighbour: keep the default rounding for the whole run.
  std::fesetround(FE_TONEAREST);
  QApplication App(argc, argv);
  Application.SetTitle("Velmora");
  const TCommandLine Options = ParseCommandLine(QApplication::arguments());
  auto MainForm = std::make_unique<TForm1>();
  MainForm->show();
  // After the start-up's own messages, with the window on the screen.
  QTimer::singleShot(0, MainForm.get(), [&Options] { ApplyCommandLine(Options); });
  return Application.Run();
}
