#include "vm_frm1.h"

#include "Dialogs.h"
#include "StartupTrace.h"
#include "SysUtils.h"
#include "vmSound.h"
#include "vmconstvar.h"
#include "vmprocs.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QThread>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The heads-up face: a bold, condensed display face reads best in the
// narrow labels; the first one installed is taken, when the text is first
// laid out (listing the installed faces here would hold up the window).
const QStringList HudFamilies = {"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"};

TLabel* HudLabel(QWidget* Parent, int Left, int Top, int Width, int Height, int FontHeight,
                 const std::string& Caption) {
  auto* L = new TLabel(Parent, Left, Top, Width, Height, Caption);
  QFont F;
  F.setFamilies(HudFamilies);
  F.setPixelSize(FontHeight);
  F.setBold(true);
  L->setFont(F);
  L->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  L->setAutoFillBackground(true);
  QPalette P = L->palette();
  P.setColor(QPalette::Window, Qt::black);
  P.setColor(QPalette::WindowText, Qt::red);
  L->setPalette(P);
  return L;
}

// --- The keys ---

// What a key does in play. Letters stand beside the arrows for players who
// keep a hand on the left of the keyboard.
enum class TKeyCommand { None, Left, Right, Launch, Flip, Pause };

TKeyCommand KeyCommand(int Key) {
  switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_A:
      return TKeyCommand::Left;
    case Qt::Key_Right:
    case Qt::Key_D:
      return TKeyCommand::Right;
    case Qt::Key_Space:
      return TKeyCommand::Launch;
    case Qt::Key_Down:
    case Qt::Key_F:
      return TKeyCommand::Flip;
    case Qt::Key_P:
      return TKeyCommand::Pause;
    default:
      return TKeyCommand::None;
  }
}

// How often the paddle takes a step while a steering key is held: each
// step goes as far as the time since the last one, so the pace is steady
// however late the timer comes.
constexpr int SteerInterval = 10;  // milliseconds

TMenuItem* Item(QMenu* Menu, const std::string& Caption, std::function<void()> Handler) {
  auto* I = new TMenuItem(Menu, Caption);
  I->OnClick = std::move(Handler);
  Menu->addAction(I);
  return I;
}

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* Parent) : TForm1(Parent, TCreate::Now) {}

std::unique_ptr<TForm1> TForm1::CreateShown() {
  std::unique_ptr<TForm1> Form(new TForm1(nullptr, TCreate::Later));
  // The frame and its menus go on the screen first; the field, the heads-up
  // display and the game's own start-up follow before anything is painted,
  // so the first paint shows the title complete.
  Form->show();
  TraceStartup("shown");
  PrefetchPictures();
  Form->BuildClient();
  Guarded([&Form] { Form->FormCreate(); });
  TraceStartup("created");
  return Form;
}

TForm1::TForm1(QWidget* Parent, TCreate When) : TForm(Parent) {
  SetCaption(AppTitle);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QFont FormFont("DejaVu Sans");
  FormFont.setPixelSize(11);
  setFont(FormFont);

  QMenuBar* Bar = menuBar();
  Game1 = Bar->addMenu("&Game");
  New1 = Item(Game1, "&New", [this] { New1Click(); });
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  End1 = Item(Game1, "&End", [this] { End1Click(); });
  HighScores1 = Item(Game1, "High &Scores", [this] { HighScores1Click(); });
  Game1->addSeparator();
  Pause1 = Item(Game1, "&Pause", [this] { Pause1Click(); });
  Pause1->setShortcut(QKeySequence(Qt::Key_F3));
  Game1->addSeparator();
  Exit1 = Item(Game1, "E&xit", [this] { Exit1Click(); });
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Options1 = Bar->addMenu("&Options");
  SoundFX1 = Item(Options1, "Sound FX", [this] { SoundFX1Click(); });
  Music1 = Item(Options1, "Music", [this] { Music1Click(); });
  // Switched off from the start of a run, they still show their box.
  SoundFX1->setCheckable(true);
  Music1->setCheckable(true);
  N3 = Bar->addMenu(".");
  ch_NextLevel = Item(N3, "Next Level", [this] { ch_NextLevelClick(); });
  CollectA1 = Item(N3, "Collect A", [this] { CollectA1Click(); });
  SmPaddle1 = Item(N3, "Sm Paddle", [this] { SmPaddle1Click(); });
  NormPaddle1 = Item(N3, "Norm Paddle", [this] { NormPaddle1Click(); });
  LargePaddle1 = Item(N3, "Large Paddle", [this] { LargePaddle1Click(); });
  Help1 = Bar->addMenu("&Help");
  Controls1 = Item(Help1, "&Controls", [this] { Controls1Click(); });
  Controls1->setShortcut(QKeySequence(Qt::Key_F1));
  About1 = Item(Help1, "&About Velmora", [this] { About1Click(); });
  TraceStartup("menus");

  OnPaint = [this](QPainter& Painter) { FormPaint(Painter); };
  SetClientSize(ClientWidth, ClientHeight);
  move(WindowLeft, WindowTop);

  // A window manager takes the icon whenever it comes.
  WhenShown([this] { SetDesktopIdentity(VM_APP_ID, DataDir() + "images/velmora.png"); });

  // The keys steer only while held; between presses nothing runs.
  SteerTimer.setInterval(SteerInterval);
  QObject::connect(&SteerTimer, &QTimer::timeout,
                   [this] { Guarded([this] { CatchUpSteering(); }); });

  Form1 = this;
  View = this;
  if (When == TCreate::Later) return;
  BuildClient();
  Guarded([this] { FormCreate(); });
  TraceStartup("created");
}

