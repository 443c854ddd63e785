// Level > Check, and the question before a level with walled-in bricks is
// saved: the cells are named, and the level can still be saved.
#include "EditorFixture.h"

#include <QFile>

namespace EditorTest {
namespace {

// A red brick at column 2, row 2 with solid bricks all round it.
const std::vector<std::string> OneWalled = {"CCC", "C1C", "CCC"};
// Both numbers count from 1: the brick is character 1 of string 1 in OneWalled, counting from 0,
// and is reported as column 2, row 2.
const std::string WalledSentence =
    "The brick at column 2, row 2 can never be reached: solid bricks wall it in.";

class CheckTest : public EditorFixture {
 protected:
  // Writes the rows as a level file and opens it through the menu. The closing Shown() empties the
  // message list, so the caller sees just the messages its own action raises.
  void OpenRows(const std::string& Name, const std::vector<std::string>& Rows) {
    WriteFile(Root + "levels/" + Name, EditorText("Walls", "defback.jpg", "-16", Rows));
    Menu(Form1->Open1, Root + "levels/" + Name);
    Shown();
  }
};

TEST_F(CheckTest, CheckSaysWhetherAndWhichBricksAreWalledIn) {
  std::string Twelve;
  for (int i = 1; i <= 12; i++)
    Twelve += "The brick at column " + std::to_string(i + 1) +
              ", row 2 can never be reached: solid bricks wall it in." + (i < 12 ? "\n" : "");
  // The bricks sit in columns 2 to 13. Cutting before the newline that leads to column 12 keeps
  // columns 2 to 11, ten sentences, and leaves two for the "2 more" line.
  const std::string FirstTen = Twelve.substr(0, Twelve.find("\nThe brick at column 12"));
  const struct {
    const char* Why;
    std::vector<std::string> Rows;
    std::string Said;
  } Cases[] = {
      {"a brick open below",
       {"CCC", "C1C", "CNC"},
       "No brick is walled in: every brick can be reached."},
      {"no brick at all", {}, "No brick is walled in: every brick can be reached."},
      {"one walled in", OneWalled, WalledSentence},
      {"more than ten",
       {"CCCCCCCCCCCCCC", "C222222222222C", "CCCCCCCCCCCCCC"},
       FirstTen + "\n... and 2 more."},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Why);
    OpenRows("check.dat", C.Rows);
    Form1->CheckLevel1->Click();
    EXPECT_EQ(Shown(), std::vector<std::string>{C.Said});
  }
}

TEST_F(CheckTest, SavingWalledInBricksAsksAndNoWritesNothing) {
  const std::string Question = WalledSentence + "\n\nSave the level anyway?";
  const struct {
    const char* Why;
    bool SaveAs;
    TModalResult Answer;
  } Cases[] = {
      {"Save, No", false, TModalResult::mrNo},
      {"Save, Yes", false, TModalResult::mrYes},
      {"Save As, No", true, TModalResult::mrNo},
      {"Save As, Yes", true, TModalResult::mrYes},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Why);
    OpenRows("walled.dat", OneWalled);
    const std::string Before = ReadAll(Root + "levels/walled.dat");
    const std::string Target = Root + "levels/" + (C.SaveAs ? "copy.dat" : "walled.dat");
    // A copy left by an earlier case would make the FileExists check below pass or fail for the
    // wrong reason.
    QFile::remove(QString::fromStdString(Root + "levels/copy.dat"));
    // The file was written with the title "Walls", so the new name makes the level differ from it:
    // a save must alter the bytes, and a refused one must leave the level changed.
    Form1->edLevName->SetText("Walled");
    Messages.Answers = {C.Answer};
    Menu(C.SaveAs ? Form1->SaveAs1 : Form1->Save1, Target);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, Question);
    EXPECT_EQ(Messages.Shown[0].Buttons,
              (std::vector<TModalResult>{TModalResult::mrYes, TModalResult::mrNo}));
    Shown();
    const bool Saved = C.Answer == TModalResult::mrYes;
    if (C.SaveAs) {
      EXPECT_EQ(FileExists(Target), Saved);
    } else {
      EXPECT_EQ(ReadAll(Target) == Before, !Saved);
    }
    if (Saved) {
      EXPECT_EQ(ReadAll(Target).substr(0, 8), "Walled\r\n");
    }
    EXPECT_EQ(LevelChanged(), !Saved);
    // After No the level is still changed, so the next OpenRows meets the question about unsaved
    // work; this answer lets it go on. After Yes it goes unused, and the next case overwrites it.
    Messages.Answers = {TModalResult::mrDiscard};
  }
}

}  // namespace
}  // namespace EditorTest
