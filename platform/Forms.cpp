#include "Forms.h"

#include "Dialogs.h"
#include "QtText.h"
#include "StartupTrace.h"
#include "SysUtils.h"
#include "X11Surface.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string>
#include <utility>

TApplication Application;

// --- TApplication ---

void TApplication::SetTitle(const std::string& Title) {
  SetApplicationTitle(Title);
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(ProgramTextToQt(Title));
}

std::string TApplication::Title() const { return ApplicationTitle(); }

int TApplication::Run() {
  while (!Closing) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (Closing) break;
    bool Done = true;
    if (OnIdle) Guarded([&] { OnIdle(Done); });
    // Done: nothing to do until the next input arrives.
    if (Done && !Closing) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return 0;
}

void TApplication::Wait(int Ms, const std::function<bool()>& Until) {
  if (SleepReplacedForTesting()) {
    Sleep(Ms);
    return;
  }
  auto Over = [&] { return Closing || (Until && Until()); };
  if (Ms <= 0 || Over()) return;
  // The timer's event wakes the loop when the time is up; any input before
  // then is handled as it comes.
  bool TimeUp = false;
  QTimer Timer;
  Timer.setSingleShot(true);
  Timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer, &QTimer::timeout, [&TimeUp] { TimeUp = true; });
  Timer.start(Ms);
  while (!TimeUp && !Over()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool TApplication::ProcessMessagesAndIdle() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  bool Done = true;
  if (OnIdle) Guarded([&] { OnIdle(Done); });
  return Done;
}

// --- TForm ---

namespace {
class TClientArea : public QWidget {
 public:
  explicit TClientArea(TForm* Owner) : QWidget(Owner), Owner(Owner) {}
  std::function<void()> AfterPaint;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Owner->OnPaint) {
      QPainter Painter(this);
      Guarded([&] { Owner->OnPaint(Painter); });
    }
    if (AfterPaint) AfterPaint();
  }

 private:
  TForm* Owner;
};
}  // namespace

TForm::TForm(QWidget* Parent) : QMainWindow(Parent) {
  auto* Area = new TClientArea(this);
  // The client area is painted with the rest of the window in one pass,
  // which is put on the screen before the loop takes the next event.
  Area->AfterPaint = [this] {
    if (std::exchange(FirstPaintDone, true) || ShownSteps.empty()) return;
    QTimer::singleShot(0, this, [this] { RunWhenShown(); });
  };
  ClientArea = Area;
  setCentralWidget(ClientArea);
  if (!Application.Main) {
    Application.Main = this;
    Application.Closing = false;
  }
}

TForm::~TForm() {
  if (Application.Main == this) Application.Main = nullptr;
}

void TForm::closeEvent(QCloseEvent* Event) {
  QMainWindow::closeEvent(Event);
  if (Event->isAccepted() && Application.Main == this) Application.Closing = true;
}

void TForm::WhenShown(std::function<void()> Step) {
  ShownSteps.push_back(std::move(Step));
  if (FirstPaintDone && ShownSteps.size() == 1)
    QTimer::singleShot(0, this, [this] { RunWhenShown(); });
}

void TForm::RunWhenShown() {
  if (ShownSteps.empty()) return;
  // What has been painted is on the screen before the steps take their time.
  if (isVisible()) QGuiApplication::sync();
  while (!ShownSteps.empty()) {
    const auto Step = std::move(ShownSteps.front());
    ShownSteps.erase(ShownSteps.begin());
    Guarded(Step);
  }
}

void TForm::SetCaption(const std::string& Text) {
  CaptionText = Text;
  setWindowTitle(ProgramTextToQt(Text));
}

void TForm::SetDesktopIdentity(const char* AppId, const std::string& IconFile) {
  const QString Id = QString::fromLatin1(AppId);
  QGuiApplication::setDesktopFileName(Id);
  setWindowIcon(
      QIcon::fromTheme(Id, QIcon(QFile::decodeName(QByteArray::fromStdString(IconFile)))));
}

