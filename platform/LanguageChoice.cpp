/*
 * Keeps the player's language code in the game's settings, lists the codes that can be chosen, and
 * translates single texts into a named language. The code saved here is the same one that TrIn
 * turns into a translation file's name.
 */
#include "LanguageChoice.h"

#include "SettingsFile.h"
#include "SysUtils.h"
#include "Translate.h"

#include <QTranslator>

namespace {

// The game's settings file and key (game/vmsettings.cpp keeps the rest).
const char* const GameApplication = "Velmora";
const char* const LanguageKey = "Language";

}  // namespace

std::string SavedGameLanguage() {
  return TSettingsFile(GameApplication).Value(LanguageKey, "").toString().toStdString();
}

void SaveGameLanguage(const std::string& Language) {
  TSettingsFile(GameApplication).SetValue(LanguageKey, QString::fromStdString(Language));
}

const std::vector<TLanguageChoice>& LanguageChoices() {
  static const std::vector<TLanguageChoice> Choices = {{"en", "English"},
                                                       {"de", "Deutsch"},
                                                       {"fr", "Français"},
                                                       {"es", "Español"},
                                                       {"it", "Italiano"},
                                                       {"pl", "Polski"},
                                                       {"pt_BR", "Português (Brasil)"}};
  return Choices;
}

std::string TrIn(const std::string& Language, const char* Context, const char* Text) {
  // English is the source text itself, so no file is needed.
  if (Language.empty() || Language == "en") return Text;
  // T is local and never installed, so the language of the running program stays as it is; the
  // file is loaded anew on each call.
  QTranslator T;
  if (!T.load(QString::fromStdString("velmora_" + Language),
              QString::fromStdString(DataDir() + "translations")))
    return Text;
  const QString Said = T.translate(Context, Text);
  // A text the file does not translate comes back empty, and the English is given instead.
  return Said.isEmpty() ? std::string(Text) : Said.toStdString();
}
