// Message boxes, input boxes and tables through the recorder and for real,
// and the default error display.
#include "Dialogs.h"
#include "QueryDialogs.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>

namespace {

TEST(ErrorDisplayTextTest, AddsAFullStopWhenMissing) {
  struct TCase {
    const char* Message;
    const char* Shown;
  } Cases[] = {{"Bitmap image is not valid", "Bitmap image is not valid."},
               {"List index out of bounds (26)", "List index out of bounds (26)."},
               {"Already ends.", "Already ends."},
               {"Wait...", "Wait..."},
               {"Done!", "Done!."},
               {"", ""}};
  for (const TCase& C : Cases) EXPECT_EQ(ErrorDisplayText(C.Message), C.Shown);
}

class DialogTest : public testing::Test {
 protected:
  void SetUp() override { SetApplicationTitle("Velmora"); }
  TMessageRecorder Recorder;
};

TEST_F(DialogTest, PlainMessageIsRecordedWithTheTitle) {
  std::vector<std::string> SeenWhileOpen;
  Recorder.OnShow = [&](const TShownMessage& M) { SeenWhileOpen.push_back(M.Text); };
  ShowMessage("Level Completed!");
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Kind, TMsgKind::mkPlain);
  EXPECT_EQ(Recorder.Shown[0].Caption, "Velmora");
  EXPECT_EQ(Recorder.Shown[0].Text, "Level Completed!");
  EXPECT_EQ(SeenWhileOpen, std::vector<std::string>{"Level Completed!"});
  EXPECT_EQ(ApplicationTitle(), "Velmora");
  EXPECT_EQ(Recorder.Shown[0].InView, TRect{});
  ShowMessage("Game over.", Rect(1, 2, 3, 4));
  EXPECT_EQ(Recorder.Shown.back().InView, Rect(1, 2, 3, 4));
}

// The platform's errors are shown with their own text; anything else the
// program may raise is put in a plain sentence, never a C++ type name.
TEST_F(DialogTest, GuardedShowsErrorsInTheErrorDisplay) {
  const struct {
    std::function<void()> Raise;
    const char* Shown;
  } Rows[] = {
      {[] { throw EConvertError("'x' is not a valid integer value"); },
       "'x' is not a valid integer value."},
      {[] { throw EFOpenError("/opt/vm/images/logo.bmp"); },
       "Cannot open file /opt/vm/images/logo.bmp."},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw std::length_error("basic_string::_M_create"); }, "An unexpected error occurred."},
      {[] { throw std::runtime_error("std::bad_array_new_length"); },
       "An unexpected error occurred."},
      {[] { throw 42; }, "An unexpected error occurred."},
  };
  for (const auto& R : Rows) Guarded(R.Raise);
  bool After = false;
  Guarded([&] { After = true; });
  EXPECT_TRUE(After);
  ASSERT_EQ(Recorder.Shown.size(), std::size(Rows));
  for (std::size_t i = 0; i < std::size(Rows); i++) {
    EXPECT_EQ(Recorder.Shown[i].Kind, TMsgKind::mkError);
    EXPECT_EQ(Recorder.Shown[i].Caption, "Velmora");
    EXPECT_EQ(Recorder.Shown[i].Text, Rows[i].Shown);
  }
}

TEST_F(DialogTest, ShowExceptionUsesTheErrorKind) {
  ShowException(std::runtime_error("Disk full"));
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Kind, TMsgKind::mkError);
  EXPECT_EQ(Recorder.Shown[0].Text, "Disk full.");
}

TEST_F(DialogTest, InnerRecorderAnswersUntilItGoes) {
  {
    TMessageRecorder Inner;
    ShowMessage("inner");
    EXPECT_EQ(Inner.Shown.size(), 1u);
  }
  ShowMessage("outer");
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Text, "outer");
}

}  // namespace

// --- Input boxes and tables ---

