// The game's main window: the play field, the heads-up labels and the
// four menus. It builds the form, forwards every event to the game
// procedures and is the game's view (vmview.h), through which they draw and
// write; it draws nothing itself but the heads-up picture behind the labels.
#pragma once

#include "Forms.h"
#include "vmview.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QRect>
#include <QTimer>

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
  TMenuItem* Resume1;  // Ctrl+R, while a kept game is on offer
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
  TMenuItem* Volume1;
  TMenuItem* Keys1;
  TLabel* HUDFlips;
  TMenuItem* CollectA1;
  TLabel* HUDPupEffect;
  TMenuItem* SmPaddle1;
  TMenuItem* NormPaddle1;
  TMenuItem* LargePaddle1;
  TMenuItem* HighScores1;
  TMenuItem* LevelSets1;  // Ctrl+L
  TMenuItem* Zoom1;
  TMenuItem* Zoom2;
  TMenuItem* Zoom3;
  TMenuItem* ZoomIn1;
  TMenuItem* ZoomOut1;
  TMenuItem* FullScreen1;
  QMenu* Language1;           // Options > Language
  QAction* LeaveFullScreen1;  // Esc, while full screen
  QMenu* Help1;
  TMenuItem* Controls1;
  TMenuItem* About1;

  void FormCreate();
  void FormDestroy();
  void AppIdle(bool& Done);
  void New1Click();
  void End1Click();
  void Resume1Click();
  void Exit1Click();
  void Pause1Click();
  // Options > Language: Setting as LanguageChoice.h has it, "" for the desktop's.
  void ChooseLanguageClick(const std::string& Setting);
  void SoundFX1Click();
  void Music1Click();
  void ch_NextLevelClick();
  void CollectA1Click();
  void SmPaddle1Click();
  void NormPaddle1Click();
  void LargePaddle1Click();
  void HighScores1Click();
  void FullScreen1Click();
  void Controls1Click();
  void About1Click();
  void PaintBox1MouseDown(TMouseButton Button, int X, int Y);
  void PaintBox1MouseMove(int X, int Y);
  void PaintBox1Paint();
  void FormPaint(QPainter& Painter);

  // --- The keys and the window's focus ---
  // A key pressed or released over the window (Qt::Key); Repeat marks the
  // presses a held key repeats. The keys in force (vmkeys) steer while
  // held, launch, flip, and pause and resume.
  void FormKeyDown(int Key, bool Repeat);
  void FormKeyUp(int Key);
  // Moves the paddle as far as the steering key held for Ms milliseconds
  // takes it; the steering timer, and each key event, call it with the time
  // since the last step while a key is held. A change of key starts anew.
  void SteerByKeys(int Ms);
  // Forgets the keys held, as when the window loses the keyboard.
  void ReleaseKeys();
  // The window lost the keyboard to another window, or was minimised: a
  // game in play pauses.
  void FormDeactivate();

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
  // The largest zoom whose window, frame and menu bar included, fits the
  // available area of the window's screen (vmzoomfit.h). Only zooms up to
  // it are offered; a remembered zoom above it is lowered for the run, and
  // the first window, before the player chooses, is at it. The frame is
  // the window manager's once the window is shown, a usual one before.
  int FittingZoom() const { return FitZoom; }
  // The frame and menu bar around the client area, as the fit counts them.
  QMargins FitMargins() const;
  // Tests give the window a screen area of their own (empty: the screen's).
  static void SetScreenAreaForTesting(QSize Area);
  bool FullScreen() const { return isFullScreen(); }

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  // During a game the close box asks first, as Game > Exit does.
  void closeEvent(QCloseEvent* Event) override;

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
  int FitZoom = MaxZoom;  // the largest zoom that fits
  QMargins FitSeen;       // the margins the fit was last judged with
  QPoint NormalPos;       // where the window was before full screen
  // Judges anew which zooms fit: enables them, lowers the window's zoom
  // for the run when it no longer fits, and keeps the window on the screen.
  void FitZooms();
  QRect AvailableArea() const;
  // The steering keys held, in the order pressed: the last one steers. The
  // part of a pixel the paddle is owed.
  std::vector<int> HeldKeys;
  double SteerOwed = 0;
  QTimer SteerTimer;
  QElapsedTimer SteerClock;
  void CatchUpSteering();
  void ShowPointer();

  TMenuItem* CheckItem(TViewCheck Item) const;
  enum class TCreate { Now, Later };
  TForm1(QWidget* Parent, TCreate When);
  void BuildClient();
  bool Destroyed = false;
};

// The game's window while it exists.
extern TForm1* Form1;
