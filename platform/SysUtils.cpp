#include "SysUtils.h"
#include "FileAccess.h"
#include "Translate.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// ---------------------------------------------------------------------------
// Errors

EFOpenError::EFOpenError(const std::string& FileName)
    : Exception(FormatText(Tr("SysUtils", "Cannot open file %1"), {FileName})) {}

EFOpenError::EFOpenError(const std::string& FileName, const std::string& Why)
    : Exception(FormatText(Tr("SysUtils", "Cannot open file %1: %2"), {FileName, Why})) {}

EStringListError::EStringListError(int Index)
    : Exception(
          FormatText(Tr("SysUtils", "List index out of bounds (%1)"), {std::to_string(Index)})) {}

EInvalidGraphic::EInvalidGraphic() : Exception(Tr("ImageIO", "Bitmap image is not valid")) {}

// ---------------------------------------------------------------------------
// Whole files

namespace {

struct TFd {
  int Fd = -1;
  TFd() = default;
  TFd(TFd&& Other) noexcept : Fd(Other.Fd) { Other.Fd = -1; }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};

// Reads up to Limit bytes; false on a read error.
bool ReadUpTo(int Fd, std::string& Out, std::size_t Limit) {
  char Chunk[65536];
  while (Out.size() < Limit) {
    const std::size_t Want = std::min(sizeof Chunk, Limit - Out.size());
    const ssize_t Got = ::read(Fd, Chunk, Want);
    if (Got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (Got == 0) break;
    Out.append(Chunk, std::size_t(Got));
  }
  return true;
}

bool WriteAll(int Fd, const std::string& Bytes) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Put = ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Done += std::size_t(Put);
  }
  return true;
}

// As many links as the system itself follows before it gives up on a loop.
constexpr int MaxLinks = 40;

