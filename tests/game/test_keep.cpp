// A game never lost by a stray key: what asks first and what acts at once,
// the game kept on quitting, resumed at the next start, and a kept file
// that is damaged, of a set that is gone, or cannot be written.
#include "PlayFixture.h"
#include "vmkeep.h"

#include <QFile>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

class KeepTest : public PlayFixture {
 protected:
  std::string KeptFile() const { return Root + "data/kept-game.txt"; }
  bool Kept() const { return fs::exists(KeptFile()); }
  // The window closed and opened again, as a new run of the game.
  void Restart() {
    Window.reset();
    Game = TGameState{};
    PracticeCommandUsed = false;
    ResumedBeganAt = 0;
    Start();
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> Texts;
    for (const TShownMessage& M : Messages.Shown)
      if (M.Kind == TMsgKind::mkQuestion) Texts.push_back(M.Text);
    return Texts;
  }
};

// During a game (in play or paused) End, Exit and the close box ask, with
// No the default; No leaves the game as it was, Yes goes ahead. On the title
// screen and after a game is over they act at once.
TEST_F(KeepTest, DuringAGameEndExitAndTheCloseBoxAskFirst) {
  const struct {
    const char* Name;
    std::function<void(TForm1&)> Act;
    bool Quits;
  } Commands[] = {
      {"End", [](TForm1& W) { W.End1Click(); }, false},
      {"Exit", [](TForm1& W) { W.Exit1Click(); }, true},
      {"the close box", [](TForm1& W) { W.close(); }, true},
  };
  const struct {
    const char* Name;
    TGameMode Mode;
    bool Asks;
  } States[] = {{"in play", gmPlaying, true},
                {"paused", gmPaused, true},
                {"title screen", gmIdle, false},
                {"game over", gmGameOver, false}};
  for (const auto& C : Commands)
    for (const auto& S : States)
      for (const TModalResult Answer : {TModalResult::mrNo, TModalResult::mrYes}) {
        SCOPED_TRACE(std::string(C.Name) + ", " + S.Name +
                     (Answer == TModalResult::mrYes ? ", Yes" : ", No"));
        Play(KeeperOnly);
        Window->show();
        Game.Score = 1230;
        Game.GameMode = S.Mode;
        Messages.Shown.clear();
        Messages.Answers = {Answer};
        C.Act(*Window);
        const bool GoesAhead = !S.Asks || Answer == TModalResult::mrYes;
        ASSERT_EQ(Questions().size(), S.Asks ? 1u : 0u);
        if (S.Asks) {
          EXPECT_EQ(Messages.Shown[0].Buttons,
                    (std::vector<TModalResult>{TModalResult::mrNo, TModalResult::mrYes}));
          if (!C.Quits) {
            EXPECT_EQ(Questions()[0],
                      "End the game in progress? Your score of 1230 will not be entered.");
          }
        }
        EXPECT_EQ(Window->isVisible(), !(C.Quits && GoesAhead));
        if (!GoesAhead) {
          EXPECT_EQ(Game.GameMode, S.Mode);
        } else if (!C.Quits) {
          EXPECT_EQ(Game.GameMode, gmIdle);
        }
        // Only quitting during a game keeps it.
        EXPECT_EQ(Kept(), C.Quits && S.Asks && Answer == TModalResult::mrYes);
        QFile::remove(QString::fromStdString(KeptFile()));
        Window.reset();
      }
}

