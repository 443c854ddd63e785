// New, Open, Save, Save As and Exit: the dialogs, the files written, the
// faults, what an opened level keeps, and the question about unsaved work.
#include "EditorFixture.h"
#include "FileAccess.h"
#include "LevelFile.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace EditorTest {
namespace {

class FilesTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    QDir().mkpath(QString::fromStdString(Levels()));
  }
  // Where the dialogs start: the player's own sets folder.
  std::string Levels() { return OwnSets(); }
  // Opens a level file through File > Open.
  void Open(const std::string& Path) { Menu(Form1->Open1, Path); }
  void SaveAs(const std::string& Path) { Menu(Form1->SaveAs1, Path); }
  std::string Saved(const std::string& Path) {
    SaveAs(Path);
    return ReadAll(Path);
  }
  bool GridEmpty() {
    for (auto& Column : Doc.Cells)
      for (TCell& C : Column)
        if (C.Kind != -1) return false;
    return true;
  }
  // Paints a red brick at (0, 0) and names the level, so that a reset shows.
  void Paint() {
    Stamp(0, 0, 0, 2);
    Form1->edLevName->SetText("Painted");
  }
};

TEST_F(FilesTest, AnUntouchedLevelSavesAsTwentySixLines) {
  SaveAs("first");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  const TShownDialog& D = Dialogs.Shown[0];
  EXPECT_EQ(D.Kind, TDialogKind::dkSave);
  EXPECT_EQ(D.Filter, "Level Files|*.dat");
  EXPECT_EQ(D.DefaultExt, "dat");
  EXPECT_EQ(D.InitialDir, Levels());
  const std::string File = Levels() + "first.dat";
  EXPECT_EQ(ReadAll(File), EditorText("Untitled Level", "defback.jpg", "-16"));
  EXPECT_EQ(LevelFileName, File);
  EXPECT_TRUE(Form1->Save1->Enabled());
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - first.dat");

  // Painted and saved with Save: the same file, every cell's character.
  const char* Row0 = "0123456789ATCNN";
  const int Palette[13][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0},
                              {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
  for (int c = 0; c < 13; c++) Stamp(c, 0, Palette[c][0], Palette[c][1]);
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - first.dat*");
  Form1->Save1->Click();
  EXPECT_EQ(ReadAll(File), EditorText("Untitled Level", "defback.jpg", "-16", {Row0}));
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - first.dat");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(FilesTest, DialogsStartInTheOwnSetsFolderThenWhereTheLastLevelWas) {
  // The player's own sets folder, never the game's levels beside the
  // program.
  Menu(Form1->Open1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Levels());
  EXPECT_EQ(Dialogs.Shown.back().Filter, "Level Files (*.dat)|*.dat");
  Menu(Form1->SaveAs1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Levels());

  // Once a level was saved elsewhere, both dialogs start there.
  QDir().mkpath(QString::fromStdString(Root + "mine"));
  SaveAs(Root + "mine/a.dat");
  Menu(Form1->Open1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root + "mine/");

  // A chosen levels folder is where all three dialogs start, in this run
  // and the next.
  QDir().mkpath(QString::fromStdString(Root + "chosen"));
  Menu(Form1->SetLevelsFolder1, Root + "chosen");
  EXPECT_EQ(Dialogs.Shown.back().Kind, TDialogKind::dkFolder);
  Menu(Form1->Open1, std::nullopt);
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root + "chosen/");
  Window.reset();
  Window = std::make_unique<TForm1>();
  for (TMenuItem* Item : {Form1->Open1, Form1->SaveAs1}) {
    Menu(Item, std::nullopt);
    EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root + "chosen/");
  }
  Form1->rbCustBack->SetChecked(true);
  Dialogs.Answers.push_back(std::nullopt);
  Form1->butBackSelect->Click();
  EXPECT_EQ(Dialogs.Shown.back().InitialDir, Root + "chosen/");
}

