/*
 * Shows the program's modal boxes and hands back what the user chose. Each box takes one of three
 * routes, tried in this order: the newest installed recorder, a fixed outcome when no QApplication
 * exists, or a real Qt dialog run with exec(). The recorder comes first so that a test needs no
 * widget application. Plain and error messages share Show, while the question, input, form, table,
 * list and help boxes each walk the same routes themselves. The title, the owner and the recorder
 * list live in function-local statics that all of them share.
 */
#include "Dialogs.h"

#include "Translate.h"
#include "QtText.h"
#include "SysUtils.h"
#include "QueryDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace {

// Built on first use, so a title set while other static objects are still being constructed
// already finds a live string.
std::string& Title() {
  static std::string T;
  return T;
}

// A QPointer turns null by itself when its widget is destroyed, so ParentFor needs only a null
// check and can never meet a dangling owner.
QPointer<QWidget>& Owner() {
  static QPointer<QWidget> O;
  return O;
}

// The window a box belongs to: the owner's while it is on the screen, else
// Fallback. A minimised owner is restored first: a box the player cannot
// see would hold the program with nothing on the screen to say why.
QWidget* ParentFor(QWidget* Fallback) {
  QWidget* O = Owner();
  // Qt counts a minimised window as visible, so such an owner passes this test and is restored
  // below.
  if (!O || !O->isVisible()) return Fallback;
  QWidget* W = O->window();
  if (W->isMinimized()) {
    // Only the minimised bit is cleared: a window that was maximised before it was minimised comes
    // back maximised.
    W->setWindowState(W->windowState() & ~Qt::WindowMinimized);
    W->activateWindow();
  }
  return W;
}

// A message box placed once it has its size: the box computes it only as it
// is shown.
class TMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // Read in showEvent, so it has to be set between construction and exec(), as Show does.
  TRect InView;

 protected:
  void showEvent(QShowEvent* Event) override {
    QMessageBox::showEvent(Event);
    PlaceDialog(*this, DialogOwner(), InView);
  }
};

// Installed recorders, the newest last; the newest one answers.
std::vector<TMessageRecorder*>& Recorders() {
  static std::vector<TMessageRecorder*> R;
  return R;
}

// Shows a message box that leaves InView of the dialog owner in view, with a
// check box when Offer is not empty; returns whether the check box was
// ticked.
bool Show(TMsgKind Kind, const std::string& Text, const TRect& InView = {},
          const std::string& Offer = {}) {
  // Built before the routes part, so the recorder, the error stream and the real box all get the
  // same caption and text.
  const TShownMessage Message{Kind, ApplicationTitle(), Text, {}, InView, Offer};
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    // Recorded before OnShow runs, so the callback finds its own box last in Shown. Ticks is read
    // only afterwards, so the callback can still queue the answer to this very box.
    R.Shown.push_back(Message);
    if (R.OnShow) R.OnShow(Message);
    // A tick is used up only by a box that has an offer. With Ticks holding one true, a
    // ShowMessage in between leaves it for the next ShowMessageOffering, which returns true.
    if (Offer.empty() || R.Ticks.empty()) return false;
    const bool Ticked = R.Ticks.front();
    R.Ticks.pop_front();
    return Ticked;
  }
  // Without a widget application there is no box to show; the text must
  // still reach someone.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", Message.Caption.c_str(), Message.Text.c_str());
    return false;
  }
  // With no usable owner the box gets no parent, where the dialogs further down fall back to the
  // active window.
  TMessageBox Box(Kind == TMsgKind::mkError ? QMessageBox::Critical : QMessageBox::NoIcon,
                  ProgramTextToQt(Message.Caption), ProgramTextToQt(Message.Text), QMessageBox::Ok,
                  ParentFor(nullptr));
  // The message box takes ownership of the check box, so nothing here deletes it.
  if (!Offer.empty()) Box.setCheckBox(new QCheckBox(ProgramTextToQt(Offer)));
  Box.InView = InView;
  PrepareDialog(Box);
  Box.exec();
  // exec() only hides the box, so the check box can still be read. Its state counts however the
  // box was closed, and without an offer the pointer is null and the result false.
  return Box.checkBox() && Box.checkBox()->isChecked();
}

}  // namespace

// Each box copies the title as it opens, so a new title shows only in boxes opened later.
void SetApplicationTitle(const std::string& NewTitle) { Title() = NewTitle; }

std::string ApplicationTitle() { return Title(); }

void SetDialogOwner(QWidget* NewOwner) { Owner() = NewOwner; }

