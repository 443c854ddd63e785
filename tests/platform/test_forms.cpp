// The application loop: its main form, and the wait that keeps serving
// input until its time is up or the program ends.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "X11Surface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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

// The field gets a window of its own only where its pixels go out one for
// one; everywhere else the toolkit paints it, and the trace says why.
TEST(DirectDrawingTest, OnlyAnUnscaled32BitX11DisplayIsDrawnDirectly) {
  TX11Display Fit;
  Fit.Platform = "xcb";
  Fit.Connected = true;
  Fit.HostOrder = true;
  Fit.Depth = 24;
  Fit.BitsPerPixel = 32;
  Fit.TrueColor = true;
  Fit.RedMask = 0xFF0000;
  Fit.GreenMask = 0x00FF00;
  Fit.BlueMask = 0x0000FF;
  const auto With = [&](auto Change) {
    TX11Display D = Fit;
    Change(D);
    return D;
  };
  const struct {
    const char* Name;
    TX11Display Display;
    const char* Reason;  // a word of the refusal; null: drawn directly
  } Rows[] = {
      {"24-bit", Fit, nullptr},
      {"32-bit", With([](auto& D) { D.Depth = 32; }), nullptr},
      {"16-bit", With([](auto& D) {
         D.Depth = 16;
         D.BitsPerPixel = 16;
         D.RedMask = 0xF800;
         D.GreenMask = 0x07E0;
         D.BlueMask = 0x001F;
       }),
       "16-bit"},
      {"30-bit", With([](auto& D) {
         D.Depth = 30;
         D.RedMask = 0x3FF00000;
         D.GreenMask = 0x000FFC00;
         D.BlueMask = 0x000003FF;
       }),
       "30-bit"},
      {"24 bits packed in 3 bytes", With([](auto& D) { D.BitsPerPixel = 24; }), "24 bits"},
      {"blue in the high byte", With([](auto& D) { std::swap(D.RedMask, D.BlueMask); }), "RRGGBB"},
      {"a colour map", With([](auto& D) { D.TrueColor = false; }), "RRGGBB"},
      {"the other byte order", With([](auto& D) { D.HostOrder = false; }), "byte order"},
      {"scaled by 2", With([](auto& D) { D.PixelRatio = 2; }), "scaled by 2"},
      {"scaled by 1.5", With([](auto& D) { D.PixelRatio = 1.5; }), "scaled by 1.5"},
      {"Wayland", With([](auto& D) { D.Platform = "wayland"; }), "wayland"},
      {"offscreen", With([](auto& D) { D.Platform = "offscreen"; }), "offscreen"},
      {"X11 connection broken", With([](auto& D) { D.Connected = false; }), "connection"},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    const std::string Refusal = TX11Surface::Refusal(R.Display);
    if (!R.Reason) {
      EXPECT_EQ(Refusal, "");
    } else {
      EXPECT_NE(Refusal.find(R.Reason), std::string::npos) << Refusal;
    }
  }
}

// A box the toolkit paints is left exactly as it was: no window of its own,
// no painting on the screen, the picture shown through the usual path.
TEST(DirectDrawingTest, ARefusedBoxIsUntouched) {
  TForm Main;
  auto* Box = new TPaintBox(Main.Client(), 3, 4, 20, 10);
  Box->OnPaint = [Box] {
    Box->Canvas().Brush.Color = clRed;
    Box->Canvas().FillRect(Rect(0, 0, 20, 10));
  };
  Main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
  Box->DrawDirectly();
  EXPECT_FALSE(Box->testAttribute(Qt::WA_NativeWindow));
  EXPECT_FALSE(Box->testAttribute(Qt::WA_PaintOnScreen));
  EXPECT_EQ(Box->internalWinId(), 0u);
  EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings));
  EXPECT_EQ(Box->grab().toImage().pixel(10, 5), qRgb(255, 0, 0));
}

// A part drawn sharp shows at the zoom's own size where the picture still
// holds what it drew, and as blocks of the picture's pixels where something
// was drawn over it since, or once it is drawn again elsewhere at 1x.
TEST(SharpPartTest, DrawnAtTheZoomUntilDrawnOver) {
  TForm Main;
  auto* Box = new TPaintBox(Main.Client(), 0, 0, 40, 20);
  TCanvas& C = Box->Canvas();
  C.Brush.Color = clBlack;
  C.FillRect(Rect(0, 0, 40, 20));
  Main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
  Box->SetZoom(4, 0, 0);
  // A white disc: at 4x its edge crosses picture pixels.
  C.DrawSharp(1, Rect(0, 0, 20, 20), [](QPainter& P) {
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::white);
    P.drawEllipse(QPointF(10, 10), 7.3, 7.3);
  });
  auto Blocky = [](const QImage& Shown, int X, int Y) {
    for (int k = 1; k < 16; k++)
      if (Shown.pixel(4 * X + k % 4, 4 * Y + k / 4) != Shown.pixel(4 * X, 4 * Y)) return false;
    return true;
  };
  auto FineBlocks = [&](const QImage& Shown) {
    int N = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 20; x++) N += !Blocky(Shown, x, y);
    return N;
  };
  EXPECT_GT(FineBlocks(Box->grab().toImage()), 20);
  // Drawn over: the picture's own pixels, as blocks.
  C.Brush.Color = clLime;
  C.FillRect(Rect(0, 0, 20, 10));
  const QImage Over = Box->grab().toImage();
  EXPECT_EQ(Over.pixel(4 * 10 + 1, 4 * 3 + 1), qRgb(0, 255, 0));
  for (int x = 0; x < 20; x++) EXPECT_TRUE(Blocky(Over, x, 5)) << x;
  EXPECT_GT(FineBlocks(Over), 5);
  // All drawn over: nothing is left of the part.
  C.Brush.Color = clBlack;
  C.FillRect(Rect(0, 0, 40, 20));
  EXPECT_EQ(FineBlocks(Box->grab().toImage()), 0);
}

}  // namespace