// Quitting keeps the game as it stood when its level started; the next
// start offers it (Game > Resume and the title screen's line), and Resume
// plays it on there, in its set, counting as the game it was; the file is
// gone once it is resumed.
TEST_F(KeepTest, QuittingKeepsTheLevelsStartAndTheNextStartResumesThere) {
  WriteLevel(2, LevelText("Two", "20", KeeperOnly));
  Play(KeeperOnly);
  EXPECT_FALSE(Window->Resume1->isEnabled());
  Game.Score = 340;
  Game.Lives = 4;
  Game.Flips = 3;
  LevelCompleted();
  ASSERT_EQ(Game.Level, 2);
  // What happens in level 2 is lost.
  Game.Score = 990;
  Game.Lives = 1;
  Game.Flips = 0;
  Messages.Answers = {TModalResult::mrYes};
  Window->Exit1Click();
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0],
            "Quit Velmora? The game in progress is kept: the next start offers to resume it at "
            "the start of level 2, with the score of 340, 4 lives and 3 flips you had when that "
            "level began. What you did in level 2 since then is lost.");
  ASSERT_TRUE(Kept());
  const TKeptGame Want{"game", 2, 340, 4, 3, 1, false, false};
  EXPECT_EQ(LoadKeptGame(KeptFile()).Game, Want);
  EXPECT_EQ(KeptGameText(Want),
            "Velmora kept game 1\nset=game\nlevel=2\nscore=340\nlives=4\nflips=3\nbegan=1\n"
            "practice=0\npracticerun=0\n");

  Restart();
  EXPECT_TRUE(Window->Resume1->isEnabled());
  EXPECT_EQ(KeptGameLine(),
            "Kept game: Velmora, level 2, score 340. Game > Resume (Ctrl+R) plays on.");
  // The line is on the title screen, over the logo.
  Window->PaintBox1->Repaint();
  bool Drawn = false;
  for (int x = 0; x < FieldWidth && !Drawn; x += 3)
    Drawn = ScreenPixel(x, 425) != LogoImage->Pixel(x, 425);
  EXPECT_TRUE(Drawn);

  Window->Resume1->Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Window->Caption(), "Velmora - Two");
  EXPECT_EQ((std::vector<int>{Game.Level, Game.Score, Game.Lives, Game.Flips}),
            (std::vector<int>{2, 340, 4, 3}));
  EXPECT_EQ(Window->HudScore->Caption(), "00000340");
  EXPECT_FALSE(Kept());
  EXPECT_FALSE(Window->Resume1->isEnabled());
  EXPECT_EQ(PracticeReasons(), 0);
  // It counts: losing it asks for the name.
  Game.Lives = 1;
  FlyTo(100, 490, -5, 5);
  Tick();
  ASSERT_EQ(Game.GameMode, gmGameOver);
  ASSERT_EQ(Messages.Inputs.size(), 1u);
  EXPECT_EQ(Messages.Inputs[0].Prompt, "Your score of 340 enters the hall of fame.\nYour name:");
}

// A practice game stays one, for the same reasons, however the next run
// starts.
TEST_F(KeepTest, AKeptPracticeGameStaysPractice) {
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  WriteLevel(2, LevelText("Two", "20", KeeperOnly));
  Start();
  StartLevel = 2;
  NewGame();
  Window->CollectA1Click();
  Messages.Answers = {TModalResult::mrYes};
  Window->close();
  EXPECT_EQ(LoadKeptGame(KeptFile()).Game, (TKeptGame{"game", 2, 0, 5, 5, 2, true}));

  StartLevel = 1;
  Restart();
  Window->Resume1->Click();
  ASSERT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(PracticeReasons(), prLaterStart | prPracticeCommand);
  EXPECT_EQ(PracticeMessage(PracticeReasons()),
            "This was a practice game: it began at level 2 and the \".\" menu was used. Practice "
            "games are not entered in the hall of fame.");
  EXPECT_EQ(EndQuestion(), "End the practice game in progress? Your score of 0 will be lost.");
  // New starts a game of its own, which counts.
  NewGame();
  EXPECT_EQ(PracticeReasons(), 0);
}

// A run started for practice (the level editor's try-outs) keeps nothing:
// quitting it asks as End does, and the player's own kept game stays.
TEST_F(KeepTest, ARunForPracticeKeepsNothing) {
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  const TKeptGame Players{"game", 1, 50, 2, 5, 1, false};
  SaveKeptGame(Players, KeptFile());
  PracticeRun = true;
  Window = std::make_unique<TForm1>();
  NewGame();
  Messages.Answers = {TModalResult::mrYes};
  Window->Exit1Click();
  PracticeRun = false;
  EXPECT_THAT(Questions(), testing::ElementsAre(
                               "End the practice game in progress? Your score of 0 will be lost."));
  EXPECT_EQ(LoadKeptGame(KeptFile()).Game, Players);
}

