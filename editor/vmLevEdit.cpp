// Program entry: the application, its title, the editor's window and the
// loop.
#include "Forms.h"
#include "vmEdit1.h"
#include "vmeplay.h"
#include "vmevars.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  // Message boxes are captioned with the application title.
  Application.SetTitle(LevEdit::AppTitle);
  const auto MainForm = LevEdit::TForm1::CreateShown();
  const int Result = Application.Run();
  // A game started from the editor plays on; its level goes when it ends.
  LevEdit::WaitForTestGame();
  return Result;
}
