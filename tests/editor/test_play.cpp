// Playing the level from the editor: what the game is given, and the game's
// folder, which goes when the game ends, not before.
#include "EditorFixture.h"
#include "vmeplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <thread>

namespace EditorTest {
namespace {

class PlayTest : public EditorFixture {
 protected:
  // A stand-in for the game beside the editor: it notes its arguments and
  // the folder's files, then ends once Root/go exists.
  void FakeGame() {
    WriteFile(Root + "Velmora",
              "#!/bin/sh\n"
              "echo \"$@\" > \"" +
                  Root +
                  "args\"\n"
                  "ls \"$2\" > \"" +
                  Root +
                  "files\"\n"
                  "cp \"$2/level1.dat\" \"" +
                  Root +
                  "played.dat\"\n"
                  "while [ ! -e \"" +
                  Root +
                  "go\" ]; do sleep 0.02; done\n"
                  "echo ended > \"" +
                  Root + "ended\"\n");
    ::chmod((Root + "Velmora").c_str(), 0755);
  }
  void LetTheGameEnd() { WriteFile(Root + "go", ""); }
  // Runs the loop until the game has ended and the editor has seen it.
  bool GameEnds() {
    QElapsedTimer T;
    T.start();
    while (!TestGameFolder().empty() && T.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return TestGameFolder().empty();
  }
  // A level with a custom picture and speed, all unsaved.
  void Paint() {
    SavePicture(Root + "levels/dusk.jpg", LevelFile::FieldWidth, LevelFile::EditorPictureHeight,
                QColor(200, 80, 40), "JPG", QColor(20, 20, 90));
    Form1->rbCustBack->SetChecked(true);
    Dialogs.Answers.push_back(Root + "levels/dusk.jpg");
    Form1->butBackSelect->Click();
    Form1->rbCustGameSpeed->SetChecked(true);
    Form1->seGameSpeed->SetValue(31);
    Form1->edLevName->SetText("Dusk");
    Stamp(0, 0, 0, 2);
    Stamp(14, 22, 1, 5);
  }
  static std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> L;
    std::size_t From = 0;
    for (std::size_t At; (At = Text.find("\r\n", From)) != std::string::npos; From = At + 2)
      L.push_back(Text.substr(From, At - From));
    L.push_back(Text.substr(From));
    return L;
  }
};

TEST_F(PlayTest, TheGamesLevelIsWhatSaveWritesWithThePictureBeside) {
  QTemporaryDir Out;
  const std::string Folder = Out.path().toStdString() + "/";
  ASSERT_TRUE(WriteTestLevel(Folder));
  EXPECT_EQ(QDir(Out.path()).entryList(QDir::Files), QStringList{"level1.dat"});

  Paint();
  ASSERT_TRUE(WriteTestLevel(Folder));
  Menu(Form1->SaveAs1, Root + "saved.dat");
  EXPECT_EQ(Lines(ReadAll(Folder + "level1.dat")), Lines(ReadAll(Root + "saved.dat")));
  EXPECT_EQ(Lines(ReadAll(Folder + "level1.dat"))[1], "dusk.jpg");
  EXPECT_EQ(ReadAll(Folder + "dusk.jpg"), ReadAll(Root + "levels/dusk.jpg"));

  // A picture gone since it was chosen: the game gets the one the grid shows.
  QFile::remove(QString::fromStdString(Root + "levels/dusk.jpg"));
  QFile::remove(QString::fromStdString(Folder + "dusk.jpg"));
  ASSERT_TRUE(WriteTestLevel(Folder));
  TBitmap Given;
  Given.LoadPictureFile(Folder + "dusk.jpg");
  ASSERT_EQ(Given.Width(), 525);
  ASSERT_EQ(Given.Height(), 405);
  for (int Y : {0, 200, 404}) EXPECT_EQ(Given.Pixel(300, Y), BackImage->Pixel(300, Y)) << Y;

  // A folder that cannot be written.
  EXPECT_FALSE(WriteTestLevel(Root + "no such folder/"));
}

TEST_F(PlayTest, TheGameGetsItsFolderAndTheFolderGoesWhenItEnds) {
  FakeGame();
  Paint();
  const std::string Caption = Form1->Caption();
  const std::vector<std::string> Level = LevelLines();
  Form1->PlayLevel1->Click();
  const std::string Folder = TestGameFolder();
  ASSERT_FALSE(Folder.empty());
  EXPECT_TRUE(QDir(QString::fromStdString(Folder)).exists());
  // A second game while the first runs: said, not started.
  Form1->PlayLevel1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{
                         "The game is still running the level: close it to play the level again."});
  LetTheGameEnd();
  ASSERT_TRUE(GameEnds());
  EXPECT_EQ(ReadAll(Root + "args"),
            "--levels " + Folder.substr(0, Folder.size() - 1) + " --new --practice\n");
  EXPECT_EQ(ReadAll(Root + "files"), "dusk.jpg\nlevel1.dat\n");
  EXPECT_EQ(Lines(ReadAll(Root + "played.dat"))[0], "Dusk");
  EXPECT_FALSE(QDir(QString::fromStdString(Folder)).exists());
  // The level is as it was: unsaved, unnamed.
  EXPECT_EQ(Form1->Caption(), Caption);
  EXPECT_EQ(LevelLines(), Level);
  EXPECT_TRUE(LevelFileName.empty());
  EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// The editor closed while the game runs: the game plays on, and its folder
// goes once it ends.
TEST_F(PlayTest, AnEditorClosedFirstLeavesTheGameAlone) {
  FakeGame();
  Form1->show();
  Stamp(0, 0, 0, 2);
  Form1->PlayLevel1->Click();
  const std::string Folder = TestGameFolder();
  ASSERT_FALSE(Folder.empty());
  Messages.Answers = {TModalResult::mrDiscard};
  Form1->close();
  EXPECT_FALSE(Form1->isVisible());
  Window.reset();
  std::thread Later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    LetTheGameEnd();
  });
  WaitForTestGame();
  Later.join();
  EXPECT_EQ(ReadAll(Root + "ended"), "ended\n");
  EXPECT_FALSE(QDir(QString::fromStdString(Folder)).exists());
  EXPECT_TRUE(TestGameFolder().empty());
}