// A damaged file is set aside with a message and offers nothing; the start
// goes on.
TEST_F(KeepTest, ADamagedKeptGameIsSetAsideAndSaid) {
  const TKeptGame Twins{"own:Twins", 3, 1230, 2, 7, 1, false, true};
  const std::string Good = KeptGameText(Twins);
  EXPECT_EQ(ParseKeptGame(Good), Twins);
  const struct {
    const char* What;
    std::string From, To;
  } Damages[] = {
      {"no last line end", "practicerun=1\n", "practicerun=1"},
      {"another header", "Velmora kept game 1", "Velmora kept game 2"},
      {"no set", "set=own:Twins", "set="},
      {"level 0", "level=3", "level=0"},
      {"no lives", "lives=2", "lives=0"},
      {"a sign", "score=1230", "score=+1230"},
      {"a leading zero", "score=1230", "score=01230"},
      {"too large", "score=1230", "score=99999999999"},
      {"100 flips", "flips=7", "flips=100"},
      {"began after its level", "began=1", "began=4"},
      {"practice 2", "practice=0", "practice=2"},
      {"no practicerun", "practicerun=1\n", ""},
      {"lines swapped", "lives=2\nflips=7", "flips=7\nlives=2"},
      {"a line more", "practicerun=1\n", "practicerun=1\nextra=1\n"},
      {"CR LF", "\n", "\r\n"},
  };
  for (const auto& D : Damages) {
    SCOPED_TRACE(D.What);
    std::string Text = Good;
    Text.replace(Text.find(D.From), D.From.size(), D.To);
    EXPECT_THROW(ParseKeptGame(Text), EKeptGameDamaged);
  }

  fs::create_directories(Root + "data");
  WriteFile("data/kept-game.txt", "Velmora kept game 1\nset=game\nlevel=\x01\n");
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  Start();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text,
            "The kept game " + KeptFile() +
                " was damaged or could not be read, so it cannot be resumed. It has been set aside "
                "as " +
                KeptFile() + ".bad.");
  EXPECT_FALSE(Kept());
  EXPECT_TRUE(fs::exists(KeptFile() + ".bad"));
  EXPECT_FALSE(Window->Resume1->isEnabled());
  EXPECT_EQ(KeptGameLine(), "");
  NewGame();
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

// A kept game whose set is gone, or no longer has its level, is said and
// stays kept; New forgets it.
TEST_F(KeepTest, ASetThatIsGoneIsSaidAndTheGameStaysKeptUntilNew) {
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  const struct {
    TKeptGame Kept;
    std::string Said;
  } Rows[] = {
      {{"own:Gone", 2, 100, 3, 5, 1, false},
       "The kept game cannot be resumed: the level set own:Gone is gone. The game stays kept "
       "until a new game starts."},
      {{"game", 9, 100, 3, 5, 1, false},
       "The kept game cannot be resumed: the level set \"Velmora\" has no level 9 any more. The "
       "game stays kept until a new game starts."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Said);
    SaveKeptGame(R.Kept, KeptFile());
    Restart();
    Messages.Shown.clear();
    Window->Resume1->Click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, R.Said);
    EXPECT_EQ(Game.GameMode, gmIdle);
    EXPECT_TRUE(Kept());
  }
  Window->New1Click();
  EXPECT_FALSE(Kept());
  EXPECT_FALSE(Window->Resume1->isEnabled());
}

// A game that cannot be kept is said, and the player chooses: No plays on.
TEST_F(KeepTest, AGameThatCannotBeKeptAsksAgain) {
  Play(KeeperOnly);
  Window->show();
  fs::remove_all(Root + "data");
  WriteFile("data", "not a folder");  // where the data folder should be
  Messages.Answers = {TModalResult::mrYes, TModalResult::mrNo};
  Window->Exit1Click();
  ASSERT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[1].substr(0, 44), "The game in progress could not be kept: Cann");
  EXPECT_NE(Questions()[1].find("\n\nQuit all the same? The game will be lost."),
            std::string::npos);
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

}  // namespace

namespace {

// A game begun before the offer was read (--new, as the level editor's try
// out starts one) leaves the kept game for later; a New once it was
// offered forgets it.
TEST_F(KeepTest, ANewBeforeTheOfferLeavesTheKeptGame) {
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  SaveKeptGame({"game", 1, 50, 2, 5, 1, false}, KeptFile());
  Window = std::make_unique<TForm1>();
  NewGame();
  EXPECT_TRUE(Kept());
  Window->RunWhenShown();
  EXPECT_TRUE(KeptGameOffered().has_value());
  EndAnsweringYes(*Window);
  Window->New1Click();
  EXPECT_FALSE(Kept());
}

}  // namespace
