// The level file: what its lines and characters mean, how it is read and how
// it is written. The game and the level editor both build on this, so that a
// level means the same in both.
//
// A level is plain 8-bit text, one item a line (lines end at CR LF, LF or
// CR; a NUL ends the text):
//   line 1      the title
//   line 2      the background picture: a file name in the levels folder
//   line 3      the speed: milliseconds a tick, below 1 for the default
//   lines 4..33 brick rows 0..29, 15 characters each, from the top
// Reading is tolerant: a file of 3 or more lines is a level; rows it does
// not hold are empty, and so are the cells past the end of a short row.
#pragma once

#include "SysUtils.h"
#include "Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LevelFile {

constexpr int Columns = 15;
constexpr int Rows = 30;

// Line numbers counted from 0, as TLevelLines and the writer take them.
constexpr int TitleLine = 0;
constexpr int BackgroundLine = 1;
constexpr int SpeedLine = 2;
constexpr int FirstRowLine = 3;  // row r is line FirstRowLine + r

// The speed the game plays a level whose speed is below 1.
constexpr int DefaultSpeed = 14;
// The background name that stands for the game's own backdrop.
inline const std::string DefaultBackground = "defback.jpg";

// A brick, and the game's play field: the bricks' 30 rows (450 pixels) and
// below them the band where the paddle moves.
constexpr int BrickWidth = 35;
constexpr int BrickHeight = 15;
constexpr int FieldWidth = Columns * BrickWidth;  // 525
constexpr int FieldHeight = 495;
// A background picture the game shows: a whole field, or the level
// editor's picture, which lies at the top of the field.
constexpr int EditorPictureHeight = 405;
bool IsBackgroundSize(int Width, int Height);
// Whether line 2 may be looked up in the levels folder: a plain file name,
// with no folder, drive or "..".
bool IsPlainFileName(const std::string& Name);
// Whether a file name is one the game may take for a level: "level", a
// number, ".dat" (in any case, for the file systems that ignore it).
bool IsLevelFileName(const std::string& Name);

// What a cell of a level holds.
enum class TBrickKind {
  bkNone,      // no brick: "N", and every character not below
  bkColoured,  // a breakable brick: "0".."9" and "A", coloured by BrickColor
  bkCross,     // the solid teal brick "C", marked with a white cross
  bkDiagonal,  // the solid teal brick "T", marked with a cross and a diagonal
};

struct TBrickCode {
  TBrickKind Kind = TBrickKind::bkNone;
  TColor Color = 0;  // of a coloured or solid brick; 0 for none
  friend bool operator==(const TBrickCode&, const TBrickCode&) = default;
};

constexpr char EmptyChar = 'N';
constexpr TColor SolidColor = 0x808000;  // teal, both solid kinds

// The colour of a digit code: 0..9 are the digits, 10 is "A"; any other
// code is orange, as 0.
TColor BrickColor(std::uint8_t Code);
// The name of a digit code's colour, as a player would say it: "Red".
std::string BrickColorName(std::uint8_t Code);
// The brick a character stands for (upper case only).
TBrickCode BrickOfChar(char Ch);
// The character of a brick: EmptyChar for none; a coloured brick whose
// colour is none of BrickColor's eleven has no character and gives
// EmptyChar too.
char CharOfBrick(const TBrickCode& Brick);

// The lines of a level file, read through the file gate with the level
// file's size limit. The accessors raise the platform's errors for what the
// file lacks: "List index out of bounds (n)" for a missing line 1, 2 or 3,
// and "'x' is not a valid integer value" for a speed that is no number.
class TLevelLines {
 public:
  // EFOpenError when the file is missing, no regular file, unreadable or
  // too large.
  void LoadFromFile(const std::string& FileName);
  void SetText(const std::string& Text);
  int Count() const { return Lines.Count(); }
  const std::string& Title() const { return Lines[TitleLine]; }
  const std::string& Background() const { return Lines[BackgroundLine]; }
  int Speed() const { return StrToInt(Lines[SpeedLine]); }
  // Whether the file holds row Row (0..Rows-1), and its line as it was read.
  bool HasRow(int Row) const {
    return Row >= 0 && Row < Rows && FirstRowLine + Row < Lines.Count();
  }
  const std::string& RowText(int Row) const { return Lines[FirstRowLine + Row]; }
  // Character Col (0..Columns-1) of row Row; EmptyChar past the end of the
  // file or the row.
  char Cell(int Col, int Row) const;
  // Whether a brick of the level can be broken: without one the game would
  // count the level as finished as soon as it starts.
  bool HasBreakableBrick() const;

 private:
  TStringList Lines;
};

// The text of a level: every line followed by CR LF. A line break or NUL
// inside a line would split or end the file's lines, so each is written as
// a space.
std::string LevelText(const std::vector<std::string>& Lines);

// Writes a level file through the careful writer, WriteWholeFile
// (FileAccess.h): the file is either the old one or the whole new one, a
// link stays a link, a read-only file is left alone. EWriteError ("Cannot
// create file <name>") on any failure.
void WriteLevelFile(const std::string& FileName, const std::vector<std::string>& Lines);

}  // namespace LevelFile
