// Undo and redo: every kind of step, typing as one step, the history
// started afresh by New and Open, the unsaved mark, and the standard keys.
#include "EditorFixture.h"

#include <QTest>

namespace EditorTest {
namespace {

// What the user sees of the level: the lines a save writes, the grid's
// pixels, the panels' buttons and the caption.
struct TView {
  std::vector<std::string> Lines;
  std::vector<TColor> Grid;
  bool CustBack, SelectEnabled, CustSpeed, SpinEnabled;
  std::string Caption;
  friend bool operator==(const TView&, const TView&) = default;
};

class HistoryTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }
  TView View() {
    const TForm1& F = *Form1;
    TView V{LevelLines(),
            {},
            F.rbCustBack->Checked(),
            F.butBackSelect->Enabled(),
            F.rbCustGameSpeed->Checked(),
            F.seGameSpeed->Enabled(),
            F.Caption()};
    for (int Y = 0; Y < 345; Y++)
      for (int X = 0; X < LevelFile::FieldWidth; X++) V.Grid.push_back(GridPixel(X, Y));
    return V;
  }
  std::string UndoText() { return Form1->Undo1->text().toStdString(); }
  std::string RedoText() { return Form1->Redo1->text().toStdString(); }
  void Type(QWidget* Field, const char* Text) {
    Field->setFocus();
    QTest::keyClicks(Field, Text);
  }
  void Key(QWidget* Target, Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(Target, K, Mods);
  }
};

TEST_F(HistoryTest, EveryKindOfStepIsUndoneAndRedoneAsItWasSeen) {
  const std::string Sky = Root + "levels/sky.jpg";
  SavePicture(Sky, LevelFile::FieldWidth, LevelFile::EditorPictureHeight, QColor(40, 90, 200),
              "JPG", QColor(30, 160, 60));
  std::vector<std::pair<std::string, TView>> Steps{{"", View()}};
  const auto Did = [&](const std::string& Caption) {
    Steps.emplace_back(Caption, View());
    EXPECT_EQ(UndoText(), "&Undo " + Caption);
    EXPECT_FALSE(Form1->Redo1->isEnabled());
  };
  EXPECT_FALSE(Form1->Undo1->isEnabled());
  Stamp(0, 0, 0, 2);
  Did("Stamp");
  Stamp(1, 22, 1, 5);
  Did("Stamp");
  Form1->rbCustBack->click();
  Did("Background");
  Dialogs.Answers.push_back(Sky);
  Form1->butBackSelect->Click();
  Did("Background");
  Stamp(0, 0, 0, 0);  // the picture shows through again
  Did("Stamp");
  Stamp(3, 5, 1, 5);  // its drawing reaches into the cells right of it and below
  Did("Stamp");
  Type(Form1->edLevName, "!!");
  Did("Name");
  Form1->rbCustGameSpeed->click();
  Did("Speed");
  Form1->seGameSpeed->setFocus();
  Key(Form1->seGameSpeed, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Form1->seGameSpeed, "23");
  Did("Speed");
  Form1->rbDefBack->click();
  Did("Background");
  EXPECT_EQ(Steps.back().second.Lines[0], "Untitled Level!!");
  EXPECT_EQ(Steps.back().second.Lines[2], "23");
  EXPECT_EQ(Steps.back().second.Lines[3], "NNNNNNNNNNNNNNN");
  EXPECT_EQ(Steps.back().second.Lines[8], "NNNTNNNNNNNNNNN");
  EXPECT_EQ(Steps.back().second.Lines[25], "NTNNNNNNNNNNNNN");

  // Undoing and redoing read no picture and open no dialog.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Sky)));
  Dialogs.Shown.clear();
  for (std::size_t i = Steps.size() - 1; i > 0; i--) {
    SCOPED_TRACE("undo step " + std::to_string(i) + ", " + Steps[i].first);
    EXPECT_EQ(UndoText(), "&Undo " + Steps[i].first);
    Form1->Undo1->Click();
    EXPECT_TRUE(View() == Steps[i - 1].second);
    EXPECT_EQ(RedoText(), "&Redo " + Steps[i].first);
  }
  EXPECT_FALSE(Form1->Undo1->isEnabled());
  EXPECT_EQ(UndoText(), "&Undo");
  for (std::size_t i = 1; i < Steps.size(); i++) {
    SCOPED_TRACE("redo step " + std::to_string(i) + ", " + Steps[i].first);
    Form1->Redo1->Click();
    EXPECT_TRUE(View() == Steps[i].second);
  }
  EXPECT_FALSE(Form1->Redo1->isEnabled());
  EXPECT_EQ(RedoText(), "&Redo");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_TRUE(Dialogs.Shown.empty());

  // An undone step is not recorded again by what its controls report, and
  // a new step after an undo drops what could have been redone.
  Form1->Undo1->Click();
  Form1->Undo1->Click();
  EXPECT_EQ(History->count(), int(Steps.size()) - 1);
  Stamp(5, 5, 0, 1);
  EXPECT_EQ(History->count(), int(Steps.size()) - 2);
  EXPECT_FALSE(Form1->Redo1->isEnabled());
}