QWidget* DialogOwner() { return Owner(); }

void ShowMessage(const std::string& Text, const TRect& InView) {
  Show(TMsgKind::mkPlain, Text, InView);
}

bool ShowMessageOffering(const std::string& Text, const std::string& Offer) {
  return Show(TMsgKind::mkPlain, Text, {}, Offer);
}

std::string ErrorDisplayText(const std::string& Message) {
  // The empty test must come first, since back() on an empty string is undefined.
  if (Message.empty() || Message.back() == '.') return Message;
  return Message + ".";
}

void ShowException(const std::exception& E) { Show(TMsgKind::mkError, ErrorDisplayText(E.what())); }

void Guarded(const std::function<void()>& Fn) {
  // Only the platform's own errors carry text meant for the user; what the
  // C++ library raises names its types and functions, so it is put plainly.
  try {
    Fn();
  } catch (const Exception& E) {
    ShowException(E);
  } catch (const std::bad_alloc&) {
    // Wrapped in a runtime_error because ShowException takes a std::exception. The full stop is
    // added there, so an untranslated "Out of memory" is displayed as "Out of memory."
    ShowException(std::runtime_error(Tr("Dialogs", "Out of memory")));
  } catch (...) {
    ShowException(std::runtime_error(Tr("Dialogs", "An unexpected error occurred")));
  }
}

// The list holds the recorder's own address, which is why the type cannot be copied and must take
// itself off the list when destroyed.
TMessageRecorder::TMessageRecorder() { Recorders().push_back(this); }

TMessageRecorder::~TMessageRecorder() {
  auto& R = Recorders();
  // Removes this recorder wherever it stands, so recorders may be destroyed in any order. The
  // newest one left answers from then on.
  R.erase(std::remove(R.begin(), R.end(), this), R.end());
}

// --- Question boxes ---

namespace {

// MessageDlg uses this mapping both to add the buttons and to recognise the one pressed, so each
// result needs a Qt button of its own.
QMessageBox::StandardButton QtButton(TModalResult Button) {
  switch (Button) {
    case TModalResult::mrOk:
      return QMessageBox::Ok;
    case TModalResult::mrCancel:
      return QMessageBox::Cancel;
    case TModalResult::mrYes:
      return QMessageBox::Yes;
    case TModalResult::mrNo:
      return QMessageBox::No;
    case TModalResult::mrSave:
      return QMessageBox::Save;
    case TModalResult::mrDiscard:
      return QMessageBox::Discard;
  }
  return QMessageBox::NoButton;
}

}  // namespace

TModalResult MessageDlg(const std::string& Text, const std::vector<TModalResult>& Buttons) {
  // Checked before anything is recorded or shown: the front() and back() calls below are undefined
  // on an empty list.
  if (Buttons.empty()) throw std::invalid_argument("A question box needs a button");
  const TShownMessage Message{TMsgKind::mkQuestion, ApplicationTitle(), Text, Buttons};
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    R.Shown.push_back(Message);
    if (R.OnShow) R.OnShow(Message);
    if (R.Answers.empty()) return Buttons.front();
    const TModalResult Answer = R.Answers.front();
    R.Answers.pop_front();
    // A scripted answer must be one the user could have given: mrCancel for a box with only mrYes
    // and mrNo throws, rather than handing the caller a result it never offered. The answer has
    // left the queue by then.
    if (std::find(Buttons.begin(), Buttons.end(), Answer) == Buttons.end())
      throw std::logic_error("The recorded answer is not a button of the question box");
    return Answer;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", Message.Caption.c_str(), Message.Text.c_str());
    return Buttons.front();
  }
  TMessageBox Box(QMessageBox::Question, ProgramTextToQt(Message.Caption),
                  ProgramTextToQt(Message.Text), QMessageBox::NoButton,
                  ParentFor(QApplication::activeWindow()));
  // The box starts with NoButton, so it holds exactly the buttons asked for.
  for (TModalResult B : Buttons) Box.addButton(QtButton(B));
  // Must follow the loop above, because Qt looks the default up among the buttons already added.
  Box.setDefaultButton(QtButton(Buttons.front()));
  PrepareDialog(Box);
  const int Chosen = Box.exec();
  for (TModalResult B : Buttons)
    if (Chosen == QtButton(B)) return B;
  // Closed without a button: Cancel when offered, else the last button.
  const bool HasCancel =
      std::find(Buttons.begin(), Buttons.end(), TModalResult::mrCancel) != Buttons.end();
  // Closing a box with mrSave, mrDiscard and mrCancel gives mrCancel; closing one with mrYes and
  // mrNo gives mrNo.
  return HasCancel ? TModalResult::mrCancel : Buttons.back();
}