void TForm1::BuildClient() {
  QWidget* Client = this->Client();
  PaintBox1 = new TPaintBox(Client, 19, 19, FieldWidth, FieldHeight);
  // The field changes on every tick of play. Its own window comes once the
  // title is on the screen, which it would otherwise delay.
  WhenShown([this] { PaintBox1->DrawDirectly(); });
  PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
  PaintBox1->OnMouseDown = [this](TMouseButton B, int X, int Y) { PaintBox1MouseDown(B, X, Y); };
  PaintBox1->OnMouseMove = [this](int X, int Y) { PaintBox1MouseMove(X, Y); };
  // The game's dialogs belong to its window and open over the field, whose
  // pictures they know where to leave in view.
  SetDialogOwner(PaintBox1);

  Label2 = HudLabel(Client, 568, 48, 201, 41, 32, "Level:");
  HudLevel = HudLabel(Client, 568, 96, 201, 41, 32, "000");
  HUDPupEffect = HudLabel(Client, 623, 162, 94, 23, 19, "");
  Label3 = HudLabel(Client, 568, 208, 201, 41, 32, "Lives:");
  HudLives = HudLabel(Client, 568, 256, 201, 41, 32, "00");
  HUDFlips = HudLabel(Client, 621, 330, 98, 32, 19, "Flips: 00");
  Label1 = HudLabel(Client, 568, 376, 201, 41, 32, "Score:");
  HudScore = HudLabel(Client, 568, 424, 201, 41, 32, "00000000");
  // Children added to a window already on the screen are shown by hand.
  if (Client->isVisible())
    for (QWidget* W : std::initializer_list<QWidget*>{PaintBox1, Label2, HudLevel, HUDPupEffect,
                                                      Label3, HudLives, HUDFlips, Label1, HudScore})
      W->show();
  TraceStartup("labels");
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  Randomize();
  QThread::currentThread()->setPriority(QThread::LowestPriority);
  Application.OnIdle = [this](bool& Done) { AppIdle(Done); };
  InitGame();
}

void TForm1::FormDestroy() {
  if (Destroyed) return;
  Destroyed = true;
  Application.OnIdle = nullptr;
  FreeGame();
  if (View == this) View = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::AppIdle(bool& Done) {
  GameTick(Done);
  ShowPointer();
}

void TForm1::New1Click() { NewGame(); }

void TForm1::End1Click() { EndGame(); }

void TForm1::Exit1Click() {
  EndGame();
  close();
}

void TForm1::Pause1Click() { ::Pause1Click(); }

void TForm1::SoundFX1Click() { ::SoundFX1Click(); }

void TForm1::Music1Click() { ::Music1Click(); }

// The "." menu: shortcuts for trying levels out, which make the game they
// change a practice game.

void TForm1::ch_NextLevelClick() {
  UsePracticeCommand();
  ::ch_NextLevelClick();
}

void TForm1::CollectA1Click() {
  UsePracticeCommand();
  ::CollectA1Click();
}

void TForm1::SmPaddle1Click() {
  UsePracticeCommand();
  SetPaddle(pkSmall);
}

void TForm1::NormPaddle1Click() {
  UsePracticeCommand();
  SetPaddle(pkNormal);
}

void TForm1::LargePaddle1Click() {
  UsePracticeCommand();
  SetPaddle(pkLarge);
}

void TForm1::HighScores1Click() { ::HighScores1Click(); }

void TForm1::Controls1Click() { ::Controls1Click(); }

void TForm1::About1Click() { ::About1Click(); }

void TForm1::PaintBox1MouseDown(TMouseButton Button, int X, int Y) {
  ::PaintBox1MouseDown(Button, X, Y);
}

void TForm1::PaintBox1MouseMove(int X, int Y) { ::PaintBox1MouseMove(X, Y); }

void TForm1::PaintBox1Paint() {
  ::PaintBox1Paint();
  static bool First = true;
  if (std::exchange(First, false)) TraceStartup("field painted");
}

void TForm1::FormPaint(QPainter& Painter) {
  if (HudReady) DrawBitmap(Painter, 0, 0, *HudImage);
  static bool First = true;
  if (std::exchange(First, false)) TraceStartup("background painted");
}

void TForm1::SetFieldSize(int Width, int Height) {
  PaintBox1->SetWidth(Width);
  PaintBox1->SetHeight(Height);
}

void TForm1::ShowHud(const THudTexts& Texts) {
  HudLevel->SetCaption(Texts.Level);
  HudScore->SetCaption(Texts.Score);
  HudLives->SetCaption(Texts.Lives);
  HUDFlips->SetCaption(Texts.Flips);
  HUDPupEffect->SetCaption(Texts.Effect);
}

TMenuItem* TForm1::CheckItem(TViewCheck Item) const {
  switch (Item) {
    case vcPause:
      return Pause1;
    case vcSoundFX:
      return SoundFX1;
    case vcMusic:
      return Music1;
  }
  return Pause1;
}

// --- The keys and the window's focus ---

void TForm1::keyPressEvent(QKeyEvent* Event) {
  // With Ctrl or Alt a key belongs to the menus.
  if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
      KeyCommand(Event->key()) == TKeyCommand::None) {
    TForm::keyPressEvent(Event);
    return;
  }
  Guarded([&] {
    CatchUpSteering();
    FormKeyDown(Event->key(), Event->isAutoRepeat());
  });
}

