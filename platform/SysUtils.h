// Errors, text lines, files, numbers, the random generator and the sleep.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Every error the platform raises. Message() is the text shown to the user.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& Msg) : std::runtime_error(Msg) {}
  std::string Message() const { return what(); }
};

// "Cannot open file <name>", or "Cannot open file <name>: <why>" when the
// cause is known and not what the user would guess.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& FileName);
  EFOpenError(const std::string& FileName, const std::string& Why);
};

// "Bitmap image is not valid", or another picture error.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic();
  explicit EInvalidGraphic(const std::string& Msg) : Exception(Msg) {}
};

// "List index out of bounds (<index>)".
class EStringListError : public Exception {
 public:
  explicit EStringListError(int Index);
};

// "'<text>' is not a valid integer value".
class EConvertError : public Exception {
 public:
  explicit EConvertError(const std::string& Msg) : Exception(Msg) {}
};

// Writing a file failed: "Cannot create file <name>" and the like.
class EWriteError : public Exception {
 public:
  explicit EWriteError(const std::string& Msg) : Exception(Msg) {}
};

// The lines of a text file. A line ends at CR LF, at a lone LF or at a lone
// CR; a line end after the last line adds no empty line; a NUL byte ends the
// text. Indexing past the end raises EStringListError.
class TStringList {
 public:
  // Reads a level file through the file gate (FileAccess.h): EFOpenError
  // when it is missing, not a regular file, unreadable or over 1 MiB.
  void LoadFromFile(const std::string& FileName);
  void SetText(const std::string& Text);
  int Count() const { return int(Lines.size()); }
  const std::string& operator[](int Index) const;
  void Add(const std::string& Line) { Lines.push_back(Line); }
  void Clear() { Lines.clear(); }
  // Writes every line followed by CR LF through WriteWholeFile
  // (FileAccess.h); EWriteError when that fails.
  void SaveToFile(const std::string& FileName) const;

 private:
  std::vector<std::string> Lines;
};

std::string IntToStr(long long Value);
// Decimal, optionally signed, nothing else around it; EConvertError
// ("'<text>' is not a valid integer value") otherwise, also on overflow of
// 32 bits.
int StrToInt(const std::string& Text);

bool FileExists(const std::string& FileName);
// The folder part of a path, with its trailing separator.
std::string ExtractFilePath(const std::string& FileName);
// The name after the last separator.
std::string ExtractFileName(const std::string& FileName);
// The folder of the running executable, with a trailing separator. Tests
// may point it elsewhere with SetExeDirForTesting.
std::string ExeDir();
void SetExeDirForTesting(const std::string& Dir);
// The folder of the programs' data (levels/, images/, sounds/), with a
// trailing separator: DataDirFor(ExeDir(), the data folder the build was
// configured with).
std::string DataDir();
// Beside the programs when a levels/ folder is there, as in the build tree
// and a `cmake --install` prefix. Otherwise the configured data folder, named
// relative to the programs' folder (for /usr/games, "../share/games/velmora"),
// where a distribution installs the data apart from the commands; with none
// configured, beside the programs all the same.
std::string DataDirFor(const std::string& ProgramDir, const std::string& DataFromPrograms);
// Whether DataDir() is beside the programs, which then keep their own names
// (Velmora, vmLevEdit); apart from it, they are the commands themselves
// (velmora, vmlevedit).
bool DataBesidePrograms();

// The program's single random generator: a 32-bit linear congruential
// generator, so that a seed gives the same draws on every machine.
extern std::uint32_t RandSeed;
// Seeds from the clock: milliseconds since midnight.
void Randomize();
// A uniform integer in 0..Range-1 (0 when Range <= 0).
int Random(int Range);

// Blocks the calling thread for Ms milliseconds. Tests replace the sleeper
// so that no test waits.
void Sleep(int Ms);
void SetSleepForTesting(std::function<void(int)> Sleeper);  // empty: the real sleep
bool SleepReplacedForTesting();