namespace {

TEST_F(DialogTest, InputBoxesAreAnsweredInTurn) {
  Recorder.InputAnswers = {std::string("Ann"), std::nullopt};
  int Open = 0;
  Recorder.OnDialog = [&] { Open++; };
  std::string Value = "offered";
  EXPECT_TRUE(InputQuery("Caption", "Name:", Value, 20, Rect(1, 2, 3, 4)));
  EXPECT_EQ(Value, "Ann");
  EXPECT_FALSE(InputQuery("Caption", "Name:", Value));  // Cancel
  EXPECT_EQ(Value, "Ann");
  Value = "kept";
  EXPECT_TRUE(InputQuery("Caption", "Name:", Value));  // no answer left: OK
  EXPECT_EQ(Value, "kept");
  ASSERT_EQ(Recorder.Inputs.size(), 3u);
  EXPECT_EQ(Recorder.Inputs[0].Caption, "Caption");
  EXPECT_EQ(Recorder.Inputs[0].Prompt, "Name:");
  EXPECT_EQ(Recorder.Inputs[0].Offered, "offered");
  EXPECT_EQ(Recorder.Inputs[0].MaxChars, 20);
  EXPECT_EQ(Recorder.Inputs[0].InView, Rect(1, 2, 3, 4));
  EXPECT_EQ(Recorder.Inputs[1].Offered, "Ann");
  EXPECT_EQ(Open, 3);
  EXPECT_TRUE(Recorder.Shown.empty());
}

// Runs Act on the modal dialog of type T once the box is open; a box that
// does not close itself is closed after a while, so no test can hang.
template <typename T>
void WhenOpen(std::function<void(T&)> Act) {
  QTimer::singleShot(0, [Act] {
    if (auto* Box = dynamic_cast<T*>(QApplication::activeModalWidget())) Act(*Box);
  });
  QTimer::singleShot(5000, [] {
    if (auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) Box->reject();
  });
}

TEST(RealInputQueryTest, TheFieldCountsCharactersAndOkOrCancelAnswers) {
  const QString E = QString::fromUtf8("\xC3\xA9");
  const QString Cat = QString::fromUtf8("\xF0\x9F\x90\x88");
  WhenOpen<TInputQueryDialog>([&](TInputQueryDialog& Box) {
    EXPECT_EQ(Box.Edit->text(), "Ann");
    Box.Edit->clear();
    for (int i = 0; i < 25; i++) Box.Edit->insert(i % 2 ? E : Cat);
    Box.accept();
  });
  std::string Value = "Ann";
  EXPECT_TRUE(InputQuery("Velmora", "Name:", Value, 20));
  // 20 characters, 10 of them outside the basic plane: 30 UTF-16 units.
  EXPECT_EQ(QString::fromStdString(Value).toUcs4().size(), 20);
  EXPECT_EQ(QString::fromStdString(Value).size(), 30);

  WhenOpen<TInputQueryDialog>([](TInputQueryDialog& Box) {
    QTest::keyClicks(Box.Edit, "Bo");
    Box.reject();
  });
  Value = "Ann";
  EXPECT_FALSE(InputQuery("Velmora", "Name:", Value, 20));
  EXPECT_EQ(Value, "Ann");
}

TEST(RealTableTest, RowsAreShownWithTheHighlightedOneStandingOut) {
  TShownTable Table{
      "High Scores", {"Score", "Name"}, {{"900", "Ann"}, {"500", "Bo"}, {"20", "Cy"}}, 1,
      {0},           "None yet."};
  bool Seen = false;
  WhenOpen<TTableDialog>([&](TTableDialog& Box) {
    Seen = true;
    EXPECT_EQ(Box.windowTitle(), "High Scores");
    ASSERT_EQ(Box.Grid->rowCount(), 3);
    ASSERT_EQ(Box.Grid->columnCount(), 2);
    EXPECT_EQ(Box.Grid->item(2, 1)->text(), "Cy");
    EXPECT_EQ(Box.HighlightedRow(), 1);
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 2; c++) {
        EXPECT_EQ(Box.Grid->item(r, c)->font().bold(), r == 1) << r << ", " << c;
        EXPECT_EQ(Box.Grid->item(r, c)->background() == Box.palette().brush(QPalette::Highlight),
                  r == 1);
      }
    EXPECT_TRUE(Box.Grid->item(0, 0)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(Box.Grid->item(0, 1)->textAlignment() & Qt::AlignLeft);
    EXPECT_FALSE(Box.EmptyLabel->isVisible());
    // Every row is in view: nothing to scroll.
    EXPECT_GE(Box.Grid->viewport()->height(),
              Box.Grid->rowViewportPosition(2) + Box.Grid->rowHeight(2));
    Box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
  });
  ShowTable(Table);
  EXPECT_TRUE(Seen);

  // No rows: the empty text; a highlight out of range picks out nothing.
  Table.Rows.clear();
  TTableDialog Empty(Table);
  Empty.show();
  EXPECT_TRUE(Empty.EmptyLabel->isVisible());
  EXPECT_EQ(Empty.EmptyLabel->text(), "None yet.");
  EXPECT_EQ(Empty.HighlightedRow(), -1);
  Empty.close();
}

// --- Where dialogs open ---

TEST(DialogPlacementTest, BelowWhatStaysInViewElseBesideOrAbove) {
  const TRect Screen = Rect(0, 0, 1024, 768);
  const struct {
    const char* What;
    TRect Keep;
    int W, H;
    TPoint At;
  } Cases[] = {
      {"below, centred", Rect(300, 300, 600, 390), 200, 100, {350, 398}},
      {"below, kept on the screen", Rect(0, 100, 100, 150), 200, 100, {0, 158}},
      {"too tall for below: right", Rect(300, 300, 600, 390), 300, 400, {608, 300}},
      {"right, kept on the screen", Rect(300, 500, 600, 590), 300, 400, {608, 368}},
      {"no room right: left", Rect(800, 300, 1000, 390), 300, 400, {492, 300}},
      {"no room below or beside: above", Rect(100, 500, 924, 700), 300, 300, {362, 192}},
      {"no room anywhere: as low as fits", Rect(300, 300, 600, 390), 450, 400, {225, 368}},
  };
  for (const auto& C : Cases) EXPECT_EQ(DialogPosition(C.Keep, C.W, C.H, Screen), C.At) << C.What;
}

// A window on the screen with a field in it, the field the dialogs' owner.
struct TOwnerWindow {
  QWidget Window;
  QWidget* Field = new QWidget(&Window);
  TOwnerWindow() {
    Window.setGeometry(40, 30, 600, 560);
    Field->setGeometry(19, 19, 525, 495);
    Window.show();
    SetDialogOwner(Field);
  }
};

// With an owner on the screen the question belongs to its window and opens
// clear of the part kept in view.
TEST(DialogPlacementTest, TheOwnersWindowHoldsTheQuestionBelowThePartKeptInView) {
  TOwnerWindow Owner;
  QWidget& Window = Owner.Window;
  QWidget* Field = Owner.Field;
  const TRect Banner = Rect(112, 165, 412, 255);
  const QRect Kept(Field->mapToGlobal(QPoint(Banner.Left, Banner.Top)),
                   QSize(Banner.Width(), Banner.Height()));
  bool Seen = false;
  WhenOpen<TInputQueryDialog>([&](TInputQueryDialog& Box) {
    Seen = true;
    EXPECT_EQ(Box.parentWidget(), &Window);
    const QRect At = Box.frameGeometry();
    EXPECT_GE(At.top(), Kept.bottom()) << "the question covers the part kept in view";
    EXPECT_NEAR(At.center().x(), Kept.center().x(), 1);
    Box.reject();
  });
  std::string Value;
  EXPECT_FALSE(InputQuery("Velmora", "Name:", Value, 20, Banner));
  EXPECT_TRUE(Seen);

  // A plain message keeps it in view the same way.
  Seen = false;
  WhenOpen<QMessageBox>([&](QMessageBox& Box) {
    Seen = true;
    EXPECT_EQ(Box.parentWidget(), &Window);
    EXPECT_GE(Box.frameGeometry().top(), Kept.bottom())
        << "the message covers the part kept in view";
    Box.accept();
  });
  ShowMessage("Not entered.", Banner);
  EXPECT_TRUE(Seen);

  // Without a part to keep in view a box still belongs to the window.
  WhenOpen<TTableDialog>([&](TTableDialog& Box) {
    EXPECT_EQ(Box.parentWidget(), &Window);
    Box.reject();
  });
  ShowTable({"High Scores", {"Score"}, {{"900"}}});
  WhenOpen<QMessageBox>([&](QMessageBox& Box) {
    EXPECT_EQ(Box.parentWidget(), &Window);
    Box.accept();
  });
  ShowMessage("Level Completed!");

  // A destroyed owner is forgotten.
  delete Field;
  EXPECT_EQ(DialogOwner(), nullptr);
}

// A box for a minimised window restores the window first, and opens centred
// on it; the message's check box and the help's pictures reach the player.
TEST(DialogPlacementTest, AMinimisedOwnerIsRestoredBeforeItsBoxOpensCentredOnIt) {
  TOwnerWindow Owner;
  QWidget& Window = Owner.Window;
  Window.setWindowState(Qt::WindowMinimized);
  bool Seen = false;
  WhenOpen<QMessageBox>([&](QMessageBox& Box) {
    Seen = true;
    EXPECT_FALSE(Window.isMinimized());
    EXPECT_EQ(Box.parentWidget(), &Window);
    ASSERT_TRUE(Box.checkBox());
    EXPECT_EQ(Box.checkBox()->text(), "Do not ask");
    Box.checkBox()->setChecked(true);
    Box.accept();
  });
  EXPECT_TRUE(ShowMessageOffering("No sound.", "Do not ask"));
  EXPECT_TRUE(Seen);

  auto Picture = std::make_shared<TBitmap>();
  Picture->SetSize(30, 15);
  WhenOpen<THelpDialog>([&](THelpDialog& Box) {
    EXPECT_EQ(Box.parentWidget(), &Window);
    EXPECT_NEAR(Box.frameGeometry().center().x(), Window.frameGeometry().center().x(), 2);
    const auto Labels = Box.findChildren<QLabel*>();
    const auto Shown = std::count_if(Labels.begin(), Labels.end(),
                                     [](QLabel* L) { return L->pixmap().size() == QSize(60, 30); });
    EXPECT_EQ(Shown, 1) << "the picture, twice its size";
    Box.reject();
  });
  ShowHelp({"Help", "Keys", {{Picture, "B   bonus"}, {nullptr, "text alone"}}});
  SetDialogOwner(nullptr);
}

}  // namespace

