#include "vmSound.h"

#include "Translate.h"
#include "Dialogs.h"
#include "OptionDialogs.h"
#include "Sound.h"
#include "StartupTrace.h"
#include "vmconstvar.h"
#include "vmsettings.h"
#include "vmview.h"

#include <algorithm>

namespace {

using THandle = TSoundDevice::THandle;
constexpr int SfxCount = 8;
constexpr int MixRate = 44100;
constexpr int MixChannels = 32;
constexpr int LoudestVolume = 254;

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

// The Options items exist only while a view does; tests may run without one.
void SetItem(TViewCheck Item, bool Checked, bool Enabled) {
  if (!View) return;
  View->SetChecked(Item, Checked);
  View->SetEnabled(Item, Enabled);
}
void SetCheck(TViewCheck Item, bool Checked) {
  if (View) View->SetChecked(Item, Checked);
}

TVolumes SavedVolumes() {
  return {GameSettings::Read(GameSettings::EffectsVolumeKey),
          GameSettings::Read(GameSettings::MusicVolumeKey)};
}

void ApplyVolumes(const TVolumes& V) {
  SoundDevice().SetSfxVolume(DeviceVolume(V.Effects));
  SoundDevice().SetMusicVolume(MusicHandle, DeviceVolume(V.Music));
}

}  // namespace

void InitSound() {
  const bool Opened = SoundDevice().Open(MixRate, MixChannels);
  TraceStartup("sound device");
  if (Opened) {
    // The player's choices stand; the message about a missing device may
    // be shown again the next time one is missing.
    SoundAvailable = true;
    SfxOn = GameSettings::Read(GameSettings::SoundFXKey);
    MusicOn = GameSettings::Read(GameSettings::MusicKey);
    if (GameSettings::Read(GameSettings::HideNoSoundKey))
      GameSettings::Write(GameSettings::HideNoSoundKey, false);
    LoadSamples();
    TraceStartup("effects");
    SetItem(vcSoundFX, SfxOn, true);
    SetItem(vcMusic, MusicOn, true);
    SoundDevice().SetSfxVolume(DeviceVolume(SavedVolumes().Effects));
    LoadMusic();
    TraceStartup("tune");
  } else {
    // The remembered choices are left as they are, for a run with a device.
    SoundAvailable = SfxOn = MusicOn = false;
    if (!GameSettings::Read(GameSettings::HideNoSoundKey) &&
        ShowMessageOffering(Tr("vmSound", NoSoundMessage), Tr("vmSound", NoSoundOffer)))
      GameSettings::Write(GameSettings::HideNoSoundKey, true);
    SetItem(vcSoundFX, false, false);
    SetItem(vcMusic, false, false);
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
  SoundDevice().SetMusicVolume(MusicHandle, DeviceVolume(SavedVolumes().Music));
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
  // The check mark decides; without a view it follows the switch.
  if (View ? View->Checked(vcSoundFX) : SfxOn) {
    SfxOn = false;
    SetCheck(vcSoundFX, false);
  } else if (SoundAvailable) {
    SfxOn = true;
    SetCheck(vcSoundFX, true);
  } else {
    return;
  }
  GameSettings::Write(GameSettings::SoundFXKey, SfxOn);
}

void Music1Click() {
  if (View ? View->Checked(vcMusic) : MusicOn) {
    MusicOn = false;
    SetCheck(vcMusic, false);
    StopMusic();
  } else if (SoundAvailable) {
    MusicOn = true;
    SetCheck(vcMusic, true);
    PlayMusic();
  } else {
    return;
  }
  GameSettings::Write(GameSettings::MusicKey, MusicOn);
}

int DeviceVolume(int Percent) { return std::clamp(Percent, 0, 100) * LoudestVolume / 100; }

void Volume1Click() {
  const TVolumes Was = SavedVolumes();
  TShownVolumes Shown{.Caption = AppTitle + " - " + Tr("vmSound", "Volume"), .Volumes = Was};
  if (!SoundAvailable) Shown.Note = Tr("vmSound", NoSoundVolumeNote);
  // The player hears each step: an effect at the effects' new volume, the
  // music (when it is on) at its own, let play while the dialog is open
  // though the game stands paused.
  bool Unpaused = false;
  const auto Moved = [&Unpaused](const TVolumes& Now, bool EffectsMoved) {
    if (!SoundAvailable) return;
    ApplyVolumes(Now);
    if (EffectsMoved) {
      SoundDevice().PlaySample(SfxSamples[sfxPaddleHit]);
    } else if (MusicOn && Game.GameMode == gmPaused && !Unpaused) {
      SoundDevice().SetMusicPaused(MusicHandle, false);
      Unpaused = true;
    }
  };
  const std::optional<TVolumes> Chosen = ChooseVolumes(Shown, Moved);
  if (Unpaused && Game.GameMode == gmPaused) SoundDevice().SetMusicPaused(MusicHandle, true);
  if (!Chosen) {
    if (SoundAvailable) ApplyVolumes(Was);
    return;
  }
  GameSettings::Write(GameSettings::EffectsVolumeKey, Chosen->Effects);
  GameSettings::Write(GameSettings::MusicVolumeKey, Chosen->Music);
  if (SoundAvailable) ApplyVolumes(*Chosen);
}
