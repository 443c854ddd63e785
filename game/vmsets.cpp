/*
 * Decides which level set a new game plays and lets the player change it. PlaySet and LevelsDir
 * are the shared state, moved together by PointAt. At start SelectPlaySet turns the saved key back
 * into a set through RememberedSet; later ChoosePlaySet saves a new key and, while a game is on,
 * parks the set in Pending until SyncPlaySet takes it up. The menu command builds rows, texts and
 * pictures for the list and hands the row picked to ChoosePlaySet.
 */
#include "vmsets.h"

#include "Translate.h"
#include "Dialogs.h"
#include "LevelFile.h"
#include "StartupTrace.h"
#include "SysUtils.h"
#include "vmprocs.h"
#include "vmsettings.h"
#include "vmshared.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <optional>

using LevelSets::TLevelSet;
using LevelSets::TSetKind;
namespace fs = std::filesystem;

namespace {

// A Text shorter than Start compares unequal rather than failing: "own" does not start with
// "own:".
bool StartsWith(const std::string& Text, const std::string& Start) {
  return Text.compare(0, Start.size(), Start) == 0;
}

// Both change together, because SyncPlaySet takes a difference between them as a sign that
// LevelsDir was pointed elsewhere.
void PointAt(const TLevelSet& Set) {
  PlaySet = Set;
  LevelsDir = Set.Folder;
}

// A set chosen while a game goes on: that game keeps its levels, and the
// next New plays this one.
std::optional<TLevelSet>& Pending() {
  static std::optional<TLevelSet> Set;
  return Set;
}

// The fallback of RememberedSet. Whether this set can be played is not tested here.
TLevelSet GameSet(const LevelSets::TSetSearch& Where) {
  return LevelSets::ReadLevelSet(Where.GameFolder, TSetKind::skGame);
}

}  // namespace

// The key's prefix gives the kind and the rest gives the folder: "own:space" with OwnFolder "/d/"
// becomes "/d/space". No separator is added, so OwnFolder and ShippedFolder must end in a slash.
// An empty key is no problem: it means the game's own set.
TLevelSet RememberedSet(const std::string& Key, const LevelSets::TSetSearch& Where,
                        std::string& Problem) {
  Problem.clear();
  std::string Folder;
  TSetKind Kind = TSetKind::skOwn;
  // Hides the global Game within this function; it is built only to ask for the key of the game's
  // own kind.
  TLevelSet Game;
  Game.Kind = TSetKind::skGame;
  if (Key.empty() || Key == Game.Key()) return GameSet(Where);
  if (StartsWith(Key, "own:")) {
    // Without an own folder, Folder stays empty and the key ends at the last message below, as one
    // with an unknown prefix does.
    Folder = Where.OwnFolder.empty() ? "" : Where.OwnFolder + Key.substr(4);
  } else if (StartsWith(Key, "shipped:")) {
    Kind = TSetKind::skShipped;
    Folder = Where.ShippedFolder + Key.substr(8);
  } else if (StartsWith(Key, "folder:")) {
    Kind = TSetKind::skFolder;
    Folder = Key.substr(7);
  }
  // Only a set the search itself would find: a plain folder name, not
  // hidden, whose folder (a link followed) is still in the sets folder.
  // Read alone, so that start-up does not read every set.
  if (!Folder.empty() && Kind != TSetKind::skFolder) {
    const std::string Name = Key.substr(Key.find(':') + 1);
    const std::string Sets = Kind == TSetKind::skOwn ? Where.OwnFolder : Where.ShippedFolder;
    std::error_code Error;
    const fs::path Inside = fs::canonical(Sets, Error);
    // If the sets folder cannot be resolved, the second call is skipped, so that it cannot clear
    // the error.
    const fs::path Real = Error ? fs::path() : fs::canonical(Folder, Error);
    // "own:.." fails on the dot and "own:a/b" on the slash.
    const bool Plain = !Name.empty() && Name[0] != '.' && Name.find('/') == std::string::npos;
    // The slash ends the comparison at a folder boundary: "/d/sets2/x" does not begin with
    // "/d/sets/".
    const std::string Under = Inside.string() + "/";
    if (Plain && !Error && Real.string().compare(0, Under.size(), Under) == 0 &&
        fs::is_directory(Real, Error)) {
      const TLevelSet S = LevelSets::ReadLevelSet(Folder + "/", Kind);
      if (S.Playable) return S;
      Problem = FormatText(Tr("vmsets", "the level set \"%1\" cannot be played: %2"),
                           {S.Name, S.Problem});
      return GameSet(Where);
    }
    Problem = FormatText(Tr("vmsets", "the level set %1 is gone"), {Key});
    return GameSet(Where);
  }
  // A folder key may name any directory, so it is tested only for being there.
  std::error_code Error;
  if (Kind == TSetKind::skFolder && !Folder.empty() &&
      std::filesystem::is_directory(Folder, Error)) {
    if (Folder.back() != '/') Folder += '/';
    TLevelSet S = LevelSets::ReadLevelSet(Folder, Kind);
    if (S.Playable) return S;
    Problem =
        FormatText(Tr("vmsets", "the level set \"%1\" cannot be played: %2"), {S.Name, S.Problem});
    return GameSet(Where);
  }
  Problem = FormatText(Tr("vmsets", "the level set %1 is gone"), {Key});
  return GameSet(Where);
}

