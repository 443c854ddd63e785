/*
 * Keeps one unfinished game in a small text file, so that a later run can resume it at the start
 * of its level. NoteLevelStart takes a snapshot as a level begins, and ConfirmQuit writes that
 * snapshot, with the practice flags added, when the player quits. OfferKeptGame reads the file
 * back for the menu and the title screen. ResumeKeptGame reads it once more, starts the game from
 * it and only then deletes it.
 */
#include "vmkeep.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileLock.h"
#include "Translate.h"
#include "vmprocs.h"
#include "vmscores.h"
#include "vmsets.h"
#include "vmshared.h"
#include "vmwords.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Compared as a whole when a file is read: with any other wording here, files already written
// count as damaged and are set aside.
const std::string Header = "Velmora kept game 1";
const std::string FileName = "kept-game.txt";

// The game as its level started, and whether one was noted since start-up.
TKeptGame AtLevelStart;
bool Noted = false;

// The kept game on offer, and the name of its set for the title line.
std::optional<TKeptGame>& Offer() {
  // Made on first use, so it exists whichever function asks for it first.
  static std::optional<TKeptGame> Kept;
  return Kept;
}
// Holds the set's key instead when the set cannot be found.
std::string OfferSetName;

// A whole number from Low up to the largest 32-bit one, written as
// KeptGameText writes it: digits only, no leading zero.
bool ParseNumber(const std::string& Text, std::int32_t Low, std::int32_t& Value) {
  // "0" passes and "07" does not. Ten digits are enough for 2147483647 and keep the sum below far
  // inside a long long.
  if (Text.empty() || Text.size() > 10 || (Text[0] == '0' && Text.size() > 1)) return false;
  long long N = 0;
  for (char C : Text) {
    if (C < '0' || C > '9') return false;
    N = N * 10 + (C - '0');
  }
  // Ten digits can still be too many: 2147483648 gets this far and is refused here. Value is
  // written only on success.
  if (N < Low || N > std::numeric_limits<std::int32_t>::max()) return false;
  Value = std::int32_t(N);
  return true;
}

// Play stands still while a question is open, as behind the other boxes;
// a game that was in play goes on when the answer keeps it.
template <typename F>
bool AskWithPlayStill(F Ask) {
  const bool WasPlaying = Game.GameMode == gmPlaying;
  if (WasPlaying) Game.GameMode = gmPaused;
  const bool Yes = Ask();
  // Done for either answer. A game the player had paused beforehand stays paused, and a mode
  // changed while the question was open is left alone.
  if (WasPlaying && Game.GameMode == gmPaused) Game.GameMode = gmPlaying;
  return Yes;
}

// Brings the menu item and the title screen in line with the offer. The line about the kept game
// is painted in idle mode only, so no other mode needs a repaint.
void ShowOffer() {
  if (!View) return;
  View->SetEnabled(vcResume, Offer().has_value());
  if (Game.GameMode == gmIdle) View->RepaintField();
}

}  // namespace

// ---------------------------------------------------------------------------
// The file

std::string KeptGameText(const TKeptGame& K) {
  // The order of these lines is fixed: ParseKeptGame expects each name at its own place, so a
  // change here needs the same change there.
  return Header + "\nset=" + K.SetKey + "\nlevel=" + IntToStr(K.Level) +
         "\nscore=" + IntToStr(K.Score) + "\nlives=" + IntToStr(K.Lives) +
         "\nflips=" + IntToStr(K.Flips) + "\nbegan=" + IntToStr(K.BeganAt) +
         "\npractice=" + (K.PracticeCommand ? "1" : "0") +
         "\npracticerun=" + (K.PracticeRun ? "1" : "0") + "\n";
}

