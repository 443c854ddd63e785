// The window side of the platform: the application object with its idle
// loop, and the few components the programs are built from (a form, a
// paint box, labels, menu items).
//
// Every handler a component calls runs inside Guarded(), so an error raised
// in it is shown by the default error display and never crosses Qt's loop.
#pragma once

#include "Graphics.h"
#include "Types.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QRegion>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TForm;
class TX11Surface;

// The application object. Run() is the message loop: whenever the queue has
// been emptied it calls OnIdle with Done = true; a handler that leaves Done
// false is called again at once, one that leaves it true makes the loop
// sleep until the next input arrives.
//
// The first form created is the main form, as desktop toolkits have it:
// closing it (its close box, or close()) ends Run() and every Wait().
class TApplication {
 public:
  std::function<void(bool& Done)> OnIdle;
  void SetTitle(const std::string& Title);
  std::string Title() const;
  TForm* MainForm() const { return Main; }
  // True from the closing of the main form on: the program is ending.
  bool Terminated() const { return Closing; }
  int Run();
  // Lets Ms milliseconds pass while input is handled as usual (menus, the
  // mouse, repaints); returns early once the program is ending, or once
  // Until (checked after each input handled) says the wait is pointless.
  // When a test has replaced the sleeper (SetSleepForTesting), the wait
  // goes to it.
  void Wait(int Ms, const std::function<bool()>& Until = {});
  // Handles the waiting messages and then makes one idle call, as one turn
  // of Run() does; returns the Done the handler left. For tests.
  bool ProcessMessagesAndIdle();

 private:
  friend class TForm;
  TForm* Main = nullptr;
  bool Closing = false;
};
extern TApplication Application;

// A form: a main window with a caption.
class TForm : public QMainWindow {
 public:
  explicit TForm(QWidget* Parent = nullptr);
  ~TForm() override;
  void SetCaption(const std::string& Text);
  std::string Caption() const { return CaptionText; }
  // Names the program to the desktop: AppId is the name of its menu entry
  // and of its icon in the icon theme, which shells match windows by; the
  // picture in IconFile stands in when no theme holds the icon.
  void SetDesktopIdentity(const char* AppId, const std::string& IconFile);
  // Sets the client area (the central widget) to a fixed size.
  void SetClientSize(int Width, int Height);
  QWidget* Client() const { return ClientArea; }
  // Paints the client area's background, under every component.
  std::function<void(QPainter& Painter)> OnPaint;
  // Runs Step from the event loop once the form's first paint has reached
  // the screen, or soon after when it already has: start-up work the window
  // need not wait for. Steps run in the order given; an error one raises
  // goes to the default error display; a form destroyed first runs none.
  void WhenShown(std::function<void()> Step);
  // Runs the steps WhenShown holds, without waiting for the paint.
  void RunWhenShown();

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  QWidget* ClientArea;
  std::string CaptionText;
  std::vector<std::function<void()>> ShownSteps;
  bool FirstPaintDone = false;
};

// A paint box whose canvas is a picture of its own. Drawing on the canvas
// shows on screen; an expose, or Repaint(), runs OnPaint for the exposed
// part with the canvas's clip rectangle set to it. The picture is shown
// Zoom() screen pixels to one, each pixel a square block (and scaled without
// smoothing on a high-density screen); the mouse is told in picture pixels.
class TPaintBox : public QWidget {
 public:
  TPaintBox(QWidget* Parent, int Left, int Top, int Width, int Height);
  TCanvas& Canvas() { return Picture.Canvas(); }
  TBitmap& Screen() { return Picture; }
  int Width() const { return Picture.Width(); }
  int Height() const { return Picture.Height(); }
  void SetWidth(int NewWidth);
  void SetHeight(int NewHeight);
  int Zoom() const { return ZoomFactor; }
  // Shows the picture Zoom times as large, its top-left corner at Left, Top
  // of the parent.
  void SetZoom(int Zoom, int Left, int Top);
  // Runs OnPaint over the whole box at once and shows the result.
  void Repaint();
  // On an unscaled X11 display of 24 or 32 bits the box becomes a window of
  // its own, and what the program draws on it goes straight to the screen
  // when the event loop is next about to wait. On any other display the box
  // stays exactly as it is, painted by the toolkit. The start-up trace says
  // which it is.
  void DrawDirectly();
  ~TPaintBox() override;

  std::function<void()> OnPaint;
  std::function<void(TMouseButton Button, int X, int Y)> OnMouseDown;
  std::function<void(int X, int Y)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  QPaintEngine* paintEngine() const override;

 private:
  // A part drawn sharp (TCanvas::DrawSharp): what lay under it, what it
  // made at 1x, and its drawing at the zoom last shown.
  struct TSharpPart {
    QRect Bounds;
    QImage Under, Drawn;
    TCanvas::TSharpDraw Draw;
    int Zoom = 0;
    QImage Zoomed;
  };
  // The screen's pixels for Q (picture pixels inside Part's bounds) at the
  // zoom: the part's own drawing where the picture still holds it.
  QImage SharpPiece(TSharpPart& Part, const QRect& Q);
  // Forgets the parts within R that the picture no longer holds anywhere.
  void DropOverdrawnParts(const QRegion& R);
  void RunOnPaint(const TRect& R);
  void PutDrawn();
  // The picture's pixels that a part of the widget shows.
  QRect PictureRect(const QRect& WidgetRect) const;
  TBitmap Picture;
  std::unique_ptr<TX11Surface> Surface;  // set when drawing directly
  QRegion Drawn;  // changed by the program since the last paint event (or put)
  bool Painting = false;
  bool EverPainted = false;
  int ZoomFactor = 1;
  std::map<int, TSharpPart> SharpParts;
};

// A one-line text label. Setting the text it already shows does nothing.
class TLabel : public QLabel {
 public:
  TLabel(QWidget* Parent, int Left, int Top, int Width, int Height, const std::string& Caption);
  void SetCaption(const std::string& Text);
  std::string Caption() const { return Text; }

 private:
  std::string Text;
};

// A menu command. Its check mark and enabled state belong to the program:
// choosing the item calls OnClick and changes neither.
class TMenuItem : public QAction {
 public:
  TMenuItem(QObject* Parent, const std::string& Caption);
  bool Checked() const { return IsChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }
  // Chooses the item as a click would: runs OnClick when enabled.
  void Click();
  std::function<void()> OnClick;

 private:
  bool IsChecked = false;
};

// Draws a picture on a Qt paint device at (X, Y), one to one.
void DrawBitmap(QPainter& Painter, int X, int Y, TBitmap& Picture);