// A folder given for this run is used without reading or changing the saved choice, and even when
// it cannot be played.
void SelectPlaySet(const std::string& RunFolder) {
  if (!RunFolder.empty()) {
    PointAt(LevelSets::ReadLevelSet(RunFolder, TSetKind::skFolder));
    return;
  }
  std::string Problem;
  PointAt(RememberedSet(GameSettings::SavedLevelSet(), {}, Problem));
  // PointAt has run by now, so PlaySet.Name is the set taken instead.
  if (!Problem.empty()) TraceStartup((Problem + "; playing " + PlaySet.Name + " instead").c_str());
}

// The key is saved at once, even if the set has to wait. Paused must count as a game going on:
// LevelSets1Click pauses a running game before it calls this, and PointAt would then change the
// levels under it.
void ChoosePlaySet(const TLevelSet& Set) {
  GameSettings::SaveLevelSet(Set.Key());
  if (Game.GameMode == gmPlaying || Game.GameMode == gmPaused)
    Pending() = Set;
  else
    PointAt(Set);
}

// The waiting set goes first. PointAt also moves LevelsDir, so the comparison below then finds
// both equal and reads nothing again.
void SyncPlaySet() {
  if (Pending()) {
    PointAt(*Pending());
    Pending().reset();
  }
  // LevelsDir pointed elsewhere (the command line, a test): it is the set.
  if (PlaySet.Folder != LevelsDir)
    PlaySet = LevelSets::ReadLevelSet(
        LevelsDir, LevelsDir == AppDir + "levels/" ? TSetKind::skGame : TSetKind::skFolder);
}

// SyncPlaySet runs first so that PlaySet is the set meant for New, which is parked before PointAt
// overwrites it. With A chosen for New and a game resumed in B, B is played and A waits in
// Pending.
void PlayResumedSet(const TLevelSet& Set) {
  SyncPlaySet();
  if (Set.Key() == PlaySet.Key()) return;
  Pending() = PlaySet;
  PointAt(Set);
}

// ---------------------------------------------------------------------------
// The chooser

TSetChooser OpenSetChooser(const LevelSets::TSetSearch& Where, const std::string& CurrentKey) {
  TSetChooser Chooser;
  LevelSets::TSetList Found = LevelSets::FindLevelSets(Where);
  Chooser.Notes = std::move(Found.Notes);
  for (TLevelSet& S : Found.Sets) {
    // Taken before S is moved into its row; the record is looked up by it afterwards.
    const std::string Key = S.Key();
    // The size before the push is the index this row will get.
    if (Key == CurrentKey) Chooser.Current = int(Chooser.Rows.size());
    Chooser.Rows.push_back({std::move(S), SetRecord(Key)});
  }
  return Chooser;
}

// An unplayable set returns early with its reason, without count or record. A best score of 0
// reads as not played yet.
std::string SetChoiceText(const TSetChoice& Choice) {
  const TLevelSet& S = Choice.Set;
  std::string Text = S.Name;
  if (S.NameShared) Text += " (" + S.Place() + ")";
  if (!S.Author.empty()) Text = FormatText(Tr("vmsets", "%1 by %2"), {Text, S.Author});
  if (!S.Playable)
    return Text + "\n" + FormatText(Tr("vmsets", "Cannot be played: %1"), {S.Problem});
  Text +=
      "\n" + (S.CountCapped ? TrN("vmsets", "%n or more level",
                                  QT_TRANSLATE_N_NOOP("vmsets", "%n or more levels"), S.LevelCount)
                            : TrN("vmsets", "%n level", QT_TRANSLATE_N_NOOP("vmsets", "%n levels"),
                                  S.LevelCount));
  if (Choice.Record.BestScore > 0)
    Text += FormatText(Tr("vmsets", ", your best: %1 points, level %2 reached"),
                       {IntToStr(Choice.Record.BestScore), IntToStr(Choice.Record.HighestLevel)});
  else
    Text += Tr("vmsets", ", not played yet");
  if (S.GapAt > 0) Text += "\n" + S.GapText();
  return Text;
}