void TForm1::keyReleaseEvent(QKeyEvent* Event) {
  if (Event->isAutoRepeat() || KeyCommand(Event->key()) == TKeyCommand::None) {
    TForm::keyReleaseEvent(Event);
    return;
  }
  Guarded([&] {
    CatchUpSteering();
    FormKeyUp(Event->key());
  });
}

void TForm1::CatchUpSteering() {
  // The time since the last step was spent holding the keys held now.
  if (!HeldKeys.empty()) SteerByKeys(int(SteerClock.restart()));
}

void TForm1::changeEvent(QEvent* Event) {
  TForm::changeEvent(Event);
  // The game's own menus leave the window active; another window, the
  // game's message boxes among them, takes the keyboard from it.
  const bool LostKeyboard = Event->type() == QEvent::ActivationChange && !isActiveWindow();
  const bool Minimised = Event->type() == QEvent::WindowStateChange && isMinimized();
  if (LostKeyboard || Minimised) Guarded([this] { FormDeactivate(); });
}

void TForm1::FormKeyDown(int Key, bool Repeat) {
  switch (KeyCommand(Key)) {
    case TKeyCommand::Left:
    case TKeyCommand::Right:
      if (Repeat || std::find(HeldKeys.begin(), HeldKeys.end(), Key) != HeldKeys.end()) return;
      if (HeldKeys.empty()) {
        SteerClock.start();
        SteerTimer.start();
      }
      HeldKeys.push_back(Key);
      SteerOwed = 0;
      return;
    case TKeyCommand::Launch:
      if (!Repeat) ::PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
      return;
    case TKeyCommand::Flip:
      if (!Repeat) ::PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);
      return;
    case TKeyCommand::Pause:
      if (!Repeat) Pause1Click();
      return;
    case TKeyCommand::None:
      return;
  }
}

void TForm1::FormKeyUp(int Key) {
  const auto Held = std::find(HeldKeys.begin(), HeldKeys.end(), Key);
  if (Held == HeldKeys.end()) return;
  HeldKeys.erase(Held);
  SteerOwed = 0;
  if (HeldKeys.empty()) SteerTimer.stop();
}

void TForm1::SteerByKeys(int Ms) {
  if (HeldKeys.empty() || Game.GameMode != gmPlaying) {
    SteerOwed = 0;
    return;
  }
  SteerOwed += double(Ms) * PaddleKeyPace / 1000;
  const int Pixels = int(SteerOwed);
  SteerOwed -= Pixels;
  NudgePaddle(KeyCommand(HeldKeys.back()) == TKeyCommand::Left ? -Pixels : Pixels);
}

void TForm1::ReleaseKeys() {
  HeldKeys.clear();
  SteerTimer.stop();
  SteerOwed = 0;
}

void TForm1::FormDeactivate() {
  ReleaseKeys();
  if (Game.GameMode == gmPlaying) Pause1Click();
  ShowPointer();
}

void TForm1::ShowPointer() {
  // The pointer would hide the ball and the paddle in play; elsewhere it
  // is needed for the menus and the dialogs.
  const bool Hidden = Game.GameMode == gmPlaying;
  if (Hidden == (PaintBox1->cursor().shape() == Qt::BlankCursor)) return;
  PaintBox1->setCursor(Hidden ? Qt::BlankCursor : Qt::ArrowCursor);
}
