// The programs' settings files: <config folder>/Velmora/<program>.ini, in
// the INI layout QSettings reads and writes, so the keys and their values
// stay what earlier versions kept.
//
// The file is handled like every other file of ours, never opened by
// QSettings itself: its bytes are read through the file gate (a regular
// file of at most SettingsFileLimit bytes; anything else is as no file, and
// the defaults are used), and QSettings only ever sees a private copy of
// them. A change is written under a lock beside the file (FileLock.h,
// waited for at most SettingsLockWait) by the careful writer: a link to a
// file is written through and stays a link; a folder, a FIFO, a device, a
// socket or a link to nothing is never replaced. When the change cannot be
// kept, it still holds for the rest of the run, and the user is told once
// per run, the file named.
#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>
#include <string>

// The most bytes a settings file may hold: a handful of short keys take a
// few hundred.
constexpr std::size_t SettingsFileLimit = 64 * 1024;
// How long a change waits for another program that holds the lock.
constexpr int SettingsLockWait = 2000;  // milliseconds

// The folder of the programs' settings files, with a trailing separator:
// $XDG_CONFIG_HOME/Velmora/, by default ~/.config/Velmora/; "" when the
// system names no configuration folder (nothing is then kept).
std::string SettingsFolder();
// Points the folder elsewhere, so tests never touch the player's own; "" ends that.
void SetSettingsFolderForTesting(const std::string& Folder);

class TSettingsFile {
 public:
  // The settings of Program: SettingsFolder() + Program + ".ini" ("" with
  // no folder).
  explicit TSettingsFile(const std::string& Program);
  const std::string& FileName() const { return Name; }
  // The value this run set, else the file's, else Default.
  QVariant Value(const QString& Key, const QVariant& Default) const;
  // Sets Key for the rest of the run and keeps it in the file; when it
  // cannot be kept, says so (once a run for each file).
  void SetValue(const QString& Key, const QVariant& Value);

 private:
  std::string Name;
};

// Forgets what this run set and what it said, as at the start of a run
// (for tests).
void ResetSettingsForTesting();
