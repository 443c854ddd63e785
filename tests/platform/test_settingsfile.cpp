// The settings files and the lock files beside shared files, against what
// an attacker or an accident may leave in their place.
#include "Dialogs.h"
#include "FileLock.h"
#include "Hostile.h"
#include "SettingsFile.h"
#include "SysUtils.h"

#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteAll(const std::string& P, const std::string& Bytes) {
  std::ofstream(P, std::ios::binary) << Bytes;
}

// Makes a socket file at Path.
bool MakeSocket(const std::string& Path) {
  const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  if (Fd < 0 || Path.size() >= sizeof A.sun_path) return false;
  Path.copy(A.sun_path, Path.size());
  const bool Ok = ::bind(Fd, reinterpret_cast<sockaddr*>(&A), sizeof A) == 0;
  ::close(Fd);
  return Ok;
}

// Ages a file, so that it no longer looks just made.
void MakeOld(const std::string& Path) {
  fs::last_write_time(Path, fs::file_time_type::clock::now() - std::chrono::minutes(5));
}

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Folder = Dir.path().toStdString() + "/config/Velmora/";
    fs::create_directories(Folder);
    File = Folder + "Velmora.ini";
    SetSettingsFolderForTesting(Folder);
    ResetSettingsForTesting();
    SetSleepForTesting([this](int Ms) { Slept.push_back(Ms); });
  }
  void TearDown() override {
    SetSleepForTesting(nullptr);
    SetSettingsFolderForTesting("");
    ResetSettingsForTesting();
  }
  int SleptMs() const { return std::accumulate(Slept.begin(), Slept.end(), 0); }

  QTemporaryDir Dir;
  std::string Folder, File;
  TMessageRecorder Messages;
  std::vector<int> Slept;
};

TEST_F(SettingsFileTest, KeepsTheIniLayoutOfEarlierVersions) {
  // As an earlier version wrote it.
  WriteAll(File, "[General]\nMusic=false\nZoom=2\n");
  TSettingsFile S("Velmora");
  EXPECT_EQ(S.FileName(), File);
  EXPECT_FALSE(S.Value("Music", true).toBool());
  EXPECT_EQ(S.Value("Zoom", 0).toInt(), 2);
  EXPECT_TRUE(S.Value("SoundFX", true).toBool());
  S.SetValue("SoundFX", false);
  EXPECT_EQ(ReadAll(File), "[General]\nMusic=false\nSoundFX=false\nZoom=2\n");
  // A new run reads what was kept.
  ResetSettingsForTesting();
  EXPECT_FALSE(TSettingsFile("Velmora").Value("SoundFX", true).toBool());
  EXPECT_TRUE(Messages.Shown.empty());
  EXPECT_FALSE(fs::exists(File + ".lock"));
}

TEST_F(SettingsFileTest, ALinkToAFileIsWrittenThroughAndStaysALink) {
  const std::string Elsewhere = Dir.path().toStdString() + "/synced.ini";
  WriteAll(Elsewhere, "[General]\nZoom=2\n");
  fs::create_symlink(Elsewhere, File);
  TSettingsFile("Velmora").SetValue("Zoom", 3);
  EXPECT_TRUE(fs::is_symlink(File));
  EXPECT_EQ(ReadAll(Elsewhere), "[General]\nZoom=3\n");
  EXPECT_TRUE(Messages.Shown.empty());
}

