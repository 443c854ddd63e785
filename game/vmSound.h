// The sound effects and the music, played through the sound device.
//
// InitGame opens it (InitSound, PlayMusic), the window's destruction closes
// it (CloseSound), the game procedures play effects (PlaySfx), PauseGame and
// ResumeGame pause and resume the music, and the Options menu switches both.
// It plays through the sound device (Sound.h) and sets the Options check
// marks through the game's view, when there is one.
#pragma once

#include "vmtypes.h"

void InitSound();
void CloseSound();
void LoadSamples();
void PlaySfx(TSfx Id);
void LoadMusic();
void PlayMusic();
void StopMusic();
void PauseMusic();
void UnpauseMusic();
// The Options menu commands.
void SoundFX1Click();
void Music1Click();