// Accepts just what KeptGameText writes and throws at the first difference, so a half-understood
// game is never returned.
TKeptGame ParseKeptGame(const std::string& Text) {
  // A file cut off in its last line is caught here. The check also means that the loop below finds
  // a line end each time and that Lines[0] exists.
  if (Text.empty() || Text.back() != '\n') throw EKeptGameDamaged("it does not end a line");
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  while (Start < Text.size()) {
    const std::size_t Stop = Text.find('\n', Start);
    Lines.push_back(Text.substr(Start, Stop - Start));
    Start = Stop + 1;
  }
  if (Lines[0] != Header) throw EKeptGameDamaged("it does not begin with \"" + Header + "\"");
  const char* const Names[] = {"set",   "level", "score",    "lives",
                               "flips", "began", "practice", "practicerun"};
  if (Lines.size() != 1 + std::size(Names)) throw EKeptGameDamaged("it does not hold 9 lines");
  std::string Values[std::size(Names)];
  for (std::size_t i = 0; i < std::size(Names); i++) {
    const std::string Start = std::string(Names[i]) + "=";
    if (Lines[i + 1].compare(0, Start.size(), Start) != 0)
      throw EKeptGameDamaged("line " + IntToStr(int(i + 2)) + " is not \"" + Start + "...\"");
    Values[i] = Lines[i + 1].substr(Start.size());
  }
  TKeptGame K;
  K.SetKey = Values[0];
  if (K.SetKey.empty()) throw EKeptGameDamaged("no level set");
  for (char C : K.SetKey)
    if (static_cast<unsigned char>(C) < ' ') throw EKeptGameDamaged("the level set is no key");
  // The lower bounds are those of a game that can be played on: a level and at least one life,
  // while score and flips may be 0.
  if (!ParseNumber(Values[1], 1, K.Level) || !ParseNumber(Values[2], 0, K.Score) ||
      !ParseNumber(Values[3], 1, K.Lives) || !ParseNumber(Values[4], 0, K.Flips) ||
      !ParseNumber(Values[5], 1, K.BeganAt))
    throw EKeptGameDamaged("a number is missing or out of range");
  if (K.Flips > 99) throw EKeptGameDamaged("more than 99 flips");
  // A game begun at level 3 can be kept at level 3 or later, not at level 2.
  if (K.BeganAt > K.Level) throw EKeptGameDamaged("it began after its level");
  for (int i : {6, 7})
    if (Values[i] != "0" && Values[i] != "1")
      throw EKeptGameDamaged(std::string(Names[i]) + " is neither 0 nor 1");
  K.PracticeCommand = Values[6] == "1";
  K.PracticeRun = Values[7] == "1";
  return K;
}

// Empty when there is no data folder; loading then finds nothing and saving throws.
std::string KeptGameFile() {
  const std::string Folder = HighScoresFolder();
  return Folder.empty() ? std::string() : Folder + FileName;
}

// Does not throw for a bad file: the result holds a game, a problem to tell the player, or neither
// when nothing was kept.
TLoadedKeptGame LoadKeptGame(const std::string& File) {
  TLoadedKeptGame Loaded;
  if (File.empty()) return Loaded;
  struct stat St {};
  // Only a missing file means that no game was kept. lstat does not follow links, so a link
  // leading nowhere goes on to the read and is reported.
  if (::lstat(File.c_str(), &St) != 0 && errno == ENOENT) return Loaded;
  try {
    Loaded.Game = ParseKeptGame(ReadGuardedFile(File, KeptGameFileLimit));
    return Loaded;
  } catch (const Exception&) {
  }
  // Moved out of the way so that the next start does not meet the same bad file again.
  const std::string Bad = SetAside(File);
  Loaded.Problem =
      Bad.empty()
          ? FormatText(Tr("vmkeep",
                          "The kept game %1 is damaged or cannot be read, and it could not be set "
                          "aside (%2). It cannot be resumed."),
                       {File, std::strerror(errno)})
          : FormatText(Tr("vmkeep",
                          "The kept game %1 was damaged or could not be read, so it cannot be "
                          "resumed. It has been set aside as %2."),
                       {File, Bad});
  return Loaded;
}

// Throws when the game cannot be written, which lets ConfirmQuit ask before the game is lost.
void SaveKeptGame(const TKeptGame& Kept, const std::string& File) {
  if (File.empty()) throw EWriteError(Tr("vmkeep", "There is no data folder to keep it in"));
  const std::string Folder = File.substr(0, File.rfind('/') + 1);
  if (!QDir().mkpath(QString::fromStdString(Folder)))
    throw EWriteError(FormatText(Tr("vmkeep", "Cannot create folder %1"), {Folder}));
  WriteWholeFile(File, KeptGameText(Kept));
}

// ---------------------------------------------------------------------------
// The game's side

bool GameInProgress() { return Game.GameMode == gmPlaying || Game.GameMode == gmPaused; }

