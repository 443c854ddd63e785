/*
 * Converts a level between its editable form and the level file's lines, and tells whether two
 * levels are the same. Lines alone makes the file's form: Write saves it and SameLevel compares
 * it, so a choice that a save would not write, such as a custom speed not in use, makes no
 * difference. Read goes the opposite way.
 */
#include "vmedoc.h"

#include "FileAccess.h"
#include "SysUtils.h"
#include "Translate.h"

namespace LevEdit {

std::string UntitledLevel() { return Tr("vmLevEdit", "Untitled Level"); }

TColor BrickColor(std::uint8_t Code) { return LevelFile::BrickColor(Code); }

std::string CellChar(const TCell& Cell) {
  switch (Cell.Kind) {
    case ckEmpty:
      return std::string(1, LevelFile::EmptyChar);
    case ckT:
      return "T";
    case ckC:
      return "C";
    default:
      return std::string(1,
                         LevelFile::CharOfBrick({LevelFile::TBrickKind::bkColoured, Cell.Color}));
  }
}

TCell CellOfChar(char Ch) {
  const LevelFile::TBrickCode Brick = LevelFile::BrickOfChar(Ch);
  switch (Brick.Kind) {
    case LevelFile::TBrickKind::bkColoured:
      return {mkPlain, ckColoured, Brick.Color};
    case LevelFile::TBrickKind::bkDiagonal:
      return {mkDiagonal, ckT, Brick.Color};
    case LevelFile::TBrickKind::bkCross:
      return {mkCross, ckC, Brick.Color};
    case LevelFile::TBrickKind::bkNone:
      break;
  }
  return {mkPlain, ckEmpty, clWhite};
}

std::vector<std::string> TLevelDoc::Lines() const {
  std::vector<std::string> L;
  L.reserve(std::size_t(3 + GridRows) + ExtraRows.size());
  L.push_back(Name);
  L.push_back(Background.Custom ? Background.Name : LevelFile::DefaultBackground);
  // Read finds -16 outside 1 to 99, so it takes the line as the default speed again.
  L.push_back(Speed.Custom ? IntToStr(Speed.Value) : "-" + IntToStr(DefaultEditorSpeed));
  for (int r = 0; r < GridRows; r++) {
    std::string Row;
    for (int c = 0; c < GridCols; c++) Row += CellChar(Cells[c][r]);
    L.push_back(std::move(Row));
  }
  L.insert(L.end(), ExtraRows.begin(), ExtraRows.end());
  return L;
}

bool TLevelDoc::SameLevel(const TLevelDoc& Other) const {
  // The lines hold just the picture's name, so its content is compared separately.
  if (Background.Custom && Background.PictureId != Other.Background.PictureId) return false;
  return Lines() == Other.Lines();
}

void TLevelDoc::Read(const LevelFile::TLevelLines& File) {
  Name = File.Title();
  const int Value = File.Speed();
  Speed.Custom = Value >= MinSpeed && Value <= MaxSpeed;
  // A speed out of range leaves the number as it was and clears only the Custom choice.
  if (Speed.Custom) Speed.Value = Value;
  const std::string& Back = File.Background();
  // An empty or default name leaves Background untouched, so a custom choice already in the
  // document would stay.
  if (!Back.empty() && Back != LevelFile::DefaultBackground) {
    Background.Custom = true;
    Background.Name = Back;
  }
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) Cells[c][r] = CellOfChar(File.Cell(c, r));
  ExtraRows.clear();
  // Stops at the first row the file lacks.
  for (int r = GridRows; r < LevelFile::Rows && File.HasRow(r); r++)
    ExtraRows.push_back(File.RowText(r));
}

void TLevelDoc::Write(const std::string& FileName) const {
  LevelFile::WriteLevelFile(FileName, Lines());
}

std::uint64_t PictureIdentity(const std::string& FileName) {
  // FNV-1a over the bytes: a picture of the same name but other content is
  // another picture.
  std::uint64_t Hash = 0xcbf29ce484222325u;
  for (const unsigned char Byte : ReadGuardedFile(FileName, TFileKind::fkPicture)) {
    Hash ^= Byte;
    Hash *= 0x100000001b3u;
  }
  // 0 means no picture, so a hash that comes out as 0 becomes 1.
  return Hash == 0 ? 1 : Hash;
}

}  // namespace LevEdit
