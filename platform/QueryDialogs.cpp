#include "QueryDialogs.h"

#include "Forms.h"
#include "QtText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QValidator>
#include <QWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The space left between a dialog and what it keeps in view.
constexpr int DialogGap = 8;

// Counts characters, not UTF-16 units: a name of 20 characters outside the
// basic plane must fit as well as one of 20 letters.
class TCharLimit : public QValidator {
 public:
  TCharLimit(int MaxChars, QObject* Parent) : QValidator(Parent), MaxChars(MaxChars) {}
  State validate(QString& Input, int&) const override {
    return Input.toUcs4().size() <= MaxChars ? Acceptable : Invalid;
  }

 private:
  int MaxChars;
};

std::vector<int>& Guarded() {
  static std::vector<int> Keys = DefaultGuardedKeys();
  return Keys;
}

// Watches every key event that reaches a widget of Box, for as long as Box
// lives. A guarded key's press passes only when it is new (no repeat) and
// comes after the guard's time; its repeats and its release pass only when
// its press did.
class TKeyGuard : public QObject {
 public:
  explicit TKeyGuard(QDialog& Box) : QObject(&Box), Box(Box) {
    Clock.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TKeyGuard() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Receiver, QEvent* Event) override {
    if (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease) return false;
    auto* W = qobject_cast<QWidget*>(Receiver);
    if (!W || W->window() != &Box) return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const auto& Keys = Guarded();
    if (std::find(Keys.begin(), Keys.end(), Key->key()) == Keys.end() ||
        Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    // Judged once, where it arrives first: the widget with the keyboard.
    // Passed on from there to a parent, it has been let through already.
    QWidget* First = QApplication::focusWidget();
    if (!First || First->window() != &Box) First = Box.focusWidget() ? Box.focusWidget() : &Box;
    if (W != First) return false;
    return Judge(Key);
  }

 private:
  bool Judge(const QKeyEvent* Key) {
    const int K = Key->key();
    const qint64 Now = Clock.elapsed();
    const bool Release = Key->type() == QEvent::KeyRelease;
    if (Passed.contains(K)) {
      if (Release && !Key->isAutoRepeat()) Passed.erase(K);
      return false;
    }
    if (Release) {
      KeptRelease[K] = Now;
      return true;
    }
    // A press soon after a release kept from the box is the key still held,
    // repeating, though the system did not always mark it so.
    const auto Last = KeptRelease.find(K);
    const bool Repeat =
        Key->isAutoRepeat() || (Last != KeptRelease.end() && Now - Last->second < RepeatGap);
    if (Now < DialogKeyGuard || Repeat) return true;
    Passed.insert(K);
    return false;
  }
  // Far longer than the pause between a held key's repeats, far shorter
  // than a player lets go of a key and presses it again.
  static constexpr int RepeatGap = 150;  // milliseconds
  QDialog& Box;
  QElapsedTimer Clock;
  std::set<int> Passed;               // keys whose press was let through and not yet released
  std::map<int, qint64> KeptRelease;  // when a key's release was last kept from the box
};

}  // namespace

std::vector<int> DefaultGuardedKeys() {
  return {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
          Qt::Key_Down,  Qt::Key_A,    Qt::Key_D,     Qt::Key_F};
}

void SetGuardedKeys(const std::vector<int>& Keys) { Guarded() = Keys; }

std::vector<int> GuardedKeys() { return Guarded(); }

void GuardKeys(QDialog& Box) { new TKeyGuard(Box); }

int CaptionWidth(const QString& Title) {
  // Title bars mostly set their caption in bold, a little larger than the
  // text of the boxes; beside it stand the window's icon and three or four
  // buttons.
  QFont Font = QApplication::font();
  Font.setBold(true);
  if (Font.pixelSize() > 0)
    Font.setPixelSize(Font.pixelSize() * 5 / 4);
  else
    Font.setPointSizeF(Font.pointSizeF() * 1.25);
  return QFontMetrics(Font).horizontalAdvance(Title) + 160;
}

