// The sound device: effects on mixing channels and one music module.
//
// The programs use the SDL2_mixer device; tests install a stand-in that
// records every call. Handles are opaque; 0 is a handle that failed to load,
// and every call made with it does nothing. Volumes are 0..255.
#pragma once

#include <cstdint>
#include <string>

class TSoundDevice {
 public:
  using THandle = std::uintptr_t;
  virtual ~TSoundDevice() = default;
  // True when the device opened with that mix rate and channel count.
  virtual bool Open(int MixRate, int Channels) = 0;
  virtual void Close() = 0;
  virtual void SetSfxVolume(int Volume) = 0;
  virtual THandle LoadSample(const std::string& FileName) = 0;
  // Starts the sample on a free channel and returns at once.
  virtual void PlaySample(THandle Sample) = 0;
  virtual void FreeSample(THandle Sample) = 0;
  virtual THandle LoadMusic(const std::string& FileName) = 0;
  virtual void SetMusicVolume(THandle Music, int Volume) = 0;
  virtual void PlayMusic(THandle Music) = 0;
  virtual void SetMusicPaused(THandle Music, bool Paused) = 0;
  virtual void StopAllMusic() = 0;
  virtual void FreeMusic(THandle Music) = 0;
};

// The device in use: the SDL2_mixer one unless a stand-in is installed.
TSoundDevice& SoundDevice();
// Installs a stand-in (nullptr: back to the real device).
void SetSoundDeviceForTesting(TSoundDevice* Device);
