// The yardstick for start-up times: a plain Qt Widgets main window with a
// menu bar and a client area of the game's size, and nothing else. With
// VM_STARTUP_TRACE set it reports its phases as the programs do.
#include "StartupTrace.h"
#include "vmconstvar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  TraceStartup("main");
  QApplication App(argc, argv);
  TraceStartup("application");
  QMainWindow Window;
  TraceStartup("main window");
  Window.setWindowTitle("Bare");
  Window.menuBar();
  TraceStartup("menu bar");
  for (const char* Caption : {"&Game", "&Options", "."}) {
    QMenu* Menu = Window.menuBar()->addMenu(Caption);
    Menu->addAction("Item");
  }
  auto* Client = new QWidget;
  Client->setFixedSize(ClientWidth, ClientHeight);
  Window.setCentralWidget(Client);
  TraceStartup("created");
  Window.show();
  TraceStartup("shown");
  return App.exec();
}