void FitCaption(QDialog& Box) {
  auto* Room =
      new QSpacerItem(CaptionWidth(Box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (auto* Grid = qobject_cast<QGridLayout*>(Box.layout())) {
    Grid->addItem(Room, Grid->rowCount(), 0, 1, std::max(Grid->columnCount(), 1));
  } else if (auto* Column = qobject_cast<QBoxLayout*>(Box.layout())) {
    Column->addItem(Room);
  } else {
    delete Room;
    Box.setMinimumWidth(CaptionWidth(Box.windowTitle()));
  }
}

void PrepareDialog(QDialog& Box) {
  GuardKeys(Box);
  FitCaption(Box);
}

// --- TInputQueryDialog ---

TInputQueryDialog::TInputQueryDialog(const TShownInput& Query, QWidget* Parent)
    : QDialog(Parent), Edit(new QLineEdit(this)) {
  setWindowTitle(ProgramTextToQt(Query.Caption));
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(new QLabel(ProgramTextToQt(Query.Prompt), this));
  if (Query.MaxChars > 0) Edit->setValidator(new TCharLimit(Query.MaxChars, Edit));
  Edit->setText(ProgramTextToQt(Query.Offered));
  Edit->selectAll();
  Edit->setMinimumWidth(Edit->fontMetrics().averageCharWidth() * 32);
  Layout->addWidget(Edit);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
  Edit->setFocus();
}

std::string TInputQueryDialog::Value() const { return Edit->text().toStdString(); }

// --- TFormDialog ---

TFormDialog::TFormDialog(const TShownForm& Form, QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(ProgramTextToQt(Form.Caption));
  auto* Layout = new QVBoxLayout(this);
  if (!Form.Prompt.empty()) Layout->addWidget(new QLabel(ProgramTextToQt(Form.Prompt), this));
  auto* Grid = new QGridLayout;
  for (std::size_t I = 0; I < Form.Fields.size(); ++I) {
    const TFormField& F = Form.Fields[I];
    auto* Edit = new QLineEdit(this);
    if (F.MaxChars > 0) Edit->setValidator(new TCharLimit(F.MaxChars, Edit));
    Edit->setText(ProgramTextToQt(F.Value));
    Edit->setMinimumWidth(Edit->fontMetrics().averageCharWidth() * 40);
    auto* Label = new QLabel(ProgramTextToQt(F.Label), this);
    Label->setBuddy(Edit);
    Grid->addWidget(Label, int(I), 0);
    Grid->addWidget(Edit, int(I), 1);
    Edits.push_back(Edit);
  }
  Layout->addLayout(Grid);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = Buttons->button(QDialogButtonBox::Ok);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
  const auto Check = [this, Form] {
    bool Ok = true;
    for (std::size_t I = 0; I < Edits.size(); ++I)
      if (Form.Fields[I].Required && Edits[I]->text().trimmed().isEmpty()) Ok = false;
    OkButton->setEnabled(Ok);
  };
  for (QLineEdit* Edit : Edits) connect(Edit, &QLineEdit::textChanged, this, Check);
  Check();
  if (!Edits.empty()) {
    Edits.front()->selectAll();
    Edits.front()->setFocus();
  }
}

std::string TFormDialog::Value(int I) const { return Edits[std::size_t(I)]->text().toStdString(); }

// --- TTableDialog ---

THelpDialog::THelpDialog(const TShownHelp& Help, QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(ProgramTextToQt(Help.Caption));
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(new QLabel(ProgramTextToQt(Help.Text), this));
  auto* Rows = new QGridLayout;
  Rows->setColumnStretch(1, 1);
  Rows->setHorizontalSpacing(12);
  for (int r = 0; r < int(Help.Rows.size()); r++) {
    const THelpRow& Row = Help.Rows[std::size_t(r)];
    if (Row.Picture) {
      // Twice the size, each pixel a crisp block, so the letters read.
      auto* Picture = new QLabel(this);
      const QImage Image = Row.Picture->AsQImage();
      Picture->setPixmap(QPixmap::fromImage(Image.scaled(Image.size() * 2)));
      Rows->addWidget(Picture, r, 0, Qt::AlignCenter);
    }
    Rows->addWidget(new QLabel(ProgramTextToQt(Row.Text), this), r, 1);
  }
  Layout->addLayout(Rows);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
}

TTableDialog::TTableDialog(const TShownTable& Table, QWidget* Parent)
    : QDialog(Parent),
      Grid(new QTableWidget(int(Table.Rows.size()), int(Table.Columns.size()), this)),
      EmptyLabel(new QLabel(ProgramTextToQt(Table.EmptyText), this)) {
  setWindowTitle(ProgramTextToQt(Table.Caption));
  QStringList Titles;
  for (const std::string& C : Table.Columns) Titles << ProgramTextToQt(C);
  Grid->setHorizontalHeaderLabels(Titles);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::NoSelection);
  Grid->setFocusPolicy(Qt::NoFocus);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->horizontalHeader()->setHighlightSections(false);
  if (Table.Highlight >= 0 && Table.Highlight < int(Table.Rows.size()))
    Highlighted = Table.Highlight;

  const QPalette Colours = palette();
  for (int r = 0; r < int(Table.Rows.size()); r++) {
    const auto& Row = Table.Rows[std::size_t(r)];
    for (int c = 0; c < int(Table.Columns.size()); c++) {
      const std::string Text = c < int(Row.size()) ? Row[std::size_t(c)] : std::string();
      auto* Cell = new QTableWidgetItem(ProgramTextToQt(Text));
      const bool Right = std::find(Table.RightAligned.begin(), Table.RightAligned.end(), c) !=
                         Table.RightAligned.end();
      Cell->setTextAlignment(Qt::AlignVCenter | (Right ? Qt::AlignRight : Qt::AlignLeft));
      if (r == Highlighted) {
        Cell->setBackground(Colours.brush(QPalette::Highlight));
        Cell->setForeground(Colours.brush(QPalette::HighlightedText));
        QFont Bold = Grid->font();
        Bold.setBold(true);
        Cell->setFont(Bold);
      }
      Grid->setItem(r, c, Cell);
    }
  }

  // The whole table is shown at once: at most a few rows are ever kept.
  Grid->resizeColumnsToContents();
  for (int c = 0; c < Grid->columnCount(); c++)
    Grid->setColumnWidth(c, Grid->columnWidth(c) + Grid->fontMetrics().averageCharWidth() * 2);
  int W = Grid->verticalHeader()->sizeHint().width() + 2 * Grid->frameWidth();
  for (int c = 0; c < Grid->columnCount(); c++) W += Grid->columnWidth(c);
  int H = Grid->horizontalHeader()->sizeHint().height() + 2 * Grid->frameWidth();
  for (int r = 0; r < Grid->rowCount(); r++) H += Grid->rowHeight(r);
  Grid->setFixedSize(W, H);

  auto* Layout = new QVBoxLayout(this);
  if (!Table.Choices.empty()) {
    Switch = new QComboBox(this);
    for (const std::string& C : Table.Choices) Switch->addItem(ProgramTextToQt(C));
    Switch->setCurrentIndex(Table.Chosen);
    connect(Switch, &QComboBox::activated, this, [this, Chosen = Table.Chosen](int Index) {
      if (Index == Chosen) return;
      Switched = Index;
      accept();
    });
    Layout->addWidget(Switch);
  }
  Layout->addWidget(Grid);
  EmptyLabel->setVisible(Table.Rows.empty());
  EmptyLabel->setAlignment(Qt::AlignCenter);
  Layout->addWidget(EmptyLabel);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
}

// --- TChoiceDialog ---

TChoiceDialog::TChoiceDialog(const TShownChoice& Choice, QWidget* Parent)
    : QDialog(Parent), List(new QListWidget(this)), Choice(Choice), Drawer(new QTimer(this)) {
  setWindowTitle(ProgramTextToQt(Choice.Caption));
  auto* Layout = new QVBoxLayout(this);
  if (!Choice.Prompt.empty()) {
    auto* Prompt = new QLabel(ProgramTextToQt(Choice.Prompt), this);
    Prompt->setWordWrap(true);
    Layout->addWidget(Prompt);
  }
  const bool Pictures = Choice.Picture && Choice.PictureWidth > 0 && Choice.PictureHeight > 0;
  QIcon Empty;
  if (Pictures) {
    List->setIconSize(QSize(Choice.PictureWidth, Choice.PictureHeight));
    QPixmap Blank(Choice.PictureWidth, Choice.PictureHeight);
    Blank.fill(Qt::black);
    Empty = QIcon(Blank);
    for (std::size_t r = 0; r < Choice.Rows.size(); r++) Waiting.push_back(int(r));
  }
  for (const TChoiceRow& Row : Choice.Rows) {
    auto* Item = new QListWidgetItem(Empty, ProgramTextToQt(Row.Text), List);
    // Greyed, and never selected.
    if (!Row.Enabled) Item->setFlags(Qt::NoItemFlags);
  }
  List->setSpacing(2);
  List->setMinimumSize(560, 420);
  if (Choice.Current >= 0 && Choice.Current < List->count()) {
    List->setCurrentRow(Choice.Current);
    List->scrollToItem(List->item(Choice.Current));
  }
  Layout->addWidget(List);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Chosen() >= 0) accept();
  });
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(List, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
    if (Item->flags() & Qt::ItemIsEnabled) accept();
  });
  Layout->addWidget(Buttons);
  // A few pictures each time the loop is idle: the box answers meanwhile.
  Drawer->setInterval(0);
  connect(Drawer, &QTimer::timeout, this, [this] {
    for (int i = 0; i < 2; i++)
      if (!DrawNextPicture()) {
        Drawer->stop();
        return;
      }
  });
  if (Pictures) Drawer->start();
  List->setFocus();
}

