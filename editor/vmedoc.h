// The level document: the level being edited as one value, its cells, its
// name, its background and speed choices and the rows it keeps but does not
// show. It is read from and written to the level file (LevelFile.h), and
// compared with the level as last saved to know whether it changed.
//
// The editor procedures (vmeprocs) hold the level being edited and the one
// saved (vmevars); undo and redo (vmeundo) change only the document. The
// document knows nothing of the window.
#pragma once

#include "Graphics.h"
#include "LevelFile.h"
#include "vmtypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LevEdit {

// The default speed as the editor keeps it: the spin field's start value,
// written as "-16" when the default speed is chosen. The game plays such a
// level at its own default.
constexpr int DefaultEditorSpeed = 16;
constexpr int MinSpeed = 1;
constexpr int MaxSpeed = 99;
// The name of a new level, in the language installed.
std::string UntitledLevel();

TColor BrickColor(std::uint8_t Code);
// The level-file character of a cell.
std::string CellChar(const TCell& Cell);
// The cell a level-file character stands for.
TCell CellOfChar(char Ch);

// The background: the default one, or a custom picture by its file name.
struct TBackgroundChoice {
  bool Custom = false;
  std::string Name;  // the picture's file name, written while Custom; kept while not
  std::string File;  // the full path of the picture chosen last; empty for none
  // The picture's content as read, so that another picture of the same
  // name counts as a change; 0 for none.
  std::uint64_t PictureId = 0;
  // Its pixels, which an undo shows again without reading the file; none:
  // white.
  std::shared_ptr<const TBitmap> Picture;
  friend bool operator==(const TBackgroundChoice&, const TBackgroundChoice&) = default;
};

struct TSpeedChoice {
  bool Custom = false;
  int Value = DefaultEditorSpeed;  // as typed: a typed number may lie past 1..99
  friend bool operator==(const TSpeedChoice&, const TSpeedChoice&) = default;
};

class TLevelDoc {
 public:
  TCell Cells[GridCols][GridRows];  // [column][row], row 0 at the top
  std::string Name = UntitledLevel();
  TBackgroundChoice Background;
  TSpeedChoice Speed;
  std::vector<std::string> ExtraRows;  // the file's rows past the grid, written back as read

  // The level file's lines, as a save writes them.
  std::vector<std::string> Lines() const;
  // Whether the two are the same level: the same file, and with a custom
  // background the same picture beside it.
  bool SameLevel(const TLevelDoc& Other) const;
  // Takes the level from a file's lines: the name, the speed, the
  // background's name, the cells, the kept rows, in that order. A fault
  // part-way (fewer than 3 lines, a speed that is no number) raises the
  // platform's error and leaves what was read before it.
  void Read(const LevelFile::TLevelLines& File);
  // Writes the level through the level file's careful writer; raises
  // EWriteError when it cannot (the old file is then as it was).
  void Write(const std::string& FileName) const;
};

// The identity of a picture file's content; raises when it cannot be read.
std::uint64_t PictureIdentity(const std::string& FileName);

}  // namespace LevEdit
