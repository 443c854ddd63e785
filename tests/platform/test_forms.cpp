// The application loop: its main form, and the wait that keeps serving
// input until its time is up or the program ends.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Input that arrives during a wait is handled then, and the wait still
// lasts its whole time.
TEST(WaitTest, ServesInputAndLastsItsTime) {
  TForm Main;
  bool Served = false;
  QTimer::singleShot(5, [&] { Served = true; });
  QElapsedTimer Clock;
  Clock.start();
  Application.Wait(60);
  EXPECT_TRUE(Served);
  EXPECT_GE(Clock.elapsed(), 55);
  EXPECT_FALSE(Application.Terminated());
}

TEST(WaitTest, EndsWhenInputMakesItPointless) {
  TForm Main;
  bool Stop = false;
  QTimer::singleShot(20, [&] { Stop = true; });
  QElapsedTimer Clock;
  Clock.start();
  Application.Wait(60000, [&] { return Stop; });
  EXPECT_TRUE(Stop);
  EXPECT_LT(Clock.elapsed(), 1000);
  EXPECT_FALSE(Application.Terminated());
}

TEST(WaitTest, GoesToTheTestSleeperWhenOneIsInstalled) {
  std::vector<int> Slept;
  SetSleepForTesting([&](int Ms) { Slept.push_back(Ms); });
  Application.Wait(2147483647);
  SetSleepForTesting(nullptr);
  EXPECT_EQ(Slept, std::vector<int>{2147483647});
}

// Closing the main form, by close() or by the window's close box, ends a
// wait however long and the loop; closing another form does not.
TEST(MainFormTest, ClosingItEndsTheWaitAndTheLoop) {
  const struct {
    const char* How;
    void (*Close)(TForm&);
  } Rows[] = {
      {"close()", [](TForm& F) { F.close(); }},
      {"close box",
       [](TForm& F) {
         QCloseEvent Request;
         QCoreApplication::sendEvent(F.windowHandle(), &Request);
       }},
  };
  for (const auto& R : Rows) {
    auto Main = std::make_unique<TForm>();
    TForm Other;
    ASSERT_EQ(Application.MainForm(), Main.get()) << R.How;
    Main->show();
    Other.show();
    Other.close();
    EXPECT_FALSE(Application.Terminated()) << R.How;

    QTimer::singleShot(20, [&] { R.Close(*Main); });
    QElapsedTimer Clock;
    Clock.start();
    Application.Wait(60000);
    EXPECT_LT(Clock.elapsed(), 1000) << R.How;
    ASSERT_TRUE(Application.Terminated()) << R.How;
    EXPECT_FALSE(Main->isVisible()) << R.How;
    // The loop and any later wait end at once.
    EXPECT_EQ(Application.Run(), 0) << R.How;
    Clock.restart();
    Application.Wait(60000);
    EXPECT_LT(Clock.elapsed(), 1000) << R.How;

    // The next form created after the main form has gone is the new main
    // form, and the program runs again.
    Main.reset();
    EXPECT_EQ(Application.MainForm(), nullptr);
    TForm Next;
    EXPECT_EQ(Application.MainForm(), &Next) << R.How;
    EXPECT_FALSE(Application.Terminated()) << R.How;
  }
}

// Steps held for the first paint wait for it, run once each in their order,
// survive a step that raises, and run at once on request; a form that goes
// first runs none.
TEST(WhenShownTest, StepsRunAfterTheFirstPaintInOrder) {
  TMessageRecorder Messages;
  std::vector<std::string> Ran;
  auto Main = std::make_unique<TForm>();
  Main->WhenShown([&] { Ran.push_back("first"); });
  Main->WhenShown([&] { throw Exception("raised"); });
  Main->WhenShown([&] { Ran.push_back("third"); });
  QCoreApplication::processEvents();
  EXPECT_TRUE(Ran.empty());
  Main->show();
  for (int i = 0; i < 200 && Ran.size() < 2; i++) Application.Wait(5);
  EXPECT_EQ(Ran, (std::vector<std::string>{"first", "third"}));
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, "raised.");
  // Once painted, a new step runs from the loop, not inside the call.
  Main->WhenShown([&] { Ran.push_back("later"); });
  EXPECT_EQ(Ran.size(), 2u);
  for (int i = 0; i < 200 && Ran.size() < 3; i++) Application.Wait(5);
  EXPECT_EQ(Ran.back(), "later");
  Main.reset();

  auto Hidden = std::make_unique<TForm>();
  Hidden->WhenShown([&] { Ran.push_back("asked"); });
  Hidden->RunWhenShown();
  Hidden->RunWhenShown();
  EXPECT_EQ(Ran.back(), "asked");
  const std::size_t Count = Ran.size();
  Hidden->WhenShown([&] { Ran.push_back("never"); });
  Hidden->show();
  Hidden.reset();
  for (int i = 0; i < 10; i++) QCoreApplication::processEvents();
  EXPECT_EQ(Ran.size(), Count);
}

}  // namespace