void TForm::SetClientSize(int Width, int Height) {
  ClientArea->setFixedSize(Width, Height);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// --- TPaintBox ---

TPaintBox::TPaintBox(QWidget* Parent, int Left, int Top, int Width, int Height) : QWidget(Parent) {
  setGeometry(Left, Top, Width, Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Picture.SetSize(Width, Height);
  Picture.SetPixelFormat(TPixelFormat::pf32bit);
  Canvas().OnChange = [this](const TRect& R) {
    // Until the box is first painted everything is exposed, and painted by
    // the handler then (the box may be shown, and drawn on, before that).
    if (!EverPainted) return;
    QRect Q(R.Left, R.Top, R.Width(), R.Height());
    Drawn += Q;
    const int Z = ZoomFactor;
    if (!Painting && !Surface) update(QRect(Q.topLeft() * Z, Q.size() * Z));
  };
  Canvas().OnSharp = [this](int Id, const TRect& R, const QImage& Under,
                            const TCanvas::TSharpDraw& Draw) {
    TSharpPart& Part = SharpParts[Id];
    Part = TSharpPart{};
    Part.Bounds = QRect(R.Left, R.Top, R.Width(), R.Height());
    Part.Under = Under;
    Part.Drawn = Picture.AsQImage().copy(Part.Bounds);
    Part.Draw = Draw;
  };
}

void TPaintBox::DropOverdrawnParts(const QRegion& R) {
  const int W = Picture.Width();
  const std::uint32_t* Bits = Picture.Bits();
  for (auto It = SharpParts.begin(); It != SharpParts.end();) {
    const TSharpPart& Part = It->second;
    const QRect& B = Part.Bounds;
    // The part holds while a pixel it changed at 1x still shows what it made.
    bool Holds = !R.intersects(B);
    for (int Y = B.top(); Y <= B.bottom() && !Holds; ++Y) {
      const auto* Made =
          reinterpret_cast<const std::uint32_t*>(Part.Drawn.constScanLine(Y - B.top()));
      const auto* Was =
          reinterpret_cast<const std::uint32_t*>(Part.Under.constScanLine(Y - B.top()));
      for (int X = 0; X < B.width() && !Holds; ++X)
        Holds = Made[X] != Was[X] && Bits[std::size_t(Y) * W + B.left() + X] == Made[X];
    }
    It = Holds ? std::next(It) : SharpParts.erase(It);
  }
}

QImage TPaintBox::SharpPiece(TSharpPart& Part, const QRect& Q) {
  const int Z = ZoomFactor;
  const QRect& B = Part.Bounds;
  if (Part.Zoom != Z) {
    // What lay under the part, blown up as the rest of the picture is, and
    // the part drawn again over it at the zoom's own size.
    Part.Zoomed = QImage(B.size() * Z, QImage::Format_RGB32);
    QPainter P(&Part.Zoomed);
    P.setRenderHint(QPainter::SmoothPixmapTransform, false);
    P.drawImage(QRect(QPoint(0, 0), B.size() * Z), Part.Under);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    P.scale(Z, Z);
    P.translate(-B.topLeft());
    P.setClipRect(B);
    Guarded([&] { Part.Draw(P); });
    P.end();
    Part.Zoom = Z;
  }
  QImage Piece = Part.Zoomed.copy(QRect((Q.topLeft() - B.topLeft()) * Z, Q.size() * Z));
  // Where something else has been drawn since (the ball, another screen),
  // the picture's own pixels show, blown up.
  const int W = Picture.Width();
  const std::uint32_t* Bits = Picture.Bits();
  for (int Y = Q.top(); Y <= Q.bottom(); ++Y) {
    const auto* Made =
        reinterpret_cast<const std::uint32_t*>(Part.Drawn.constScanLine(Y - B.top()));
    for (int X = Q.left(); X <= Q.right(); ++X) {
      const std::uint32_t Now = Bits[std::size_t(Y) * W + X];
      if (Now == Made[X - B.left()]) continue;
      for (int K = 0; K < Z; ++K) {
        auto* Row = reinterpret_cast<std::uint32_t*>(Piece.scanLine((Y - Q.top()) * Z + K));
        std::fill_n(Row + (X - Q.left()) * Z, Z, Now);
      }
    }
  }
  return Piece;
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::DrawDirectly() {
  if (Surface) return;
  // Decided from the display alone: a box left to the toolkit is untouched.
  const std::string Refused = TX11Surface::Refusal(TX11Surface::DisplayOf(this));
  if (Refused.empty()) Surface = TX11Surface::Open(this);
  if (!Surface) {
    TraceStartup(("paint box drawn by the toolkit: " +
                  (Refused.empty() ? std::string("its window is laid out otherwise") : Refused))
                     .c_str());
    return;
  }
  TraceStartup("paint box drawn directly");
  setAttribute(Qt::WA_PaintOnScreen);
  // Whatever the program drew since is put on the screen before the loop
  // waits, in the main loop and in those of menus and dialogs alike.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] { PutDrawn(); });
}

QPaintEngine* TPaintBox::paintEngine() const {
  // Drawn directly, the box is painted without a paint engine.
  return Surface ? nullptr : QWidget::paintEngine();
}

void TPaintBox::PutDrawn() {
  if (!EverPainted) return;
  // Until its window is exposed nothing put on it would show: what was drawn
  // waits for it.
  const QWindow* Window = windowHandle();
  if (Drawn.isEmpty() || !Window || !Window->isExposed()) return;
  const QRegion R = std::exchange(Drawn, QRegion());
  if (ZoomFactor == 1 || SharpParts.empty()) {
    Surface->Put(Picture.Bits(), Picture.Width(), Picture.Height(), R, ZoomFactor);
    return;
  }
  DropOverdrawnParts(R);
  QRegion Blown = R;
  for (const auto& [Id, Part] : SharpParts) Blown -= Part.Bounds;
  Surface->Put(Picture.Bits(), Picture.Width(), Picture.Height(), Blown, ZoomFactor);
  for (auto& [Id, Part] : SharpParts)
    for (const QRect& Q : R& Part.Bounds)
      Surface->PutImage(SharpPiece(Part, Q), Q.topLeft() * ZoomFactor);
}

QRect TPaintBox::PictureRect(const QRect& W) const {
  // Rounded down, also left of and above the box (the mouse held outside).
  const int Z = ZoomFactor;
  auto Down = [Z](int V) { return V >= 0 ? V / Z : -((-V + Z - 1) / Z); };
  return QRect(QPoint(Down(W.left()), Down(W.top())), QPoint(Down(W.right()), Down(W.bottom())));
}

void TPaintBox::SetZoom(int Zoom, int Left, int Top) {
  ZoomFactor = std::max(Zoom, 1);
  setGeometry(Left, Top, Picture.Width() * ZoomFactor, Picture.Height() * ZoomFactor);
  // A window of its own is put whole at its new place and size.
  if (Surface && EverPainted) Drawn += QRect(0, 0, Picture.Width(), Picture.Height());
  update();
}

void TPaintBox::SetWidth(int NewWidth) {
  Picture.SetWidth(NewWidth);
  resize(NewWidth * ZoomFactor, height());
}

void TPaintBox::SetHeight(int NewHeight) {
  Picture.SetHeight(NewHeight);
  resize(width(), NewHeight * ZoomFactor);
}

void TPaintBox::RunOnPaint(const TRect& R) {
  if (!OnPaint) return;
  Painting = true;
  Canvas().SetClipRect(R);
  Guarded([&] { OnPaint(); });
  Canvas().ResetClipRect();
  Painting = false;
}

void TPaintBox::Repaint() {
  RunOnPaint(Rect(0, 0, Picture.Width(), Picture.Height()));
  repaint();
  if (Surface) PutDrawn();
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
  // Parts the program has drawn since the last paint are already on the
  // picture; the rest was exposed and is painted by the handler.
  QRegion Region;
  for (const QRect& Q : Event->region()) Region += PictureRect(Q);
  const QRegion Exposed = Region - Drawn;
  for (const QRect& Q : Exposed) RunOnPaint(Rect(Q.left(), Q.top(), Q.right() + 1, Q.bottom() + 1));
  EverPainted = true;
  if (Surface) {
    // Put when the loop is about to wait: a window's first expose comes as
    // two paint events, and the field is sent once.
    Drawn += Region;
    return;
  }
  Drawn = QRegion();
  QPainter Painter(this);
  Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage Image = Picture.AsQImage();
  const int Z = ZoomFactor;
  for (const QRect& Q : Region) Painter.drawImage(QRect(Q.topLeft() * Z, Q.size() * Z), Image, Q);
  if (Z == 1 || SharpParts.empty()) return;
  DropOverdrawnParts(Region);
  for (auto& [Id, Part] : SharpParts)
    for (const QRect& Q : Region& Part.Bounds)
      Painter.drawImage(Q.topLeft() * Z, SharpPiece(Part, Q));
}

void TPaintBox::mousePressEvent(QMouseEvent* Event) {
  TMouseButton Button;
  switch (Event->button()) {
    case Qt::LeftButton:
      Button = TMouseButton::mbLeft;
      break;
    case Qt::RightButton:
      Button = TMouseButton::mbRight;
      break;
    case Qt::MiddleButton:
      Button = TMouseButton::mbMiddle;
      break;
    default:
      return;
  }
  const QPoint P = PictureRect(QRect(Event->position().toPoint(), QSize(1, 1))).topLeft();
  if (OnMouseDown) Guarded([&] { OnMouseDown(Button, P.x(), P.y()); });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint P = PictureRect(QRect(Event->position().toPoint(), QSize(1, 1))).topLeft();
  if (OnMouseMove) Guarded([&] { OnMouseMove(P.x(), P.y()); });
}

// --- TLabel ---

// A CR, LF or CR LF in a caption breaks the line.
static QString LabelText(const std::string& Caption) {
  return ProgramTextToQt(Caption)
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(u'\r', u'\n');
}

TLabel::TLabel(QWidget* Parent, int Left, int Top, int Width, int Height,
               const std::string& Caption)
    : QLabel(LabelText(Caption), Parent), Text(Caption) {
  setGeometry(Left, Top, Width, Height);
}

void TLabel::SetCaption(const std::string& NewText) {
  if (NewText == Text) return;
  Text = NewText;
  setText(LabelText(NewText));
}

// --- TMenuItem ---

TMenuItem::TMenuItem(QObject* Parent, const std::string& Caption)
    : QAction(ProgramTextToQt(Caption), Parent) {
  connect(this, &QAction::triggered, this, [this] {
    // Qt flips a checkable item on its own; the program decides instead.
    if (isCheckable()) setChecked(IsChecked);
    if (OnClick) Guarded(OnClick);
  });
}

void TMenuItem::SetChecked(bool Value) {
  IsChecked = Value;
  if (Value) setCheckable(true);
  if (isCheckable()) setChecked(Value);
}

void TMenuItem::Click() {
  if (isEnabled()) trigger();
}

void DrawBitmap(QPainter& Painter, int X, int Y, TBitmap& Picture) {
  Painter.drawImage(QPoint(X, Y), Picture.AsQImage());
}
