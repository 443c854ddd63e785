// The programs' texts in the player's language.
//
// Every text a person reads is written in English in the code and goes
// through Tr with a context named after its module; the translations are
// made from translations/velmora_<language>.ts into .qm files beside the
// data (DataDir() + "translations/"). Without a translator installed, Tr
// gives the English text back byte for byte, so the C and English locales
// read exactly what the code says.
//
// lupdate finds Tr as it finds QCoreApplication::translate, told so with
// "-tr-function-alias translate+=Tr" (translations/CMakeLists.txt); a table
// of texts marks its entries with QT_TRANSLATE_NOOP and passes them through
// Tr where they are shown.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Text in the language installed, in UTF-8. Context and Text are literals
// (lupdate reads them from the source).
std::string Tr(const char* Context, const char* Text);

// A text that depends on a count N: in English Singular when N is 1, else
// Plural, with %n replaced by N; translated as Plural in its language's
// plural forms. Plural is marked where it stands for lupdate:
// TrN("vmsets", "%n level", QT_TRANSLATE_N_NOOP("vmsets", "%n levels"), N).
std::string TrN(const char* Context, const char* Singular, const char* Plural, int N);

// Pattern with %1..%9 replaced by Args in order, as translators move them
// about: FormatText(Tr("vmscores", "Your score of %1 ..."), {IntToStr(Score)}).
// A % followed by anything else stays as it is.
std::string FormatText(const std::string& Pattern, std::initializer_list<std::string> Args);

// --- The language ---
// The languages the programs speak besides English, as their .qm files
// name them: de, fr, es, it, pl, pt_BR.
const std::vector<std::string>& Languages();

// The language to speak: Setting when it is one of ours ("en" for English),
// else the first of the desktop's languages (QLocale::system().uiLanguages(),
// which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that we speak: its
// language and territory first ("pt-BR" is pt_BR), then its language alone
// ("pt-PT" is pt_BR, the nearest we have). English, a C or POSIX locale
// (LANGUAGE is then ignored, as gettext does) or a language we do not speak
// before any we do give "" (English, no translator).
std::string ChooseLanguage(const std::string& Setting, const std::vector<std::string>& Desktop,
                           bool CLocale);

// The language ChooseLanguage gives for Setting on this desktop and locale.
std::string LanguageFor(const std::string& Setting);

// Picks the language for this run (from Setting and the desktop) and
// installs its translators: ours from the data folder and Qt's own (its
// standard buttons and dialogs). A missing or unreadable .qm file leaves
// those texts in English; the choice and what was loaded go to the start-up
// trace. Returns the language installed, "" for English. Called once, by
// each program's entry, after the application is made.
std::string InstallTranslations(const std::string& Setting);
// Removes what InstallTranslations installed: English again (for tests).
void RemoveTranslationsForTesting();