int TChoiceDialog::Chosen() const {
  const int Row = List->currentRow();
  if (Row < 0 || Row >= int(Choice.Rows.size()) || !Choice.Rows[std::size_t(Row)].Enabled)
    return -1;
  return Row;
}

bool TChoiceDialog::DrawNextPicture() {
  if (Waiting.empty()) return false;
  // The first row in view that still waits, else the first that waits.
  auto Next = Waiting.begin();
  const QRect Shown = List->viewport()->rect();
  for (auto It = Waiting.begin(); It != Waiting.end(); ++It)
    if (List->visualItemRect(List->item(*It)).intersects(Shown)) {
      Next = It;
      break;
    }
  const int Row = *Next;
  Waiting.erase(Next);
  std::unique_ptr<TBitmap> Picture;
  try {
    Picture = Choice.Picture(Row);
  } catch (...) {
  }
  if (Picture && Picture->Width() > 0)
    List->item(Row)->setIcon(QIcon(QPixmap::fromImage(Picture->AsQImage().copy())));
  return true;
}

// --- Placement ---

TPoint DialogPosition(const TRect& Keep, int W, int H, const TRect& Area) {
  const auto Clamp = [](int V, int Lo, int Hi) { return std::max(Lo, std::min(V, Hi)); };
  const int CentredX = Clamp(Keep.Left + Keep.Width() / 2 - W / 2, Area.Left, Area.Right - W);
  const int LevelY = Clamp(Keep.Top, Area.Top, Area.Bottom - H);
  const int Below = Keep.Bottom + DialogGap;
  if (Below + H <= Area.Bottom) return {CentredX, std::max(Below, Area.Top)};
  if (Keep.Right + DialogGap + W <= Area.Right) return {Keep.Right + DialogGap, LevelY};
  if (Keep.Left - DialogGap - W >= Area.Left) return {Keep.Left - DialogGap - W, LevelY};
  if (Keep.Top - DialogGap - H >= Area.Top) return {CentredX, Keep.Top - DialogGap - H};
  return {CentredX, std::max(Area.Top, std::min(Below, Area.Bottom - H))};
}

