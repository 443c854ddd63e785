// Level sets in the editor: making one, saving levels into it under their
// numbers, a save that fails, and the panel that reorders the set.
#include "EditorFixture.h"
#include "LevelSets.h"
#include "vmesets.h"

#include <QListWidget>
#include <QPushButton>

#include <cerrno>
#include <sys/stat.h>

namespace EditorTest {
namespace {

class SetsTest : public EditorFixture {
 protected:
  void TearDown() override {
    LevelSets::SetRenameForTesting({});
    EditorFixture::TearDown();
  }
  // File > New Level Set... answered with a name, an author and a
  // description.
  void NewSet(const std::string& Name, const std::string& Author, const std::string& About = "") {
    Messages.FormAnswers.push_back(std::vector<std::string>{Name, Author, About});
    Form1->NewSet1->Click();
  }
  // Ctrl+S with the save dialog answered by Answer; the dialog as shown.
  TShownDialog Save(const std::string& Answer) {
    Dialogs.Shown.clear();
    Menu(Form1->Save1, Answer);
    return Dialogs.Shown.empty() ? TShownDialog{} : Dialogs.Shown.back();
  }
  // A set of levels titled by Titles, each with a red brick in column I.
  std::string MakeSet(const std::string& Name, const std::vector<std::string>& Titles) {
    const std::string Folder = OwnSets() + Name + "/";
    QDir().mkpath(QString::fromStdString(Folder));
    for (std::size_t I = 0; I < Titles.size(); ++I)
      WriteFile(LevelSets::LevelPath(Folder, int(I) + 1),
                EditorText(Titles[I], "defback.jpg", "-16",
                           {std::string(I, 'N') + "1" + std::string(14 - I, 'N')}));
    return Folder;
  }
  std::string Title(const std::string& File) {
    return ReadAll(File).substr(0, ReadAll(File).find('\r'));
  }
};

TEST_F(SetsTest, ANewSetIsMadeInTheOwnFolderAndSavesTakeItsNextNumbers) {
  // The dialogs start in the player's own sets folder, made for them.
  Menu(Form1->Open1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, OwnSets());
  EXPECT_TRUE(QDir(QString::fromStdString(OwnSets())).exists());

  NewSet("Night Shift", "Ann", "Late levels");
  ASSERT_EQ(Messages.Forms.size(), 1u);
  const TShownForm& Form = Messages.Forms[0];
  EXPECT_EQ(Form.Caption, "New Level Set");
  ASSERT_EQ(Form.Fields.size(), 3u);
  EXPECT_TRUE(Form.Fields[0].Required);
  const std::string Set = OwnSets() + "Night Shift/";
  EXPECT_EQ(ReadAll(Set + "levelset.txt"),
            "name=Night Shift\nauthor=Ann\ndescription=Late levels\n");
  EXPECT_EQ(SetFolder, Set);
  EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Made the level set \"Night Shift\" in " + Set +
                                                 ". Save a level to add it to the set.");

  // Each new level is offered the set's next number.
  Stamp(0, 0, 0, 2);
  TShownDialog D = Save("level1.dat");
  EXPECT_EQ(D.InitialDir, Set);
  EXPECT_EQ(D.FileName, "level1.dat");
  EXPECT_EQ(LevelFileName, Set + "level1.dat");
  Form1->New1->Click();
  Stamp(1, 0, 0, 3);
  D = Save("level2.dat");
  EXPECT_EQ(D.FileName, "level2.dat");
  EXPECT_TRUE(FileExists(Set + "level2.dat"));
  // Save As of a saved level offers its own name.
  D = [&] {
    Menu(Form1->SaveAs1, std::nullopt);
    return Dialogs.Shown.back();
  }();
  EXPECT_EQ(D.FileName, Set + "level2.dat");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  // A new set while a level of another is open: Save As offers the new
  // set's first number.
  NewSet("Day Shift", "Ann");
  Menu(Form1->SaveAs1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, OwnSets() + "Day Shift/");
  EXPECT_EQ(Dialogs.Shown.back().FileName, "level1.dat");

