#include "vmsettings.h"

#include <QSettings>

#include <algorithm>

namespace {

const char* const SettingsOrganization = "Velmora";
const char* const SettingsApplication = "Velmora";
const char* const ZoomKey = "Zoom";

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsOrganization,
                   SettingsApplication);
}

}  // namespace

int SavedZoom() { return std::max(Settings().value(ZoomKey, 0).toInt(), 0); }

void SaveZoom(int Zoom) { Settings().setValue(ZoomKey, Zoom); }
