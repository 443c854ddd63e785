#include "vmSound.h"

#include "Dialogs.h"
#include "Sound.h"
#include "StartupTrace.h"
#include "vm_frm1.h"
#include "vmconstvar.h"

#include <cfenv>

namespace {

using THandle = TSoundDevice::THandle;
constexpr int SfxCount = 8;
constexpr int MixRate = 44100;
constexpr int MixChannels = 32;
constexpr int Volume = 254;

// The effects' files, indexed by TSfx.
const char* const SfxFiles[SfxCount] = {"whoosh1.wav",  "bcollide.wav", "pcollide.wav",
                                        "ocollide.wav", "lostlife.wav", "levend.wav",
                                        "Died.wav",     "powerup.wav"};
// The order in which the effects are loaded, and later freed.
constexpr TSfx LoadOrder[SfxCount] = {sfxNewGame,  sfxBrickHit, sfxPaddleHit, sfxFloorBounce,
                                      sfxLevelEnd, sfxLifeLost, sfxGameOver,  sfxPowerUp};

// Handle 0 is a file that did not load; the device ignores calls with it.
THandle SfxSamples[SfxCount] = {};
THandle MusicHandle = 0;

// The Options items exist only while the window does; tests run without one.
TMenuItem* SoundFXItem() { return Form1 ? Form1->SoundFX1 : nullptr; }
TMenuItem* MusicItem() { return Form1 ? Form1->Music1 : nullptr; }
void SetItem(TMenuItem* Item, bool Checked, bool Enabled) {
  if (!Item) return;
  Item->SetChecked(Checked);
  Item->SetEnabled(Enabled);
}
void SetCheck(TMenuItem* Item, bool Checked) {
  if (Item) Item->SetChecked(Checked);
}

}  // namespace

void InitSound() {
  const bool Opened = SoundDevice().Open(MixRate, MixChannels);
  TraceStartup("sound device");
  // The paddle deflection rounds with std::lrint and relies on ties going to
  // the even neighbour: keep rounding to nearest for the whole run, whatever
  // the audio layer did while opening.
  std::fesetround(FE_TONEAREST);
  if (Opened) {
    SoundAvailable = SfxOn = MusicOn = true;
    LoadSamples();
    TraceStartup("effects");
    SetItem(SoundFXItem(), true, true);
    SetItem(MusicItem(), true, true);
    SoundDevice().SetSfxVolume(Volume);
    LoadMusic();
    TraceStartup("tune");
  } else {
    ShowMessage("ERROR: Unable to allocate sound channels - sound disabled");
    SoundAvailable = SfxOn = MusicOn = false;
    SetItem(SoundFXItem(), false, false);
    SetItem(MusicItem(), false, false);
  }
}

void CloseSound() {
  if (!SoundAvailable) return;
  for (TSfx Id : LoadOrder) {
    SoundDevice().FreeSample(SfxSamples[Id]);
    SfxSamples[Id] = 0;
  }
  SoundDevice().FreeMusic(MusicHandle);
  MusicHandle = 0;
  SoundDevice().Close();
}

void LoadSamples() {
  for (TSfx Id : LoadOrder) SfxSamples[Id] = SoundDevice().LoadSample(SoundsDir + SfxFiles[Id]);
}

void PlaySfx(TSfx Id) {
  if (!SfxOn) return;
  if (Id >= SfxCount) return;
  SoundDevice().PlaySample(SfxSamples[Id]);
}

void LoadMusic() {
  if (MusicHandle != 0) SoundDevice().FreeMusic(MusicHandle);
  MusicHandle = 0;
  MusicHandle = SoundDevice().LoadMusic(SoundsDir + "andante.mod");
  SoundDevice().SetMusicVolume(MusicHandle, Volume);
}

void PlayMusic() {
  if (MusicOn) SoundDevice().PlayMusic(MusicHandle);
}

void StopMusic() { SoundDevice().StopAllMusic(); }

void PauseMusic() {
  if (MusicOn) SoundDevice().SetMusicPaused(MusicHandle, true);
}

void UnpauseMusic() {
  if (MusicOn) SoundDevice().SetMusicPaused(MusicHandle, false);
}

void SoundFX1Click() {
  // The check mark decides; without a window it follows the switch.
  TMenuItem* Item = SoundFXItem();
  if (Item ? Item->Checked() : SfxOn) {
    SfxOn = false;
    SetCheck(Item, false);
  } else if (SoundAvailable) {
    SfxOn = true;
    SetCheck(Item, true);
  }
}

void Music1Click() {
  TMenuItem* Item = MusicItem();
  if (Item ? Item->Checked() : MusicOn) {
    MusicOn = false;
    SetCheck(Item, false);
    StopMusic();
  } else if (SoundAvailable) {
    MusicOn = true;
    SetCheck(Item, true);
    PlayMusic();
  }
}