TEST_F(FilesTest, CancelAtEveryDialogChangesNothing) {
  SaveAs("kept.dat");
  Paint();
  Form1->rbCustBack->SetChecked(true);
  const std::string Caption = Form1->Caption();
  const std::vector<std::string> Lines = LevelLines();
  Messages.Answers = {TModalResult::mrDiscard, TModalResult::mrDiscard};
  for (TMenuItem* Item : {Form1->Open1, Form1->SaveAs1, Form1->SetLevelsFolder1})
    Menu(Item, std::nullopt);
  Dialogs.Answers.push_back(std::nullopt);
  Form1->butBackSelect->Click();
  EXPECT_EQ(Dialogs.Shown.size(), 5u);
  EXPECT_EQ(LevelLines(), Lines);
  EXPECT_EQ(Form1->Caption(), Caption);
  EXPECT_EQ(LevelFileName, Levels() + "kept.dat");
}

// Open's faults: a name that is no file is "Load aborted"; a file that
// cannot be read shows the reader's error. Either way an unnamed level is
// left, empty but for a title already read.
TEST_F(FilesTest, OpenFaultsLeaveAnUnnamedLevel) {
  ASSERT_EQ(::mkdir((Levels() + "folder.dat").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((Levels() + "fifo.dat").c_str(), 0644), 0);
  WriteFile(Levels() + "empty.dat", "");
  WriteFile(Levels() + "two.dat", "Only\r\nTwo\r\n");
  WriteFile(Levels() + "speed.dat", "Fast one\r\nx\r\nfast\r\n111111111111111\r\n");
  WriteFile(Levels() + "big.dat", EditorText("Big", "x", "5"));
  ASSERT_EQ(::truncate((Levels() + "big.dat").c_str(), (off_t(1) << 20) + 1), 0);
  const struct {
    const char* Name;
    TMsgKind Kind;
    std::string Text;
    const char* Title;
  } Rows[] = {
      {"missing.dat", TMsgKind::mkPlain, "Load aborted", "Untitled Level"},
      {"folder.dat", TMsgKind::mkPlain, "Load aborted", "Untitled Level"},
      {"fifo.dat", TMsgKind::mkPlain, "Load aborted", "Untitled Level"},
      {"empty.dat", TMsgKind::mkError, "List index out of bounds (0).", "Untitled Level"},
      {"two.dat", TMsgKind::mkError, "List index out of bounds (2).", "Only"},
      {"speed.dat", TMsgKind::mkError, "'fast' is not a valid integer value.", "Fast one"},
      {"big.dat", TMsgKind::mkError,
       "Cannot open file " + Levels() +
           "big.dat: it is larger than 1 MiB, the most a level file "
           "may hold.",
       "Untitled Level"},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    SaveAs("named.dat");
    Paint();
    Messages.Answers = {TModalResult::mrDiscard};
    Open(Levels() + R.Name);
    ASSERT_EQ(Messages.Shown.size(), 2u);  // the question, then the fault
    EXPECT_EQ(Messages.Shown[1].Kind, R.Kind);
    EXPECT_EQ(Messages.Shown[1].Text, R.Text);
    Messages.Shown.clear();
    EXPECT_EQ(Form1->edLevName->Text(), R.Title);
    EXPECT_TRUE(GridEmpty());
    EXPECT_EQ(LevelFileName, "");
    EXPECT_FALSE(Form1->Save1->Enabled());
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor");
  }

  // Three lines are a level: the rows are empty.
  WriteFile(Levels() + "three.dat", "Three\r\nx\r\n5");
  Open(Levels() + "three.dat");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Form1->edLevName->Text(), "Three");
  EXPECT_TRUE(GridEmpty());
  EXPECT_EQ(LevelFileName, Levels() + "three.dat");
  EXPECT_TRUE(Form1->Save1->Enabled());
}

// Line 3 on opening, and what saving writes back.
TEST_F(FilesTest, SpeedsOpenAndSaveBack) {
  const struct {
    const char* Line;
    bool Custom;
    int Value;
    const char* Written;
  } Rows[] = {{"-16", false, 16, "-16"}, {"0", false, 16, "-16"}, {"-1", false, 16, "-16"},
              {"100", false, 16, "-16"}, {"1", true, 1, "1"},     {"15", true, 15, "15"},
              {"16", true, 16, "16"},    {"17", true, 17, "17"},  {"99", true, 99, "99"},
              {"+9", true, 9, "9"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Line);
    WriteFile(Levels() + "speed.dat", EditorText("S", "defback.jpg", R.Line));
    Open(Levels() + "speed.dat");
    EXPECT_EQ(Form1->rbCustGameSpeed->Checked(), R.Custom);
    EXPECT_EQ(Form1->rbDefGameSpeed->Checked(), !R.Custom);
    EXPECT_EQ(Form1->seGameSpeed->Enabled(), R.Custom);
    EXPECT_EQ(Form1->seGameSpeed->Value(), R.Value);
    EXPECT_EQ(Saved(Levels() + "again.dat"), EditorText("S", "defback.jpg", R.Written));
  }
}

