#include "vm_frm1.h"

#include "Dialogs.h"
#include "LanguageChoice.h"
#include "QtText.h"
#include "Translate.h"
#include "Fonts.h"
#include "StartupTrace.h"
#include "SysUtils.h"
#include "vmSound.h"
#include "vmconstvar.h"
#include "vmkeys.h"
#include "vmlegend.h"
#include "vmkeep.h"
#include "vmprocs.h"
#include "vmsets.h"
#include "vmsettings.h"
#include "vmzoomfit.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <QMenuBar>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

TLabel* HudLabel(QWidget* Parent, int Left, int Top, int Width, int Height, int FontHeight,
                 const std::string& Caption) {
  auto* L = new TLabel(Parent, Left, Top, Width, Height, Caption);
  // Bold, with Arial's metrics, narrower than DejaVu's: "Flips: 00" keeps
  // clear of the edges of its well.
  L->setFont(FaceFont(TFace::ArialBold, FontHeight));
  L->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  L->setAutoFillBackground(true);
  QPalette P = L->palette();
  P.setColor(QPalette::Window, Qt::black);
  P.setColor(QPalette::WindowText, Qt::red);
  L->setPalette(P);
  return L;
}

// --- The keys ---

// What a key does in play: the table of the keys in force (vmkeys) says.
enum class TKeyCommand { None, Left, Right, Launch, Flip, Pause };

TKeyCommand KeyCommand(int Key) {
  const std::optional<TKeyAction> A = ActionOfKey(CurrentKeys(), Key);
  if (!A) return TKeyCommand::None;
  switch (*A) {
    case TKeyAction::Left:
      return TKeyCommand::Left;
    case TKeyAction::Right:
      return TKeyCommand::Right;
    case TKeyAction::Launch:
      return TKeyCommand::Launch;
    case TKeyAction::Flip:
      return TKeyCommand::Flip;
    case TKeyAction::Pause:
      return TKeyCommand::Pause;
  }
  return TKeyCommand::None;
}

// The frame a window manager usually puts around a window, until the real
// one is known: a title bar and thin borders.
const QMargins UsualFrame(4, 30, 4, 4);

