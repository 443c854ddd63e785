/*
 * Translates level characters to bricks and back through one colour table, and carries level text
 * between files and TLevelLines. Loading puts the guarded read's text into a string list; Cell
 * then checks bounds and answers with the empty character for what is missing, which lets
 * HasBreakableBrick scan the full grid of a short file. For saving, LevelText flattens the lines
 * and WriteLevelFile passes the result on. The name and size checks open no file.
 */
#include "LevelFile.h"

#include <QtGlobal>

#include "FileAccess.h"
#include "Translate.h"

namespace LevelFile {

namespace {

// Indexed by colour code, in step with ColourNames. The bytes run blue, green, red, so 0x0000FF is
// red. Entries must stay distinct, as CharOfBrick searches by colour and takes the first match.
constexpr TColor Colours[11] = {0x1192FF, 0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0xC0C0C0,
                                0x800080, 0x800000, 0xFF00FF, 0x008000, 0x000000};
const char* const ColourNames[11] = {
    QT_TRANSLATE_NOOP("LevelFile", "Orange"),  QT_TRANSLATE_NOOP("LevelFile", "Red"),
    QT_TRANSLATE_NOOP("LevelFile", "Blue"),    QT_TRANSLATE_NOOP("LevelFile", "Yellow"),
    QT_TRANSLATE_NOOP("LevelFile", "Lime"),    QT_TRANSLATE_NOOP("LevelFile", "Silver"),
    QT_TRANSLATE_NOOP("LevelFile", "Purple"),  QT_TRANSLATE_NOOP("LevelFile", "Navy"),
    QT_TRANSLATE_NOOP("LevelFile", "Fuchsia"), QT_TRANSLATE_NOOP("LevelFile", "Green"),
    QT_TRANSLATE_NOOP("LevelFile", "Black")};

}  // namespace

bool IsBackgroundSize(int Width, int Height) {
  return Width == FieldWidth && (Height == FieldHeight || Height == EditorPictureHeight);
}

bool IsPlainFileName(const std::string& Name) {
  if (Name.empty() || Name == ".") return false;
  if (Name.find('/') != std::string::npos || Name.find('\\') != std::string::npos) return false;
  if (Name.find(':') != std::string::npos) return false;  // a drive
  // Refuses two dots anywhere, so "a..b.jpg" fails too.
  return Name.find("..") == std::string::npos;
}

bool IsLevelFileName(const std::string& Name) {
  const std::string Prefix = "level", Suffix = ".dat";
  // Demands at least one digit: "level.dat" is exactly 9 characters and fails. It also keeps the
  // indexing below in range; in "level12.dat" the suffix starts at 7 and the digits are 5 and 6.
  if (Name.size() <= Prefix.size() + Suffix.size()) return false;
  const auto Lower = [](char Ch) { return Ch >= 'A' && Ch <= 'Z' ? char(Ch - 'A' + 'a') : Ch; };
  for (std::size_t I = 0; I < Prefix.size(); I++)
    if (Lower(Name[I]) != Prefix[I]) return false;
  const std::size_t Digits = Name.size() - Suffix.size();
  for (std::size_t I = 0; I < Suffix.size(); I++)
    if (Lower(Name[Digits + I]) != Suffix[I]) return false;
  for (std::size_t I = Prefix.size(); I < Digits; I++)
    if (Name[I] < '0' || Name[I] > '9') return false;
  return true;
}

std::string BrickColorName(std::uint8_t Code) {
  return Tr("LevelFile", ColourNames[Code <= 10 ? Code : 0]);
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
  // HasRow must come before RowText, which does not check the row itself.
  if (Col < 0 || Col >= Columns || !HasRow(Row)) return EmptyChar;
  const std::string& Line = RowText(Row);
  return Col < int(Line.size()) ? Line[std::size_t(Col)] : EmptyChar;
}

bool TLevelLines::HasBreakableBrick() const {
  for (int Row = 0; Row < Rows; Row++)
    for (int Col = 0; Col < Columns; Col++)
      if (BrickOfChar(Cell(Col, Row)).Kind == TBrickKind::bkColoured) return true;
  return false;
}

std::string LevelText(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) {
    // Replaces one character by one space, so the cells after it keep their columns.
    for (char Ch : Line) Text += Ch == '\r' || Ch == '\n' || Ch == '\0' ? ' ' : Ch;
    Text += "\r\n";
  }
  return Text;
}

void WriteLevelFile(const std::string& FileName, const std::vector<std::string>& Lines) {
  WriteWholeFile(FileName, LevelText(Lines));
}

}  // namespace LevelFile
