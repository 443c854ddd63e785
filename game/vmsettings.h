// The options the game keeps between runs, in the player's settings file
// Velmora.ini, beside the level editor's (SettingsFile.h: a file that cannot
// be read gives the defaults; a change that cannot be kept holds for the
// run and is said once).
//
// Read and written by the audio module (vmSound) and the window; tests
// point the settings folder at one of their own
// (SetSettingsFolderForTesting), so they never touch the player's settings.
#pragma once

#include <string>

namespace GameSettings {

// The keys, each with the value the game has before the player chooses.
struct TBoolKey {
  const char* Name;
  bool Default;
};

// --- The sound ---
inline constexpr TBoolKey SoundFXKey = {"SoundFX", true};
inline constexpr TBoolKey MusicKey = {"Music", true};
// The player asked not to be told again that no sound device opened; a
// device that opens again forgets it.
inline constexpr TBoolKey HideNoSoundKey = {"HideNoSoundMessage", false};

bool Read(const TBoolKey& Key);
void Write(const TBoolKey& Key, bool Value);

// A volume in percent: 0 to 100 in steps of 10. A value out of that range,
// or between steps, or no number, reads as the default.
struct TPercentKey {
  const char* Name;
  int Default;
};
inline constexpr TPercentKey EffectsVolumeKey = {"EffectsVolume", 100};
inline constexpr TPercentKey MusicVolumeKey = {"MusicVolume", 100};

int Read(const TPercentKey& Key);
void Write(const TPercentKey& Key, int Value);

// A text, such as a key's name (vmkeys), with the value it has when absent.
std::string ReadText(const std::string& Name, const std::string& Default);
void WriteText(const std::string& Name, const std::string& Value);

// --- The window ---
// The zoom the player chose last, or 0 when none was chosen yet.
int SavedZoom();
void SaveZoom(int Zoom);

// --- The level set ---
// The key of the set the player chose for New (LevelSets::TLevelSet::Key),
// or "" when none was chosen yet.
std::string SavedLevelSet();
void SaveLevelSet(const std::string& Key);

// --- The language ---
// The language the player chose (Translate.h: "de", "fr", "es", "it", "pl",
// "pt_BR", or "en" for English), or "" to follow the desktop. Read at the
// start of a run: a change holds from the next.
std::string SavedLanguage();
void SaveLanguage(const std::string& Language);

}  // namespace GameSettings