  // The author is offered for the next set; Cancel and an empty name make
  // nothing.
  Messages.FormAnswers.push_back(std::nullopt);
  Form1->NewSet1->Click();
  EXPECT_EQ(Messages.Forms.back().Fields[1].Value, "Ann");
  NewSet("  ", "Ann");
  EXPECT_EQ(Shown(), std::vector<std::string>{"A level set needs a name: no set was made."});
  EXPECT_EQ(QDir(QString::fromStdString(OwnSets())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList{"Day Shift", "Night Shift"}));
  EXPECT_EQ(SetFolder, OwnSets() + "Day Shift/");
}

TEST_F(SetsTest, AFailedSaveSaysWhyAndOffersTheOwnSetsFolder) {
  Stamp(0, 0, 0, 2);
  const std::string Gone = Root + "gone/level15.dat";
  // No: nothing is saved.
  Messages.Answers = {TModalResult::mrNo};
  Menu(Form1->SaveAs1, Gone);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, "Cannot save level15.dat in " + Root +
                                        "gone: the folder does not exist.\n\nSave it in your own "
                                        "level sets folder, " +
                                        OwnSets() + ", instead?");
  EXPECT_EQ(Messages.Shown[0].Buttons,
            (std::vector<TModalResult>{TModalResult::mrYes, TModalResult::mrNo}));
  EXPECT_TRUE(LevelFileName.empty());
  Shown();

  // Yes: a save dialog in the own sets folder, offering the name.
  Messages.Answers = {TModalResult::mrYes};
  Dialogs.Answers = {Gone, std::string("level15.dat")};
  Form1->SaveAs1->Click();
  ASSERT_EQ(Dialogs.Shown.size(), 3u);
  EXPECT_EQ(Dialogs.Shown[2].InitialDir, OwnSets());
  EXPECT_EQ(Dialogs.Shown[2].FileName, "level15.dat");
  EXPECT_EQ(LevelFileName, OwnSets() + "level15.dat");
  EXPECT_TRUE(FileExists(OwnSets() + "level15.dat"));
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - level15.dat");
  Shown();

  // A file that cannot be written in the own folder: said, nothing offered.
  ::chmod((OwnSets() + "level15.dat").c_str(), 0444);
  Stamp(1, 0, 0, 3);
  Form1->Save1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Cannot save level15.dat in " +
                                              OwnSets().substr(0, OwnSets().size() - 1) +
                                              ": the file is read-only."});
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - level15.dat*");

  // The system's reasons in words.
  const std::pair<int, const char*> Words[] = {{EACCES, "permission denied"},
                                               {EROFS, "the disk is read-only"},
                                               {ENOSPC, "the disk is full"},
                                               {EDQUOT, "your disk quota is used up"}};
  for (const auto& [Err, Text] : Words) EXPECT_EQ(ErrorWords(Err), Text);
}