std::optional<QSize>& ScreenAreaForTesting() {
  static std::optional<QSize> Area;
  return Area;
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

// A menu's title as the toolkit takes it.
QString Text(const std::string& Caption) { return ProgramTextToQt(Caption); }

// A language's name in the Language menu, with the letter that picks it:
// one of its own, apart from the others' and from "System language"'s.
std::string LanguageCaption(const TLanguageChoice& L) {
  static const std::pair<const char*, const char*> Marked[] = {{"en", "&English"},
                                                               {"de", "&Deutsch"},
                                                               {"fr", "&Français"},
                                                               {"es", "E&spañol"},
                                                               {"it", "&Italiano"},
                                                               {"pl", "&Polski"},
                                                               {"pt_BR", "Português (&Brasil)"}};
  for (const auto& [Setting, Caption] : Marked)
    if (L.Setting == Setting) return Caption;
  return L.Name;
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
  setFont(FaceFont(TFace::Sans, 11));

  QMenuBar* Bar = menuBar();
  Game1 = Bar->addMenu(Text(Tr("vm_frm1", "&Game")));
  New1 = Item(Game1, Tr("vm_frm1", "&New"), [this] { New1Click(); });
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  End1 = Item(Game1, Tr("vm_frm1", "&End"), [this] { End1Click(); });
  Resume1 = Item(Game1, Tr("vm_frm1", "&Resume"), [this] { Resume1Click(); });
  Resume1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  Resume1->setEnabled(false);
  HighScores1 = Item(Game1, Tr("vm_frm1", "High &Scores"), [this] { HighScores1Click(); });
  LevelSets1 = Item(Game1, Tr("vm_frm1", "&Level Sets..."), [] { LevelSets1Click(); });
  LevelSets1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  Game1->addSeparator();
  Pause1 = Item(Game1, Tr("vm_frm1", "&Pause"), [this] { Pause1Click(); });
  Pause1->setShortcut(QKeySequence(Qt::Key_F3));
  Game1->addSeparator();
  Exit1 = Item(Game1, Tr("vm_frm1", "E&xit"), [this] { Exit1Click(); });
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Options1 = Bar->addMenu(Text(Tr("vm_frm1", "&Options")));
  SoundFX1 = Item(Options1, Tr("vm_frm1", "Sound FX"), [this] { SoundFX1Click(); });
  Music1 = Item(Options1, Tr("vm_frm1", "Music"), [this] { Music1Click(); });
  // Switched off from the start of a run, they still show their box.
  SoundFX1->setCheckable(true);
  Music1->setCheckable(true);
  Volume1 = Item(Options1, Tr("vm_frm1", "&Volume..."), [] { Volume1Click(); });
  Keys1 = Item(Options1, Tr("vm_frm1", "&Keys..."), [this] {
    ReleaseKeys();
    if (::Keys1Click()) Client()->update();
  });

  // The zoom: three radio items, stepped through with Ctrl+Plus and
  // Ctrl+Minus (Ctrl+= for keyboards whose plus needs Shift).
  Options1->addSeparator();
  auto* Zooms = new QActionGroup(this);
  TMenuItem** ZoomItems[MaxZoom] = {&Zoom1, &Zoom2, &Zoom3};
  for (int Z = 1; Z <= MaxZoom; Z++) {
    TMenuItem* I = Item(Options1, FormatText(Tr("vm_frm1", "Zoom &%1x"), {std::to_string(Z)}),
                        [this, Z] { SetZoom(Z); });
    I->setCheckable(true);
    Zooms->addAction(I);
    *ZoomItems[Z - 1] = I;
  }
  ZoomIn1 = Item(Options1, Tr("vm_frm1", "Zoom &In"),
                 [this] { SetZoom(std::min(WindowZoom + 1, FitZoom)); });
  ZoomIn1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
  ZoomOut1 =
      Item(Options1, Tr("vm_frm1", "Zoom &Out"), [this] { SetZoom(std::max(WindowZoom - 1, 1)); });
  ZoomOut1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Minus),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});
  FullScreen1 = Item(Options1, Tr("vm_frm1", "&Full Screen"), [this] { FullScreen1Click(); });
  FullScreen1->setShortcut(QKeySequence(Qt::Key_F11));
  // The language: the desktop's, or one chosen, from the next start.
  Options1->addSeparator();
  Language1 = Options1->addMenu(Text(Tr("vm_frm1", "&Language")));
  auto* Languages = new QActionGroup(this);
  const std::string SavedLanguage = SavedGameLanguage();
  bool Known = false;
  auto AddLanguage = [&](const std::string& Setting, const std::string& Caption) {
    TMenuItem* I = Item(Language1, Caption, [this, Setting] { ChooseLanguageClick(Setting); });
    I->setCheckable(true);
    I->setData(QString::fromStdString(Setting));
    Languages->addAction(I);
    if (Setting == SavedLanguage) {
      I->setChecked(true);
      Known = true;
    }
    return I;
  };
  TMenuItem* System = AddLanguage("", Tr("vm_frm1", "Syste&m language"));
  Language1->addSeparator();
  for (const TLanguageChoice& L : LanguageChoices()) AddLanguage(L.Setting, LanguageCaption(L));
  if (!Known) System->setChecked(true);
  // Esc leaves full screen: the window takes it only then, and dialogs keep
  // theirs.
  LeaveFullScreen1 = new QAction(this);
  LeaveFullScreen1->setShortcut(QKeySequence(Qt::Key_Escape));
  LeaveFullScreen1->setEnabled(false);
  connect(LeaveFullScreen1, &QAction::triggered, this, [this] { LeaveFullScreen(); });
  addAction(LeaveFullScreen1);
  N3 = Bar->addMenu(".");
  ch_NextLevel = Item(N3, Tr("vm_frm1", "Next Level"), [this] { ch_NextLevelClick(); });
  CollectA1 = Item(N3, Tr("vm_frm1", "Collect A"), [this] { CollectA1Click(); });
  SmPaddle1 = Item(N3, Tr("vm_frm1", "Sm Paddle"), [this] { SmPaddle1Click(); });
  NormPaddle1 = Item(N3, Tr("vm_frm1", "Norm Paddle"), [this] { NormPaddle1Click(); });
  LargePaddle1 = Item(N3, Tr("vm_frm1", "Large Paddle"), [this] { LargePaddle1Click(); });
  Help1 = Bar->addMenu(Text(Tr("vm_frm1", "&Help")));
  Controls1 = Item(Help1, Tr("vm_frm1", "&Controls"), [this] { Controls1Click(); });
  Controls1->setShortcut(QKeySequence(Qt::Key_F1));
  About1 =
      Item(Help1, FormatText(Tr("vm_frm1", "&About %1"), {AppTitle}), [this] { About1Click(); });
  TraceStartup("menus");

  OnPaint = [this](QPainter& Painter) { FormPaint(Painter); };
  // The remembered zoom, when it fits; else the largest that does.
  FitSeen = FitMargins();
  FitZoom = LargestFittingZoom(AvailableArea().size(), FitSeen, MaxZoom);
  const int Saved = GameSettings::SavedZoom();
  WindowZoom = Saved >= 1 && Saved <= MaxZoom ? std::min(Saved, FitZoom) : FitZoom;
  for (int Z = 1; Z <= MaxZoom; Z++) ZoomItems[Z - 1][0]->setEnabled(Z <= FitZoom);
  ZoomItems[WindowZoom - 1][0]->setChecked(true);
  ShownZoom = WindowZoom;
  SetClientSize(ClientWidth * WindowZoom, ClientHeight * WindowZoom);
  move(WindowLeft, WindowTop);

  // A window manager takes the icon whenever it comes.
  WhenShown([this] { SetDesktopIdentity(VM_APP_ID, DataDir() + "images/velmora.png"); });
  // Once shown, the window manager's frame is known, and the zooms are
  // judged again with it; so they are on another screen.
  WhenShown([this] {
    FitZooms();
    if (QWindow* W = windowHandle())
      connect(W, &QWindow::screenChanged, this, [this] { Guarded([this] { FitZooms(); }); });
  });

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

  Places.push_back({PaintBox1, QRect(19, 19, FieldWidth, FieldHeight), 0});
  Label2 = HudLabel(Client, 568, 48, 201, 41, 32, Tr("vm_frm1", "Level:"));
  HudLevel = HudLabel(Client, 568, 96, 201, 41, 32, "000");
  HUDPupEffect = HudLabel(Client, 623, 162, 94, 23, 19, "");
  Label3 = HudLabel(Client, 568, 208, 201, 41, 32, Tr("vm_frm1", "Lives:"));
  HudLives = HudLabel(Client, 568, 256, 201, 41, 32, "00");
  HUDFlips = HudLabel(Client, 621, 330, 98, 32, 19, Tr("vmprogress", "Flips: ") + "00");
  Label1 = HudLabel(Client, 568, 376, 201, 41, 32, Tr("vm_frm1", "Score:"));
  HudScore = HudLabel(Client, 568, 424, 201, 41, 32, "00000000");
  for (TLabel* L : {Label2, HudLevel, HUDPupEffect, Label3, HudLives, HUDFlips, Label1, HudScore})
    Places.push_back({L, L->geometry(), L->font().pixelSize()});
  if (ShownZoom != 1) ShowZoom(ShownZoom, Origin);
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
  // A game kept when the last run quit is offered once the window is there.
  WhenShown([] { OfferKeptGame(); });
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

