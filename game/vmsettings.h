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

// --- The window ---
// The zoom the player chose last, or 0 when none was chosen yet.
int SavedZoom();
void SaveZoom(int Zoom);

// --- The level set ---
// The key of the set the player chose for New (LevelSets::TLevelSet::Key),
// or "" when none was chosen yet.
std::string SavedLevelSet();
void SaveLevelSet(const std::string& Key);

}  // namespace GameSettings