// Line 2 on opening: the name is kept, and its picture shown when it lies
// beside the level in a size the game shows.
TEST_F(FilesTest, BackgroundNamesAreReadBack) {
  SavePicture(Levels() + "pic.jpg", LevelFile::FieldWidth, LevelFile::EditorPictureHeight,
              QColor(0, 200, 0));
  SavePicture(Levels() + "full.bmp", LevelFile::FieldWidth, LevelFile::FieldHeight,
              QColor(200, 0, 0), "BMP");
  SavePicture(Levels() + "small.jpg", 100, 100, QColor(0, 0, 200));
  WriteFile(Levels() + "text.jpg", "no picture");
  SavePicture(Root + "outside.jpg", LevelFile::FieldWidth, LevelFile::EditorPictureHeight,
              QColor(0, 0, 200));
  const TColor Green = 0x00C800, Red = 0x0000C8;
  // What a save says of the picture: the file beside the level is the one
  // the level names, wherever it could be read from.
  const std::string There = " already beside the level.";
  const struct {
    std::string Line;
    bool Custom, Shown;
    TColor Pixel;  // of an empty cell
    const char* Written;
    std::string Status;
  } Rows[] = {
      {"defback.jpg", false, false, clWhite, "defback.jpg", ""},
      {"", false, false, clWhite, "defback.jpg", ""},
      {"pic.jpg", true, true, Green, "pic.jpg", " Picture pic.jpg" + There},
      {"full.bmp", true, true, Red, "full.bmp", " Picture full.bmp" + There},
      {"small.jpg", true, false, clWhite, "small.jpg", " Picture small.jpg" + There},
      {"text.jpg", true, false, clWhite, "text.jpg", " Picture text.jpg" + There},
      {"missing.jpg", true, false, clWhite, "missing.jpg",
       " Picture missing.jpg not copied: the editor found no such picture to copy."},
      {"../outside.jpg", true, false, clWhite, "../outside.jpg",
       " Picture ../outside.jpg not copied: the game cannot take that name for a picture."},
  };
  const auto Near = [](TColor A, TColor B) {
    return std::abs(GetRValue(A) - GetRValue(B)) < 8 && std::abs(GetGValue(A) - GetGValue(B)) < 8 &&
           std::abs(GetBValue(A) - GetBValue(B)) < 8;
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Line);
    WriteFile(Levels() + "back.dat", EditorText("B", R.Line, "-16", {"1"}));
    Open(Levels() + "back.dat");
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(Form1->rbCustBack->Checked(), R.Custom);
    EXPECT_EQ(Form1->butBackSelect->Enabled(), R.Custom);
    EXPECT_EQ(Form1->edBackgroundName->Text(), R.Custom ? R.Line : "");
    EXPECT_EQ(Doc.Background.File, R.Shown ? Levels() + R.Line : "");
    EXPECT_TRUE(Near(GridPixel(200, 100), R.Pixel)) << std::hex << GridPixel(200, 100);
    EXPECT_EQ(GridPixel(17, 7), 0x0000FFu);  // the brick lies over it
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - back.dat");
    EXPECT_EQ(Saved(Levels() + "again.dat"),
              EditorText("B", R.Written, "-16", {"1NNNNNNNNNNNNNN"}));
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Saved again.dat." + R.Status);
  }
  // The picture comes back after the default background was chosen.
  WriteFile(Levels() + "back.dat", EditorText("B", "pic.jpg", "-16"));
  Open(Levels() + "back.dat");
  Form1->rbDefBack->SetChecked(true);
  EXPECT_EQ(GridPixel(200, 100), clWhite);
  Form1->rbCustBack->SetChecked(true);
  EXPECT_TRUE(Near(GridPixel(200, 100), Green));
}

