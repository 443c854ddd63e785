/*
 * Chooses the language of the program's texts and looks them up through Qt. InstallTranslations
 * turns the setting into a language, loads the message files and sets Translating; until then Tr
 * and TrN give back the source texts, so strings fetched earlier stay English. An empty language
 * name stands for those built-in texts. FormatText fills in arguments after the lookup, which lets
 * a translation reorder them.
 */
#include "Translate.h"

#include "StartupTrace.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

namespace {

// Set once a translator of ours is installed: until then Tr need not ask Qt.
bool Translating = false;

// The locale's messages category as the C library would pick it: C or
// POSIX (or none set) means the program's own texts.
bool MessagesLocaleIsC() {
  for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* Value = std::getenv(Name);
    // An empty variable counts as unset; the first one with a value decides alone, so LC_ALL=C
    // beats LANG=de_DE.UTF-8.
    if (Value == nullptr || *Value == '\0') continue;
    const std::string V(Value);
    return V == "C" || V == "POSIX" || V.starts_with("C.") || V.starts_with("POSIX.");
  }
  return true;
}

std::vector<std::string> DesktopLanguages() {
  std::vector<std::string> Result;
  for (const QString& Name : QLocale::system().uiLanguages()) Result.push_back(Name.toStdString());
  return Result;
}

}  // namespace

std::string Tr(const char* Context, const char* Text) {
  if (!Translating) return Text;
  return QCoreApplication::translate(Context, Text).toStdString();
}

std::string TrN(const char* Context, const char* Singular, const char* Plural, int N) {
  // Plural is the lookup key; Qt picks the form for N and fills in %n itself. Singular serves only
  // the untranslated path.
  if (Translating) return QCoreApplication::translate(Context, Plural, nullptr, N).toStdString();
  std::string Text = N == 1 ? Singular : Plural;
  const std::size_t At = Text.find("%n");
  if (At != std::string::npos) Text.replace(At, 2, std::to_string(N));
  return Text;
}

std::string FormatText(const std::string& Pattern, std::initializer_list<std::string> Args) {
  std::string Result;
  Result.reserve(Pattern.size());
  for (std::size_t i = 0; i < Pattern.size(); i++) {
    const char C = Pattern[i];
    if (C == '%' && i + 1 < Pattern.size() && Pattern[i + 1] >= '1' && Pattern[i + 1] <= '9') {
      const std::size_t N = std::size_t(Pattern[i + 1] - '1');
      // A number without an argument stays in the text as written. Arguments are appended without
      // being scanned, so a file name containing "%2" comes through intact. Only one digit is
      // read: "%10" is argument 1 followed by "0".
      if (N < Args.size()) {
        Result += *(Args.begin() + N);
        i++;
        continue;
      }
    }
    Result += C;
  }
  return Result;
}

const std::vector<std::string>& Languages() {
  static const std::vector<std::string> Ours = {"de", "fr", "es", "it", "pl", "pt_BR"};
  return Ours;
}

std::string ChooseLanguage(const std::string& Setting, const std::vector<std::string>& Desktop,
                           bool CLocale) {
  const auto& Ours = Languages();
  if (Setting == "en") return "";
  // An explicit choice wins even in the C locale; an unknown setting falls through to the
  // desktop's languages.
  if (std::find(Ours.begin(), Ours.end(), Setting) != Ours.end()) return Setting;
  if (CLocale) return "";
  for (std::string Name : Desktop) {
    // "de-DE", "de_DE.UTF-8" or "de_DE@euro": language and territory.
    Name = Name.substr(0, Name.find_first_of(".@"));
    std::replace(Name.begin(), Name.end(), '-', '_');
    const std::string Language = Name.substr(0, Name.find('_'));
    // English ends the search, as the built-in texts serve it: "en-US" before "de-DE" gives
    // English, while "nl-NL" before "fr-FR" is passed over and gives "fr".
    if (Language == "en" || Language == "C" || Language == "POSIX") return "";
    if (std::find(Ours.begin(), Ours.end(), Name) != Ours.end()) return Name;
    // No exact match, so the language alone decides: "de-AT" gives "de", and "pt-PT" gives
    // "pt_BR".
    for (const std::string& L : Ours)
      if (L.substr(0, L.find('_')) == Language) return L;
  }
  return "";
}

namespace {
// Kept for the rest of the run, as the application holds them by address.
QTranslator& OurTranslator() {
  static QTranslator T;
  return T;
}
QTranslator& QtTranslator() {
  static QTranslator T;
  return T;
}
}  // namespace

std::string LanguageFor(const std::string& Setting) {
  return ChooseLanguage(Setting, DesktopLanguages(), MessagesLocaleIsC());
}

std::string InstallTranslations(const std::string& Setting) {
  const std::string Language = LanguageFor(Setting);
  if (Language.empty()) {
    TraceStartup("translations: English");
    return "";
  }
  QTranslator& Ours = OurTranslator();
  QTranslator& Qts = QtTranslator();
  const QString Name = QString::fromStdString(Language);
  // If our file does not load, Translating is left as it was, yet Qt's own texts are still tried
  // and the chosen language is still returned.
  if (Ours.load("velmora_" + Name, QString::fromStdString(DataDir() + "translations"))) {
    QCoreApplication::installTranslator(&Ours);
    Translating = true;
  }
  if (Qts.load("qtbase_" + Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&Qts);
  const std::string Trace = "translations: " + Language + (Translating ? "" : " (none found)") +
                            (Qts.isEmpty() ? ", no Qt translation" : "");
  TraceStartup(Trace.c_str());
  return Language;
}

void RemoveTranslationsForTesting() {
  // Only uninstalls the translators; the objects live on, and a later InstallTranslations loads
  // them anew.
  QCoreApplication::removeTranslator(&OurTranslator());
  QCoreApplication::removeTranslator(&QtTranslator());
  Translating = false;
}
