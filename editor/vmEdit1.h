// The editor's window: the level grid on the left; the level's name, its
// background and speed settings and the palette on the right; the File,
// Edit, View, Level, Test and Options menus. It builds the form, forwards
// every event to the editor procedures (vmeprocs, vmepaint), and shows the
// level as they tell it through the editor's view, which it implements.
#pragma once

#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "vmeview.h"

#include <QMenu>

#include <memory>

class QCloseEvent;

namespace LevEdit {

class TForm1 : public TForm, public TEditorView {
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
  // The picture the grid shows: every cell is painted into it by DrawCell.
  std::unique_ptr<TBitmap> GridImage;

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
  TMenuItem* Mirror1;
  QMenu* View1;
  TMenuItem* GridLines1;
  QMenu* Level1;
  TMenuItem* SetLevels1;
  TMenuItem* CheckLevel1;
  QMenu* Test1;
  TMenuItem* PlayLevel1;
  QMenu* Options1;
  TMenuItem* SetLevelsFolder1;

  void FormCreate();
  void FormDestroy();
  void BlockGridDrawCell(int ACol, int ARow, const TRect& Rect);
  void BlockGridClick();
  void LevelGridClick();
  void LevelGridMouseDown(TMouseButton Button, bool Shift, int X, int Y);
  void LevelGridMouseMove(int X, int Y);
  void LevelGridMouseUp(TMouseButton Button, int X, int Y);
  void LevelGridDrawCell(const TRect& Rect);
  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void Exit1Click();
  void Undo1Click();
  void Redo1Click();
  void Mirror1Click();
  void GridLines1Click();
  void PlayLevel1Click();
  void SetLevelsFolder1Click();
  void butBackSelectClick();
  void rbDefBackClick();
  void rbCustBackClick();
  void rbDefGameSpeedClick();
  void rbCustGameSpeedClick();
  void edLevNameChange();
  void seGameSpeedChange();

  // --- The editor's view ---
  TBitmap& GridPicture() override;
  void RepaintGrid(const TRect& Area) override;
  void ShowSettings(const TLevelDoc& Doc) override;
  void ShowPaletteChoice(int Col, int Row) override;
  void SetCaption(const std::string& Text) override;
  void SetSaveEnabled(bool Enabled) override;
  void SetStatus(const std::string& Text) override;
  void BringToFront() override;
  void SetChanged() override;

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
  // Runs Change unless the window itself is showing the level: what it
  // sets then is no edit of the designer's.
  void Edited(const std::function<void()>& Change);
  bool Destroyed = false;
  bool Showing = false;
};

// The window, for the program's entry, the tests and the benchmarks.
extern TForm1* Form1;

}  // namespace LevEdit