// Has to run as a level begins, before play changes score, lives or flips. The practice flags are
// left out because they may still change during the level.
void NoteLevelStart() {
  AtLevelStart.SetKey = PlaySetKey();
  AtLevelStart.Level = Game.Level;
  AtLevelStart.Score = Game.Score;
  AtLevelStart.Lives = Game.Lives;
  AtLevelStart.Flips = Game.Flips;
  AtLevelStart.BeganAt = GameBeganAt();
  Noted = true;
}

TKeptGame GameToKeep() {
  // With no level noted yet, the present figures stand in for those of the level's start.
  if (!Noted) NoteLevelStart();
  TKeptGame K = AtLevelStart;
  K.PracticeCommand = PracticeCommandUsed;
  // A game resumed from a practice run stays one when it is kept again, even if this run is not
  // for practice.
  K.PracticeRun = PracticeRun || ResumedPracticeRun;
  return K;
}

std::string EndQuestion() {
  if (PracticeReasons())
    return FormatText(
        Tr("vmkeep", "End the practice game in progress? Your score of %1 will be lost."),
        {IntToStr(Game.Score)});
  return FormatText(Tr("vmkeep", "End the game in progress? Your score of %1 will not be entered."),
                    {IntToStr(Game.Score)});
}

// Takes its figures from GameToKeep, so it names what will be saved: with 1200 points at the
// level's start and 1500 now, it says 1200.
std::string QuitQuestion() {
  const TKeptGame K = GameToKeep();
  return FormatText(Tr("vmkeep",
                       "Quit %1? The game in progress is kept: the next start offers to resume "
                       "it at the start of level %2, with the score of %3, %4 and %5 you had "
                       "when that level began. What you did in level %2 since then is lost."),
                    {AppTitle, IntToStr(K.Level), IntToStr(K.Score),
                     TrN("vmkeep", "%n life", QT_TRANSLATE_N_NOOP("vmkeep", "%n lives"), K.Lives),
                     TrN("vmkeep", "%n flip", QT_TRANSLATE_N_NOOP("vmkeep", "%n flips"), K.Flips)});
}

bool ConfirmEndGame() {
  if (!GameInProgress()) return true;
  return AskWithPlayStill([] {
    return MessageDlg(EndQuestion(), {TModalResult::mrNo, TModalResult::mrYes}) ==
           TModalResult::mrYes;
  });
}

// True means that the program may close. A yes to the first question is not enough by itself: the
// game must also be saved, or the player must accept its loss.
bool ConfirmQuit() {
  if (!GameInProgress()) return true;
  // A run started for practice (the level editor's try-outs) keeps nothing:
  // its levels lie in a folder of the moment, and a game kept from it would
  // take the place of the player's own kept game.
  if (PracticeRun) return ConfirmEndGame();
  return AskWithPlayStill([] {
    if (MessageDlg(QuitQuestion(), {TModalResult::mrNo, TModalResult::mrYes}) !=
        TModalResult::mrYes)
      return false;
    // Saving happens while play still stands still, so a second question about a failed save does
    // not let the ball run on.
    try {
      SaveKeptGame(GameToKeep());
      return true;
    } catch (const Exception& E) {
      return MessageDlg(FormatText(Tr("vmkeep",
                                      "The game in progress could not be kept: %1\n\n"
                                      "Quit all the same? The game will be lost."),
                                   {ErrorDisplayText(E.Message())}),
                        {TModalResult::mrNo, TModalResult::mrYes}) == TModalResult::mrYes;
    }
  });
}

// A game whose set cannot be found is still offered; ResumeKeptGame gives the reason if the player
// tries it. The offer is shown before the message box opens.
void OfferKeptGame() {
  TLoadedKeptGame Loaded = LoadKeptGame();
  Offer() = Loaded.Game;
  OfferSetName.clear();
  if (Offer()) {
    std::string Problem;
    const LevelSets::TLevelSet Set = RememberedSet(Offer()->SetKey, {}, Problem);
    OfferSetName = Problem.empty() ? Set.Name : Offer()->SetKey;
  }
  ShowOffer();
  if (!Loaded.Problem.empty()) ShowMessage(Loaded.Problem);
}

const std::optional<TKeptGame>& KeptGameOffered() { return Offer(); }

