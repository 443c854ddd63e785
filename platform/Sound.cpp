#include "Sound.h"
#include "FileAccess.h"
#include "SysUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace {

// The mixer's library is loaded when the device is first opened, not with
// the program: with the codecs and sound servers it pulls in it takes
// longer to load than the whole window takes to appear.
struct TMixerLib {
  decltype(&::SDL_SetHint) SDL_SetHint;
  decltype(&::SDL_Init) SDL_Init;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
  decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
  decltype(&::Mix_OpenAudio) Mix_OpenAudio;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
  decltype(&::Mix_Init) Mix_Init;
  decltype(&::Mix_Quit) Mix_Quit;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio;
  decltype(&::Mix_Volume) Mix_Volume;
  decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk;
  decltype(&::Mix_LoadMUS_RW) Mix_LoadMUS_RW;
  decltype(&::Mix_VolumeMusic) Mix_VolumeMusic;
  decltype(&::Mix_PlayMusic) Mix_PlayMusic;
  decltype(&::Mix_PauseMusic) Mix_PauseMusic;
  decltype(&::Mix_ResumeMusic) Mix_ResumeMusic;
  decltype(&::Mix_HaltMusic) Mix_HaltMusic;
  decltype(&::Mix_FreeMusic) Mix_FreeMusic;
};

template <typename F>
bool Bind(void* Lib, F& Fn, const char* Name) {
  Fn = reinterpret_cast<F>(dlsym(Lib, Name));
  return Fn != nullptr;
}

// The library with every entry bound, loaded once; nullptr when it or an
// entry is missing, which leaves the device unable to open.
const TMixerLib* MixerLib() {
  static const std::unique_ptr<TMixerLib> Loaded = []() -> std::unique_ptr<TMixerLib> {
    // SDL2_mixer's ABI name; SDL2 comes with it.
    void* H = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!H) return nullptr;
    auto L = std::make_unique<TMixerLib>();
    const bool All =
        Bind(H, L->SDL_SetHint, "SDL_SetHint") && Bind(H, L->SDL_Init, "SDL_Init") &&
        Bind(H, L->SDL_QuitSubSystem, "SDL_QuitSubSystem") &&
        Bind(H, L->SDL_RWFromConstMem, "SDL_RWFromConstMem") &&
        Bind(H, L->Mix_OpenAudio, "Mix_OpenAudio") &&
        Bind(H, L->Mix_AllocateChannels, "Mix_AllocateChannels") &&
        Bind(H, L->Mix_Init, "Mix_Init") && Bind(H, L->Mix_Quit, "Mix_Quit") &&
        Bind(H, L->Mix_CloseAudio, "Mix_CloseAudio") && Bind(H, L->Mix_Volume, "Mix_Volume") &&
        Bind(H, L->Mix_LoadWAV_RW, "Mix_LoadWAV_RW") &&
        Bind(H, L->Mix_PlayChannel, "Mix_PlayChannel") &&
        Bind(H, L->Mix_HaltChannel, "Mix_HaltChannel") &&
        Bind(H, L->Mix_FreeChunk, "Mix_FreeChunk") &&
        Bind(H, L->Mix_LoadMUS_RW, "Mix_LoadMUS_RW") &&
        Bind(H, L->Mix_VolumeMusic, "Mix_VolumeMusic") &&
        Bind(H, L->Mix_PlayMusic, "Mix_PlayMusic") &&
        Bind(H, L->Mix_PauseMusic, "Mix_PauseMusic") &&
        Bind(H, L->Mix_ResumeMusic, "Mix_ResumeMusic") &&
        Bind(H, L->Mix_HaltMusic, "Mix_HaltMusic") && Bind(H, L->Mix_FreeMusic, "Mix_FreeMusic");
    if (All) return L;
    dlclose(H);
    return nullptr;
  }();
  return Loaded.get();
}

// Our volumes run 0..255, the mixer's 0..MIX_MAX_VOLUME (128): scaled and
// rounded to nearest, so 255 is 128 and 254 is 127.
int MixerVolume(int Volume) {
  const int V = std::clamp(Volume, 0, 255);
  return (V * MIX_MAX_VOLUME + 127) / 255;
}