// A level of the game holds 30 rows; those the grid does not show are
// written back as they were read.
TEST_F(FilesTest, RowsBeyondTheGridAreKept) {
  std::string Game = EditorText("Game level", "defback.jpg", "12", {"111111111111111"});
  const std::string Extra[] = {"222222222222222",    "NNNNNNNNNNNNNNN", "TCCT", "",
                               "333333333333333XYZ", "NNNNNNN4NNNNNNN", "A"};
  for (const std::string& Row : Extra) Game += Row + "\r\n";
  WriteFile(Levels() + "game.dat", Game);
  Open(Levels() + "game.dat");
  EXPECT_EQ(Saved(Levels() + "copy.dat"), Game);
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - copy.dat");

  // Two of them: two kept.
  std::string Short = EditorText("Short", "defback.jpg", "12");
  Short += "5\r\n6\r\n";
  WriteFile(Levels() + "short.dat", Short);
  Open(Levels() + "short.dat");
  EXPECT_EQ(Saved(Levels() + "copy.dat"), Short);

  // None, or after New: 26 lines.
  WriteFile(Levels() + "plain.dat", EditorText("Plain", "defback.jpg", "12"));
  Open(Levels() + "plain.dat");
  EXPECT_EQ(Saved(Levels() + "copy.dat"), EditorText("Plain", "defback.jpg", "12"));
  Open(Levels() + "game.dat");
  Form1->New1->Click();
  EXPECT_EQ(Saved(Levels() + "copy.dat"), EditorText("Untitled Level", "defback.jpg", "-16"));
}

// Every level we ship, opened from the levels folder beside the program and
// saved under a new name, is the same file.
TEST_F(FilesTest, EveryShippedLevelSavesAsItWasRead) {
  const std::string Built = QCoreApplication::applicationDirPath().toStdString() + "/levels/";
  int Count = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(VM_LEVELS_SOURCE_DIR)) {
    const std::string Name = Entry.path().filename().string();
    if (Entry.path().extension() != ".dat") continue;
    SCOPED_TRACE(Name);
    const std::string Original = ReadAll(Built + Name);
    ASSERT_EQ(Original, ReadAll(Entry.path().string()));
    Open(Built + Name);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(Saved(Levels() + "copy-" + Name), Original);
    Count++;
  }
  EXPECT_GE(Count, 14);
}

