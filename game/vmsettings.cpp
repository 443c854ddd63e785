#include "vmsettings.h"

#include <QSettings>

#include <algorithm>

namespace GameSettings {

namespace {

// The organisation is the level editor's, so both programs' settings lie
// in one folder.
const char* const Organization = "Velmora";
const char* const Application = "Velmora";
const char* const ZoomKey = "Zoom";
const char* const LevelSetKey = "LevelSet";

QSettings Open() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
}

}  // namespace

bool Read(const TBoolKey& Key) { return Open().value(Key.Name, Key.Default).toBool(); }

void Write(const TBoolKey& Key, bool Value) { Open().setValue(Key.Name, Value); }

int SavedZoom() { return std::max(Open().value(ZoomKey, 0).toInt(), 0); }

void SaveZoom(int Zoom) { Open().setValue(ZoomKey, Zoom); }

std::string SavedLevelSet() { return Open().value(LevelSetKey, "").toString().toStdString(); }

void SaveLevelSet(const std::string& Key) {
  Open().setValue(LevelSetKey, QString::fromStdString(Key));
}

}  // namespace GameSettings