TEST_F(SetsTest, ThePanelListsTheSetAndMovesAndRemovesItsLevels) {
  // No set worked on yet: said.
  Form1->SetLevels1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{
                         "There is no level set to list yet: make one with File > New Level "
                         "Set..., or open or save a level of a set."});
  EXPECT_EQ(SetLevelsPanel(), nullptr);
  const std::string Set = MakeSet("Trio", {"One", "Two", "Three"});
  Menu(Form1->Open1, Set + "level2.dat");
  Form1->SetLevels1->Click();
  TSetLevelsDialog* Panel = SetLevelsPanel();
  ASSERT_NE(Panel, nullptr);
  ASSERT_EQ(Panel->List->count(), 3);
  while (Panel->DrawNextPicture()) {
  }
  EXPECT_EQ(Panel->windowTitle(), "Levels of Trio");
  EXPECT_EQ(Panel->List->item(1)->text(), "2. Two\nlevel2.dat");
  // The picture: the red brick of the level in column 1, drawn small.
  const QImage Picture = Panel->List->item(1)->icon().pixmap(107, 71).toImage();
  ASSERT_EQ(Picture.size(), QSize(107, 71));
  EXPECT_EQ(Picture.pixelColor(11, 2), QColor(255, 0, 0));
  EXPECT_EQ(Picture.pixelColor(4, 2), QColor(Qt::white));

  // Level 2, the open one, up: it becomes level 1, and the editor follows.
  Panel->Select(1);
  Panel->UpButton->click();
  EXPECT_EQ(Title(Set + "level1.dat"), "Two");
  EXPECT_EQ(Title(Set + "level2.dat"), "One");
  EXPECT_EQ(LevelFileName, Set + "level1.dat");
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - level1.dat");
  EXPECT_EQ(Panel->Selected(), 0);
  EXPECT_FALSE(Panel->UpButton->isEnabled());

  // A rename that fails: said, and every level keeps its number.
  int Renames = 0;
  LevelSets::SetRenameForTesting([&](const char* From, const char* To) {
    if (++Renames == 2) {
      errno = EIO;
      return -1;
    }
    return ::rename(From, To);
  });
  Panel->DownButton->click();
  LevelSets::SetRenameForTesting({});
  EXPECT_EQ(Shown(), std::vector<std::string>{"Cannot renumber the levels in " + Set +
                                              ": level2.dat cannot be renamed: input/output "
                                              "error; nothing was changed."});
  EXPECT_EQ(Title(Set + "level1.dat"), "Two");
  EXPECT_EQ(Title(Set + "level2.dat"), "One");
  EXPECT_EQ(LevelFileName, Set + "level1.dat");

  // Removing the open level: asked first (No keeps it), then its file goes,
  // the levels after it move up, and the editor keeps it unsaved.
  Panel->Select(0);
  Panel->RemoveButton->click();
  EXPECT_TRUE(FileExists(Set + "level3.dat"));
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(
      Messages.Shown[0].Text,
      "Remove level1.dat, \"Two\", from the set? Its file is deleted, and the levels after it "
      "move up one place.\nIt stays in the editor as a level not yet saved.");
  Shown();
  Messages.Answers = {TModalResult::mrYes};
  Panel->RemoveButton->click();
  EXPECT_EQ(Title(Set + "level1.dat"), "One");
  EXPECT_EQ(Title(Set + "level2.dat"), "Three");
  EXPECT_FALSE(FileExists(Set + "level3.dat"));
  EXPECT_TRUE(LevelFileName.empty());
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor*");
  EXPECT_EQ(Panel->List->count(), 2);

  // Open from the panel: the unsaved level is asked about first.
  Messages.Answers = {TModalResult::mrDiscard};
  Panel->Select(1);
  Panel->OpenButton->click();
  EXPECT_EQ(LevelFileName, Set + "level2.dat");
  EXPECT_EQ(Form1->edLevName->Text(), "Three");
}

TEST_F(SetsTest, RenumberingMovesEveryOtherLevelByOnePlace) {
  const struct {
    int From, To;
    std::vector<int> Now;  // levels 1..5 after the change
  } Rows[] = {
      {2, 1, {2, 1, 3, 4, 5}},
      {2, 4, {1, 4, 2, 3, 5}},
      {4, 2, {1, 3, 4, 2, 5}},
      {3, 0, {1, 2, 0, 3, 4}},
  };
  for (const auto& R : Rows)
    for (int N = 1; N <= 5; ++N)
      EXPECT_EQ(NumberAfterMove(N, R.From, R.To), R.Now[std::size_t(N - 1)])
          << R.From << " to " << R.To << ", level " << N;
}

}  // namespace
}  // namespace EditorTest
