// The editor's window on the offscreen platform, started from a temporary
// program folder with an empty levels/ folder, settings of its own and the
// player's own level sets under data/ (XDG_DATA_HOME).
// Message boxes and file dialogs are answered by their stand-ins.
#pragma once

#include "Dialogs.h"
#include "SettingsFile.h"
#include "FileDialogs.h"
#include "SysUtils.h"
#include "vmEdit1.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace EditorTest {

using namespace LevEdit;

inline std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// The lines of a level file as the editor writes them: Rows fill the grid
// from the top, the rest is empty.
inline std::string EditorText(const std::string& Title, const std::string& Background,
                              const std::string& Speed, const std::vector<std::string>& Rows = {}) {
  std::string Text = Title + "\r\n" + Background + "\r\n" + Speed + "\r\n";
  for (int r = 0; r < 23; r++)
    Text += (r < int(Rows.size()) ? Rows[std::size_t(r)] : std::string(15, 'N')) + "\r\n";
  return Text;
}

// The captions the program's windows take, each with whether the window
// was on the screen then, while the log lives.
class TCaptionLog : public QObject {
 public:
  TCaptionLog() { qApp->installEventFilter(this); }
  ~TCaptionLog() override { qApp->removeEventFilter(this); }
  struct TCaption {
    std::string Text;
    bool Shown;
  };
  std::vector<TCaption> Captions;
  // The captions that had the unsaved mark.
  std::vector<std::string> Marked() const {
    std::vector<std::string> Found;
    for (const TCaption& C : Captions)
      if (C.Text.find('*') != std::string::npos) Found.push_back(C.Text);
    return Found;
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    auto* W = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::WindowTitleChange && W && W->isWindow())
      Captions.push_back({W->windowTitle().toStdString(), W->isVisible()});
    return false;
  }
};

class EditorFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
    QDir().mkpath(Dir.path() + "/levels");
    SetSettingsFolderForTesting(Root + "config/Velmora/");
    ResetSettingsForTesting();
    SetExeDirForTesting(Root);
    if (const char* Was = std::getenv("XDG_DATA_HOME")) DataHome = Was;
    ::setenv("XDG_DATA_HOME", (Root + "data").c_str(), 1);
    Window = std::make_unique<TForm1>();
  }

  void TearDown() override {
    Window.reset();
    if (DataHome)
      ::setenv("XDG_DATA_HOME", DataHome->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    SetExeDirForTesting("");
    SetSettingsFolderForTesting("");
  }

  void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
  }

  // A picture of one colour, or of two when Bottom is given (the lower
  // half), in the given format ("JPG" or "BMP").
  void SavePicture(const std::string& Path, int W, int H, QColor Top, const char* Format = "JPG",
                   QColor Bottom = QColor()) {
    QImage I(W, H, QImage::Format_RGB32);
    I.fill(Top);
    if (Bottom.isValid())
      for (int Y = H / 2; Y < H; Y++)
        for (int X = 0; X < W; X++) I.setPixelColor(X, Y, Bottom);
    ASSERT_TRUE(I.save(QString::fromStdString(Path), Format, 100));
  }

  // Chooses palette entry (PCol, PRow) and stamps it into cell (Col, Row),
  // as clicks on the two grids do.
  void Stamp(int Col, int Row, int PCol, int PRow) {
    Form1->BlockGrid->SetCurrentCell(PCol, PRow);
    Form1->BlockGridClick();
    if (Form1->LevelGrid->Col() == Col && Form1->LevelGrid->Row() == Row)
      Form1->LevelGridClick();
    else
      Form1->LevelGrid->SetCurrentCell(Col, Row);
  }

  // Runs a menu command with the dialog answered by Answer (a path, or
  // nullopt for Cancel).
  void Menu(TMenuItem* Item, std::optional<std::string> Answer = std::nullopt) {
    Dialogs.Answers.push_back(Answer);
    Item->Click();
    Dialogs.Answers.clear();
  }

  TColor GridPixel(int X, int Y) { return Form1->LevelGrid->Screen().Pixel(X, Y); }

  // The texts of the message boxes shown since the last call.
  std::vector<std::string> Shown() {
    std::vector<std::string> Texts;
    for (const TShownMessage& M : Messages.Shown) Texts.push_back(M.Text);
    Messages.Shown.clear();
    return Texts;
  }

  // The player's own sets folder.
  std::string OwnSets() const { return Root + "data/Velmora/levels/"; }

  QTemporaryDir Dir;
  std::string Root;
  std::optional<std::string> DataHome;
  TMessageRecorder Messages;
  TDialogRecorder Dialogs;
  std::unique_ptr<TForm1> Window;
};

}  // namespace EditorTest