// The chooser opens without drawing a picture; they come a few at a time,
// those in view first. A greyed row cannot be chosen; a picked one is
// answered, Cancel is -1.
TEST(RealChoiceTest, PicturesComeAfterTheBoxOpensAndGreyedRowsCannotBeChosen) {
  TShownChoice Choice;
  Choice.Caption = "Sets";
  for (int r = 0; r < 100; r++) Choice.Rows.push_back({"Set " + IntToStr(r), r != 1});
  Choice.Current = 60;
  Choice.PictureWidth = 20;
  Choice.PictureHeight = 10;
  std::vector<int> Drawn;
  Choice.Picture = [&](int Row) {
    Drawn.push_back(Row);
    auto P = std::make_unique<TBitmap>();
    P->SetSize(20, 10);
    return P;
  };
  for (const int Pick : {1, 2, -1}) {
    SCOPED_TRACE(Pick);
    Drawn.clear();
    WhenOpen<TChoiceDialog>([&](TChoiceDialog& Box) {
      EXPECT_EQ(Box.Chosen(), 60);
      ASSERT_TRUE(Box.DrawNextPicture());
      // The one drawn is in view, near the current row, not the first row.
      EXPECT_GE(Drawn.back(), 40);
      EXPECT_FALSE(Box.List->item(1)->flags() & Qt::ItemIsEnabled);
      if (Pick < 0) {
        Box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        return;
      }
      Box.List->setCurrentRow(Pick);
      Box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      if (Box.isVisible()) Box.reject();  // a greyed row is not accepted
    });
    const int Chosen = ChooseFromList(Choice);
    EXPECT_LT(Drawn.size(), 100u);
    EXPECT_EQ(Chosen, Pick == 1 ? -1 : Pick);
  }
}

