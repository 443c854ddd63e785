// The generated sounds and the mixer device that plays them: every effect is
// a clean, short WAV the mixer loads, the tune is a valid module of at least
// a minute, and through SDL's disk driver both come out as real sound.
#include "FileAccess.h"
#include "Hostile.h"
#include "Sound.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The path hangs on the executable's own folder, so the tests find the sounds from whatever
// working directory they are started in. The trailing slash lets callers append a bare file name.
std::string SoundsDir() {
  return QCoreApplication::applicationDirPath().toStdString() + "/sounds/";
}

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they index into it.
std::vector<unsigned char> ReadFile(const std::string& Path) {
  std::ifstream F(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number from its highest byte down: the bytes 44 AC give AC44 hex, which is
// 44100. At most 4 bytes fit the result, and at() throws when the field runs past the end.
unsigned Le(const std::vector<unsigned char>& B, std::size_t At, int Bytes) {
  unsigned V = 0;
  for (int I = Bytes - 1; I >= 0; I--) V = V << 8 | B.at(At + std::size_t(I));
  return V;
}
// Module files store their 16-bit numbers high byte first, unlike WAV, so the bytes 01 02 give
// 258.
unsigned Be16(const std::vector<unsigned char>& B, std::size_t At) {
  return unsigned(B.at(At)) << 8 | B.at(At + 1);
}

// Runs each test on the real mixer device with the given SDL audio driver,
// and closes it afterwards whatever happened.
class MixerTest : public testing::Test {
 protected:
  // SDL reads this variable when its audio starts, so a test must call this before Device.Open.
  void UseDriver(const char* Driver) { setenv("SDL_AUDIODRIVER", Driver, 1); }
  void TearDown() override {
    // gtest runs TearDown even after a failed ASSERT, so a test that stops half way still gives
    // the device up before the driver is put back to dummy.
    SoundDevice().Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  TSoundDevice& Device = SoundDevice();
};

// --- The effects ---

class EffectFile : public MixerTest, public testing::WithParamInterface<const char*> {};

TEST_P(EffectFile, IsShortCleanMonoPcmThatTheMixerLoads) {
  const std::string Path = SoundsDir() + GetParam();
  const std::vector<unsigned char> B = ReadFile(Path);
  // 44 bytes is the plain header: 12 for RIFF, 24 for the format chunk and 8 for the data chunk's
  // own header. The fixed offsets below rely on it.
  ASSERT_GE(B.size(), 44u) << Path;
  ASSERT_EQ(std::string(B.begin(), B.begin() + 4), "RIFF");
  ASSERT_EQ(std::string(B.begin() + 8, B.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le(B, 20, 2), 1u);  // PCM
  EXPECT_EQ(Le(B, 22, 2), 1u);  // mono
  EXPECT_EQ(Le(B, 24, 4), 44100u);
  EXPECT_EQ(Le(B, 34, 2), 16u);
  ASSERT_EQ(std::string(B.begin() + 36, B.begin() + 40), "data");
  const std::size_t Count = Le(B, 40, 4) / 2;
  // The samples must fill the rest of the file exactly. An odd data length fails here, since the
  // halving above drops its last byte, and so does a further chunk after the data.
  ASSERT_EQ(B.size(), 44 + Count * 2);

  // With one channel a sample is a moment in time, so the limits stand for 2205 and 88200 samples.
  const double Seconds = double(Count) / 44100;
  EXPECT_GE(Seconds, 0.05);
  EXPECT_LE(Seconds, 2.0);
  // The cast to 16 bits brings the sign back: FFFF hex becomes -1, not 65535. Widening to int
  // before abs lets -32768 become 32768, which then counts as clipping.
  int Peak = 0;
  for (std::size_t I = 0; I < Count; I++)
    Peak = std::max(Peak, std::abs(int(std::int16_t(Le(B, 44 + 2 * I, 2)))));
  EXPECT_LT(Peak, 32767) << "clips";
  EXPECT_GT(Peak, 8000) << "barely audible";
  // No click where it starts or stops.
  EXPECT_LE(std::abs(int(std::int16_t(Le(B, 44, 2)))), 64);
  // 64 is about 0.2 percent of full scale, a step too small to hear as a click.
  EXPECT_LE(std::abs(int(std::int16_t(Le(B, 44 + 2 * (Count - 1), 2)))), 64);

  ASSERT_TRUE(Device.Open(44100, 32));
  const TSoundDevice::THandle Sample = Device.LoadSample(Path);
  EXPECT_NE(Sample, 0u) << Mix_GetError();
  Device.FreeSample(Sample);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectFile,
                         testing::Values("whoosh1.wav", "bcollide.wav", "pcollide.wav",
                                         "ocollide.wav", "lostlife.wav", "levend.wav", "Died.wav",
                                         "powerup.wav"));

// --- The tune ---

// The module's own structure: 31 sample headers whose lengths and loops fit,
// an order table of existing patterns, and nothing missing or left over.
TEST(Module, IsAWellFormedFourChannelModule) {
  const std::vector<unsigned char> B = ReadFile(SoundsDir() + "andante.mod");
  ASSERT_GE(B.size(), 1084u);
  EXPECT_EQ(std::string(B.begin() + 1080, B.begin() + 1084), "M.K.");
  // The title takes 20 bytes and the 31 sample headers 30 each, so the song length lies at 950.
  // The order table follows at 952 and its 128 entries end at 1080, where the tag is.
  const unsigned SongLength = B[950];
  ASSERT_GE(SongLength, 1u);
  ASSERT_LE(SongLength, 128u);
  unsigned Patterns = 0;
  // Patterns are numbered from 0, so a highest entry of 3 means 4 stored patterns. The whole table
  // is searched, not just the entries within the song length, as the size check below needs the
  // number stored.
  for (unsigned I = 0; I < 128; I++) Patterns = std::max(Patterns, B[952 + I] + 1u);
  std::size_t SampleBytes = 0;
  for (int S = 0; S < 31; S++) {
    const std::size_t H = 20 + std::size_t(S) * 30;
    const unsigned Length = Be16(B, H + 22), Volume = B[H + 25];
    const unsigned LoopStart = Be16(B, H + 26), LoopLength = Be16(B, H + 28);
    EXPECT_LE(Volume, 64u) << "sample " << S + 1;
    // A loop length of 0 or 1 means the sample does not loop. Lengths and loops are both in
    // two-byte words, so they compare directly.
    if (LoopLength > 1) {
      EXPECT_LE(LoopStart + LoopLength, Length) << "sample " << S + 1;
    }
    SampleBytes += 2 * std::size_t(Length);
  }
  // A pattern is 64 rows of 4 channels at 4 bytes, 1024 in all. With 4 patterns and 10000 sample
  // bytes the file must be 1084 + 4096 + 10000 = 15180 bytes long.
  EXPECT_EQ(B.size(), 1084 + Patterns * 1024u + SampleBytes);
}

TEST_F(MixerTest, ModuleLoadsAsAModuleOfAtLeastAMinute) {
  ASSERT_TRUE(Device.Open(44100, 32));
  Mix_Music* Music = Mix_LoadMUS((SoundsDir() + "andante.mod").c_str());
  ASSERT_NE(Music, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(Music), MUS_MOD);
  EXPECT_GE(Mix_MusicDuration(Music), 60.0);
  Mix_FreeMusic(Music);
}

// --- Through the disk driver: real sound comes out ---

class DiskOutput : public MixerTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", Output.c_str(), 1);
  }
  void TearDown() override {
    // The device closes first, so that nothing is still writing to the file when it is removed.
    MixerTest::TearDown();
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(Output);
  }
  // The loudest sample written, as 16-bit stereo.
  int Peak() {
    const std::vector<unsigned char> B = ReadFile(Output);
    int Max = 0;
    // Left and right samples are read as one run, and an odd byte at the end is left out. A
    // missing or empty file gives a peak of 0, which fails the test.
    for (std::size_t I = 0; I + 1 < B.size(); I += 2)
      Max = std::max(Max, std::abs(int(std::int16_t(Le(B, I, 2)))));
    return Max;
  }
  // The process id keeps test processes running side by side from writing to the same file.
  const std::string Output =
      (std::filesystem::temp_directory_path() / ("vm_disk_audio_" + std::to_string(getpid())))
          .string();
};

TEST_P(DiskOutput, PlayingWritesSoundThatIsNotSilence) {
  const std::string File = GetParam();
  ASSERT_TRUE(Device.Open(44100, 32)) << SDL_GetError();
  const bool IsMusic = File.ends_with(".mod");
  const TSoundDevice::THandle Handle =
      IsMusic ? Device.LoadMusic(SoundsDir() + File) : Device.LoadSample(SoundsDir() + File);
  ASSERT_NE(Handle, 0u);
  if (IsMusic) {
    Device.SetMusicVolume(Handle, 254);
    Device.PlayMusic(Handle);
  } else {
    Device.SetSfxVolume(254);
    Device.PlaySample(Handle);
  }
  // The disk driver writes at the pace of a sound card.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  IsMusic ? Device.FreeMusic(Handle) : Device.FreeSample(Handle);
  // Closing ends the writing before Peak reads the file; TearDown then closes a second time.
  Device.Close();
  EXPECT_GT(Peak(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Sounds, DiskOutput,
                         testing::Values("bcollide.wav", "powerup.wav", "andante.mod"));

// --- The device's own rules ---

TEST_F(MixerTest, VolumesAreScaledToTheMixersRange) {
  ASSERT_TRUE(Device.Open(44100, 32));
  EXPECT_EQ(Mix_AllocateChannels(-1), 32);
  const TSoundDevice::THandle Music = Device.LoadMusic(SoundsDir() + "andante.mod");
  ASSERT_NE(Music, 0u);
  // The pairs fit Ours * 128 / 255 rounded to the nearest, after clamping to 0..255: 128 gives
  // 64.25 and so 64, and 254 gives 127.5 less a trace and so 127.
  const int Cases[][2] = {{0, 0}, {1, 1}, {128, 64}, {254, 127}, {255, 128}, {300, 128}, {-5, 0}};
  for (const auto& [Ours, Mixers] : Cases) {
    Device.SetSfxVolume(Ours);
    Device.SetMusicVolume(Music, Ours);
    // A volume of -1 asks without changing anything. Channels 0 and 31 are the first and last of
    // the 32 opened.
    EXPECT_EQ(Mix_Volume(0, -1), Mixers) << Ours;
    EXPECT_EQ(Mix_Volume(31, -1), Mixers) << Ours;
    EXPECT_EQ(Mix_VolumeMusic(-1), Mixers) << Ours;
  }
  Device.FreeMusic(Music);
}

TEST_F(MixerTest, MusicPlaysPausesResumesAndStops) {
  ASSERT_TRUE(Device.Open(44100, 32));
  const TSoundDevice::THandle Music = Device.LoadMusic(SoundsDir() + "andante.mod");
  ASSERT_NE(Music, 0u);
  Device.PlayMusic(Music);
  EXPECT_TRUE(Mix_PlayingMusic());
  Device.SetMusicPaused(Music, true);
  EXPECT_TRUE(Mix_PausedMusic());
  Device.SetMusicPaused(Music, false);
  EXPECT_FALSE(Mix_PausedMusic());
  Device.StopAllMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  Device.FreeMusic(Music);
}

TEST_F(MixerTest, HandleZeroMissingFilesAndAClosedDeviceDoNothing) {
  // Before opening nothing loads.
  EXPECT_EQ(Device.LoadSample(SoundsDir() + "bcollide.wav"), 0u);
  EXPECT_EQ(Device.LoadMusic(SoundsDir() + "andante.mod"), 0u);
  Device.PlaySample(0);
  Device.StopAllMusic();

  ASSERT_TRUE(Device.Open(44100, 32));
  EXPECT_EQ(Device.LoadSample(SoundsDir() + "missing.wav"), 0u);
  EXPECT_EQ(Device.LoadMusic(SoundsDir() + "missing.mod"), 0u);
  Device.PlaySample(0);
  Device.FreeSample(0);
  Device.SetMusicVolume(0, 254);
  Device.PlayMusic(0);
  Device.SetMusicPaused(0, true);
  Device.FreeMusic(0);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);
  Device.Close();
  Device.Close();
  // The audio subsystem itself must be down, not just the mixer on top of it.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The mixer is handed only what the file gate read: a folder, a FIFO, a
// device, a file over 32 MiB or an empty one loads as handle 0, at once.
TEST_F(MixerTest, FilesThatAreNoSoundFilesLoadAsNothing) {
  QTemporaryDir Dir;
  const std::string D = Dir.path().toStdString() + "/";
  ASSERT_EQ(::mkdir((D + "folder.mod").c_str(), 0700), 0);
  // Opening a FIFO to read normally blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo((D + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (D + "zero").c_str()), 0);
  std::filesystem::copy_file(SoundsDir() + "andante.mod", D + "big");
  // The copy still begins as a valid module and is one byte over the limit, so its size is what
  // must turn it away.
  std::filesystem::resize_file(D + "big", FileSizeLimit(TFileKind::fkSound) + 1);
  // The unnamed stream creates the file and closes it at once, leaving it at zero bytes.
  std::ofstream(D + "empty");
  ASSERT_TRUE(Device.Open(44100, 32));
  for (const char* Name : {"folder.mod", "fifo", "zero", "big", "empty"}) {
    SCOPED_TRACE(Name);
    TFifoGuard Guard(D + "fifo");
    EXPECT_EQ(Device.LoadSample(D + Name), 0u);
    EXPECT_EQ(Device.LoadMusic(D + Name), 0u);
    EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
  }
}

TEST_F(MixerTest, AFailedOpenLeavesNothingBehind) {
  UseDriver("no-such-driver");
  EXPECT_FALSE(Device.Open(44100, 32));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(Device.LoadSample(SoundsDir() + "bcollide.wav"), 0u);
  UseDriver("dummy");
  // The same device must open once the driver is a real one, so a failed attempt may not block a
  // later one.
  EXPECT_TRUE(Device.Open(44100, 32));
}

}  // namespace
