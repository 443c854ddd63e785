#include "Sound.h"
#include "FileAccess.h"
#include "SysUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>

namespace {

// Our volumes run 0..255, the mixer's 0..MIX_MAX_VOLUME (128): scaled and
// rounded to nearest, so 255 is 128 and 254 is 127.
int MixerVolume(int Volume) {
  const int V = std::clamp(Volume, 0, 255);
  return (V * MIX_MAX_VOLUME + 127) / 255;
}

// A sound file's bytes, read through the file gate, as a stream the mixer
// reads from; nullptr when the gate refuses the file or it is empty.
SDL_RWops* OpenSoundBytes(const std::string& FileName, std::string& Bytes) {
  try {
    Bytes = ReadGuardedFile(FileName, TFileKind::fkSound);
  } catch (const Exception&) {
    return nullptr;
  }
  if (Bytes.empty()) return nullptr;
  return SDL_RWFromConstMem(Bytes.data(), int(Bytes.size()));
}

// A loaded tune: the mixer may read from its bytes for as long as it plays.
struct TSong {
  std::string Bytes;
  Mix_Music* Music = nullptr;
};

// The mixer on SDL's audio: effects on mixing channels, one music stream.
// A handle is the mixer's chunk pointer, or our TSong for music. Files are
// read into memory through the file gate and handed to the mixer from
// there, so it never opens a file itself. Nothing happens before Open
// succeeds or after Close, nor with handle 0.
class TMixerSound : public TSoundDevice {
 public:
  bool Open(int MixRate, int Channels) override {
    if (Opened) return true;
    // SDL would otherwise take over SIGINT and SIGTERM for an event queue
    // nobody reads, and the game could no longer be stopped by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MixRate, AUDIO_S16SYS, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(Channels);
    // Without the module decoder the music fails to load and stays silent,
    // as a missing file does; the effects still play.
    Mix_Init(MIX_INIT_MOD);
    Opened = true;
    return true;
  }
  void Close() override {
    if (!Opened) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Opened = false;
  }
  void SetSfxVolume(int Volume) override {
    if (Opened) Mix_Volume(-1, MixerVolume(Volume));
  }
  THandle LoadSample(const std::string& FileName) override {
    if (!Opened) return 0;
    std::string Bytes;
    SDL_RWops* Stream = OpenSoundBytes(FileName, Bytes);
    // The chunk keeps its own copy of the decoded sound.
    return Stream ? reinterpret_cast<THandle>(Mix_LoadWAV_RW(Stream, 1)) : 0;
  }
  void PlaySample(THandle Sample) override {
    if (Opened && Sample) Mix_PlayChannel(-1, Chunk(Sample), 0);
  }
  void FreeSample(THandle Sample) override {
    if (Opened && Sample) Mix_FreeChunk(Chunk(Sample));
  }
  THandle LoadMusic(const std::string& FileName) override {
    if (!Opened) return 0;
    auto Loaded = std::make_unique<TSong>();
    SDL_RWops* Stream = OpenSoundBytes(FileName, Loaded->Bytes);
    if (!Stream) return 0;
    Loaded->Music = Mix_LoadMUS_RW(Stream, 1);
    if (!Loaded->Music) return 0;
    return reinterpret_cast<THandle>(Loaded.release());
  }
  // The mixer has one music volume, kept across songs.
  void SetMusicVolume(THandle Music, int Volume) override {
    if (Opened && Music) Mix_VolumeMusic(MixerVolume(Volume));
  }
  // The tune starts over each time it reaches its end.
  void PlayMusic(THandle Music) override {
    if (Opened && Music) Mix_PlayMusic(Song(Music)->Music, -1);
  }
  void SetMusicPaused(THandle Music, bool Paused) override {
    if (!Opened || !Music) return;
    if (Paused)
      Mix_PauseMusic();
    else
      Mix_ResumeMusic();
  }
  void StopAllMusic() override {
    if (Opened) Mix_HaltMusic();
  }
  void FreeMusic(THandle Music) override {
    if (!Opened || !Music) return;
    Mix_FreeMusic(Song(Music)->Music);
    delete Song(Music);
  }

 private:
  static Mix_Chunk* Chunk(THandle H) { return reinterpret_cast<Mix_Chunk*>(H); }
  static TSong* Song(THandle H) { return reinterpret_cast<TSong*>(H); }
  bool Opened = false;
};

TMixerSound MixerSound;
TSoundDevice* Installed = nullptr;

}  // namespace

TSoundDevice& SoundDevice() { return Installed ? *Installed : MixerSound; }
void SetSoundDeviceForTesting(TSoundDevice* Device) { Installed = Device; }