// A level of a set is played at its number, with the set's other files
// beside it as links; the set itself, its picture of that name too, stays
// as it was.
TEST_F(PlayTest, ALevelOfASetIsPlayedAtItsNumberWithTheRestOfTheSet) {
  FakeGame();
  const std::string Set = Root + "sets/Night Shift/";
  QDir().mkpath(QString::fromStdString(Set));
  for (int N = 1; N <= 3; N++)
    WriteFile(Set + "level" + std::to_string(N) + ".dat",
              EditorText("L" + std::to_string(N), "defback.jpg", "-16", {"1NNNNNNNNNNNNNN"}));
  WriteFile(Set + "levelset.txt", "name=Night Shift\n");
  WriteFile(Set + ".hidden", "not for the game");
  SavePicture(Set + "dusk.jpg", 525, 405, QColor(0, 0, 200));
  const std::string SetPicture = ReadAll(Set + "dusk.jpg");
  Menu(Form1->Open1, Set + "level2.dat");
  Paint();  // unsaved, with another dusk.jpg
  Form1->PlayLevel1->Click();
  const std::string Folder = TestGameFolder();
  ASSERT_FALSE(Folder.empty());
  const std::string Played = Folder + "Night Shift/";
  const auto LinkTo = [&](const char* Name) {
    const QFileInfo Info(QString::fromStdString(Played + Name));
    return Info.isSymLink() ? Info.symLinkTarget().toStdString() : std::string("no link");
  };
  EXPECT_EQ(LinkTo("level1.dat"), Set + "level1.dat");
  EXPECT_EQ(LinkTo("level3.dat"), Set + "level3.dat");
  EXPECT_EQ(LinkTo("levelset.txt"), Set + "levelset.txt");
  EXPECT_EQ(LinkTo("level2.dat"), "no link");
  EXPECT_EQ(LinkTo("dusk.jpg"), "no link");
  EXPECT_EQ(Lines(ReadAll(Played + "level2.dat"))[0], "Dusk");
  EXPECT_EQ(ReadAll(Played + "dusk.jpg"), ReadAll(Root + "levels/dusk.jpg"));
  LetTheGameEnd();
  ASSERT_TRUE(GameEnds());
  EXPECT_EQ(ReadAll(Root + "args"),
            "--levels " + Played.substr(0, Played.size() - 1) + " --level 2 --new --practice\n");
  EXPECT_EQ(ReadAll(Root + "files"),
            "dusk.jpg\nlevel1.dat\nlevel2.dat\nlevel3.dat\nlevelset.txt\n");
  EXPECT_EQ(Lines(ReadAll(Set + "level2.dat"))[0], "L2");
  EXPECT_EQ(ReadAll(Set + "dusk.jpg"), SetPicture);
  EXPECT_FALSE(QDir(QString::fromStdString(Folder)).exists());
  EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(PlayTest, AGameThatCannotBeFoundIsSaid) {
  const std::string Expected = "The game was not found beside the editor: " + Root + "Velmora";
  Stamp(0, 0, 0, 2);
  Form1->PlayLevel1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{Expected});
  WriteFile(Root + "Velmora", "#!/bin/sh\n");  // not executable
  Form1->PlayLevel1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{Expected});
  EXPECT_TRUE(TestGameFolder().empty());
}