// A sound file's bytes, read through the file gate, as a stream the mixer
// reads from; nullptr when the gate refuses the file or it is empty.
SDL_RWops* OpenSoundBytes(const TMixerLib& Lib, const std::string& FileName, std::string& Bytes) {
  try {
    Bytes = ReadGuardedFile(FileName, TFileKind::fkSound);
  } catch (const Exception&) {
    return nullptr;
  }
  if (Bytes.empty()) return nullptr;
  return Lib.SDL_RWFromConstMem(Bytes.data(), int(Bytes.size()));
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
    Lib = MixerLib();
    if (!Lib) return false;
    // SDL would otherwise take over SIGINT and SIGTERM for an event queue
    // nobody reads, and the game could no longer be stopped by a signal.
    Lib->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Lib->SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    // Mixed 2048 frames at a time (46 ms at 44100 Hz): an effect starts a
    // little later than with smaller blocks, which a player does not notice,
    // while the mixer wakes half as often, which takes some 40 % off the
    // processor time the playing tune costs.
    if (Lib->Mix_OpenAudio(MixRate, AUDIO_S16SYS, 2, 2048) != 0) {
      Lib->SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Lib->Mix_AllocateChannels(Channels);
    // Without the module decoder the music fails to load and stays silent,
    // as a missing file does; the effects still play.
    Lib->Mix_Init(MIX_INIT_MOD);
    Opened = true;
    return true;
  }
  void Close() override {
    if (!Opened) return;
    Lib->Mix_HaltMusic();
    Lib->Mix_HaltChannel(-1);
    Lib->Mix_CloseAudio();
    Lib->Mix_Quit();
    Lib->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Opened = false;
  }
  void SetSfxVolume(int Volume) override {
    if (Opened) Lib->Mix_Volume(-1, MixerVolume(Volume));
  }
  THandle LoadSample(const std::string& FileName) override {
    if (!Opened) return 0;
    std::string Bytes;
    SDL_RWops* Stream = OpenSoundBytes(*Lib, FileName, Bytes);
    // The chunk keeps its own copy of the decoded sound.
    return Stream ? reinterpret_cast<THandle>(Lib->Mix_LoadWAV_RW(Stream, 1)) : 0;
  }
  void PlaySample(THandle Sample) override {
    if (Opened && Sample) Lib->Mix_PlayChannel(-1, Chunk(Sample), 0);
  }
  void FreeSample(THandle Sample) override {
    if (Opened && Sample) Lib->Mix_FreeChunk(Chunk(Sample));
  }
  THandle LoadMusic(const std::string& FileName) override {
    if (!Opened) return 0;
    auto Loaded = std::make_unique<TSong>();
    SDL_RWops* Stream = OpenSoundBytes(*Lib, FileName, Loaded->Bytes);
    if (!Stream) return 0;
    Loaded->Music = Lib->Mix_LoadMUS_RW(Stream, 1);
    if (!Loaded->Music) return 0;
    return reinterpret_cast<THandle>(Loaded.release());
  }
  // The mixer has one music volume, kept across songs.
  void SetMusicVolume(THandle Music, int Volume) override {
    if (Opened && Music) Lib->Mix_VolumeMusic(MixerVolume(Volume));
  }
  // The tune starts over each time it reaches its end.
  void PlayMusic(THandle Music) override {
    if (Opened && Music) Lib->Mix_PlayMusic(Song(Music)->Music, -1);
  }
  void SetMusicPaused(THandle Music, bool Paused) override {
    if (!Opened || !Music) return;
    if (Paused)
      Lib->Mix_PauseMusic();
    else
      Lib->Mix_ResumeMusic();
  }
  void StopAllMusic() override {
    if (Opened) Lib->Mix_HaltMusic();
  }
  void FreeMusic(THandle Music) override {
    if (!Opened || !Music) return;
    Lib->Mix_FreeMusic(Song(Music)->Music);
    delete Song(Music);
  }

 private:
  static Mix_Chunk* Chunk(THandle H) { return reinterpret_cast<Mix_Chunk*>(H); }
  static TSong* Song(THandle H) { return reinterpret_cast<TSong*>(H); }
  const TMixerLib* Lib = nullptr;  // bound by the first Open
  bool Opened = false;
};

TMixerSound MixerSound;
TSoundDevice* Installed = nullptr;

}  // namespace

TSoundDevice& SoundDevice() { return Installed ? *Installed : MixerSound; }
void SetSoundDeviceForTesting(TSoundDevice* Device) { Installed = Device; }