// --- Keys that play the game ---

namespace {

void SendKey(QEvent::Type Type, int Key, bool Repeat = false) {
  QWidget* Box = QApplication::activeModalWidget();
  if (!Box) return;
  QWidget* To = Box->focusWidget() ? Box->focusWidget() : Box;
  const QString Text = Key == Qt::Key_Space ? " " : Key == Qt::Key_Return ? "\r" : "";
  QKeyEvent Event(Type, Key, Qt::NoModifier, Text, Repeat);
  QCoreApplication::sendEvent(To, &Event);
}

void Press(int Key, bool Repeat = false) {
  SendKey(QEvent::KeyPress, Key, Repeat);
  SendKey(QEvent::KeyRelease, Key, Repeat);
}

}  // namespace

// A launch, flip or steering key pressed 100 ms after a box opens, or held
// from before it opened (its repeats and its release coming after the half
// second), answers nothing; Return answers at once, and a key pressed anew
// once the half second is over works as usual.
TEST(DialogKeyGuardTest, PlayKeysPressedOrHeldAsABoxOpensDoNotAnswerIt) {
  SetApplicationTitle("Velmora");
  const int PlayKeys[] = {Qt::Key_Space, Qt::Key_Down, Qt::Key_F, Qt::Key_Left,
                          Qt::Key_Right, Qt::Key_Up,   Qt::Key_A, Qt::Key_D};
  for (const bool Question : {false, true}) {
    SCOPED_TRACE(Question ? "question" : "message");
    QElapsedTimer Clock;
    Clock.start();
    bool OpenAfterEarlyKeys = false, OpenAfterHeldKey = false, OnTime = false;
    qint64 SentAt = -1;
    QTimer::singleShot(100, [&] {
      SentAt = Clock.elapsed();
      for (int K : PlayKeys) Press(K);
      OpenAfterEarlyKeys = QApplication::activeModalWidget() != nullptr;
    });
    QTimer::singleShot(DialogKeyGuard + 200, [&] {
      // Space held since before the box: repeats, marked so or not (a
      // release and a press at once), then its release.
      for (int i = 0; i < 5; i++) Press(Qt::Key_Space, true);
      for (int i = 0; i < 5; i++) {
        SendKey(QEvent::KeyRelease, Qt::Key_Space);
        SendKey(QEvent::KeyPress, Qt::Key_Space);
      }
      SendKey(QEvent::KeyRelease, Qt::Key_Space);
      OpenAfterHeldKey = QApplication::activeModalWidget() != nullptr;
    });
    // Pressed anew, Space clicks the button with the focus: the default.
    QTimer::singleShot(DialogKeyGuard + 600, [] { Press(Qt::Key_Space); });
    QTimer::singleShot(5000, [] {
      if (auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) Box->reject();
    });
    if (Question)
      EXPECT_EQ(MessageDlg("Quit?", {TModalResult::mrNo, TModalResult::mrYes}), TModalResult::mrNo);
    else
      ShowMessage("Game over.");
    OnTime = SentAt >= 0 && SentAt < DialogKeyGuard - 100;
    if (OnTime) {
      EXPECT_TRUE(OpenAfterEarlyKeys) << "a play key answered the box at " << SentAt << " ms";
    } else {
      std::fprintf(stderr, "the keys came %lld ms after the box opened: too late to judge\n",
                   static_cast<long long>(SentAt));
    }
    EXPECT_TRUE(OpenAfterHeldKey) << "a held key answered the box";
    EXPECT_LT(Clock.elapsed(), 4000) << "Space pressed anew did not answer the box";

    // Return answers at once, within the half second.
    QTimer::singleShot(50, [] { Press(Qt::Key_Return); });
    QTimer::singleShot(5000, [] {
      if (auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) Box->reject();
    });
    Clock.restart();
    if (Question)
      EXPECT_EQ(MessageDlg("Quit?", {TModalResult::mrNo, TModalResult::mrYes}), TModalResult::mrNo);
    else
      ShowMessage("Game over.");
    EXPECT_LT(Clock.elapsed(), 4000) << "Return did not answer the box";
  }
}