// A field's typing is one step per visit; a cell stamped as it was is none;
// arrow steps that stamp are one step each.
TEST_F(HistoryTest, StepsAreWhatTheUserDid) {
  Type(Form1->edLevName, "ab");
  EXPECT_EQ(History->count(), 1);
  // The keys reach the Edit menu, not the field's own undo.
  Key(Form1->edLevName, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form1->edLevName->Text(), "Untitled Level");
  Key(Form1->edLevName, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form1->edLevName->Text(), "Untitled Levelab");
  Key(Form1->edLevName, Qt::Key_Z, Qt::ControlModifier);
  Key(Form1->edLevName, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Form1->edLevName->Text(), "Untitled Levelab");
  EXPECT_EQ(History->count(), 1);
  // Typing on after a redo, or after leaving the field, is a new step; typed
  // back to where it began, it is none.
  QTest::keyClicks(Form1->edLevName, "c");
  EXPECT_EQ(History->count(), 2);
  Form1->LevelGrid->setFocus();
  Type(Form1->edLevName, "d");
  EXPECT_EQ(History->count(), 3);
  Key(Form1->edLevName, Qt::Key_Backspace);
  EXPECT_EQ(History->count(), 2);

  Form1->rbCustGameSpeed->click();
  Form1->seGameSpeed->setFocus();
  for (int i = 0; i < 3; i++) Key(Form1->seGameSpeed, Qt::Key_Up);
  EXPECT_EQ(Form1->seGameSpeed->Value(), 19);
  EXPECT_EQ(History->count(), 4);
  EXPECT_EQ(UndoText(), "&Undo Speed");
  Form1->Undo1->Click();
  EXPECT_EQ(Form1->seGameSpeed->Value(), 16);
  EXPECT_TRUE(Form1->rbCustGameSpeed->Checked());

  Stamp(2, 2, 0, 3);
  Stamp(2, 2, 0, 3);
  Stamp(3, 3, 0, 0);  // already empty
  EXPECT_EQ(History->count(), 4);
  Stamp(3, 3, 0, 4);
  Form1->LevelGrid->setFocus();
  Key(Form1->LevelGrid, Qt::Key_Down);
  Key(Form1->LevelGrid, Qt::Key_Right);
  EXPECT_EQ(History->count(), 7);
  EXPECT_EQ(LevelLines()[3 + 4], "NNN33NNNNNNNNNN");
  Form1->Undo1->Click();
  EXPECT_EQ(LevelLines()[3 + 4], "NNN3NNNNNNNNNNN");
  EXPECT_EQ(LevelLines()[3 + 3], "NNN3NNNNNNNNNNN");
}

