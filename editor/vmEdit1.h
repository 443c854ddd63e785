// The editor's window: the level grid on the left; the level's name, its
// background and speed settings and the palette on the right; the File,
// Edit, Level, Test and Options menus. It builds the form and forwards every event to the editor
// procedures (vmeprocs).
#pragma once

#include "FileDialogs.h"
#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"

#include <QMenu>

#include <memory>

class QCloseEvent;

namespace LevEdit {

class TForm1 : public TForm {
 public:
  // Builds the window and runs FormCreate; an error raised there is shown
  // by the default error display and the window is built all the same.
  explicit TForm1(QWidget* Parent = nullptr);
  ~TForm1() override;
  // The program's start: builds the window and runs FormCreate, then shows
  // it, with its caption and its level's saved state already final.
  static std::unique_ptr<TForm1> CreateShown();

  TPanel* Panel2;
  TStringGrid* LevelGrid;
  TPanel* Panel1;
  TLabel* Label1;
  TEdit* edLevName;
  TPanel* Panel3;
  TLabel* Label2;
  TRadioButton* rbDefBack;
  TRadioButton* rbCustBack;
  TButton* butBackSelect;
  TEdit* edBackgroundName;
  TLabel* InfoLabel1;
  TPanel* Panel4;
  TLabel* Label4;
  TRadioButton* rbDefGameSpeed;
  TRadioButton* rbCustGameSpeed;
  TSpinEdit* seGameSpeed;
  TBevel* Bevel1;
  TLabel* Label3;
  TStringGrid* BlockGrid;
  // What became of the last save, in one line.
  TStatusBar* StatusBar1;
  std::unique_ptr<TOpenDialog> BackgroundOD;
  std::unique_ptr<TSaveDialog> SaveDialog1;
  std::unique_ptr<TOpenDialog> OpenDialog1;

  QMenu* File1;
  TMenuItem* New1;
  TMenuItem* Open1;
  TMenuItem* NewSet1;
  TMenuItem* Save1;
  TMenuItem* SaveAs1;
  TMenuItem* Exit1;
  QMenu* Edit1;
  TMenuItem* Undo1;
  TMenuItem* Redo1;
  QMenu* Level1;
  TMenuItem* SetLevels1;
  QMenu* Test1;
  TMenuItem* PlayLevel1;
  QMenu* Options1;
  TMenuItem* SetLevelsFolder1;

  void FormCreate();
  void FormDestroy();
  void BlockGridDrawCell(int ACol, int ARow, const TRect& Rect);
  void BlockGridClick();
  void LevelGridClick();
  void LevelGridDrawCell(const TRect& Rect);
  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void Exit1Click();
  void Undo1Click();
  void Redo1Click();
  void PlayLevel1Click();
  void SetLevelsFolder1Click();
  void butBackSelectClick();
  void rbDefBackClick();
  void rbCustBackClick();
  void rbDefGameSpeedClick();
  void rbCustGameSpeedClick();
  // The level's name or speed was edited.
  void SettingChange();

 protected:
  // The close box and Exit both come here: unsaved work is asked about,
  // and Cancel keeps the window open.
  void closeEvent(QCloseEvent* Event) override;
  // The name and speed fields: Ctrl+Z and its kin are the Edit menu's, not
  // the field's own; entering a field starts a new typing step.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  enum class TCreate { Now, Later };
  TForm1(QWidget* Parent, TCreate When);
  void BuildClient();
  void SetIcon();
  bool Destroyed = false;
};

}  // namespace LevEdit
