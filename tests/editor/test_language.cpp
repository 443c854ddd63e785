// The editor in each of its languages: every menu, the window's button and
// the dialogs' fields and buttons keep an access key of their own, and the
// editor reads the language the player chose in the game.
#include "EditorFixture.h"
#include "Translate.h"
#include "vmesets.h"
#include "vmsettings.h"

#include <QMenuBar>
#include <QPushButton>

#include <map>

namespace EditorTest {
namespace {

// The access key of a caption ("Save &As": 'a'), or 0 without one.
QChar AccessKey(const QString& Caption) {
  for (qsizetype I = 0; I + 1 < Caption.size(); ++I) {
    if (Caption[I] != u'&') continue;
    if (Caption[I + 1] != u'&') return Caption[I + 1].toLower();
    ++I;  // "&&" is an ampersand shown
  }
  return QChar();
}

// Each caption has an access key, and no two share one; a failure names the
// captions.
void ExpectOwnKeys(const std::string& Where, const std::vector<QString>& Captions) {
  std::map<QChar, QString> Taken;
  for (const QString& Caption : Captions) {
    const QChar Key = AccessKey(Caption);
    EXPECT_FALSE(Key.isNull()) << Where << ": \"" << Caption.toStdString()
                               << "\" has no access key";
    if (Key.isNull()) continue;
    const auto [At, New] = Taken.emplace(Key, Caption);
    EXPECT_TRUE(New) << Where << ": \"" << Caption.toStdString() << "\" and \""
                     << At->second.toStdString() << "\" share the key "
                     << QString(Key).toStdString();
  }
}

std::vector<QString> Commands(QMenu* Menu) {
  std::vector<QString> Captions;
  for (QAction* A : Menu->actions())
    if (!A->isSeparator()) Captions.push_back(A->text());
  return Captions;
}

class LanguageTest : public EditorFixture, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // From the build's data folder, before the fixture moves the program's
    // folder; the window is then made in the language.
    ASSERT_EQ(InstallTranslations(GetParam()), std::string(GetParam()) == "en" ? "" : GetParam());
    EditorFixture::SetUp();
  }
  void TearDown() override {
    EditorFixture::TearDown();
    RemoveTranslationsForTesting();
  }
};

TEST_P(LanguageTest, EveryCommandKeepsAnAccessKeyOfItsOwn) {
  const std::string Language = GetParam();
  TForm1& F = *Form1;
  if (Language != "en") {
    EXPECT_NE(F.Caption(), "Velmora Level Editor");
  }
  // The menu bar's keys and the window's own button answer Alt together.
  std::vector<QString> Bar;
  for (QAction* A : F.menuBar()->actions()) Bar.push_back(A->text());
  Bar.push_back(F.butBackSelect->text());
  ExpectOwnKeys(Language + " menu bar", Bar);
  // A step to take back: the Edit menu names it and keeps its keys.
  Stamp(0, 0, 0, 2);
  ASSERT_TRUE(F.Undo1->isEnabled());
  for (QMenu* Menu : {F.File1, F.Edit1, F.View1, F.Level1, F.Test1, F.Options1})
    ExpectOwnKeys(Language + " menu " + Menu->title().toStdString(), Commands(Menu));

  TSetLevelsDialog Panel(&F);
  ExpectOwnKeys(Language + " levels of the set",
                {Panel.OpenButton->text(), Panel.UpButton->text(), Panel.DownButton->text(),
                 Panel.RemoveButton->text()});

  Messages.FormAnswers.push_back(std::nullopt);
  NewLevelSet();
  ASSERT_EQ(Messages.Forms.size(), 1u);
  std::vector<QString> Fields;
  for (const TFormField& Field : Messages.Forms[0].Fields)
    Fields.push_back(QString::fromStdString(Field.Label));
  ExpectOwnKeys(Language + " " + Messages.Forms[0].Caption, Fields);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         testing::Values("en", "de", "fr", "es", "it", "pl", "pt_BR"),
                         [](const testing::TestParamInfo<const char*>& I) {
                           return std::string(I.param);
                         });

}  // namespace
}  // namespace EditorTest