// Each check that fails returns before the set or the flags are touched, and leaves the offer in
// place.
void ResumeKeptGame() {
  if (GameInProgress()) return;
  // Read again: another copy of the game may have kept or resumed one since.
  const TLoadedKeptGame Loaded = LoadKeptGame();
  Offer() = Loaded.Game;
  ShowOffer();
  if (!Loaded.Problem.empty()) ShowMessage(Loaded.Problem);
  if (!Loaded.Game) {
    if (Loaded.Problem.empty()) ShowMessage(Tr("vmkeep", "There is no kept game to resume."));
    return;
  }
  const TKeptGame K = *Loaded.Game;
  std::string Problem;
  const LevelSets::TLevelSet Set = RememberedSet(K.SetKey, {}, Problem);
  if (!Problem.empty()) {
    ShowMessage(FormatText(Tr("vmkeep",
                              "The kept game cannot be resumed: %1. The game stays kept until a "
                              "new game starts."),
                           {Problem}));
    return;
  }
  // Levels count from 1, so in a set of 10 levels a game kept at level 10 resumes and one at level
  // 11 does not.
  if (K.Level > Set.LevelCount) {
    ShowMessage(FormatText(Tr("vmkeep",
                              "The kept game cannot be resumed: the level set \"%1\" has no "
                              "level %2 any more. The game stays kept until a new game starts."),
                           {Set.Name, IntToStr(K.Level)}));
    return;
  }
  // The set and the flags come first, so that the level starts with them in force. If the start
  // fails, the flags go back to those of a game that was not resumed, and the file remains.
  PlayResumedSet(Set);
  PracticeCommandUsed = K.PracticeCommand;
  ResumedBeganAt = K.BeganAt;
  ResumedPracticeRun = K.PracticeRun;
  if (!StartGameAt({.Level = K.Level, .Score = K.Score, .Lives = K.Lives, .Flips = K.Flips})) {
    PracticeCommandUsed = false;
    ResumedBeganAt = 0;
    ResumedPracticeRun = false;
    return;
  }
  UpdateHud();
  // Last, once the game is running: a kept game can be resumed once, and a failed attempt does not
  // cost the player the file.
  ForgetKeptGame();
}

// Clears the offer in memory as well as the file, and works without a window. The result of the
// removal is not looked at, so a file already gone does not matter.
void ForgetKeptGame() {
  Offer().reset();
  OfferSetName.clear();
  const std::string File = KeptGameFile();
  if (!File.empty()) QFile::remove(QString::fromStdString(File));
  if (View) View->SetEnabled(vcResume, false);
}

std::string KeptGameLine() {
  if (!Offer()) return {};
  return FormatText(
      Tr("vmkeep", "Kept game: %1, level %2, score %3. Game > Resume (Ctrl+R) plays on."),
      {OfferSetName, IntToStr(Offer()->Level), IntToStr(Offer()->Score)});
}

// Called while the idle screen is painted, after the logo, which would otherwise cover the plate.
void DrawKeptGameLine() {
  const std::string Line = KeptGameLine();
  if (Line.empty() || !View) return;
  TCanvas& C = ScreenCanvas();
  C.Font.Name = "Arial";
  C.Font.Color = clYellow;
  C.Font.Bold = true;
  C.Font.Italic = C.Font.Underline = C.Font.StrikeOut = false;
  C.Font.Size = 10;
  // Above the logo's own line and its paddle, over its grid.
  constexpr int Margin = 6, Bottom = 438;
  // The font must be set before this measurement. The field is 525 wide, so the plate is at most
  // 513; a text of 400 gives 412, from 56 to 468.
  const int W = std::min(C.TextWidth(Line) + 2 * Margin, FieldWidth - 2 * Margin);
  const int H = C.TextHeight(Line) + 2 * Margin;
  // The lower edge is fixed and the plate grows upwards: a text 16 high makes it 28 high, from 410
  // to 438.
  const TRect Plate = Rect(FieldWidth / 2 - W / 2, Bottom - H, FieldWidth / 2 - W / 2 + W, Bottom);
  PaintBrick(C, Plate, clNavy, LevelFile::TBrickKind::bkColoured);
  DrawPlateLines(C, swKeptLine, Plate, FieldWidth / 2, Plate.Width() - 2 * Margin,
                 {{Line, C.Font.Size, true, clYellow, Plate.Top + Margin}});
}
