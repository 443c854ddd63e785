// The yardstick for start-up times: a plain Qt Widgets main window with a
// menu bar and a client area of the game's size, and nothing else. With
// VM_STARTUP_TRACE set it reports its phases as the programs do.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
void Trace(const char* Phase) {
  static const bool On = std::getenv("VM_STARTUP_TRACE") != nullptr;
  if (!On) return;
  const auto Now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "startup %.3f %s\n", std::chrono::duration<double, std::milli>(Now).count(),
               Phase);
}
}  // namespace

int main(int argc, char** argv) {
  Trace("main");
  QApplication App(argc, argv);
  Trace("application");
  QMainWindow Window;
  Trace("main window");
  Window.setWindowTitle("Bare");
  Window.menuBar();
  Trace("menu bar");
  for (const char* Caption : {"&Game", "&Options", "."}) {
    QMenu* Menu = Window.menuBar()->addMenu(Caption);
    Menu->addAction("Item");
  }
  auto* Client = new QWidget;
  Client->setFixedSize(792, 515);
  Window.setCentralWidget(Client);
  Trace("created");
  Window.show();
  Trace("shown");
  return App.exec();
}