// The level counts as changed while it differs from what was last opened,
// saved or created; then New, Open and Exit ask first.
TEST_F(FilesTest, UnsavedWorkIsAskedAbout) {
  Form1->show();
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor");
  Stamp(3, 3, 0, 2);
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor*");
  Stamp(3, 3, 0, 0);  // erased again: as created
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor");
  for (const auto& Change :
       std::vector<std::function<void()>>{[] { Form1->edLevName->SetText("Renamed"); },
                                          [] { Form1->rbCustGameSpeed->SetChecked(true); },
                                          [] { Form1->rbCustBack->SetChecked(true); }}) {
    Change();
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor*");
    Form1->New1->Click();  // answered with its first button, Save: Save As, cancelled
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor*");
    Messages.Answers = {TModalResult::mrDiscard};
    Form1->New1->Click();
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor");
  }
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "Save changes to Renamed?", "Save changes to Renamed?",
                         "Save changes to Untitled Level?", "Save changes to Untitled Level?",
                         "Save changes to Untitled Level?", "Save changes to Untitled Level?"}));

  WriteFile(Levels() + "other.dat", EditorText("Other", "defback.jpg", "5", {"2"}));
  struct TCase {
    const char* Name;
    TMenuItem* Command;
    TModalResult Answer;
    std::optional<std::string> SaveAsAnswer;  // for an unnamed level
    bool GoesOn;
  };
  const TCase Cases[] = {
      {"New, Cancel", Form1->New1, TModalResult::mrCancel, {}, false},
      {"New, Discard", Form1->New1, TModalResult::mrDiscard, {}, true},
      {"New, Save", Form1->New1, TModalResult::mrSave, Levels() + "saved.dat", true},
      {"New, Save cancelled", Form1->New1, TModalResult::mrSave, std::nullopt, false},
      {"Open, Cancel", Form1->Open1, TModalResult::mrCancel, {}, false},
      {"Open, Discard", Form1->Open1, TModalResult::mrDiscard, {}, true},
      {"Open, Save", Form1->Open1, TModalResult::mrSave, Levels() + "saved.dat", true},
      {"Exit, Cancel", Form1->Exit1, TModalResult::mrCancel, {}, false},
      {"Exit, Save cancelled", Form1->Exit1, TModalResult::mrSave, std::nullopt, false},
      {"Exit, Save", Form1->Exit1, TModalResult::mrSave, Levels() + "saved.dat", true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    QFile::remove(QString::fromStdString(Levels() + "saved.dat"));
    Form1->show();
    Messages.Answers = {TModalResult::mrDiscard};
    Form1->New1->Click();
    Paint();
    Messages.Shown.clear();
    Messages.Answers = {C.Answer};
    Dialogs.Answers.clear();
    if (C.Answer == TModalResult::mrSave) Dialogs.Answers.push_back(C.SaveAsAnswer);
    if (C.Command == Form1->Open1) Dialogs.Answers.push_back(Levels() + "other.dat");
    C.Command->Click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkQuestion);
    EXPECT_EQ(Messages.Shown[0].Text, "Save changes to Painted?");
    EXPECT_EQ(Messages.Shown[0].Buttons,
              (std::vector<TModalResult>{TModalResult::mrSave, TModalResult::mrDiscard,
                                         TModalResult::mrCancel}));
    const bool Saved = C.Answer == TModalResult::mrSave && C.SaveAsAnswer;
    EXPECT_EQ(QFile::exists(QString::fromStdString(Levels() + "saved.dat")), Saved);
    if (Saved) {
      EXPECT_EQ(ReadAll(Levels() + "saved.dat"),
                EditorText("Painted", "defback.jpg", "-16", {"1NNNNNNNNNNNNNN"}));
    }
    if (C.Command == Form1->Exit1) {
      EXPECT_EQ(Form1->isVisible(), !C.GoesOn);
    } else if (C.Command == Form1->Open1) {
      EXPECT_EQ(Form1->edLevName->Text(), C.GoesOn ? "Other" : "Painted");
    } else {
      EXPECT_EQ(Form1->edLevName->Text(), C.GoesOn ? "Untitled Level" : "Painted");
    }
  }

  // A named level: Save writes it without a dialog; a save that fails keeps
  // the window and the level.
  Form1->show();
  Messages.Answers = {TModalResult::mrDiscard};
  Form1->New1->Click();
  SaveAs(Levels() + "named.dat");
  Paint();
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - named.dat*");
  Messages.Shown.clear();
  Messages.Answers = {TModalResult::mrSave};
  Form1->close();
  EXPECT_EQ(Messages.Shown[0].Text, "Save changes to named.dat?");
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(ReadAll(Levels() + "named.dat"),
            EditorText("Painted", "defback.jpg", "-16", {"1NNNNNNNNNNNNNN"}));
  Form1->show();
  Form1->edLevName->SetText("Changed again");
  ::chmod((Levels() + "named.dat").c_str(), 0444);
  Messages.Shown.clear();
  Messages.Answers = {TModalResult::mrSave};
  Form1->close();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Save changes to named.dat?",
                                               "Cannot save named.dat in " +
                                                   Levels().substr(0, Levels().size() - 1) +
                                                   ": the file is read-only."}));
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->edLevName->Text(), "Changed again");
}

