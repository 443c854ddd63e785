/*
 * Asks the player for volumes or keys, either in a modal Qt dialog or, while a TOptionRecorder
 * exists, from its queued answers. Both ways share their rules: key changes go through TKeyEditor,
 * and volume moves are reported one slider at a time. The keys dialog alternates between showing
 * the rows and waiting for one key, and an event filter on the whole application catches that key.
 * Whatever the way, no value returned means that nothing was chosen.
 */
#include "OptionDialogs.h"

#include "Translate.h"
#include "Dialogs.h"
#include "QtText.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A stack of the living recorders, not owned here; the last one answers. The static is made on
// first use, so a recorder may be built at any time, even before main.
std::vector<TOptionRecorder*>& Recorders() {
  static std::vector<TOptionRecorder*> R;
  return R;
}

// The window the dialogs belong to: the dialog owner's while it is shown.
QWidget* ParentWindow() {
  QWidget* O = DialogOwner();
  if (O && O->isVisible()) return O->window();
  return QApplication::activeWindow();
}

QString PercentText(int Percent) { return QString::number(Percent) + " %"; }

// --- The volumes ---

class TVolumeDialog : public QDialog {
 public:
  // Now starts as the volumes given and changes only when a slider moves. A volume between steps
  // is thus shown rounded down but kept: 55 puts the slider at 5 and shows 50 %, yet OK without a
  // move still gives 55.
  TVolumeDialog(const TShownVolumes& Shown, const TVolumesMoved& Moved, QWidget* Parent)
      : QDialog(Parent), Now(Shown.Volumes) {
    setWindowTitle(ProgramTextToQt(Shown.Caption));
    auto* Layout = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    Layout->addLayout(Grid);
    const auto Row = [&](int R, const std::string& Name, int Value, bool Effects) {
      auto* Slider = new QSlider(Qt::Horizontal, this);
      Slider->setRange(0, 100 / VolumeStep);
      Slider->setPageStep(1);
      Slider->setTickPosition(QSlider::TicksBelow);
      Slider->setValue(std::clamp(Value, 0, 100) / VolumeStep);
      Slider->setMinimumWidth(Slider->fontMetrics().averageCharWidth() * 30);
      auto* Label = new QLabel(ProgramTextToQt(Name), this);
      Label->setBuddy(Slider);
      auto* Shows = new QLabel(PercentText(Slider->value() * VolumeStep), this);
      // Room for the widest text, so the sliders keep their width as the number changes.
      Shows->setMinimumWidth(Shows->fontMetrics().horizontalAdvance("100 %"));
      Shows->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Grid->addWidget(Label, R, 0);
      Grid->addWidget(Slider, R, 1);
      Grid->addWidget(Shows, R, 2);
      // Connected after setValue, so the starting position is not reported as a move. Moved is
      // captured by copy because the slot outlives this constructor's arguments.
      connect(Slider, &QSlider::valueChanged, this, [this, Shows, Effects, Moved](int V) {
        Shows->setText(PercentText(V * VolumeStep));
        (Effects ? Now.Effects : Now.Music) = V * VolumeStep;
        if (Moved) Guarded([&] { Moved(Now, Effects); });
      });
      return Slider;
    };
    QSlider* First = Row(0, Tr("OptionDialogs", "&Effects:"), Now.Effects, true);
    Row(1, Tr("OptionDialogs", "&Music:"), Now.Music, false);
    if (!Shown.Note.empty()) {
      auto* Note = new QLabel(ProgramTextToQt(Shown.Note), this);
      Note->setWordWrap(true);
      Layout->addWidget(Note);
    }
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    First->setFocus();
  }
  TVolumes Now;
};

// --- The keys ---