// A level with no brick that can be broken is not played: the game would
// count it finished as soon as it started. Bricks the grid does not show,
// in the rows of an opened level below it, count.
TEST_F(PlayTest, ALevelWithNothingToBreakIsNotPlayed) {
  FakeGame();
  const std::string Said =
      "The level has no brick that can be broken, so the game would end as soon as it starts. "
      "Place a coloured brick first.";
  std::string Below = EditorText("Below", "defback.jpg", "-16");
  for (const char* Row : {"NNNNNNN", "TTTTTTT", "NNN5NNN"}) Below += std::string(Row) + "\r\n";
  WriteFile(Root + "levels/below.dat", Below);
  const struct {
    const char* Why;
    std::function<void()> Paint;
    bool Plays;
  } Cases[] = {
      {"nothing", [] {}, false},
      {"solid bricks only",
       [this] {
         Stamp(3, 3, 1, 5);
         Stamp(4, 3, 1, 6);
       },
       false},
      {"a brick below the grid", [this] { Menu(Form1->Open1, Root + "levels/below.dat"); }, true},
      {"a black brick", [this] { Stamp(5, 22, 1, 4); }, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Why);
    Messages.Answers = {TModalResult::mrDiscard};
    Form1->New1->Click();
    C.Paint();
    Messages.Shown.clear();
    Form1->PlayLevel1->Click();
    EXPECT_EQ(Shown(), C.Plays ? std::vector<std::string>{} : std::vector<std::string>{Said});
    EXPECT_EQ(TestGameFolder().empty(), !C.Plays);
    if (!C.Plays) continue;
    LetTheGameEnd();
    ASSERT_TRUE(GameEnds());
    QFile::remove(QString::fromStdString(Root + "go"));
  }
}

// A level with a brick walled in by solid ones is played only when the
// designer says so.
TEST_F(PlayTest, WalledInBricksAskFirst) {
  FakeGame();
  const std::string Question =
      "The brick at column 1, row 1 can never be reached: solid bricks wall it in.\n\n"
      "Play the level anyway?";
  // A brick in the field's corner, solid bricks on its other sides.
  Stamp(0, 0, 0, 2);
  Stamp(1, 0, 1, 6);
  Stamp(0, 1, 1, 6);
  Stamp(1, 1, 1, 5);
  for (const TModalResult Answer : {TModalResult::mrNo, TModalResult::mrYes}) {
    SCOPED_TRACE(Answer == TModalResult::mrYes ? "Yes" : "No");
    Messages.Answers = {Answer};
    Form1->PlayLevel1->Click();
    EXPECT_EQ(Shown(), std::vector<std::string>{Question});
    EXPECT_EQ(TestGameFolder().empty(), Answer == TModalResult::mrNo);
  }
  LetTheGameEnd();
  EXPECT_TRUE(GameEnds());
}

}  // namespace
}  // namespace EditorTest
