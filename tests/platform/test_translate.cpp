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

TEST(Translate, EnglishWithoutTranslator) {
  EXPECT_EQ(Tr("vmhelp", "Controls"), "Controls");
  EXPECT_EQ(TrN("vmsets", "%n level", "%n levels", 1), "1 level");
  EXPECT_EQ(TrN("vmsets", "%n level", "%n levels", 12), "12 levels");
}

// The .qm files the build made beside the tests, loaded as the game loads
// them: the texts and the plural forms of the language.
TEST(Translate, InstalledLanguageSpeaks) {
  struct TRemove {
    ~TRemove() { RemoveTranslationsForTesting(); }
  } Remove;
  ASSERT_EQ(InstallTranslations("de"), "de");
  EXPECT_EQ(Tr("vmhelp", "Controls"), "Steuerung");
  EXPECT_EQ(FormatText(Tr("vmlevels", "Level %1 of %2"), {"3", "20"}), "Level 3 von 20");
  ASSERT_EQ(InstallTranslations("pl"), "pl");
  EXPECT_EQ(Tr("vmhelp", "Controls"), "Sterowanie");
  const char* const Forms[][2] = {{"1", "1 poziom"},
                                  {"3", "3 poziomy"},
                                  {"5", "5 poziomów"},
                                  {"22", "22 poziomy"},
                                  {"25", "25 poziomów"}};
  for (const auto& F : Forms)
    EXPECT_EQ(TrN("vmsets", "%n level", "%n levels", std::stoi(F[0])), F[1]);
  // A text no translation has stays English.
  EXPECT_EQ(Tr("vmhelp", "No such text"), "No such text");
  RemoveTranslationsForTesting();
  EXPECT_EQ(Tr("vmhelp", "Controls"), "Controls");
}

}  // namespace
