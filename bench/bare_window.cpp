// The yardstick for start-up times: a plain Qt Widgets main window with a
// menu bar and a client area of the game's size, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QMainWindow Window;
  Window.setWindowTitle("Bare");
  for (const char* Caption : {"&Game", "&Options", "."}) {
    QMenu* Menu = Window.menuBar()->addMenu(Caption);
    Menu->addAction("Item");
  }
  auto* Client = new QWidget;
  Client->setFixedSize(792, 515);
  Window.setCentralWidget(Client);
  Window.show();
  return App.exec();
}
