/*
 * Stores the game's options as named values in a settings file. Each call opens its own
 * TSettingsFile, so no value is cached here and no order of calls is needed. Values are checked
 * when read, not when written; the language goes through separate functions.
 */
#include "vmsettings.h"

#include "LanguageChoice.h"
#include "SettingsFile.h"

#include <algorithm>

namespace GameSettings {

namespace {

// Beside the level editor's settings, in one folder (SettingsFile.h).
const char* const Application = "Velmora";
const char* const ZoomKey = "Zoom";
const char* const LevelSetKey = "LevelSet";

TSettingsFile Open() { return TSettingsFile(Application); }

}  // namespace

bool Read(const TBoolKey& Key) { return Open().Value(Key.Name, Key.Default).toBool(); }

void Write(const TBoolKey& Key, bool Value) { Open().SetValue(Key.Name, Value); }

int Read(const TPercentKey& Key) {
  bool Number = false;
  const int V = Open().Value(Key.Name, Key.Default).toInt(&Number);
  // 70 is kept, while 75, 110 or a text gives the default. The test for V >= 0 is needed because
  // -10 % 10 is 0 too.
  return Number && V >= 0 && V <= 100 && V % 10 == 0 ? V : Key.Default;
}

void Write(const TPercentKey& Key, int Value) { Open().SetValue(Key.Name, Value); }

std::string ReadText(const std::string& Name, const std::string& Default) {
  return Open()
      .Value(QString::fromStdString(Name), QString::fromStdString(Default))
      .toString()
      .toStdString();
}

void WriteText(const std::string& Name, const std::string& Value) {
  Open().SetValue(QString::fromStdString(Name), QString::fromStdString(Value));
}

// A text that is no number converts to 0 and a negative one is raised to 0, so both read as no
// zoom chosen.
int SavedZoom() { return std::max(Open().Value(ZoomKey, 0).toInt(), 0); }

void SaveZoom(int Zoom) { Open().SetValue(ZoomKey, Zoom); }

std::string SavedLevelSet() { return Open().Value(LevelSetKey, "").toString().toStdString(); }

void SaveLevelSet(const std::string& Key) {
  Open().SetValue(LevelSetKey, QString::fromStdString(Key));
}

std::string SavedLanguage() { return SavedGameLanguage(); }

void SaveLanguage(const std::string& Language) { SaveGameLanguage(Language); }

}  // namespace GameSettings