void TForm1::End1Click() {
  if (ConfirmEndGame()) EndGame();
}

void TForm1::Resume1Click() { ResumeKeptGame(); }

void TForm1::Exit1Click() {
  if (!ConfirmQuit()) return;
  EndGame();
  close();
}

void TForm1::closeEvent(QCloseEvent* Event) {
  // Exit has asked already, and ended the game.
  bool Quit = true;
  Guarded([&Quit] { Quit = ConfirmQuit(); });
  if (!Quit) {
    Event->ignore();
    return;
  }
  TForm::closeEvent(Event);
}

void TForm1::ChooseLanguageClick(const std::string& Setting) {
  for (QAction* A : Language1->actions())
    if (A->isCheckable()) A->setChecked(A->data().toString().toStdString() == Setting);
  if (Setting == SavedGameLanguage()) return;
  SaveGameLanguage(Setting);
  // Said in the language chosen, which the game speaks from its next start.
  const std::string Language = LanguageFor(Setting);
  ShowMessage(
      Setting.empty()
          ? TrIn(Language, "vm_frm1",
                 QT_TRANSLATE_NOOP("vm_frm1",
                                   "The game speaks the desktop's language from its next start."))
          //: Said in the language chosen: its translation names that language.
          : TrIn(Language, "vm_frm1",
                 QT_TRANSLATE_NOOP("vm_frm1", "The game speaks English from its next start.")));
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
  if (isFullScreen()) Painter.fillRect(Client()->rect(), Qt::black);
  if (HudReady) {
    Painter.translate(Origin);
    Painter.scale(ShownZoom, ShownZoom);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawBitmap(Painter, 0, 0, *HudImage);
    DrawKeyLegend(Painter, LegendLines(CurrentKeys()));
    Painter.resetTransform();
  }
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

// --- The zoom ---

void TForm1::SetScreenAreaForTesting(QSize Area) {
  ScreenAreaForTesting() = Area.isEmpty() ? std::nullopt : std::optional<QSize>(Area);
}

QRect TForm1::AvailableArea() const {
  QRect Area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  if (ScreenAreaForTesting()) Area.setSize(*ScreenAreaForTesting());
  return Area;
}

QMargins TForm1::FitMargins() const {
  QMargins Frame = UsualFrame;
  if (isVisible()) {
    const QRect Outer = frameGeometry(), Inner = geometry();
    // A frame of nothing is a window manager that has not yet said it.
    if (Outer != Inner)
      Frame = QMargins(Inner.left() - Outer.left(), Inner.top() - Outer.top(),
                       Outer.right() - Inner.right(), Outer.bottom() - Inner.bottom());
  }
  const int MenuH = isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  return Frame + QMargins(0, MenuH, 0, 0);
}

void TForm1::FitZooms() {
  FitSeen = FitMargins();
  const QRect Area = AvailableArea();
  FitZoom = LargestFittingZoom(Area.size(), FitSeen, MaxZoom);
  Zoom1->setEnabled(true);
  Zoom2->setEnabled(FitZoom >= 2);
  Zoom3->setEnabled(FitZoom >= 3);
  if (isFullScreen()) return;
  if (WindowZoom > FitZoom) {
    // Lowered for this run only: the remembered zoom stays in the settings.
    WindowZoom = FitZoom;
    (FitZoom == 1 ? Zoom1 : Zoom2)->setChecked(true);
    SetClientSize(ClientWidth * WindowZoom, ClientHeight * WindowZoom);
    ShowZoom(WindowZoom, QPoint());
  }
  // The whole window, title bar first, on the screen's available area.
  const QSize Outer(ClientWidth * WindowZoom + FitSeen.left() + FitSeen.right(),
                    ClientHeight * WindowZoom + FitSeen.top() + FitSeen.bottom());
  const QPoint At = pos();
  const QPoint To(
      std::clamp(At.x(), Area.left(), std::max(Area.left(), Area.right() + 1 - Outer.width())),
      std::clamp(At.y(), Area.top(), std::max(Area.top(), Area.bottom() + 1 - Outer.height())));
  if (To != At) move(To);
}

void TForm1::moveEvent(QMoveEvent* Event) {
  TForm::moveEvent(Event);
  // The window manager's frame comes after the window: judged anew with it.
  if (isVisible() && !isFullScreen() && FitMargins() != FitSeen) Guarded([this] { FitZooms(); });
}

void TForm1::SetZoom(int Zoom) {
  Zoom = std::clamp(Zoom, 1, FitZoom);
  (Zoom == 1 ? Zoom1 : Zoom == 2 ? Zoom2 : Zoom3)->setChecked(true);
  WindowZoom = Zoom;
  // The player's choice is kept, also one the window had only for the run.
  if (Zoom != GameSettings::SavedZoom()) GameSettings::SaveZoom(Zoom);
  if (isFullScreen()) {
    LeaveFullScreen();
    return;
  }
  if (Zoom == ShownZoom) return;
  SetClientSize(ClientWidth * Zoom, ClientHeight * Zoom);
  ShowZoom(Zoom, QPoint());
  // A larger window stays on the screen.
  if (isVisible()) FitZooms();
}

void TForm1::ShowZoom(int Zoom, QPoint At) {
  ShownZoom = Zoom;
  Origin = At;
  for (const THudPlace& P : Places) {
    const QRect B(At + P.Bounds.topLeft() * Zoom, P.Bounds.size() * Zoom);
    if (P.Widget == PaintBox1) {
      PaintBox1->SetZoom(Zoom, B.left(), B.top());
      continue;
    }
    // Labels are laid out anew at the size they are shown, so they stay sharp.
    P.Widget->setGeometry(B);
    QFont F = P.Widget->font();
    F.setPixelSize(P.FontHeight * Zoom);
    P.Widget->setFont(F);
  }
  Client()->update();
}

void TForm1::FullScreen1Click() {
  if (isFullScreen()) {
    LeaveFullScreen();
    return;
  }
  const QScreen* Screen = screen();
  if (!Screen) return;
  // The menu bar stays: the player reaches the menus as in the window.
  const QSize Area = Screen->geometry().size() - QSize(0, menuBar()->sizeHint().height());
  const int Z = std::max(1, std::min(Area.width() / ClientWidth, Area.height() / ClientHeight));
  Client()->setMinimumSize(0, 0);
  Client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QPoint At((Area.width() - ClientWidth * Z) / 2, (Area.height() - ClientHeight * Z) / 2);
  NormalPos = pos();
  ShowZoom(Z, At);
  FullScreen1->SetChecked(true);
  LeaveFullScreen1->setEnabled(true);
  showFullScreen();
}

void TForm1::LeaveFullScreen() {
  showNormal();
  FullScreen1->SetChecked(false);
  LeaveFullScreen1->setEnabled(false);
  SetClientSize(ClientWidth * WindowZoom, ClientHeight * WindowZoom);
  ShowZoom(WindowZoom, QPoint());
  // Back where it was, its title bar on the screen; the window manager
  // may put it elsewhere as it restores it, so it is moved again once it
  // has, and once more later for a slow one.
  move(NormalPos);
  for (const int Ms : {200, 1000})
    QTimer::singleShot(Ms, this, [this, At = NormalPos] {
      if (isFullScreen()) return;
      if (pos() != At) move(At);
      Guarded([this] { FitZooms(); });
    });
}

TMenuItem* TForm1::CheckItem(TViewCheck Item) const {
  switch (Item) {
    case vcPause:
      return Pause1;
    case vcSoundFX:
      return SoundFX1;
    case vcMusic:
      return Music1;
    case vcResume:
      return Resume1;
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