void PlaceDialog(QDialog& Box, QWidget* Owner, const TRect& InView) {
  if (!Owner || !Owner->isVisible()) return;
  if (!Box.isVisible()) Box.adjustSize();
  // Until the box is on the screen its frame is unknown: the owner's
  // window wears the same.
  const QWidget* Window = Owner->window();
  const QRect Outer = Window->frameGeometry(), Inner = Window->geometry();
  const int FrameW = Outer.width() - Inner.width(), FrameH = Outer.height() - Inner.height();
  const int W = Box.width() + FrameW, H = Box.height() + FrameH;
  // Over the owner's window when the box fits there, else anywhere on the
  // screen.
  const QRect Screen = Owner->screen()->availableGeometry();
  const QRect Over = Outer.intersected(Screen);
  const QRect Within = W <= Over.width() && H <= Over.height() ? Over : Screen;
  const TRect Area = Rect(Within.left(), Within.top(), Within.left() + Within.width(),
                          Within.top() + Within.height());
  // Where the system cannot tell the box's frame before it is shown, the
  // box is put where its client area goes, and the window manager draws
  // the frame around it.
  Box.winId();
  const QWindow* Handle = Box.windowHandle();
  const QPoint Client =
      Handle && Handle->frameMargins().isNull() ? Inner.topLeft() - Outer.topLeft() : QPoint();
  if (InView.IsEmpty()) {
    const auto Clamp = [](int V, int Lo, int Hi) { return std::max(Lo, std::min(V, Hi)); };
    Box.move(QPoint(Clamp(Outer.center().x() - W / 2, Area.Left, Area.Right - W),
                    Clamp(Outer.center().y() - H / 2, Area.Top, Area.Bottom - H)) +
             Client);
    return;
  }
  // A zoomed paint box shows each of its pixels as a block.
  const auto* Field = dynamic_cast<const TPaintBox*>(Owner);
  const int Z = Field ? Field->Zoom() : 1;
  const QPoint At = Owner->mapToGlobal(QPoint(InView.Left * Z, InView.Top * Z));
  const TRect Keep =
      Rect(At.x(), At.y(), At.x() + InView.Width() * Z, At.y() + InView.Height() * Z);
  const TPoint P = DialogPosition(Keep, W, H, Area);
  Box.move(QPoint(P.X, P.Y) + Client);
}