TEST_F(HistoryTest, NewAndOpenStartAFreshHistory) {
  WriteFile(Root + "levels/other.dat", EditorText("Other", "defback.jpg", "5", {"2"}));
  WriteFile(Root + "levels/bad.dat", "Bad\r\ndefback.jpg\r\nfast\r\n");
  const auto Painted = [&] {
    Stamp(0, 0, 0, 2);
    Stamp(1, 0, 0, 2);
    Form1->Undo1->Click();
    ASSERT_TRUE(Form1->Undo1->isEnabled());
    ASSERT_TRUE(Form1->Redo1->isEnabled());
  };
  const struct {
    const char* Name;
    TMenuItem* Command;
    std::optional<std::string> Answer;
  } Rows[] = {{"New", Form1->New1, std::nullopt},
              {"Open", Form1->Open1, Root + "levels/other.dat"},
              {"Open, damaged part-way", Form1->Open1, Root + "levels/bad.dat"},
              {"Open, no such file", Form1->Open1, Root + "levels/none.dat"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Painted();
    Messages.Answers = {TModalResult::mrDiscard};
    TCaptionLog Log;
    Menu(R.Command, R.Answer);
    // Reading the level is no change of it, not even for a moment.
    EXPECT_EQ(Log.Marked(), std::vector<std::string>());
    EXPECT_FALSE(Form1->Undo1->isEnabled());
    EXPECT_FALSE(Form1->Redo1->isEnabled());
    EXPECT_EQ(UndoText(), "&Undo");
    EXPECT_EQ(Form1->Caption().find('*'), std::string::npos);
    // The first step after it takes back to the level as it came.
    const std::vector<std::string> Came = LevelLines();
    Stamp(4, 4, 1, 6);
    Form1->Undo1->Click();
    EXPECT_EQ(LevelLines(), Came);
    EXPECT_FALSE(Form1->Undo1->isEnabled());
  }
}

TEST_F(HistoryTest, TheUnsavedMarkFollowsTheSavedState) {
  const std::string Named = "Velmora Level Editor - mark.dat";
  Stamp(0, 0, 0, 2);
  Type(Form1->edLevName, "x");
  Dialogs.Answers.push_back(Root + "levels/mark.dat");
  Key(Form1->edLevName, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Form1->Caption(), Named);
  // Typing on after the save is a step of its own.
  QTest::keyClicks(Form1->edLevName, "y");
  EXPECT_EQ(Form1->Caption(), Named + "*");
  Form1->Undo1->Click();
  EXPECT_EQ(Form1->Caption(), Named);
  Form1->Undo1->Click();
  EXPECT_EQ(Form1->Caption(), Named + "*");
  EXPECT_EQ(Form1->edLevName->Text(), "Untitled Level");
  Form1->Redo1->Click();
  EXPECT_EQ(Form1->Caption(), Named);
  Form1->Redo1->Click();
  EXPECT_EQ(Form1->Caption(), Named + "*");
  // Undone to the saved state by hand, the mark goes too.
  Key(Form1->edLevName, Qt::Key_Backspace);
  EXPECT_EQ(Form1->Caption(), Named);
}

// Ctrl+S does what File > Save does: nothing while it is grey (an unnamed,
// untouched level), else it saves a named level and asks for a name for an
// unnamed one. The other keys run their menu commands.
TEST_F(HistoryTest, StandardKeysRunTheirCommands) {
  const auto Press = [&](Qt::Key K, Qt::KeyboardModifiers Mods) {
    Dialogs.Shown.clear();
    Key(Form1->LevelGrid, K, Mods);
  };
  const auto DialogTitle = [&]() -> std::string {
    return Dialogs.Shown.size() == 1 ? Dialogs.Shown[0].Title
                                     : "dialogs: " + std::to_string(Dialogs.Shown.size());
  };
  Form1->LevelGrid->setFocus();
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(DialogTitle(), "dialogs: 0");
  Stamp(0, 0, 0, 2);
  Dialogs.Answers.push_back(Root + "levels/keys.dat");
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(DialogTitle(), "Save Level As");
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - keys.dat");
  Stamp(1, 0, 0, 2);
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(ReadAll(Root + "levels/keys.dat"),
            EditorText("Untitled Level", "defback.jpg", "-16", {"11NNNNNNNNNNNNN"}));
  Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(DialogTitle(), "Save Level As");
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(DialogTitle(), "Open Level");
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor");
  Stamp(0, 0, 0, 2);
  Press(Qt::Key_F9, Qt::NoModifier);
  EXPECT_EQ(Shown(), std::vector<std::string>{"The game was not found beside the editor: " + Root +
                                              "Velmora"});
  Messages.Answers = {TModalResult::mrDiscard};
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
}  // namespace EditorTest