// The file FileName stands for, symbolic links followed, so that a link is
// written through and stays a link; FileName itself when it is no link. A
// link that cannot be read, or a loop, is no file to write.
std::string FollowLinks(const std::string& FileName, const std::string& Error) {
  std::string Path = FileName;
  for (int I = 0; I < MaxLinks; ++I) {
    struct stat St {};
    if (::lstat(Path.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return Path;
    std::string Target(PATH_MAX, '\0');
    const ssize_t N = ::readlink(Path.c_str(), Target.data(), Target.size());
    if (N <= 0 || std::size_t(N) >= Target.size()) throw EWriteError(Error);
    Target.resize(std::size_t(N));
    Path = Target.front() == '/' ? Target : ExtractFilePath(Path) + Target;
  }
  throw EWriteError(Error);
}

// The longest name the folder's file system takes when it does not say.
constexpr long DefaultNameMax = 255;

// A mkstemp pattern beside Target: a hidden name made of Target's, cut
// short where the whole would pass the file system's longest name, so that
// every file that can exist can be written.
std::string TemporaryName(const std::string& Target) {
  const std::string Folder = ExtractFilePath(Target);
  const std::string Suffix = ".XXXXXX";
  long NameMax = ::pathconf(Folder.empty() ? "." : Folder.c_str(), _PC_NAME_MAX);
  if (NameMax <= 0) NameMax = DefaultNameMax;
  std::string Name = ExtractFileName(Target);
  const std::size_t Room = std::size_t(std::max(NameMax - long(1 + Suffix.size()), 0L));
  if (Name.size() > Room) {
    // Cut at the start of a character, so the name stays as readable as
    // the file's own.
    std::size_t Cut = Room;
    while (Cut > 0 && (static_cast<unsigned char>(Name[Cut]) & 0xC0) == 0x80) --Cut;
    Name.resize(Cut);
  }
  return Folder + "." + Name + Suffix;
}

}  // namespace

std::size_t FileSizeLimit(TFileKind Kind) {
  switch (Kind) {
    case TFileKind::fkLevel:
      return std::size_t(1) << 20;
    case TFileKind::fkPicture:
      return std::size_t(16) << 20;
    case TFileKind::fkSound:
      return std::size_t(32) << 20;
  }
  return 0;
}

namespace {

// "16 MiB", "64 KiB" or "100 bytes".
std::string SizeText(std::size_t Bytes) {
  if (Bytes >= (1u << 20) && Bytes % (1u << 20) == 0)
    return FormatText(Tr("SysUtils", "%1 MiB"), {std::to_string(Bytes >> 20)});
  if (Bytes >= 1024 && Bytes % 1024 == 0)
    return FormatText(Tr("SysUtils", "%1 KiB"), {std::to_string(Bytes >> 10)});
  return FormatText(Tr("SysUtils", "%1 bytes"), {std::to_string(Bytes)});
}

// Why is a pattern: "it is larger than %1, the most ... may hold".
std::string ReadGuarded(const std::string& FileName, std::size_t Limit, const char* Why) {
  const auto TooLarge = [&] {
    return EFOpenError(FileName, FormatText(Tr("SysUtils", Why), {SizeText(Limit)}));
  };
  // Looked at before it is opened: opening a FIFO waits for a writer, and
  // opening a device may do anything.
  struct stat St {};
  if (FileName.empty() || ::stat(FileName.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
    throw EFOpenError(FileName);
  // Non-blocking and checked again, in case the name was swapped for
  // something else in between.
  TFd F;
  F.Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (F.Fd < 0 || ::fstat(F.Fd, &St) != 0 || !S_ISREG(St.st_mode)) throw EFOpenError(FileName);
  if (std::uint64_t(St.st_size) > Limit) throw TooLarge();
  // The size given is only a hint: read one byte past the limit to see
  // whether the file really ends within it.
  const std::size_t Cap = Limit == std::numeric_limits<std::size_t>::max() ? Limit : Limit + 1;
  std::string Bytes;
  Bytes.reserve(std::size_t(St.st_size));
  if (!ReadUpTo(F.Fd, Bytes, Cap)) throw EFOpenError(FileName);
  if (Bytes.size() > Limit) throw TooLarge();
  return Bytes;
}

const char* const SuchAFileTooLarge =
    QT_TRANSLATE_NOOP("SysUtils", "it is larger than %1, the most such a file may hold");

}  // namespace

std::string ReadGuardedFile(const std::string& FileName, TFileKind Kind) {
  switch (Kind) {
    case TFileKind::fkLevel:
      return ReadGuarded(
          FileName, FileSizeLimit(Kind),
          QT_TRANSLATE_NOOP("SysUtils", "it is larger than %1, the most a level file may hold"));
    case TFileKind::fkPicture:
      return ReadGuarded(
          FileName, FileSizeLimit(Kind),
          QT_TRANSLATE_NOOP("SysUtils", "it is larger than %1, the most a picture may hold"));
    case TFileKind::fkSound:
      return ReadGuarded(
          FileName, FileSizeLimit(Kind),
          QT_TRANSLATE_NOOP("SysUtils", "it is larger than %1, the most a sound may hold"));
  }
  return ReadGuarded(FileName, 0, SuchAFileTooLarge);
}

std::string ReadGuardedFile(const std::string& FileName, std::size_t Limit) {
  return ReadGuarded(FileName, Limit, SuchAFileTooLarge);
}

void WriteWholeFile(const std::string& FileName, const std::string& Bytes) {
  const std::string Error = FormatText(Tr("SysUtils", "Cannot create file %1"), {FileName});
  const std::string Target = FollowLinks(FileName, Error);
  struct stat Old {};
  const bool Exists = ::stat(Target.c_str(), &Old) == 0;
  // A link that leads to no file is not followed to make one: it may point
  // anywhere, out of the folder the file was meant for.
  if (!Exists && Target != FileName) throw EWriteError(Error);
  if (Exists) {
    // A write in place would not have replaced a read-only file either. The
    // permission bits are looked at too, for a user whom nothing stops.
    if (!S_ISREG(Old.st_mode) || (Old.st_mode & 0222) == 0 || ::access(Target.c_str(), W_OK) != 0)
      throw EWriteError(Error);
  } else if (errno != ENOENT) {
    throw EWriteError(Error);
  }

  std::string Temp = TemporaryName(Target);
  TFd F;
  F.Fd = ::mkstemp(Temp.data());
  if (F.Fd < 0) throw EWriteError(Error);
  // The new file gets the old one's permissions, or those of a plain new
  // file.
  mode_t Mode;
  if (Exists) {
    Mode = Old.st_mode & 07777;
  } else {
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    Mode = 0666 & ~Mask;
  }
  const bool Ok = WriteAll(F.Fd, Bytes) && ::fchmod(F.Fd, Mode) == 0 && ::fsync(F.Fd) == 0;
  const int Fd = F.Fd;
  F.Fd = -1;
  if (::close(Fd) != 0 || !Ok || ::rename(Temp.c_str(), Target.c_str()) != 0) {
    ::unlink(Temp.c_str());
    throw EWriteError(Error);
  }
}

// ---------------------------------------------------------------------------
// TStringList

void TStringList::LoadFromFile(const std::string& FileName) {
  SetText(ReadGuardedFile(FileName, TFileKind::fkLevel));
}

void TStringList::SetText(const std::string& Text) {
  Lines.clear();
  const std::size_t End = std::min(Text.find('\0'), Text.size());
  std::size_t Start = 0;
  while (Start < End) {
    std::size_t Stop = Start;
    while (Stop < End && Text[Stop] != '\r' && Text[Stop] != '\n') ++Stop;
    Lines.emplace_back(Text, Start, Stop - Start);
    if (Stop < End && Text[Stop] == '\r' && Stop + 1 < End && Text[Stop + 1] == '\n') ++Stop;
    Start = Stop + 1;
  }
}

const std::string& TStringList::operator[](int Index) const {
  if (Index < 0 || Index >= Count()) throw EStringListError(Index);
  return Lines[std::size_t(Index)];
}

void TStringList::SaveToFile(const std::string& FileName) const {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line;
    Text += "\r\n";
  }
  WriteWholeFile(FileName, Text);
}

// ---------------------------------------------------------------------------
// Numbers

std::string IntToStr(long long Value) { return std::to_string(Value); }

int StrToInt(const std::string& Text) {
  std::size_t I = 0;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
  if (I == Text.size())
    throw EConvertError(FormatText(Tr("SysUtils", "'%1' is not a valid integer value"), {Text}));
  long long Value = 0;
  for (; I < Text.size(); ++I) {
    const char C = Text[I];
    if (C < '0' || C > '9')
      throw EConvertError(FormatText(Tr("SysUtils", "'%1' is not a valid integer value"), {Text}));
    Value = Value * 10 + (C - '0');
    if (Value > 2147483648LL)
      throw EConvertError(FormatText(Tr("SysUtils", "'%1' is not a valid integer value"), {Text}));
  }
  if (Negative) Value = -Value;
  if (Value > std::numeric_limits<int>::max())
    throw EConvertError(FormatText(Tr("SysUtils", "'%1' is not a valid integer value"), {Text}));
  return int(Value);
}

// ---------------------------------------------------------------------------
// Files and folders

bool FileExists(const std::string& FileName) {
  struct stat St {};
  return !FileName.empty() && ::stat(FileName.c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

std::string ExtractFilePath(const std::string& FileName) {
  const std::size_t Slash = FileName.rfind('/');
  return Slash == std::string::npos ? std::string() : FileName.substr(0, Slash + 1);
}

std::string ExtractFileName(const std::string& FileName) {
  const std::size_t Slash = FileName.rfind('/');
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

namespace {
std::string& ExeDirOverride() {
  static std::string Dir;
  return Dir;
}
}  // namespace

std::string ExeDir() {
  if (!ExeDirOverride().empty()) return ExeDirOverride();
  static const std::string Dir = [] {
    std::string Path(4096, '\0');
    const ssize_t N = ::readlink("/proc/self/exe", Path.data(), Path.size());
    if (N <= 0) return std::string("./");
    Path.resize(std::size_t(N));
    return ExtractFilePath(Path);
  }();
  return Dir;
}

void SetExeDirForTesting(const std::string& Dir) {
  ExeDirOverride() = Dir.empty() || Dir.back() == '/' ? Dir : Dir + "/";
}

std::string DataDirFor(const std::string& ProgramDir, const std::string& DataFromPrograms) {
  struct stat St {};
  const std::string Beside = ProgramDir + "levels";
  if (DataFromPrograms.empty() || (::stat(Beside.c_str(), &St) == 0 && S_ISDIR(St.st_mode)))
    return ProgramDir;
  // The program's folder is a real path (/proc/self/exe resolves links), so
  // its ".." steps can be taken by name.
  std::string Dir =
      std::filesystem::path(ProgramDir + DataFromPrograms).lexically_normal().string();
  if (Dir.back() != '/') Dir += '/';
  return Dir;
}

std::string DataDir() { return DataDirFor(ExeDir(), VM_DATA_FROM_PROGRAMS); }

bool DataBesidePrograms() { return DataDir() == ExeDir(); }

// ---------------------------------------------------------------------------
// Random numbers

std::uint32_t RandSeed = 0;

void Randomize() {
  const auto Now = std::chrono::system_clock::now();
  const std::time_t T = std::chrono::system_clock::to_time_t(Now);
  std::tm Local{};
  localtime_r(&T, &Local);
  const auto Ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Now.time_since_epoch()).count() % 1000;
  RandSeed =
      std::uint32_t(((Local.tm_hour * 60 + Local.tm_min) * 60 + Local.tm_sec) * 1000 + int(Ms));
}

int Random(int Range) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (Range <= 0) return 0;
  return int((std::uint64_t(RandSeed) * std::uint32_t(Range)) >> 32);
}

// ---------------------------------------------------------------------------
// Sleep

namespace {
std::function<void(int)>& Sleeper() {
  static std::function<void(int)> S;
  return S;
}
}  // namespace

void Sleep(int Ms) {
  if (Sleeper()) {
    Sleeper()(Ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(Ms, 0)));
}

void SetSleepForTesting(std::function<void(int)> S) { Sleeper() = std::move(S); }

bool SleepReplacedForTesting() { return bool(Sleeper()); }
