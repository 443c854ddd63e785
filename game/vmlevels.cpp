// Levels: reading a level file into the brick field, its caption and its
// background.
#include "vmprocs.h"

#include "Translate.h"
#include "LevelFile.h"
#include "SysUtils.h"
#include "vmshared.h"

#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

void SetBrick(TBrick& B, char Ch) {
  const LevelFile::TBrickCode Code = LevelFile::BrickOfChar(Ch);
  switch (Code.Kind) {
    case LevelFile::TBrickKind::bkColoured:
      B.Hits = 1;
      B.Color = Code.Color;
      B.Solid = false;
      break;
    case LevelFile::TBrickKind::bkCross:
    case LevelFile::TBrickKind::bkDiagonal:
      B.Hits = Code.Kind == LevelFile::TBrickKind::bkCross ? 11 : 10;
      B.Color = Code.Color;
      B.Solid = true;
      break;
    case LevelFile::TBrickKind::bkNone:
      B.Hits = -1;
      B.Solid = false;
      break;
  }
}

// Where Path leads when, links resolved, it lies outside the levels folder;
// "" when it lies inside (or is not there at all: that is said elsewhere).
// A link in the folder may lead to another file of the folder, never out
// of it: a level set that is handed around must not make the game read any
// other file of the machine, a device or /proc.
std::string LeadsOutOfLevels(const std::string& Path) {
  char Real[PATH_MAX], Folder[PATH_MAX];
  if (!::realpath(Path.c_str(), Real) || !::realpath(LevelsDir.c_str(), Folder)) return "";
  const std::string Inside =
      std::string(Folder) + (Folder[std::strlen(Folder) - 1] == '/' ? "" : "/");
  return std::string(Real).rfind(Inside, 0) == 0 ? "" : Real;
}

// The level's background. Line 2 names a picture in the levels folder, BMP
// or JPEG by its content: a full-field picture is the background as it is,
// a 525 x 405 one (what the level editor makes) lies at the top of the
// field over the backdrop. Anything else, or a picture that cannot be read,
// leaves the backdrop; a picture of another size is refused from its header,
// before it is decoded. A picture whose link leads out of the levels
// folder is not read either.
void LoadBackground(const std::string& Name) {
  const int FW = FieldRect.Width(), FH = FieldRect.Height();
  TBitmap Picture;
  bool Have = false;
  if (IsPlainFileName(Name) && FileExists(LevelsDir + Name) &&
      LeadsOutOfLevels(LevelsDir + Name).empty()) {
    try {
      Picture.LoadPictureFile(LevelsDir + Name, LevelFile::IsBackgroundSize);
      Have = true;
    } catch (const Exception&) {
    }
  }
  if (Have && Picture.Width() == FW && Picture.Height() == FH) {
    BackLayer->SetSize(FW, FH);
    BackLayer->Canvas().CopyRect(Rect(0, 0, FW, FH), Picture.Canvas(), Rect(0, 0, FW, FH));
    return;
  }
  BackLayer->LoadFromFile(ImagesDir + "backdrop.bmp");
  if (Have && Picture.Width() == FW && Picture.Height() == LevelFile::EditorPictureHeight) {
    const TRect Top = Rect(0, 0, FW, LevelFile::EditorPictureHeight);
    BackLayer->Canvas().CopyRect(Top, Picture.Canvas(), Top);
  }
}

}  // namespace

TColor BrickColor(std::uint8_t Code) { return LevelFile::BrickColor(Code); }

bool IsPlainFileName(const std::string& Name) { return LevelFile::IsPlainFileName(Name); }

std::string CaptionTitle(const std::string& Title) {
  constexpr std::size_t MaxChars = 200;
  if (Title.size() <= MaxChars) return Title;
  // The caption shows valid UTF-8 as such, anything else a byte a character:
  // a cut must fall before the lead byte of a character, never inside one.
  QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString Decoded = Utf8.decode(QByteArrayView(Title.data(), qsizetype(Title.size())));
  if (Utf8.hasError()) return Title.substr(0, MaxChars);
  std::size_t Chars = 0;
  for (std::size_t i = 0; i < Title.size(); i++) {
    const bool Lead = (static_cast<unsigned char>(Title[i]) & 0xC0) != 0x80;
    if (Lead && Chars++ == MaxChars) return Title.substr(0, i);
  }
  return Title;
}

std::string LevelFileName(std::int32_t Level) {
  return LevelsDir + "level" + IntToStr(Level) + ".dat";
}

std::uint8_t LoadLevel() {
  Ball.BallLaunched = false;
  PlaceBallOnPaddle();
  Ball.BallDX = 5;
  Ball.BallDY = -5;
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  FieldLayer->Canvas().CopyMode = SRCCOPY;
  BackLayer->Canvas().CopyMode = SRCCOPY;

  const std::string FileName = LevelFileName(Game.Level);
  if (!FileExists(FileName)) return 2;
  if (const std::string Out = LeadsOutOfLevels(FileName); !Out.empty())
    throw EFOpenError(FileName, FormatText(Tr("vmlevels",
                                              "it is a symbolic link that leads out of the levels "
                                              "folder, to %1"),
                                           {Out}));

  LevelFile::TLevelLines Lines;
  Lines.LoadFromFile(FileName);
  // The caption names the level only once it starts (ShowLevelStart).
  LevelTitle = Lines.Title();

  int Speed = Lines.Speed();
  if (Speed < 1) Speed = LevelFile::DefaultSpeed;
  Game.TickDelay = Speed;

  LoadBackground(Lines.Background());
  BackLayer->SetPixelFormat(TPixelFormat::pf32bit);

  // The level editor writes fewer rows than the field has, and a short row
  // may end early: what a file does not hold is empty.
  for (int r = 0; r < BrickRows; r++) {
    for (int c = 0; c < BrickCols; c++) {
      TBrick& B = Bricks[c][r];
      SetBrick(B, Lines.Cell(c, r));
      B.Bounds = Rect(c * BrickWidth, r * BrickHeight, c * BrickWidth + BrickWidth,
                      r * BrickHeight + BrickHeight);
    }
  }
  return 0;
}

std::vector<std::string> LevelStartLines(const std::string& Title, std::int32_t Level,
                                         std::int32_t Count, const std::string& Author) {
  std::vector<std::string> Lines;
  const std::string Name = CaptionTitle(Title);
  if (!Name.empty()) Lines.push_back(Name);
  Lines.push_back(
      Count > 0 ? FormatText(Tr("vmlevels", "Level %1 of %2"), {IntToStr(Level), IntToStr(Count)})
                : FormatText(Tr("vmlevels", "Level %1"), {IntToStr(Level)}));
  if (!Author.empty()) Lines.push_back(FormatText(Tr("vmlevels", "by %1"), {Author}));
  return Lines;
}

void ShowLevelStart() {
  View->SetCaption(AppTitle + " - " + CaptionTitle(LevelTitle));
  const bool Known = PlaySet.Folder == LevelsDir;
  LevelIntro = LevelStartLines(LevelTitle, Game.Level, Known ? PlaySet.LevelCount : 0,
                               Known ? PlaySet.Author : "");
  LevelIntroTicks = LevelIntroTime / std::max(Game.TickDelay, 1);
  DrawLevelIntro();
}

void EndLevelIntro() {
  if (LevelIntro.empty()) return;
  LevelIntro.clear();
  LevelIntroTicks = 0;
  View->RepaintField();
}