class TKeysDialog : public QDialog {
 public:
  // Shown is held by reference, here and in Editor, so it must outlive the dialog.
  TKeysDialog(const TShownKeys& Shown, QWidget* Parent)
      : QDialog(Parent), Editor(Shown), Shown(Shown) {
    setWindowTitle(ProgramTextToQt(Shown.Caption));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(
        new QLabel(ProgramTextToQt(
                       Tr("OptionDialogs", "Click a key, then press the key to put in its place.")),
                   this));
    auto* Grid = new QGridLayout;
    Layout->addLayout(Grid);
    const int Width = fontMetrics().averageCharWidth() * 16;
    for (int R = 0; R < int(Shown.Rows.size()); R++) {
      Grid->addWidget(new QLabel(ProgramTextToQt(Shown.Rows[std::size_t(R)].Action), this), R, 0);
      for (int Slot = 0; Slot < 2; Slot++) {
        auto* B = new QPushButton(this);
        // Otherwise Enter would click the key button that has the focus instead of OK.
        B->setAutoDefault(false);
        B->setMinimumWidth(Width);
        connect(B, &QPushButton::clicked, this, [this, R, Slot] { Await(R, Slot); });
        Grid->addWidget(B, R, 1 + Slot);
        // The order matters: row R's key Slot is at 2 * R + Slot, which Await and Show rely on.
        Buttons.push_back(B);
      }
      auto* Clear = new QPushButton(ProgramTextToQt(Tr("OptionDialogs", "Clear")), this);
      Clear->setAutoDefault(false);
      connect(Clear, &QPushButton::clicked, this, [this, R] { Take(R, 1, 0); });
      Grid->addWidget(Clear, R, 3);
    }
    Said = new QLabel(this);
    Said->setWordWrap(true);
    // Two lines are reserved, so a short message does not resize the dialog.
    Said->setMinimumHeight(Said->fontMetrics().height() * 2);
    Layout->addWidget(Said);
    auto* Box = new QDialogButtonBox(
        QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Box->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
      Waiting = -1;
      Editor.RestoreDefaults();
      Said->clear();
      Show();
    });
    Box->button(QDialogButtonBox::RestoreDefaults)->setAutoDefault(false);
    Layout->addWidget(Box);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    Show();
    Buttons.front()->setFocus();
  }
  TKeyEditor Editor;

 protected:
  // While a key is awaited every key pressed in the dialog is that key:
  // none reaches a shortcut or moves the focus.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The filter sees the events of the whole application; those of other windows pass untouched.
    if (Waiting < 0 || !Watched->isWidgetType() || static_cast<QWidget*>(Watched)->window() != this)
      return false;
    // Accepting the override tells Qt that the key is wanted as plain input, so it arrives as a
    // KeyPress instead of setting off a shortcut such as Alt and a letter.
    if (Event->type() == QEvent::ShortcutOverride) {
      Event->accept();
      return true;
    }
    if (Event->type() != QEvent::KeyPress) return false;
    const auto* K = static_cast<QKeyEvent*>(Event);
    // A key still held down is swallowed without ending the wait.
    if (K->isAutoRepeat()) return true;
    // Undoes the packing in Await: 5 is slot 1 of row 2. It must be read before Waiting is reset.
    const int Slot = Waiting % 2, Row = Waiting / 2;
    Waiting = -1;
    // Only Esc alone keeps the old key; with a modifier it goes on to Take like other keys.
    if (K->key() == Qt::Key_Escape && K->modifiers() == Qt::NoModifier) {
      Said->clear();
      Show();
      return true;
    }
    // Shift is left out, so Shift+A gives the same code as A, while Ctrl+A carries the Ctrl bit.
    const int Mods =
        int(K->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    Take(Row, Slot, K->key() | Mods);
    return true;
  }

 private:
  const TShownKeys& Shown;
  std::vector<QPushButton*> Buttons;
  QLabel* Said;
  int Waiting = -1;  // 2 x row + slot of the key awaited, or -1

  // Show runs first because it rewrites every button: it takes the prompt off a button awaited
  // earlier, and run later it would wipe out the new one. Installing the same filter again does
  // not make it run twice.
  void Await(int Row, int Slot) {
    Waiting = 2 * Row + Slot;
    Show();
    Buttons[std::size_t(Waiting)]->setText(ProgramTextToQt(Tr("OptionDialogs", "Press a key...")));
    Said->setText(ProgramTextToQt(
        FormatText(Tr("OptionDialogs", "Press the new key for %1, or Esc to keep the one it has."),
                   {Shown.Rows[std::size_t(Row)].Action})));
    QApplication::instance()->installEventFilter(this);
  }

  // Ends the wait before Show, which then removes the filter. A refused key leaves the row as it
  // was, and the player must click again to retry; an accepted one clears the message.
  void Take(int Row, int Slot, int Key) {
    Waiting = -1;
    const std::string Refusal = Editor.Press(Row, Slot, Key);
    Said->setText(ProgramTextToQt(Refusal));
    Show();
  }

  // Brings the buttons in line with Editor, and drops the filter once no key is awaited. Key 0 is
  // never passed to Shown.Name.
  void Show() {
    if (Waiting < 0) QApplication::instance()->removeEventFilter(this);
    const std::vector<TKeyRow>& Rows = Editor.Current();
    for (std::size_t R = 0; R < Rows.size(); R++)
      for (std::size_t Slot = 0; Slot < 2; Slot++) {
        const int Key = Rows[R].Keys[Slot];
        Buttons[2 * R + Slot]->setText(Key ? ProgramTextToQt(Shown.Name(Key))
                                           : ProgramTextToQt(Tr("OptionDialogs", "(none)")));
      }
  }
};

}  // namespace

