#include "vmsettings.h"

#include <QSettings>

namespace GameSettings {

namespace {

// The organisation is the level editor's, so both programs' settings lie
// in one folder.
const char* const Organization = "Velmora";
const char* const Application = "Velmora";

QSettings Open() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
}

}  // namespace

bool Read(const TBoolKey& Key) { return Open().value(Key.Name, Key.Default).toBool(); }

void Write(const TBoolKey& Key, bool Value) { Open().setValue(Key.Name, Value); }

}  // namespace GameSettings
