#include "SettingsFile.h"
#include "Translate.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileLock.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>

namespace {

// The organisation both programs keep their settings under.
const char* const Organization = "Velmora";
// A lock left by a program on another machine is taken over after this.
constexpr int StaleLock = 30000;  // milliseconds

std::string& FolderOverride() {
  static std::string Folder;
  return Folder;
}

// What this run set, and whether it said that a file cannot keep it.
struct TRunState {
  std::map<QString, QVariant> Set;
  bool Told = false;
};

std::map<std::string, TRunState>& RunStates() {
  static std::map<std::string, TRunState> States;
  return States;
}

// Why a change cannot be kept in FileName, or "" when nothing stands in
// the way. Links are followed as the careful writer follows them.
std::string TargetProblem(const std::string& FileName) {
  struct stat Own {};
  if (::lstat(FileName.c_str(), &Own) != 0 || S_ISREG(Own.st_mode)) return "";
  if (!S_ISLNK(Own.st_mode))
    return FormatText(Tr("SettingsFile", "is %1"), {WhatIsThere(FileName)});
  const std::string Link = WhatIsThere(FileName);
  struct stat Led {};
  if (::stat(FileName.c_str(), &Led) != 0)
    return FormatText(Tr("SettingsFile",
                         "is %1, which leads to no file (a new file is not made where it points)"),
                      {Link});
  if (S_ISREG(Led.st_mode)) return "";
  // The same words as the lock's (FileLock.cpp).
  const char* Kind = S_ISDIR(Led.st_mode)    ? QT_TRANSLATE_NOOP("FileLock", "a folder")
                     : S_ISFIFO(Led.st_mode) ? QT_TRANSLATE_NOOP("FileLock", "a FIFO")
                     : S_ISSOCK(Led.st_mode) ? QT_TRANSLATE_NOOP("FileLock", "a socket")
                     : S_ISCHR(Led.st_mode) || S_ISBLK(Led.st_mode)
                         ? QT_TRANSLATE_NOOP("FileLock", "a device")
                         : QT_TRANSLATE_NOOP("FileLock", "no file");
  return FormatText(Tr("SettingsFile", "is %1, which leads to %2"), {Link, Tr("FileLock", Kind)});
}

// The file's bytes: nullopt when there is no file, and EFOpenError when it
// is there but refused by the gate.
std::optional<std::string> ReadSettingsBytes(const std::string& FileName) {
  struct stat St {};
  if (::lstat(FileName.c_str(), &St) != 0) return std::nullopt;
  return ReadGuardedFile(FileName, SettingsFileLimit);
}

// QSettings on a private copy of Bytes: Change (when given) runs on it and
// the copy's bytes after it are returned.
std::string WithPrivateCopy(const std::string& Bytes,
                            const std::function<void(QSettings&)>& Change) {
  QTemporaryDir Dir;
  if (!Dir.isValid())
    throw EWriteError(Tr("SettingsFile", "Cannot create a private folder for the settings"));
  const QString Path = Dir.filePath(QStringLiteral("settings.ini"));
  {
    QFile F(Path);
    if (!F.open(QIODevice::WriteOnly) ||
        F.write(Bytes.data(), qint64(Bytes.size())) != qint64(Bytes.size()))
      throw EWriteError(Tr("SettingsFile", "Cannot create a private copy of the settings"));
  }
  {
    QSettings S(Path, QSettings::IniFormat);
    Change(S);
    S.sync();
    if (S.status() != QSettings::NoError)
      throw EWriteError(Tr("SettingsFile", "Cannot create a private copy of the settings"));
  }
  QFile F(Path);
  if (!F.open(QIODevice::ReadOnly))
    throw EWriteError(Tr("SettingsFile", "Cannot read the private copy of the settings"));
  const QByteArray Out = F.readAll();
  return Out.toStdString();
}

// Keeps Key = Value in FileName, or raises an Exception that says why not.
void Keep(const std::string& FileName, const QString& Key, const QVariant& Value,
          std::string& Note) {
  if (FileName.empty())
    throw EWriteError(Tr("SettingsFile", "cannot be made: the system names no folder for it"));
  const std::string Folder = ExtractFilePath(FileName);
  if (!QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(Folder))))
    throw EWriteError(Tr("SettingsFile", "cannot be written: its folder cannot be made"));
  std::optional<TFileLock> Lock;
  try {
    Lock.emplace(FileName + ".lock", SettingsLockWait, StaleLock);
  } catch (const ELockBusy& E) {
    const std::string Seconds = std::to_string(SettingsLockWait / 1000);
    throw EWriteError(
        E.Pid > 0 ? FormatText(Tr("SettingsFile",
                                  "is being changed by another program (program %1), which did "
                                  "not finish within %2 seconds"),
                               {std::to_string(E.Pid), Seconds})
                  : FormatText(Tr("SettingsFile",
                                  "is being changed by another program, which did not finish "
                                  "within %1 seconds"),
                               {Seconds}));
  }
  Note = Lock->Note();
  if (const std::string Problem = TargetProblem(FileName); !Problem.empty())
    throw EWriteError(Problem);
  std::string Old;
  try {
    Old = ReadSettingsBytes(FileName).value_or(std::string());
  } catch (const EFOpenError&) {
    throw EWriteError(FormatText(Tr("SettingsFile",
                                    "cannot be read, or holds more than %1 KiB, more than "
                                    "settings ever take; it is left as it is"),
                                 {std::to_string(SettingsFileLimit / 1024)}));
  }
  const std::string New = WithPrivateCopy(Old, [&](QSettings& S) { S.setValue(Key, Value); });
  try {
    WriteWholeFile(FileName, New);
  } catch (const EWriteError&) {
    throw EWriteError(Tr("SettingsFile", "cannot be written"));
  }
}

}  // namespace

