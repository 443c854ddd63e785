// A sound device for tests: it plays nothing and writes down every call.
//
// While one exists it is the installed device (SoundDevice() returns it);
// the one before comes back when it goes. Each call is kept as a line of
// text naming the file behind a handle, e.g. "LoadSample snd/bcollide.wav",
// "PlaySample bcollide.wav", "SetMusicPaused andante.mod 1", "PlaySample 0".
#pragma once

#include "Sound.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class TSoundRecorder : public TSoundDevice {
 public:
  TSoundRecorder();
  ~TSoundRecorder() override;
  TSoundRecorder(const TSoundRecorder&) = delete;
  TSoundRecorder& operator=(const TSoundRecorder&) = delete;

  // Open reports failure, as on a machine with no audio device.
  bool FailOpen = false;
  // Files (by name, without the folder) whose loading gives handle 0.
  std::set<std::string> FailFiles;

  // Every call in order.
  std::vector<std::string> Calls;
  // The file names of the samples started with a live handle, in order: the
  // effects a player would have heard.
  std::vector<std::string> Played() const;
  // Whether the device is open, and what the music is doing.
  bool IsOpen = false;
  bool MusicPlaying = false;
  bool MusicPaused = false;

  bool Open(int MixRate, int Channels) override;
  void Close() override;
  void SetSfxVolume(int Volume) override;
  THandle LoadSample(const std::string& FileName) override;
  void PlaySample(THandle Sample) override;
  void FreeSample(THandle Sample) override;
  THandle LoadMusic(const std::string& FileName) override;
  void SetMusicVolume(THandle Music, int Volume) override;
  void PlayMusic(THandle Music) override;
  void SetMusicPaused(THandle Music, bool Paused) override;
  void StopAllMusic() override;
  void FreeMusic(THandle Music) override;

 private:
  THandle Load(const std::string& Kind, const std::string& FileName);
  std::string NameOf(THandle Handle) const;
  std::map<THandle, std::string> Names;  // handle to file name, without the folder
  THandle NextHandle = 1;
  TSoundRecorder* Previous;  // the stand-in to put back, if any
};