// Never returns null: an unplayable set or an unreadable level gives the black picture.
std::unique_ptr<TBitmap> FirstLevelPicture(const TLevelSet& Set) {
  auto Small = std::make_unique<TBitmap>();
  Small->SetSize(SetPictureWidth, SetPictureHeight);
  Small->Canvas().Brush.Color = clBlack;
  Small->Canvas().FillRect(Rect(0, 0, SetPictureWidth, SetPictureHeight));
  if (!Set.Playable) return Small;
  LevelFile::TLevelLines Lines;
  try {
    Lines.LoadFromFile(LevelSets::LevelPath(Set.Folder, 1));
  } catch (const Exception&) {
    return Small;
  }
  // Drawn at the field's size on the backdrop, then made small.
  static TBitmap Backdrop;
  // Set before the load, so a backdrop that fails is not tried again in this run; its width then
  // stays 0 and the field stays black.
  static bool BackdropTried = false;
  if (!BackdropTried) {
    BackdropTried = true;
    try {
      Backdrop.LoadFromFile(ImagesDir + "backdrop.bmp");
    } catch (const Exception&) {
    }
  }
  TBitmap Field;
  Field.SetSize(FieldWidth, FieldHeight);
  Field.Canvas().Brush.Color = clBlack;
  Field.Canvas().FillRect(Rect(0, 0, FieldWidth, FieldHeight));
  if (Backdrop.Width() > 0)
    Field.Canvas().CopyRect(Rect(0, 0, FieldWidth, FieldHeight), Backdrop.Canvas(),
                            Rect(0, 0, FieldWidth, FieldHeight));
  for (int r = 0; r < BrickRows; r++)
    for (int c = 0; c < BrickCols; c++) {
      const LevelFile::TBrickCode Code = LevelFile::BrickOfChar(Lines.Cell(c, r));
      if (Code.Kind == LevelFile::TBrickKind::bkNone) continue;
      PaintBrick(Field.Canvas(),
                 Rect(c * BrickWidth, r * BrickHeight, (c + 1) * BrickWidth, (r + 1) * BrickHeight),
                 Code.Color, Code.Kind);
    }
  Small->Assign(Field.AsQImage().scaled(SetPictureWidth, SetPictureHeight, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
  return Small;
}

void LevelSets1Click() {
  // Play stands still while the list is open, as behind the other boxes.
  const bool WasPlaying = Game.GameMode == gmPlaying;
  if (WasPlaying) Game.GameMode = gmPaused;
  // Resumes play on every way out, an exception included, but after ChoosePlaySet has seen the
  // paused mode. A game the player had paused stays paused, and a mode changed meanwhile is left
  // alone.
  struct TResume {
    bool WasPlaying;
    ~TResume() {
      if (WasPlaying && Game.GameMode == gmPaused) Game.GameMode = gmPlaying;
    }
  } Resume{WasPlaying};
  LevelSets::TSetSearch Where;
  if (PlaySet.Kind == TSetKind::skFolder) Where.RunFolder = PlaySet.Folder;
  // A waiting set is marked rather than the one being played, since New will take it.
  const TSetChooser Chooser = OpenSetChooser(Where, Pending() ? Pending()->Key() : PlaySet.Key());
  TShownChoice Choice;
  Choice.Caption = AppTitle + " - " + Tr("vmsets", "Level Sets");
  Choice.Prompt = FormatText(
      Tr("vmsets",
         "Choose the level set that New plays. Your own sets are kept in %1, one folder each."),
      {LevelSets::OwnSetsFolder().empty() ? Tr("vmsets", "your data folder")
                                          : LevelSets::OwnSetsFolder()});
  for (const std::string& N : Chooser.Notes) Choice.Prompt += "\n" + N;
  for (const TSetChoice& C : Chooser.Rows)
    Choice.Rows.push_back({SetChoiceText(C), C.Set.Playable});
  Choice.Current = Chooser.Current;
  Choice.PictureWidth = SetPictureWidth;
  Choice.PictureHeight = SetPictureHeight;
  // The list may draw the pictures after this returns (tests do).
  auto Sets = std::make_shared<std::vector<TLevelSet>>();
  // Filled in the order of the rows, so the row number passed to the callback finds its set.
  for (const TSetChoice& C : Chooser.Rows) Sets->push_back(C.Set);
  Choice.Picture = [Sets](int Row) { return FirstLevelPicture(Sets->at(std::size_t(Row))); };
  const int Chosen = ChooseFromList(Choice);
  // Any result but the index of a playable row leaves the settings and PlaySet as they are.
  if (Chosen >= 0 && Chosen < int(Chooser.Rows.size()) &&
      Chooser.Rows[std::size_t(Chosen)].Set.Playable)
    ChoosePlaySet(Chooser.Rows[std::size_t(Chosen)].Set);
}
