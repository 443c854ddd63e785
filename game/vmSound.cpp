#include "vmSound.h"

#include "vm_frm1.h"
#include "vmconstvar.h"

// Placeholder: sound stays unavailable until the device is written.
void InitSound() {
  SoundAvailable = SfxOn = MusicOn = false;
  if (Form1) {
    Form1->SoundFX1->SetChecked(false);
    Form1->SoundFX1->SetEnabled(false);
    Form1->Music1->SetChecked(false);
    Form1->Music1->SetEnabled(false);
  }
}
void CloseSound() {}
void LoadSamples() {}
void PlaySfx(TSfx) {}
void LoadMusic() {}
void PlayMusic() {}
void StopMusic() {}
void PauseMusic() {}
void UnpauseMusic() {}
void SoundFX1Click() {}
void Music1Click() {}
