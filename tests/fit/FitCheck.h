// Whether every text of a window fits the room its widget gives it: the
// window is walked generically, so widgets and texts added later are
// measured without a change here. A text fits when its widget shows it
// whole (not elided, not cut by the widget, its parent or a sibling over
// it), when a wrapped text's lines fit the widget's height, when the menu
// bar shows every menu on one row and when each menu and window fits a
// modest screen.
#pragma once

#include <QAction>
#include <QDialog>
#include <QObject>
#include <QSize>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

struct TMisfit {
  std::string Window;  // the window's title, or its class
  std::string Widget;  // objectName, else the class
  std::string Text;
  QSize Needed, Room;
  std::string Why;
};

// English and every language the programs speak.
std::vector<std::string> FitLanguages();

// The smallest desktop the programs are made for: menus and dialogs fit it.
inline constexpr QSize SmallScreen(1024, 768);

// Every child of Top shown with it, and Top's menu bar and menus.
std::vector<TMisfit> CheckWindow(QWidget* Top);

// A text drawn into a picture by code, measured as its drawing code
// measures it, against the room the picture gives it.
std::vector<TMisfit> CheckDrawn(const std::string& Where, const std::string& Text, double Needed,
                                double Room);

// One line per misfit, for a failure message.
std::string Describe(const std::string& Language, const std::vector<TMisfit>& Misfits);

// While it lives, every dialog that opens is measured (CheckWindow) as soon
// as its event loop runs, then closed as Cancel would close it. The file
// dialogs are Qt's own: they are closed unmeasured.
class TDialogCatcher : public QObject {
 public:
  TDialogCatcher();
  ~TDialogCatcher() override;
  std::vector<TMisfit> Misfits;
  std::vector<std::string> Seen;  // the dialogs' titles, in order

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Chooses every command of Top's menus that a player may choose now and
// that is not a switch (a checkable item) nor one of Skip: whatever dialog
// it opens the catcher measures.
void ChooseEveryCommand(QWidget* Top, const std::vector<QAction*>& Skip);
