#include "LevelFile.h"

#include "FileAccess.h"

namespace LevelFile {

namespace {

constexpr TColor Colours[11] = {0x1192FF, 0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0xC0C0C0,
                                0x800080, 0x800000, 0xFF00FF, 0x008000, 0x000000};

}  // namespace

bool IsBackgroundSize(int Width, int Height) {
  return Width == PictureWidth && (Height == FieldPictureHeight || Height == EditorPictureHeight);
}

bool IsPlainFileName(const std::string& Name) {
  if (Name.empty() || Name == ".") return false;
  if (Name.find('/') != std::string::npos || Name.find('\\') != std::string::npos) return false;
  if (Name.find(':') != std::string::npos) return false;  // a drive
  return Name.find("..") == std::string::npos;
}

TColor BrickColor(std::uint8_t Code) { return Code <= 10 ? Colours[Code] : Colours[0]; }

TBrickCode BrickOfChar(char Ch) {
  if (Ch >= '0' && Ch <= '9') return {TBrickKind::bkColoured, BrickColor(std::uint8_t(Ch - '0'))};
  switch (Ch) {
    case 'A':
      return {TBrickKind::bkColoured, BrickColor(10)};
    case 'C':
      return {TBrickKind::bkCross, SolidColor};
    case 'T':
      return {TBrickKind::bkDiagonal, SolidColor};
    default:
      return {};
  }
}

char CharOfBrick(const TBrickCode& Brick) {
  switch (Brick.Kind) {
    case TBrickKind::bkNone:
      return EmptyChar;
    case TBrickKind::bkCross:
      return 'C';
    case TBrickKind::bkDiagonal:
      return 'T';
    case TBrickKind::bkColoured:
      for (int Code = 0; Code <= 10; ++Code)
        if (Colours[Code] == Brick.Color) return Code == 10 ? 'A' : char('0' + Code);
      break;
  }
  return EmptyChar;
}

void TLevelLines::LoadFromFile(const std::string& FileName) {
  Lines.SetText(ReadGuardedFile(FileName, TFileKind::fkLevel));
}

void TLevelLines::SetText(const std::string& Text) { Lines.SetText(Text); }

char TLevelLines::Cell(int Col, int Row) const {
  if (Col < 0 || Col >= Columns || !HasRow(Row)) return EmptyChar;
  const std::string& Line = RowText(Row);
  return Col < int(Line.size()) ? Line[std::size_t(Col)] : EmptyChar;
}

std::string LevelText(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) {
    for (char Ch : Line) Text += Ch == '\r' || Ch == '\n' || Ch == '\0' ? ' ' : Ch;
    Text += "\r\n";
  }
  return Text;
}

void WriteLevelFile(const std::string& FileName, const std::vector<std::string>& Lines) {
  WriteWholeFile(FileName, LevelText(Lines));
}

}  // namespace LevelFile