// Nothing that is not a regular file is ever replaced or opened: the
// change holds for the run, and is said to be lost once, the file named.
TEST_F(SettingsFileTest, WhatIsNoFileIsNeverReplacedAndTheLossIsSaidOnce) {
  const std::string Outside = Dir.path().toStdString() + "/outside/";
  fs::create_directories(Outside);
  const struct {
    const char* What;
    std::function<bool()> Make;
    std::string Said;  // after "the settings file <name> "
  } Cases[] = {
      {"a folder", [&] { return fs::create_directory(File); }, "is a folder"},
      {"a FIFO", [&] { return ::mkfifo(File.c_str(), 0600) == 0; }, "is a FIFO"},
      {"a socket", [&] { return MakeSocket(File); }, "is a socket"},
      {"a device", [&] { return ::mknod(File.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       "is a device"},
      {"a link to nothing",
       [&] { return ::symlink((Outside + "made.ini").c_str(), File.c_str()) == 0; },
       "is a symbolic link to " + Outside +
           "made.ini, which leads to no file (a new file is not made where it points)"},
      {"a link to a FIFO",
       [&] {
         return ::mkfifo((Outside + "fifo").c_str(), 0600) == 0 &&
                ::symlink((Outside + "fifo").c_str(), File.c_str()) == 0;
       },
       "is a symbolic link to " + Outside + "fifo, which leads to a FIFO"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    fs::remove_all(File);
    fs::remove_all(Outside);
    fs::create_directories(Outside);
    ResetSettingsForTesting();
    Messages.Shown.clear();
    if (!C.Make()) {
      // Only a privileged user may make a device node.
      if (std::string(C.What) == "a device" && errno == EPERM) {
        std::printf("skipped: a device node cannot be made here\n");
        continue;
      }
      ADD_FAILURE() << "could not make " << C.What;
      continue;
    }
    const fs::file_type Before = fs::symlink_status(File).type();
    TFifoGuard Guard(File);
    TFifoGuard OutsideGuard(Outside + "fifo");
    TSettingsFile S("Velmora");
    EXPECT_EQ(S.Value("Zoom", 0).toInt(), 0);  // as no file
    S.SetValue("Zoom", 3);
    S.SetValue("Music", false);
    EXPECT_EQ(S.Value("Zoom", 0).toInt(), 3);
    EXPECT_FALSE(S.Value("Music", true).toBool());
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text,
              "The change holds for this game, but it cannot be kept: the settings file " + File +
                  " " + C.Said + ".");
    EXPECT_EQ(fs::symlink_status(File).type(), Before);
    EXPECT_FALSE(fs::exists(Outside + "made.ini"));
    EXPECT_FALSE(Guard.Fired() || OutsideGuard.Fired()) << "waited on the FIFO";
  }
}

// Settings are refused above a small size, like every file the programs
// read: the defaults are used, nothing is read past the limit, and the
// file is left as it is.
TEST_F(SettingsFileTest, AFileOverTheLimitGivesTheDefaults) {
  const struct {
    const char* What;
    std::function<void()> Make;
  } Cases[] = {
      {"keys just over the limit",
       [&] {
         std::string Keys = "[General]\n";
         for (int I = 0; Keys.size() <= SettingsFileLimit; I++)
           Keys += "Key" + std::to_string(I) + "=1\n";
         WriteAll(File, Keys + "Zoom=2\n");
       }},
      {"one line of 100 MB, claimed by its size",
       [&] {
         WriteAll(File, "[General]\nZoom=2\nJunk=");
         fs::resize_file(File, 100u << 20);
       }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    ResetSettingsForTesting();
    Messages.Shown.clear();
    C.Make();
    const auto Size = fs::file_size(File);
    TSettingsFile S("Velmora");
    EXPECT_EQ(S.Value("Zoom", 0).toInt(), 0);
    S.SetValue("Zoom", 3);
    EXPECT_EQ(S.Value("Zoom", 0).toInt(), 3);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text,
              "The change holds for this game, but it cannot be kept: the settings file " + File +
                  " cannot be read, or holds more than 64 KiB, more than settings ever take; it "
                  "is left as it is.");
    EXPECT_EQ(fs::file_size(File), Size);
  }
}

// What stands in the lock's place is set aside or taken over and said; a
// program that holds the lock is waited for a bounded time, and said.
TEST_F(SettingsFileTest, TheLockNeverBlocks) {
  const std::string Lock = File + ".lock";
  const struct {
    const char* What;
    std::function<void()> Make;
    std::string Said;
  } Cases[] = {
      {"a folder", [&] { fs::create_directory(Lock); },
       Lock + " was a folder, not a lock; it has been set aside as " + Lock + ".bad."},
      {"a FIFO", [&] { ::mkfifo(Lock.c_str(), 0600); },
       Lock + " was a FIFO, not a lock; it has been set aside as " + Lock + ".bad."},
      {"junk",
       [&] {
         WriteAll(Lock, "no lock at all");
         MakeOld(Lock);
       },
       Lock + " held no lock; it has been taken over."},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    fs::remove_all(Lock + ".bad");
    ResetSettingsForTesting();
    Messages.Shown.clear();
    C.Make();
    TFifoGuard Guard(Lock);
    TSettingsFile("Velmora").SetValue("Zoom", 3);
    EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, C.Said);
    EXPECT_EQ(ReadAll(File), "[General]\nZoom=3\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(Lock)));
  }

  // A lock held by a running program (this one, as another copy's would
  // be): waited for at most SettingsLockWait, never taken over.
  ResetSettingsForTesting();
  Messages.Shown.clear();
  Slept.clear();
  QLockFile Held(QString::fromStdString(Lock));
  ASSERT_TRUE(Held.tryLock(0));
  TSettingsFile S("Velmora");
  S.SetValue("Zoom", 4);
  EXPECT_EQ(S.Value("Zoom", 0).toInt(), 4);
  EXPECT_EQ(ReadAll(File), "[General]\nZoom=3\n");
  EXPECT_GE(SleptMs(), SettingsLockWait);
  EXPECT_LT(SleptMs(), SettingsLockWait + 500);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text,
            "The change holds for this game, but it cannot be kept: the settings file " + File +
                " is being changed by another program (program " + std::to_string(::getpid()) +
                "), which did not finish within 2 seconds.");
  EXPECT_TRUE(fs::exists(Lock));
}

TEST(FileLockTest, ALockWhoseProgramEndedIsTakenOverSilently) {
  QTemporaryDir Dir;
  const std::string Lock = Dir.path().toStdString() + "/x.lock";
  // A program that surely is not running: process ids stay below pid_max.
  long long Ended = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> Ended;
  ASSERT_GT(Ended, 1);
  WriteAll(Lock, std::to_string(Ended) + "\nVelmora\n" + QSysInfo::machineHostName().toStdString() +
                     "\n");
  {
    TFileLock L(Lock, 0, 30000);
    EXPECT_EQ(L.Note(), "");
    EXPECT_EQ(ReadAll(Lock).substr(0, std::to_string(::getpid()).size() + 1),
              std::to_string(::getpid()) + "\n");
  }
  EXPECT_FALSE(fs::exists(Lock));

  // One that cannot be removed is said at once, never tried for ever.
  WriteAll(Lock, std::to_string(Ended) + "\nVelmora\n" + QSysInfo::machineHostName().toStdString() +
                     "\n");
  ::chmod(Dir.path().toLocal8Bit().constData(), 0555);
  {
    TNoPermissionOverride AsAPlayer;
    try {
      TFileLock L(Lock, 0, 30000);
      ADD_FAILURE() << "took a lock it cannot remove";
    } catch (const EWriteError& E) {
      EXPECT_EQ(E.Message(), "Cannot remove the old lock " + Lock + " (Permission denied)");
    }
  }
  ::chmod(Dir.path().toLocal8Bit().constData(), 0755);
}

TEST(FileLockTest, ALinkInTheLocksPlaceIsSetAsideNotFollowed) {
  QTemporaryDir Dir;
  const std::string D = Dir.path().toStdString() + "/";
  ASSERT_EQ(::mkfifo((D + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink((D + "fifo").c_str(), (D + "x.lock").c_str()), 0);
  TFifoGuard Guard(D + "fifo");
  {
    TFileLock L(D + "x.lock", 0, 30000);
    EXPECT_EQ(L.Note(), D + "x.lock was a symbolic link to " + D +
                            "fifo, not a lock; it has been set aside as " + D + "x.lock.bad.");
  }
  EXPECT_FALSE(Guard.Fired());
  EXPECT_TRUE(fs::is_symlink(D + "x.lock.bad"));
  EXPECT_EQ(fs::status(D + "fifo").type(), fs::file_type::fifo);
}

}  // namespace
