// The measuring itself: texts that are cut, run under a neighbour or push
// a menu off the bar are named; texts with room are not.
#include "FitCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FitCheck, NamesWhatDoesNotFit) {
  QMainWindow Window;
  Window.setWindowTitle("Fits");
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);
  Window.resize(300, 300);
  const QString Long = "A rather long text for a small place";
  struct TCase {
    QWidget* Widget;
    const char* Why;  // nullptr: fits
  };
  auto Place = [](QWidget* W, const char* Name, QRect R) {
    W->setObjectName(Name);
    W->setGeometry(R);
    return W;
  };
  const TCase Cases[] = {
      {Place(new QLabel("Short", Client), "roomy", QRect(0, 0, 120, 20)), nullptr},
      {Place(new QLabel(Long, Client), "narrow", QRect(0, 25, 60, 20)), "wider than its room"},
      {Place(new QCheckBox(Long, Client), "check", QRect(0, 50, 80, 20)), "wider than its room"},
      {Place(new QPushButton(Long, Client), "button", QRect(0, 75, 70, 26)), "wider than its room"},
      // Wrapped: the lines need more height than the label has.
      {Place(new QLabel(Long + " " + Long, Client), "wrapped", QRect(0, 110, 80, 20)),
       "taller than its room"},
      // Whole in itself, but its parent ends first.
      {Place(new QLabel("Beyond the edge", Client), "edge", QRect(250, 140, 120, 20)),
       "goes beyond its parent's edge"},
      // Whole, but a field placed after it covers its end.
      {Place(new QLabel("Under a field", Client), "under", QRect(0, 170, 150, 20)),
       "runs under a neighbour (field)"},
  };
  Place(new QWidget(Client), "field", QRect(40, 170, 100, 20));
  qobject_cast<QLabel*>(Cases[4].Widget)->setWordWrap(true);
  for (int I = 0; I < 12; I++)
    Window.menuBar()->addMenu("A menu of many words " + QString::number(I));
  Window.show();

  const std::vector<TMisfit> Found = CheckWindow(&Window);
  for (const TCase& C : Cases) {
    const std::string Name = C.Widget->objectName().toStdString();
    const auto It = std::find_if(Found.begin(), Found.end(),
                                 [&](const TMisfit& M) { return M.Widget == Name; });
    if (!C.Why) {
      EXPECT_EQ(It, Found.end()) << Name << ": " << It->Why;
      continue;
    }
    ASSERT_NE(It, Found.end()) << Name << " was not named";
    EXPECT_EQ(It->Why, C.Why) << Name;
    EXPECT_EQ(It->Window, "Fits");
  }
  // The bar hides the menus it has no room for.
  EXPECT_TRUE(std::any_of(Found.begin(), Found.end(), [](const TMisfit& M) {
    return M.Why == "menu title off the menu bar" && M.Text == "A menu of many words 11";
  })) << Describe("en", Found);
  // The failure message names the language, window, widget, text and sizes.
  const std::string Line = Describe("de", {Found.front()});
  EXPECT_EQ(Line.rfind("[de] Fits | ", 0), 0u) << Line;
  EXPECT_NE(Line.find("needs "), std::string::npos);
  EXPECT_NE(Line.find(", has "), std::string::npos);
}

}  // namespace
