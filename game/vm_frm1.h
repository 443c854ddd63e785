// The game's main window: the play field, the heads-up labels and the
// three menus. It builds the form, forwards every event to the game
// procedures and is the game's view (vmview.h), through which they draw and
// write; it draws nothing itself but the heads-up picture behind the labels.
#pragma once

#include "Forms.h"
#include "vmview.h"

#include <QMenu>
#include <QRect>

#include <memory>
#include <vector>

class TForm1 : public TForm, public TGameView {
 public:
  // Builds the window and runs FormCreate; an error raised there is shown
  // by the default error display and the window is built all the same.
  explicit TForm1(QWidget* Parent = nullptr);
  ~TForm1() override;
  // The program's start: builds the frame with its menus and shows it, then
  // builds the field and the heads-up display and runs FormCreate, all
  // before anything is painted: the window is on the screen sooner, and its
  // first paint shows the title complete.
  static std::unique_ptr<TForm1> CreateShown();

  QMenu* Game1;
  TMenuItem* New1;
  TMenuItem* End1;
  TMenuItem* Exit1;
  TPaintBox* PaintBox1;
  TLabel* HudScore;
  TLabel* HudLives;
  TMenuItem* Pause1;
  QMenu* Options1;
  TMenuItem* SoundFX1;
  QMenu* N3;
  TMenuItem* ch_NextLevel;
  TLabel* HudLevel;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TMenuItem* Music1;
  TLabel* HUDFlips;
  TMenuItem* CollectA1;
  TLabel* HUDPupEffect;
  TMenuItem* SmPaddle1;
  TMenuItem* NormPaddle1;
  TMenuItem* LargePaddle1;
  TMenuItem* HighScores1;
  TMenuItem* Zoom1;
  TMenuItem* Zoom2;
  TMenuItem* Zoom3;
  TMenuItem* ZoomIn1;
  TMenuItem* ZoomOut1;
  TMenuItem* FullScreen1;
  QAction* LeaveFullScreen1;  // Esc, while full screen

  void FormCreate();
  void FormDestroy();
  void AppIdle(bool& Done);
  void New1Click();
  void End1Click();
  void Exit1Click();
  void Pause1Click();
  void SoundFX1Click();
  void Music1Click();
  void ch_NextLevelClick();
  void CollectA1Click();
  void SmPaddle1Click();
  void NormPaddle1Click();
  void LargePaddle1Click();
  void HighScores1Click();
  void FullScreen1Click();
  void PaintBox1MouseDown(TMouseButton Button, int X, int Y);
  void PaintBox1MouseMove(int X, int Y);
  void PaintBox1Paint();
  void FormPaint(QPainter& Painter);

  // The game's view.
  TCanvas& FieldCanvas() override { return PaintBox1->Canvas(); }
  void SetFieldSize(int Width, int Height) override;
  void RepaintField() override { PaintBox1->Repaint(); }
  void ShowHud(const THudTexts& Texts) override;
  void SetCaption(const std::string& Text) override { TForm::SetCaption(Text); }
  bool Checked(TViewCheck Item) const override { return CheckItem(Item)->Checked(); }
  void SetChecked(TViewCheck Item, bool Value) override { CheckItem(Item)->SetChecked(Value); }
  void SetEnabled(TViewCheck Item, bool Value) override { CheckItem(Item)->SetEnabled(Value); }
  void WhenShown(std::function<void()> Step) override { TForm::WhenShown(std::move(Step)); }

  // --- The zoom: every pixel of the field and the heads-up display shown
  // as a Zoom x Zoom block. ---
  static constexpr int MaxZoom = 3;
  int Zoom() const { return WindowZoom; }
  // The zoom the player chose (1..MaxZoom), shown at once and remembered.
  void SetZoom(int Zoom);
  // The zoom the game starts at before the player has chosen one: the
  // largest whose window fits in two thirds of a screen of Available
  // pixels, with Extra the frame and menu bar around the client area.
  static int FittingZoom(QSize Available, QSize Extra);
  bool FullScreen() const { return isFullScreen(); }

 private:
  struct THudPlace {
    QWidget* Widget;
    QRect Bounds;    // at 1x
    int FontHeight;  // 0 for the field
  };
  std::vector<THudPlace> Places;
  int WindowZoom = 1;  // the chosen zoom, that of the window when not full screen
  int ShownZoom = 1;   // the zoom on the screen now
  QPoint Origin;       // the content's top-left corner in the client area
  void ShowZoom(int Zoom, QPoint At);
  void LeaveFullScreen();

  TMenuItem* CheckItem(TViewCheck Item) const;
  enum class TCreate { Now, Later };
  TForm1(QWidget* Parent, TCreate When);
  void BuildClient();
  bool Destroyed = false;
};

// The game's window while it exists.
extern TForm1* Form1;