// A save that cannot be made leaves the old file byte for byte, and the
// editor as it was: same file name, Save still enabled, changes unsaved.
TEST_F(FilesTest, FailedSavesKeepTheOldFile) {
  SaveAs("level.dat");
  const std::string File = Levels() + "level.dat";
  const std::string Old = ReadAll(File);
  Paint();
  const auto Unchanged = [&](const std::string& Said) {
    SCOPED_TRACE(Said);
    EXPECT_EQ(Shown(), std::vector<std::string>{Said});
    EXPECT_EQ(ReadAll(File), Old);
    EXPECT_EQ(LevelFileName, File);
    EXPECT_TRUE(Form1->Save1->Enabled());
    EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - level.dat*");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Levels()), {}), 1);
  };
  ::chmod(File.c_str(), 0444);
  const std::string In = "Cannot save level.dat in " + Levels().substr(0, Levels().size() - 1);
  Form1->Save1->Click();
  Unchanged(In + ": the file is read-only.");
  ::chmod(File.c_str(), 0644);

  Messages.Answers = {TModalResult::mrNo};
  SaveAs(Root + "no such folder/level.dat");
  Unchanged("Cannot save level.dat in " + Root +
            "no such folder: the folder does not exist.\n\nSave it in your own level sets "
            "folder, " +
            Levels() + ", instead?");

  // The file size limit stands in for a disk that fills up part-way.
  auto* Previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Saved{};
  ::getrlimit(RLIMIT_FSIZE, &Saved);
  rlimit Small = Saved;
  Small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  Form1->Save1->Click();
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  std::signal(SIGXFSZ, Previous);
  Unchanged(In + ": the file is too large for the disk.");

  Form1->Save1->Click();
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(ReadAll(File), EditorText("Painted", "defback.jpg", "-16", {"1NNNNNNNNNNNNNN"}));
}

// Every name the file system takes saves, up to its longest: the editor's
// careful writer keeps its temporary file's name within the limit too.
TEST_F(FilesTest, TheLongestNamesSave) {
  for (std::size_t Bytes : {240u, 250u, 255u}) {
    const std::string Name = std::string(Bytes - 4, 'n') + ".dat";
    SCOPED_TRACE(Bytes);
    Paint();
    SaveAs(Levels() + Name);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(ReadAll(Levels() + Name),
              EditorText("Painted", "defback.jpg", "-16", {"1NNNNNNNNNNNNNN"}));
    EXPECT_EQ(LevelFileName, Levels() + Name);
    std::filesystem::remove(Levels() + Name);
  }
  EXPECT_TRUE(std::filesystem::is_empty(Levels()));
}

// Save is enabled while it has something to do: a file to write to, or
// changes to keep. For an unnamed level it asks for a name first.
TEST_F(FilesTest, SaveIsEnabledWhileItHasSomethingToDo) {
  const auto Enabled = [] { return Form1->Save1->Enabled(); };
  EXPECT_FALSE(Enabled());
  Stamp(0, 0, 0, 2);
  EXPECT_TRUE(Enabled());
  Form1->Undo1->Click();
  EXPECT_FALSE(Enabled());
  Form1->edLevName->SetText("Named");
  EXPECT_TRUE(Enabled());
  Menu(Form1->Save1, Levels() + "named.dat");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::dkSave);
  EXPECT_EQ(ReadAll(Levels() + "named.dat"), EditorText("Named", "defback.jpg", "-16"));
  EXPECT_EQ(Form1->Caption(), "Velmora Level Editor - named.dat");
  EXPECT_TRUE(Enabled());
  Form1->New1->Click();
  EXPECT_FALSE(Enabled());
}

// The name field holds any title the game reads, so an opened level keeps
// it whole. A title too long for a level file the game reads is said
// before anything is written.
TEST_F(FilesTest, TitlesAreKeptWholeOrRefused) {
  const std::size_t Limit = FileSizeLimit(TFileKind::fkLevel);
  const std::string Longest(Limit - EditorText("", "defback.jpg", "-16").size(), 'x');
  const std::string Text = EditorText(Longest, "defback.jpg", "-16");
  ASSERT_EQ(Text.size(), Limit);
  WriteFile(Levels() + "long.dat", Text);
  Open(Levels() + "long.dat");
  EXPECT_EQ(Form1->edLevName->Text(), Longest);
  EXPECT_EQ(Saved(Levels() + "copy.dat"), Text);

  Form1->edLevName->SetText(Longest + "y");
  Dialogs.Shown.clear();
  SaveAs(Levels() + "longer.dat");
  Form1->Save1->Click();
  const std::string TooLong =
      "The level's name is too long to be kept whole: the level file would hold " +
      std::to_string(Limit + 1) + " bytes, and the game reads level files of at most " +
      std::to_string(Limit) + " bytes. Shorten the name.";
  EXPECT_EQ(Shown(), std::vector<std::string>(2, TooLong));  // Save As, then Save
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_FALSE(FileExists(Levels() + "longer.dat"));
  EXPECT_EQ(ReadAll(Levels() + "copy.dat"), Text);
}

}  // namespace
}  // namespace EditorTest