std::optional<TVolumes> ChooseVolumes(const TShownVolumes& Shown, const TVolumesMoved& Moved) {
  if (!Recorders().empty()) {
    TOptionRecorder& R = *Recorders().back();
    R.Volumes.push_back(Shown);
    if (R.VolumeAnswers.empty()) return std::nullopt;
    const auto Answer = R.VolumeAnswers.front();
    R.VolumeAnswers.pop_front();
    // An empty list of positions counts as Cancel too.
    if (!Answer || Answer->empty()) return std::nullopt;
    TVolumes Last = Shown.Volumes;
    for (const TVolumes& V : *Answer) {
      // Each slider is reported by itself, as in the dialog. From 100/100 to 50/30, Moved gets
      // 50/100 for the effects, then 50/30 for the music; an unchanged volume is not reported.
      if (V.Effects != Last.Effects && Moved) Moved({V.Effects, Last.Music}, true);
      if (V.Music != Last.Music && Moved) Moved(V, false);
      Last = V;
    }
    return Last;
  }
  // Widgets need a QApplication; without one the answer is the same as Cancel.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
  TVolumeDialog Box(Shown, Moved, ParentWindow());
  // Cancel does not report the old volumes to Moved, though moves may have been reported already;
  // the caller still has them in Shown.
  if (Box.exec() != QDialog::Accepted) return std::nullopt;
  return Box.Now;
}

// A row or slot out of range, or clearing the first key, changes nothing and also returns "".
// Refusal judges the rows as they are before the change; it is not asked about Key 0, but must be
// set for any other key.
std::string TKeyEditor::Press(int Row, int Slot, int Key) {
  if (Row < 0 || Row >= int(Rows.size()) || Slot < 0 || Slot > 1) return {};
  if (Key == 0 && Slot == 0) return {};
  const std::string Refusal = Key == 0 ? std::string() : Shown.Refusal(Rows, Row, Slot, Key);
  if (Refusal.empty()) Rows[std::size_t(Row)].Keys[std::size_t(Slot)] = Key;
  return Refusal;
}

std::optional<std::vector<TKeyRow>> ChooseKeys(const TShownKeys& Shown) {
  if (!Recorders().empty()) {
    TOptionRecorder& R = *Recorders().back();
    R.KeyDialogs.push_back(Shown);
    if (R.KeyAnswers.empty()) return std::nullopt;
    const auto Answer = R.KeyAnswers.front();
    R.KeyAnswers.pop_front();
    if (!Answer) return std::nullopt;
    TKeyEditor Editor(Shown);
    for (const TKeyPress& P : *Answer) {
      // Restoring replaces all the rows, so only the presses after it show in the result.
      if (P.Row < 0) {
        Editor.RestoreDefaults();
        continue;
      }
      // A refused press is noted and the remaining ones still run, as a player could go on after a
      // refusal.
      const std::string Refusal = Editor.Press(P.Row, P.Slot, P.Key);
      if (!Refusal.empty()) R.Refusals.push_back(Refusal);
    }
    return Editor.Current();
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
  TKeysDialog Box(Shown, ParentWindow());
  if (Box.exec() != QDialog::Accepted) return std::nullopt;
  return Box.Editor.Current();
}

TOptionRecorder::TOptionRecorder() { Recorders().push_back(this); }

// Removed by value, not popped, so recorders may end in any order; the latest one left answers
// next.
TOptionRecorder::~TOptionRecorder() {
  Recorders().erase(std::remove(Recorders().begin(), Recorders().end(), this), Recorders().end());
}
