// The sound effects and the music, played through the sound device.
//
// InitGame opens it (InitSound, PlayMusic), the window's destruction closes
// it (CloseSound), the game procedures play effects (PlaySfx), PauseGame and
// ResumeGame pause and resume the music, and the Options menu switches both.
// It plays through the sound device (Sound.h) and sets the Options check
// marks through the game's view, when there is one. The player's choices
// are kept between runs (vmsettings).
#pragma once

#include "vmtypes.h"

#include <QtGlobal>

#include <string>

// What the player is told at start-up when no sound device opens, and the
// check box that stops it being told again.
// English, shown through Tr("vmSound", ...).
inline const char* const NoSoundMessage =
    QT_TRANSLATE_NOOP("vmSound", "ERROR: Unable to allocate sound channels - sound disabled");
inline const char* const NoSoundOffer = QT_TRANSLATE_NOOP("vmSound", "Do not show this again");
// What the volume dialog says when no sound device opened.
inline const char* const NoSoundVolumeNote = QT_TRANSLATE_NOOP(
    "vmSound",
    "There is no sound device: nothing can be heard now, but the volumes chosen are kept for "
    "the next run.");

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
// Options > Volume...: the effects' and the music's volumes, heard as
// their sliders move, kept in the settings when OK'd (also without a
// sound device, for the next run); Cancel puts back those before.
void Volume1Click();
// A volume in percent as the sound device takes it (0..255; 100 % is the
// device's loudest but one, as the game always played).
int DeviceVolume(int Percent);
