#include "LevelSets.h"
#include "Translate.h"

#include "FileAccess.h"
#include "LevelFile.h"
#include "SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>

namespace LevelSets {

namespace {

// ---------------------------------------------------------------------------
// Small helpers

// The system's reason for errno, as words inside a sentence: "permission
// denied".
std::string Reason(int Errno) {
  std::string Text = std::strerror(Errno);
  if (!Text.empty() && Text[0] >= 'A' && Text[0] <= 'Z' &&
      (Text.size() < 2 || !(Text[1] >= 'A' && Text[1] <= 'Z')))
    Text[0] = char(Text[0] - 'A' + 'a');
  return Text;
}

std::string WithSlash(std::string Folder) {
  if (!Folder.empty() && Folder.back() != '/') Folder += '/';
  return Folder;
}

std::string WithoutSlash(std::string Folder) {
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder;
}

std::string LowerAscii(std::string Text) {
  for (char& Ch : Text)
    if (Ch >= 'A' && Ch <= 'Z') Ch = char(Ch - 'A' + 'a');
  return Text;
}

std::string Trim(const std::string& Text) {
  const auto Space = [](char Ch) { return Ch == ' ' || Ch == '\t'; };
  std::size_t B = 0, E = Text.size();
  while (B < E && Space(Text[B])) ++B;
  while (E > B && Space(Text[E - 1])) --E;
  return Text.substr(B, E - B);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& Text) {
  std::size_t I = 0;
  const std::size_t N = Text.size();
  while (I < N) {
    const unsigned char C = static_cast<unsigned char>(Text[I]);
    int More;
    unsigned Min, Code;
    if (C < 0x80) {
      ++I;
      continue;
    } else if ((C & 0xE0) == 0xC0) {
      More = 1, Min = 0x80, Code = C & 0x1F;
    } else if ((C & 0xF0) == 0xE0) {
      More = 2, Min = 0x800, Code = C & 0x0F;
    } else if ((C & 0xF8) == 0xF0) {
      More = 3, Min = 0x10000, Code = C & 0x07;
    } else {
      return false;
    }
    if (N - I <= std::size_t(More)) return false;
    for (int K = 1; K <= More; ++K) {
      const unsigned char T = static_cast<unsigned char>(Text[I + std::size_t(K)]);
      if ((T & 0xC0) != 0x80) return false;
      Code = (Code << 6) | (T & 0x3F);
    }
    if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
    I += std::size_t(More) + 1;
  }
  return true;
}

// At most MaxValueChars characters of valid UTF-8 text.
std::string CutValue(const std::string& Text) {
  std::size_t Chars = 0;
  for (std::size_t I = 0; I < Text.size(); ++I)
    if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80 && Chars++ == MaxValueChars)
      return Text.substr(0, I);
  return Text;
}

// Whether the bytes hold a control character that no text file has.
bool HasControlBytes(const std::string& Bytes) {
  for (char Ch : Bytes) {
    const unsigned char C = static_cast<unsigned char>(Ch);
    if (C < 0x20 && C != '\t' && C != '\r' && C != '\n') return true;
    if (C == 0x7F) return true;
  }
  return false;
}

// Why a file that the gate refused (or would refuse) cannot be read, in
// words; empty when nothing is seen wrong.
std::string FileReason(const std::string& Path, std::size_t Limit) {
  struct stat St {};
  if (::stat(Path.c_str(), &St) != 0) return Reason(errno);
  if (!S_ISREG(St.st_mode)) return Tr("LevelSets", "it is not a regular file");
  if (std::uint64_t(St.st_size) > Limit) {
    const bool Mib = Limit >= (std::size_t(1) << 20);
    return FormatText(Mib ? Tr("LevelSets", "it is larger than %1 MiB")
                          : Tr("LevelSets", "it is larger than %1 KiB"),
                      {IntToStr(static_cast<long long>(Limit >> (Mib ? 20 : 10)))});
  }
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (Fd < 0) return Reason(errno);
  ::close(Fd);
  return {};
}

void SyncFolder(const std::string& Folder) {
  const int Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

bool Exists(const std::string& Path) {
  struct stat St {};
  return ::lstat(Path.c_str(), &St) == 0 || errno != ENOENT;
}

std::function<int(const char*, const char*)>& RenameHook() {
  static std::function<int(const char*, const char*)> Hook;
  return Hook;
}

int Rename(const std::string& From, const std::string& To) {
  if (RenameHook()) return RenameHook()(From.c_str(), To.c_str());
  return ::rename(From.c_str(), To.c_str());
}

// ---------------------------------------------------------------------------
// The description file

struct TDescription {
  std::string Name, Author, Description;
  std::string Problem;  // why it was not used
};

// The lines of a description file's text, its BOM dropped.
std::vector<std::string> TextLines(const std::string& Text) {
  TStringList L;
  L.SetText(Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? Text.substr(3) : Text);
  std::vector<std::string> Lines;
  for (int I = 0; I < L.Count(); ++I) Lines.push_back(L[I]);
  return Lines;
}

// The key of a `key=value` line, lower case; empty for a comment, a blank
// line or a line with no "=".
std::string KeyOf(const std::string& Line, std::string* Value = nullptr) {
  const std::string T = Trim(Line);
  const std::size_t Eq = T.find('=');
  if (T.empty() || T[0] == '#' || Eq == std::string::npos) return {};
  if (Value) *Value = Trim(T.substr(Eq + 1));
  return LowerAscii(Trim(T.substr(0, Eq)));
}

// The description file's text, or why it cannot be used; false when there
// is none.
bool ReadDescriptionText(const std::string& Folder, std::string& Text, std::string& Problem) {
  const std::string Path = Folder + DescriptionFile;
  struct stat St {};
  if (::stat(Path.c_str(), &St) != 0 && errno == ENOENT) return false;
  try {
    Text = ReadGuardedFile(Path, DescriptionSizeLimit);
  } catch (const EFOpenError&) {
    const std::string Why = FileReason(Path, DescriptionSizeLimit);
    Problem = FormatText(
        Tr("LevelSets", "%1 cannot be read: %2"),
        {DescriptionFile, Why.empty() ? Tr("LevelSets", "it changed while it was read") : Why});
    return true;
  }
  if (HasControlBytes(Text))
    Problem = FormatText(Tr("LevelSets", "%1 is not a text file"), {DescriptionFile});
  else if (!IsUtf8(Text))
    Problem = FormatText(Tr("LevelSets", "%1 is not UTF-8 text"), {DescriptionFile});
  return true;
}

TDescription ReadDescription(const std::string& Folder) {
  TDescription D;
  std::string Text;
  if (!ReadDescriptionText(Folder, Text, D.Problem) || !D.Problem.empty()) return D;
  for (const std::string& Line : TextLines(Text)) {
    std::string Value;
    const std::string Key = KeyOf(Line, &Value);
    std::string* Field = Key == "name"          ? &D.Name
                         : Key == "author"      ? &D.Author
                         : Key == "description" ? &D.Description
                                                : nullptr;
    // The last one counts, as in most files of this kind.
    if (Field) *Field = CutValue(Value);
  }
  return D;
}

// ---------------------------------------------------------------------------
// Counting levels

// The number of a name the game plays as a level: "level<n>.dat" as the
// game writes it (no leading zero), n from 1 to MaxLevels; 0 otherwise.
int LevelNumberOf(const char* Name) {
  if (std::strncmp(Name, "level", 5) != 0) return 0;
  const char* P = Name + 5;
  if (*P < '1' || *P > '9') return 0;
  long long N = 0;
  for (; *P >= '0' && *P <= '9'; ++P) {
    N = N * 10 + (*P - '0');
    if (N > MaxLevels) return 0;
  }
  return std::strcmp(P, ".dat") == 0 ? int(N) : 0;
}

// Counts the set's levels from one pass over its folder: no level file is
// opened, and a link is looked at only to see that it leads to a file.
// False with Why set when the folder cannot be read.
bool CountLevels(TLevelSet& Set, std::string& Why) {
  DIR* D = ::opendir(Set.Folder.c_str());
  if (!D) {
    Why = Reason(errno);
    return false;
  }
  std::vector<bool> Present(std::size_t(MaxLevels) + 2, false);
  int Entries = 0;
  int ReadError = 0;
  int Highest = 0;
  for (;;) {
    errno = 0;
    const dirent* E = ::readdir(D);
    if (!E) {
      ReadError = errno;
      break;
    }
    if (++Entries > MaxSetEntries) {
      Set.CountCapped = true;
      break;
    }
    const int N = LevelNumberOf(E->d_name);
    if (N == 0) continue;
    bool File = E->d_type == DT_REG;
    if (E->d_type == DT_LNK || E->d_type == DT_UNKNOWN) {
      struct stat St {};
      File = ::stat((Set.Folder + E->d_name).c_str(), &St) == 0 && S_ISREG(St.st_mode);
    }
    if (File) {
      Present[std::size_t(N)] = true;
      Highest = std::max(Highest, N);
    }
  }
  ::closedir(D);
  if (ReadError != 0 && !Set.CountCapped) {
    Why = Reason(ReadError);
    return false;
  }
  int Count = 0;
  while (Count < MaxLevels && Present[std::size_t(Count) + 1]) ++Count;
  Set.LevelCount = Count;
  if (Count == MaxLevels) Set.CountCapped = true;
  for (int N = Count + 2; N <= Highest; ++N)
    if (Present[std::size_t(N)]) {
      Set.GapAt = Count + 1;
      Set.NextAfterGap = N;
      break;
    }
  return true;
}

// Why the game would refuse the set's first level; empty when it plays it.
std::string FirstLevelProblem(const std::string& Folder) {
  const std::string Path = LevelPath(Folder, 1);
  LevelFile::TLevelLines Lines;
  try {
    Lines.LoadFromFile(Path);
  } catch (const EFOpenError&) {
    const std::string Why = FileReason(Path, FileSizeLimit(TFileKind::fkLevel));
    return FormatText(
        Tr("LevelSets", "%1 cannot be read: %2"),
        {"level1.dat", Why.empty() ? Tr("LevelSets", "it changed while it was read") : Why});
  }
  if (Lines.Count() < LevelFile::FirstRowLine)
    return Tr("LevelSets", "level1.dat is not a level: it holds fewer than 3 lines");
  try {
    (void)Lines.Speed();
  } catch (const EConvertError&) {
    return Tr("LevelSets", "level1.dat is not a level: its speed (line 3) is not a whole number");
  }
  return {};
}

// ---------------------------------------------------------------------------
// Renumbering
//
// A renumbering moves some levels of a set to new numbers (or out of the
// set). It is done in two passes through temporary names, with a note in
// the set's folder, .levelset-renumber, written through the careful writer
// so that it is always whole:
//   1. the note is written: the moves, and "undo";
//   2. each level that moves is renamed to a hidden temporary name,
//      .levelset-renumber-<old number>.dat, in the same folder;
//   3. the note is written again, now saying "finish";
//   4. each temporary name is renamed to its new number (a removed level's
//      file is deleted);
//   5. the note is deleted.
// Renames are atomic, so at every moment each level is under exactly one
// name; no temporary name is a level number, and a new number is taken
// only once every level that moves is under its temporary name, so no two
// files ever have one number. An interruption is mended by
// RecoverRenumbering, which every ReadLevelSet calls: a note saying "undo"
// puts back every temporary name under its old number, one saying "finish"
// moves every temporary name on to its new number; then the note goes. The
// folder is synced between the steps, so that the note never reaches the
// disk before the renames it follows. A lock on the folder is held while a
// renumbering runs or is mended: a listing in another program (the game,
// while the editor renumbers) leaves a renumbering under way alone.

const std::string NoteFile = ".levelset-renumber";
const std::string NoteHeader = "velmora level renumbering";

// An advisory lock on a set's folder, for as long as it lives.
class TFolderLock {
 public:
  TFolderLock(const std::string& Folder, bool Wait) {
    Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) return;
    int R;
    do {
      R = ::flock(Fd, LOCK_EX | (Wait ? 0 : LOCK_NB));
    } while (R != 0 && errno == EINTR);
    Busy = R != 0 && errno == EWOULDBLOCK;
  }
  ~TFolderLock() {
    if (Fd >= 0) ::close(Fd);
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  // Another program holds it.
  bool Busy = false;

 private:
  int Fd = -1;
};

std::string TempPath(const std::string& Folder, int Number) {
  return Folder + NoteFile + "-" + IntToStr(Number) + ".dat";
}

struct TMove {
  int From = 0;
  int To = 0;  // 0: removed
};

std::string NoteText(const std::vector<TMove>& Moves, bool Finish) {
  std::string Text = NoteHeader + "\n" + (Finish ? "finish" : "undo") + "\n";
  for (const TMove& M : Moves) Text += IntToStr(M.From) + " " + IntToStr(M.To) + "\n";
  return Text;
}

bool ParseNote(const std::string& Text, std::vector<TMove>& Moves, bool& Finish) {
  TStringList L;
  L.SetText(Text);
  if (L.Count() < 2 || L[0] != NoteHeader || (L[1] != "finish" && L[1] != "undo")) return false;
  Finish = L[1] == "finish";
  for (int I = 2; I < L.Count(); ++I) {
    const std::string& Line = L[I];
    const std::size_t Space = Line.find(' ');
    if (Space == std::string::npos) return false;
    try {
      const TMove M{StrToInt(Line.substr(0, Space)), StrToInt(Line.substr(Space + 1))};
      if (M.From < 1 || M.From > MaxLevels || M.To < 0 || M.To > MaxLevels) return false;
      Moves.push_back(M);
    } catch (const EConvertError&) {
      return false;
    }
  }
  return true;
}

// Puts every level still under a temporary name where the note's phase
// says; a removed level is deleted last, once every other one is in place.
// False with Why set on the first failure.
bool Settle(const std::string& Folder, const std::vector<TMove>& Moves, bool Finish,
            std::string& Why) {
  for (const TMove& M : Moves) {
    const std::string Temp = TempPath(Folder, M.From);
    const int Target = Finish ? M.To : M.From;
    if (Target == 0 || !Exists(Temp)) continue;
    const std::string Dest = LevelPath(Folder, Target);
    // Never over a file: that level would be lost.
    if (Exists(Dest)) {
      Why = FormatText(Tr("LevelSets", "%1 is in the way of %2"),
                       {ExtractFileName(Dest), ExtractFileName(Temp)});
      return false;
    }
    if (Rename(Temp, Dest) != 0) {
      Why = FormatText(Tr("LevelSets", "%1 cannot be renamed to %2: %3"),
                       {ExtractFileName(Temp), ExtractFileName(Dest), Reason(errno)});
      return false;
    }
  }
  for (const TMove& M : Moves) {
    const std::string Temp = TempPath(Folder, M.From);
    if ((Finish ? M.To : M.From) == 0 && ::unlink(Temp.c_str()) != 0 && errno != ENOENT) {
      Why = FormatText(Tr("LevelSets", "the removed level %1 cannot be deleted: %2"),
                       {ExtractFileName(Temp), Reason(errno)});
      return false;
    }
  }
  SyncFolder(Folder);
  return true;
}

bool Settle(const std::string& Folder, std::string& Why) {
  const std::string Note = Folder + NoteFile;
  std::string Text;
  try {
    Text = ReadGuardedFile(Note, std::size_t(4) << 20);
  } catch (const EFOpenError&) {
    Why = FormatText(Tr("LevelSets", "the note of an interrupted renumbering, %1, cannot be read"),
                     {NoteFile});
    return false;
  }
  std::vector<TMove> Moves;
  bool Finish = false;
  if (!ParseNote(Text, Moves, Finish)) {
    Why = FormatText(Tr("LevelSets",
                        "the note of an interrupted renumbering, %1, is damaged: its levels are "
                        "kept under the names starting with %1-"),
                     {NoteFile});
    return false;
  }
  if (!Settle(Folder, Moves, Finish, Why)) return false;
  if (::unlink(Note.c_str()) != 0 && errno != ENOENT) {
    Why = FormatText(Tr("LevelSets", "%1 cannot be deleted: %2"), {NoteFile, Reason(errno)});
    return false;
  }
  SyncFolder(Folder);
  return true;
}

// "Cannot renumber the levels in <folder>: <why>", as EWriteError.
EWriteError RenumberError(const std::string& Folder, const std::string& Why) {
  return EWriteError(
      FormatText(Tr("LevelSets", "Cannot renumber the levels in %1: %2"), {Folder, Why}));
}

void Renumber(const std::string& Folder, int Count, const std::vector<TMove>& Moves) {
  // Every level that moves must be there, and every temporary name free.
  for (const TMove& M : Moves) {
    if (M.From > Count)
      throw RenumberError(
          Folder, FormatText(Tr("LevelSets", "the set has no level %1."), {IntToStr(M.From)}));
    if (Exists(TempPath(Folder, M.From)))
      throw RenumberError(Folder, FormatText(Tr("LevelSets", "%1 is in the way."),
                                             {ExtractFileName(TempPath(Folder, M.From))}));
  }
  const std::string Note = Folder + NoteFile;
  try {
    WriteWholeFile(Note, NoteText(Moves, false));
  } catch (const EWriteError&) {
    throw RenumberError(Folder,
                        FormatText(Tr("LevelSets", "the note %1 cannot be written."), {NoteFile}));
  }
  // Undoes what was done so far; the next listing does it if this fails.
  const auto Undo = [&](const std::string& Why) {
    std::string Later;
    if (!Settle(Folder, Later))
      throw RenumberError(
          Folder, FormatText(Tr("LevelSets",
                                "%1; %2, and the set will be put back when it is next opened."),
                             {Why, Later}));
    throw RenumberError(Folder, FormatText(Tr("LevelSets", "%1; nothing was changed."), {Why}));
  };
  for (const TMove& M : Moves)
    if (Rename(LevelPath(Folder, M.From), TempPath(Folder, M.From)) != 0) {
      const int Err = errno;
      Undo(FormatText(Tr("LevelSets", "%1 cannot be renamed: %2"),
                      {ExtractFileName(LevelPath(Folder, M.From)), Reason(Err)}));
    }
  SyncFolder(Folder);
  try {
    WriteWholeFile(Note, NoteText(Moves, true));
  } catch (const EWriteError&) {
    Undo(FormatText(Tr("LevelSets", "the note %1 cannot be written"), {NoteFile}));
  }
  // Past the point of no return: what fails is finished now or at the next
  // listing.
  std::string Why;
  if (!Settle(Folder, Moves, true, Why) && !Settle(Folder, Why))
    throw RenumberError(
        Folder, FormatText(Tr("LevelSets",
                              "%1; the renumbering will be finished when the set is next opened."),
                           {Why}));
  // A note left behind names no level under a temporary name: the next
  // listing only deletes it.
  ::unlink(Note.c_str());
  SyncFolder(Folder);
}

// Mends an interrupted renumbering, under the folder's lock.
bool RecoverLocked(const std::string& Dir, std::string& Why) {
  struct stat St {};
  if (::lstat((Dir + NoteFile).c_str(), &St) != 0) return true;
  return Settle(Dir, Why);
}

// The set's consecutive levels, after an interrupted renumbering is mended;
// the caller holds the folder's lock.
int CountForRenumbering(const std::string& Folder) {
  std::string Why;
  if (!RecoverLocked(Folder, Why)) throw RenumberError(Folder, Why + ".");
  TLevelSet Set;
  Set.Folder = Folder;
  if (!CountLevels(Set, Why))
    throw RenumberError(Folder,
                        FormatText(Tr("LevelSets", "the folder cannot be read: %1."), {Why}));
  return Set.LevelCount;
}

// ---------------------------------------------------------------------------
// Listing

// Whether a link in a sets folder may be followed: the folder it leads to,
// resolved, lies under the sets folder, resolved. Where it leads goes to
// Target when it may not.
bool LinkStaysInside(const std::string& SetsFolder, const std::string& Entry, std::string& Target) {
  char Buf[PATH_MAX];
  const ssize_t N = ::readlink(Entry.c_str(), Buf, sizeof Buf - 1);
  Target = N > 0 ? std::string(Buf, std::size_t(N)) : std::string("?");
  char* Resolved = ::realpath(Entry.c_str(), nullptr);
  char* Base = ::realpath(SetsFolder.c_str(), nullptr);
  bool Inside = false;
  if (Resolved && Base) {
    const std::string R = Resolved, B = WithSlash(Base);
    Inside = R.size() > B.size() && R.compare(0, B.size(), B) == 0;
  }
  std::free(Resolved);
  std::free(Base);
  return Inside;
}

// The folder with links and dots resolved; as given when it cannot be.
std::string CanonicalPath(const std::string& Folder) {
  char* Resolved = ::realpath(Folder.c_str(), nullptr);
  const std::string Path = Resolved ? std::string(Resolved) : WithoutSlash(Folder);
  std::free(Resolved);
  return Path;
}

bool SetLess(const TLevelSet& A, const TLevelSet& B) {
  if (A.Kind != B.Kind) return int(A.Kind) < int(B.Kind);
  const std::string LA = LowerAscii(A.Name), LB = LowerAscii(B.Name);
  if (LA != LB) return LA < LB;
  if (A.Name != B.Name) return A.Name < B.Name;
  return A.Folder < B.Folder;
}

// The sets in one sets folder, at most MaxSetsPerFolder of them.
void ListSetsFolder(const std::string& SetsFolder, TSetKind Kind, TSetList& List) {
  if (SetsFolder.empty()) return;
  const std::string Base = WithSlash(SetsFolder);
  DIR* D = ::opendir(Base.c_str());
  if (!D) {
    if (errno != ENOENT && errno != ENOTDIR)
      List.Notes.push_back(FormatText(Tr("LevelSets", "The sets in %1 cannot be listed: %2."),
                                      {Base, Reason(errno)}));
    return;
  }
  std::vector<std::string> Names;
  int Entries = 0;
  bool Capped = false;
  while (const dirent* E = ::readdir(D)) {
    if (++Entries > MaxFolderEntries) {
      Capped = true;
      break;
    }
    if (E->d_name[0] == '.') continue;
    if (E->d_type == DT_DIR || E->d_type == DT_LNK || E->d_type == DT_UNKNOWN)
      Names.emplace_back(E->d_name);
  }
  ::closedir(D);
  if (Capped)
    List.Notes.push_back(
        FormatText(Tr("LevelSets", "Only the first %1 entries of %2 were looked at."),
                   {IntToStr(MaxFolderEntries), Base}));
  std::sort(Names.begin(), Names.end());
  int Sets = 0;
  for (const std::string& Name : Names) {
    const std::string Entry = Base + Name;
    struct stat St {};
    if (::lstat(Entry.c_str(), &St) != 0) continue;
    TLevelSet Set;
    if (S_ISLNK(St.st_mode)) {
      struct stat To {};
      std::string Target;
      // Links to files and dangling links are no sets.
      if (::stat(Entry.c_str(), &To) != 0 || !S_ISDIR(To.st_mode)) continue;
      if (!LinkStaysInside(Base, Entry, Target)) {
        Set.Kind = Kind;
        Set.Folder = Entry + "/";
        Set.FolderName = Set.Name = Name;
        Set.Problem = FormatText(Tr("LevelSets",
                                    "it is a link to %1, outside %2, and is not followed there "
                                    "(play such a folder with --levels)"),
                                 {Target, Base});
      }
    } else if (!S_ISDIR(St.st_mode)) {
      continue;
    }
    if (++Sets > MaxSetsPerFolder) {
      List.Notes.push_back(
          FormatText(Tr("LevelSets", "Only the first %1 sets in %2 (by folder name) are listed."),
                     {IntToStr(MaxSetsPerFolder), Base}));
      break;
    }
    List.Sets.push_back(Set.Problem.empty() ? ReadLevelSet(Entry, Kind) : Set);
  }
}

}  // namespace

// ---------------------------------------------------------------------------

std::string TLevelSet::Key() const {
  switch (Kind) {
    case TSetKind::skGame:
      return "game";
    case TSetKind::skShipped:
      return "shipped:" + FolderName;
    case TSetKind::skOwn:
      return "own:" + FolderName;
    case TSetKind::skFolder:
      break;
  }
  return "folder:" + CanonicalPath(Folder);
}

std::string TLevelSet::GapText() const {
  if (GapAt == 0) return {};
  return FormatText(
      Tr("LevelSets", "level%1.dat is missing, so level%2.dat and after are not played"),
      {IntToStr(GapAt), IntToStr(NextAfterGap)});
}

std::string TLevelSet::Place() const {
  switch (Kind) {
    case TSetKind::skGame:
      return Tr("LevelSets", "the game's own levels");
    case TSetKind::skShipped:
      return FormatText(Tr("LevelSets", "shipped with the game (%1)"), {FolderName});
    case TSetKind::skOwn:
      return FormatText(Tr("LevelSets", "your sets (%1)"), {FolderName});
    case TSetKind::skFolder:
      break;
  }
  return WithoutSlash(Folder);
}

std::string GameSetFolder() { return DataDir() + "levels/"; }

std::string ShippedSetsFolder() { return DataDir() + "levelsets/"; }

std::string OwnSetsFolder() {
  // Relative paths are not valid there, and are ignored.
  const char* Xdg = std::getenv("XDG_DATA_HOME");
  std::string Base;
  if (Xdg && Xdg[0] == '/') {
    Base = Xdg;
  } else {
    const char* Home = std::getenv("HOME");
    if (Home && Home[0] == '/') {
      Base = Home;
    } else if (const passwd* Pw = ::getpwuid(::getuid());
               Pw && Pw->pw_dir && Pw->pw_dir[0] == '/') {
      Base = Pw->pw_dir;
    } else {
      return {};
    }
    Base = WithoutSlash(Base) + "/.local/share";
  }
  return WithoutSlash(Base) + "/Velmora/levels/";
}

std::string MakeOwnSetsFolder() {
  const std::string Folder = OwnSetsFolder();
  if (Folder.empty())
    throw EWriteError(Tr("LevelSets", "Cannot create folder for your level sets: no home folder."));
  for (std::size_t Slash = Folder.find('/', 1); Slash != std::string::npos;
       Slash = Folder.find('/', Slash + 1)) {
    const std::string Part = Folder.substr(0, Slash);
    if (::mkdir(Part.c_str(), 0700) == 0) continue;
    const int Err = errno;
    struct stat St {};
    if (Err == EEXIST && ::stat(Part.c_str(), &St) == 0 && S_ISDIR(St.st_mode)) continue;
    throw EWriteError(
        FormatText(Tr("LevelSets", "Cannot create folder %1: %2."),
                   {Part, Err == EEXIST ? Tr("LevelSets", "it is not a folder") : Reason(Err)}));
  }
  return Folder;
}

std::string LevelPath(const std::string& Folder, int Number) {
  return Folder + "level" + IntToStr(Number) + ".dat";
}

int LevelNumberOf(const std::string& FileName) {
  return FileName.find('\0') == std::string::npos ? LevelNumberOf(FileName.c_str()) : 0;
}

TLevelSet ReadLevelSet(const std::string& Folder, TSetKind Kind) {
  TLevelSet Set;
  Set.Kind = Kind;
  Set.Folder = WithSlash(Folder);
  Set.FolderName = ExtractFileName(WithoutSlash(Set.Folder));
  Set.Name = Kind == TSetKind::skGame ? GameSetName : Set.FolderName;

  struct stat St {};
  if (::stat(Set.Folder.c_str(), &St) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    // A path through a file says ENOTDIR: see which it is.
    Set.Problem = ::stat(WithoutSlash(Set.Folder).c_str(), &St) == 0
                      ? Tr("LevelSets", "it is not a folder")
                      : Tr("LevelSets", "the folder does not exist");
    return Set;
  }
  std::string Why;
  if (!RecoverRenumbering(Set.Folder, &Why)) Set.RenumberProblem = Why;

  const TDescription D = ReadDescription(Set.Folder);
  if (!D.Name.empty()) Set.Name = D.Name;
  Set.Author = D.Author;
  Set.Description = D.Description;
  Set.DescriptionProblem = D.Problem;

  if (!CountLevels(Set, Why)) {
    Set.Problem = FormatText(Tr("LevelSets", "the folder cannot be read: %1"), {Why});
    return Set;
  }
  if (Set.LevelCount == 0) {
    const std::string First = LevelPath(Set.Folder, 1);
    if (Exists(First))
      Set.Problem = Tr("LevelSets", "level1.dat is not a file");
    else if (Set.GapAt)
      Set.Problem =
          FormatText(Tr("LevelSets", "it has no level1.dat (its first level is level%1.dat)"),
                     {IntToStr(Set.NextAfterGap)});
    else
      Set.Problem = Tr("LevelSets", "it has no level1.dat");
    return Set;
  }
  Set.Problem = FirstLevelProblem(Set.Folder);
  Set.Playable = Set.Problem.empty();
  return Set;
}

TSetList FindLevelSets(const TSetSearch& Where) {
  TSetList List;
  if (!Where.GameFolder.empty())
    List.Sets.push_back(ReadLevelSet(Where.GameFolder, TSetKind::skGame));
  ListSetsFolder(Where.ShippedFolder, TSetKind::skShipped, List);
  ListSetsFolder(Where.OwnFolder, TSetKind::skOwn, List);
  // The --levels folder may be a set found already: it is then that set,
  // with its hall of fame.
  std::string RunPath;
  if (!Where.RunFolder.empty()) {
    RunPath = CanonicalPath(Where.RunFolder);
    const bool Found = std::any_of(List.Sets.begin(), List.Sets.end(), [&](const TLevelSet& S) {
      return CanonicalPath(S.Folder) == RunPath;
    });
    if (!Found) List.Sets.push_back(ReadLevelSet(Where.RunFolder, TSetKind::skFolder));
  }
  std::stable_sort(List.Sets.begin(), List.Sets.end(), SetLess);
  for (std::size_t I = 0; I < List.Sets.size() && !RunPath.empty(); ++I)
    if (CanonicalPath(List.Sets[I].Folder) == RunPath) {
      List.RunSet = int(I);
      break;
    }
  std::map<std::string, int> Names;
  for (const TLevelSet& Set : List.Sets) ++Names[LowerAscii(Set.Name)];
  for (TLevelSet& Set : List.Sets) Set.NameShared = Names[LowerAscii(Set.Name)] > 1;
  return List;
}

void WriteSetDescription(const std::string& Folder, const std::string& Name,
                         const std::string& Author, const std::string& Description) {
  const auto OneLine = [](std::string V) {
    for (char& Ch : V)
      if (Ch == '\r' || Ch == '\n' || Ch == '\0') Ch = ' ';
    return Trim(V);
  };
  const std::pair<std::string, std::string> Fields[] = {
      {"name", OneLine(Name)}, {"author", OneLine(Author)}, {"description", OneLine(Description)}};
  std::vector<std::string> Lines;
  std::string Old, Problem;
  const std::string Dir = WithSlash(Folder);
  if (ReadDescriptionText(Dir, Old, Problem) && Problem.empty()) Lines = TextLines(Old);
  std::vector<std::string> Out;
  bool Done[3] = {false, false, false};
  for (const std::string& Line : Lines) {
    const std::string Key = KeyOf(Line);
    int F = -1;
    for (int I = 0; I < 3; ++I)
      if (Key == Fields[I].first) F = I;
    if (F < 0) {
      Out.push_back(Line);
    } else if (!Done[F]) {
      Done[F] = true;
      if (!Fields[F].second.empty()) Out.push_back(Fields[F].first + "=" + Fields[F].second);
    }
  }
  for (int I = 0; I < 3; ++I)
    if (!Done[I] && !Fields[I].second.empty())
      Out.push_back(Fields[I].first + "=" + Fields[I].second);
  std::string Text;
  for (const std::string& Line : Out) Text += Line + "\n";
  WriteWholeFile(Dir + DescriptionFile, Text);
}

std::string CreateLevelSet(const std::string& SetsFolder, const std::string& Name,
                           const std::string& Author, const std::string& Description) {
  std::string Base;
  for (char Ch : Trim(Name)) {
    const unsigned char C = static_cast<unsigned char>(Ch);
    Base += C < 0x20 || C == 0x7F || Ch == '/' || Ch == '\\' ? '-' : Ch;
  }
  Base.erase(0, Base.find_first_not_of(". "));
  constexpr std::size_t MaxBytes = 100;
  if (Base.size() > MaxBytes) {
    std::size_t Cut = MaxBytes;
    while (Cut > 0 && (static_cast<unsigned char>(Base[Cut]) & 0xC0) == 0x80) --Cut;
    Base.resize(Cut);
  }
  if (Base.empty()) Base = "Level set";
  const std::string Parent = WithSlash(SetsFolder);
  for (int N = 1; N <= 1000; ++N) {
    const std::string Folder = Parent + Base + (N == 1 ? "" : " " + IntToStr(N));
    if (::mkdir(Folder.c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;
      throw EWriteError(
          FormatText(Tr("LevelSets", "Cannot create folder %1: %2."), {Folder, Reason(errno)}));
    }
    try {
      WriteSetDescription(Folder + "/", Name, Author, Description);
    } catch (const EWriteError&) {
      ::rmdir(Folder.c_str());
      throw;
    }
    return Folder + "/";
  }
  throw EWriteError(FormatText(Tr("LevelSets", "Cannot create folder %1: %2."),
                               {Parent + Base, Tr("LevelSets", "the name is taken")}));
}

int NextFreeLevel(const std::string& Folder) {
  const std::string Dir = WithSlash(Folder);
  int N = 1;
  while (N <= MaxLevels && Exists(LevelPath(Dir, N))) ++N;
  return N;
}

bool RecoverRenumbering(const std::string& Folder, std::string* Why) {
  const std::string Dir = WithSlash(Folder);
  struct stat St {};
  if (::lstat((Dir + NoteFile).c_str(), &St) != 0) return true;
  const TFolderLock Lock(Dir, false);
  if (Lock.Busy) return true;  // under way in another program
  std::string W;
  const bool Ok = RecoverLocked(Dir, W);
  if (!Ok && Why) *Why = W;
  return Ok;
}

void MoveLevel(const std::string& Folder, int From, int To) {
  const std::string Dir = WithSlash(Folder);
  const TFolderLock Lock(Dir, true);
  const int Count = CountForRenumbering(Dir);
  if (From < 1 || From > Count || To < 1 || To > Count)
    throw EWriteError(FormatText(
        // The set may hold one level: English says "1 levels" there as well.
        TrN("LevelSets", "Cannot move level %1 to place %2: the set in %3 has %n levels.",
            QT_TRANSLATE_N_NOOP("LevelSets",
                                "Cannot move level %1 to place %2: the set in %3 has %n levels."),
            Count),
        {IntToStr(From), IntToStr(To), Dir}));
  if (From == To) return;
  std::vector<TMove> Moves{{From, To}};
  const int Step = From < To ? 1 : -1;
  for (int N = From + Step; N != To + Step; N += Step) Moves.push_back({N, N - Step});
  Renumber(Dir, Count, Moves);
}

void RemoveLevel(const std::string& Folder, int Number) {
  const std::string Dir = WithSlash(Folder);
  const TFolderLock Lock(Dir, true);
  const int Count = CountForRenumbering(Dir);
  if (Number < 1 || Number > Count)
    throw EWriteError(
        FormatText(TrN("LevelSets", "Cannot remove level %1: the set in %2 has %n levels.",
                       QT_TRANSLATE_N_NOOP("LevelSets",
                                           "Cannot remove level %1: the set in %2 has %n levels."),
                       Count),
                   {IntToStr(Number), Dir}));
  std::vector<TMove> Moves{{Number, 0}};
  for (int N = Number + 1; N <= Count; ++N) Moves.push_back({N, N - 1});
  Renumber(Dir, Count, Moves);
}

void SetRenameForTesting(std::function<int(const char*, const char*)> R) {
  RenameHook() = std::move(R);
}

}  // namespace LevelSets