// Every box is wide enough for its caption in a title bar, and opens over
// the owner's window when it fits there, on the screen in any case.
TEST(DialogPlacementTest, BoxesShowTheirCaptionAndStayOverTheWindowOnTheScreen) {
  TOwnerWindow Owner;
  QWidget& Window = Owner.Window;
  SetApplicationTitle("Velmora");
  const QRect Screen = Window.screen()->availableGeometry();
  const struct {
    const char* What;
    QPoint At;
    bool Inside;  // the window is on the screen: the boxes are over it
  } Places[] = {{"on the screen", QPoint(Screen.left() + 10, Screen.top() + 10), true},
                {"half off the screen", Screen.bottomRight() - QPoint(300, 200), false}};
  std::string Long;
  for (int i = 0; i < 40; i++) Long += "words ";
  for (const auto& P : Places)
    for (const TRect& InView : {Rect(112, 165, 412, 255), TRect{}})
      for (const std::string& Text : {Long, std::string("OK.")}) {
        SCOPED_TRACE(std::string(P.What) + (InView.IsEmpty() ? "" : ", below the banner") + ", " +
                     Text.substr(0, 5));
        Window.move(P.At);
        QApplication::processEvents();
        bool Seen = false;
        WhenOpen<QMessageBox>([&](QMessageBox& Box) {
          Seen = true;
          EXPECT_GE(Box.width(), CaptionWidth("Velmora"));
          const QRect Frame = Box.frameGeometry();
          EXPECT_TRUE(Screen.contains(Frame)) << "the box leaves the screen";
          if (P.Inside) {
            EXPECT_TRUE(Window.frameGeometry().contains(Frame)) << "the box leaves the window";
          }
          Box.accept();
        });
        ShowMessage(Text, InView);
        EXPECT_TRUE(Seen);
      }
  SetDialogOwner(nullptr);
}