// --- Input boxes and tables ---

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value,
                int MaxChars, const TRect& InView) {
  // Takes a copy of the offered text, so Value itself stays untouched until an answer is accepted.
  const TShownInput Query{Caption, Prompt, Value, MaxChars, InView};
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    R.Inputs.push_back(Query);
    if (R.OnDialog) R.OnDialog();
    if (R.InputAnswers.empty()) return true;
    // Copied out, since pop_front destroys the element in the queue.
    const std::optional<std::string> Answer = R.InputAnswers.front();
    R.InputAnswers.pop_front();
    if (!Answer) return false;
    Value = *Answer;
    return true;
  }
  // With no window to ask in, the offered text stands.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  TInputQueryDialog Box(Query, ParentFor(QApplication::activeWindow()));
  PrepareDialog(Box);
  PlaceDialog(Box, DialogOwner(), InView);
  if (Box.exec() != QDialog::Accepted) return false;
  Value = Box.Value();
  return true;
}

bool InputForm(const std::string& Caption, const std::string& Prompt,
               std::vector<TFormField>& Fields) {
  const TShownForm Form{Caption, Prompt, Fields};
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    R.Forms.push_back(Form);
    if (R.OnDialog) R.OnDialog();
    if (R.FormAnswers.empty()) return true;
    const std::optional<std::vector<std::string>> Answer = R.FormAnswers.front();
    R.FormAnswers.pop_front();
    if (!Answer) return false;
    // Stops at the shorter of the two lists: with three fields and two answers, the third field
    // keeps its offered text, and surplus answers are ignored.
    for (std::size_t I = 0; I < Fields.size() && I < Answer->size(); ++I)
      Fields[I].Value = (*Answer)[I];
    return true;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  TFormDialog Box(Form, ParentFor(QApplication::activeWindow()));
  if (Box.exec() != QDialog::Accepted) return false;
  // Only the texts are written back; labels, limits and the Required flags stay as the caller set
  // them.
  for (std::size_t I = 0; I < Fields.size(); ++I) Fields[I].Value = Box.Value(int(I));
  return true;
}

int ShowTable(const TShownTable& Table) {
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    R.Tables.push_back(Table);
    if (R.OnDialog) R.OnDialog();
    if (R.TableSwitches.empty()) return -1;
    // Returned without a check against Table.Choices, so a test must queue an index that makes
    // sense for the table, or -1.
    const int Switch = R.TableSwitches.front();
    R.TableSwitches.pop_front();
    return Switch;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
  TTableDialog Box(Table, ParentFor(QApplication::activeWindow()));
  PrepareDialog(Box);
  PlaceDialog(Box, DialogOwner(), Table.InView);
  Box.exec();
  // Read whatever exec() returned, because the index alone tells a switch from a plain close.
  return Box.SwitchedTo();
}

int ChooseFromList(const TShownChoice& Choice) {
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    R.Choices.push_back(Choice);
    if (R.OnDialog) R.OnDialog();
    if (R.ChoiceAnswers.empty()) return -1;
    // Passed on as queued, without a look at the row count or at whether the row is enabled.
    const int Answer = R.ChoiceAnswers.front();
    R.ChoiceAnswers.pop_front();
    return Answer;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
  TChoiceDialog Box(Choice, ParentFor(QApplication::activeWindow()));
  PrepareDialog(Box);
  PlaceDialog(Box, DialogOwner(), {});
  // Chosen() counts only after OK, so cancelling gives -1 even when Choice.Current had picked a
  // row to begin with.
  return Box.exec() == QDialog::Accepted ? Box.Chosen() : -1;
}

void ShowHelp(const TShownHelp& Help) {
  if (!Recorders().empty()) {
    TMessageRecorder& R = *Recorders().back();
    // Help has no result, so there is no queue of answers to take from.
    R.Helps.push_back(Help);
    if (R.OnDialog) R.OnDialog();
    return;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // Only the main text is printed; the caption and the rows are left out.
    std::fprintf(stderr, "%s\n", Help.Text.c_str());
    return;
  }
  THelpDialog Box(Help, ParentFor(QApplication::activeWindow()));
  PrepareDialog(Box);
  PlaceDialog(Box, DialogOwner(), {});
  Box.exec();
}
