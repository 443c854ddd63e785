/*
 * Turns every device call into a line of text in Calls and keeps just enough state for a test to
 * ask about. Loading hands out a numbered handle and remembers its file name, which later calls
 * look up to write readable lines. Constructing a recorder installs it and destroying it
 * reinstates the one before, so nested recorders must go in reverse order of creation.
 */
#include "SoundRecorder.h"

namespace {
// The stand-in in use, if any, so that one created while another exists
// gives the device back in the right order.
TSoundRecorder* Current = nullptr;

std::string BaseName(const std::string& Path) {
  // Either separator counts: "snd/bcollide.wav" gives "bcollide.wav", and a path without one comes
  // back whole.
  const std::size_t Slash = Path.find_last_of("/\\");
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}
}  // namespace

TSoundRecorder::TSoundRecorder() : Previous(Current) {
  Current = this;
  SetSoundDeviceForTesting(this);
}

TSoundRecorder::~TSoundRecorder() {
  Current = Previous;
  SetSoundDeviceForTesting(Previous);
}

std::vector<std::string> TSoundRecorder::Played() const {
  std::vector<std::string> Out;
  const std::string Prefix = "PlaySample ";
  for (const std::string& Call : Calls)
    if (Call.rfind(Prefix, 0) == 0 && Call != Prefix + "0")
      Out.push_back(Call.substr(Prefix.size()));
  return Out;
}

std::string TSoundRecorder::NameOf(THandle Handle) const {
  const auto It = Names.find(Handle);
  // An unknown or already freed handle shows as its number.
  return It != Names.end() ? It->second : std::to_string(Handle);
}

TSoundDevice::THandle TSoundRecorder::Load(const std::string& Kind, const std::string& FileName) {
  // Logged before the checks, so refused loads appear too, with their full path.
  Calls.push_back(Kind + " " + FileName);
  const std::string Name = BaseName(FileName);
  if (!IsOpen || FailFiles.count(Name)) return 0;
  Names[NextHandle] = Name;
  // Numbers start at 1 and are not reused after a free, so 0 can only mean failure.
  return NextHandle++;
}

bool TSoundRecorder::Open(int MixRate, int Channels) {
  Calls.push_back("Open " + std::to_string(MixRate) + " " + std::to_string(Channels));
  IsOpen = !FailOpen;
  return IsOpen;
}

void TSoundRecorder::Close() {
  Calls.push_back("Close");
  IsOpen = MusicPlaying = MusicPaused = false;
}

void TSoundRecorder::SetSfxVolume(int Volume) {
  Calls.push_back("SetSfxVolume " + std::to_string(Volume));
}

TSoundDevice::THandle TSoundRecorder::LoadSample(const std::string& FileName) {
  return Load("LoadSample", FileName);
}

void TSoundRecorder::PlaySample(THandle Sample) {
  Calls.push_back("PlaySample " + (Sample ? NameOf(Sample) : "0"));
}

void TSoundRecorder::FreeSample(THandle Sample) {
  Calls.push_back("FreeSample " + (Sample ? NameOf(Sample) : "0"));
  // Erased only after the line is written, since NameOf needs the entry.
  Names.erase(Sample);
}

TSoundDevice::THandle TSoundRecorder::LoadMusic(const std::string& FileName) {
  return Load("LoadMusic", FileName);
}

void TSoundRecorder::SetMusicVolume(THandle Music, int Volume) {
  Calls.push_back("SetMusicVolume " + (Music ? NameOf(Music) : "0") + " " + std::to_string(Volume));
}

void TSoundRecorder::PlayMusic(THandle Music) {
  Calls.push_back("PlayMusic " + (Music ? NameOf(Music) : "0"));
  if (Music) {
    MusicPlaying = true;
    MusicPaused = false;
  }
}

void TSoundRecorder::SetMusicPaused(THandle Music, bool Paused) {
  Calls.push_back("SetMusicPaused " + (Music ? NameOf(Music) : "0") + (Paused ? " 1" : " 0"));
  // Pausing with no tune playing is logged but changes no state.
  if (Music && MusicPlaying) MusicPaused = Paused;
}

void TSoundRecorder::StopAllMusic() {
  Calls.push_back("StopAllMusic");
  MusicPlaying = MusicPaused = false;
}

void TSoundRecorder::FreeMusic(THandle Music) {
  Calls.push_back("FreeMusic " + (Music ? NameOf(Music) : "0"));
  if (Music) MusicPlaying = MusicPaused = false;
  Names.erase(Music);
}
