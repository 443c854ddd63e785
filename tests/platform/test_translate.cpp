// Choosing the language and filling in translated patterns.
#include "Translate.h"

#include <gtest/gtest.h>

namespace {

struct TChoice {
  const char* Setting;
  std::vector<std::string> Desktop;
  bool CLocale;
  const char* Expected;
};

TEST(Translate, ChooseLanguage) {
  const TChoice Cases[] = {
      // The desktop's first language we speak, by territory, then language.
      {"", {"de-DE", "de"}, false, "de"},
      {"", {"pt-BR", "pt"}, false, "pt_BR"},
      {"", {"pt-PT"}, false, "pt_BR"},
      {"", {"pl_PL.UTF-8"}, false, "pl"},
      {"", {"nl-NL", "fr-FR"}, false, "fr"},
      // English before ours, or none of ours: English.
      {"", {"en-GB", "de-DE"}, false, ""},
      {"", {"ja-JP"}, false, ""},
      {"", {}, false, ""},
      // A C locale ignores LANGUAGE.
      {"", {"de"}, true, ""},
      // The setting wins when it names one of ours; otherwise it is ignored.
      {"it", {"de-DE"}, false, "it"},
      {"pt_BR", {}, true, "pt_BR"},
      {"en", {"de-DE"}, false, ""},
      {"klingon", {"es-ES"}, false, "es"},
  };
  for (const TChoice& C : Cases)
    EXPECT_EQ(ChooseLanguage(C.Setting, C.Desktop, C.CLocale), C.Expected)
        << "setting '" << C.Setting << "', first desktop language "
        << (C.Desktop.empty() ? "none" : C.Desktop[0]);
}

TEST(Translate, FormatTextFillsPlacesInAnyOrder) {
  EXPECT_EQ(FormatText("Level %1 of %2", {"3", "20"}), "Level 3 of 20");
  EXPECT_EQ(FormatText("%2: %1", {"a", "b"}), "b: a");
  // What is not a place stays: a percent sign, a place with no value.
  EXPECT_EQ(FormatText("100% at %1, %3 %", {"x"}), "100% at x, %3 %");
}

TEST(Translate, EnglishWithoutTranslator) { EXPECT_EQ(Tr("vmhelp", "Controls"), "Controls"); }

}  // namespace