std::string SettingsFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  const QString Config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // With none, nothing is kept: a relative name would land wherever the
  // program was started.
  if (Config.isEmpty()) return "";
  return QFile::encodeName(Config).toStdString() + "/" + Organization + "/";
}

void SetSettingsFolderForTesting(const std::string& Folder) {
  FolderOverride() = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
}

void ResetSettingsForTesting() { RunStates().clear(); }

TSettingsFile::TSettingsFile(const std::string& Program) {
  const std::string Folder = SettingsFolder();
  Name = Folder.empty() ? std::string() : Folder + Program + ".ini";
}

QVariant TSettingsFile::Value(const QString& Key, const QVariant& Default) const {
  const TRunState& Run = RunStates()[Name];
  if (const auto It = Run.Set.find(Key); It != Run.Set.end()) return It->second;
  std::optional<std::string> Bytes;
  try {
    if (!Name.empty()) Bytes = ReadSettingsBytes(Name);
  } catch (const EFOpenError&) {
    // Not a file, or too large for one of ours: as no file.
  }
  if (!Bytes) return Default;
  QVariant Got;
  try {
    WithPrivateCopy(*Bytes, [&](QSettings& S) { Got = S.value(Key, Default); });
  } catch (const Exception&) {
    return Default;
  }
  return Got;
}

void TSettingsFile::SetValue(const QString& Key, const QVariant& Value) {
  TRunState& Run = RunStates()[Name];
  Run.Set[Key] = Value;
  std::string Note;
  try {
    Keep(Name, Key, Value, Note);
  } catch (const Exception& E) {
    if (!Run.Told) {
      Run.Told = true;
      Note = (Note.empty() ? "" : Note + "\n\n") +
             FormatText(Tr("SettingsFile",
                           "The change holds for this game, but it cannot be kept: the settings "
                           "file %1 %2."),
                        {Name, E.Message()});
    }
  }
  // What was in the lock's place is said whenever it is found: it is set
  // aside or taken over, so it is not found again.
  if (!Note.empty()) ShowMessage(Note);
}
