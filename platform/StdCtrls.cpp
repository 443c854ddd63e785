/*
 * Fits Qt widgets to the program's byte strings and events: text goes in through ProgramTextToQt
 * and comes back through QtTextToProgram. Controls that must return the exact bytes keep their own
 * copy beside what Qt shows. A handler is looked up when the Qt signal fires, so it may be set
 * after construction, and an empty one is skipped. Changes made through the edit, spin and radio
 * setters emit the same signals as the user's, so a setter can run a handler before it returns.
 */
#include "StdCtrls.h"

#include "Dialogs.h"
#include "QtText.h"
#include "SysUtils.h"

#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <algorithm>

// --- TPanel ---

TPanel::TPanel(QWidget* Parent, int Left, int Top, int Width, int Height,
               const std::string& Caption)
    : QFrame(Parent), Text(Caption) {
  setGeometry(Left, Top, Width, Height);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void TPanel::SetCaption(const std::string& Value) {
  if (Value == Text) return;
  Text = Value;
  update();
}

void TPanel::paintEvent(QPaintEvent* Event) {
  // The frame goes first; the caption is then centred in the area inside it.
  QFrame::paintEvent(Event);
  if (Text.empty()) return;
  QPainter Painter(this);
  Painter.setPen(palette().color(QPalette::WindowText));
  Painter.drawText(contentsRect(), Qt::AlignCenter, ProgramTextToQt(Text));
}

// --- TBevel ---

TBevel::TBevel(QWidget* Parent, int Left, int Top, int Width, int Height) : QWidget(Parent) {
  setGeometry(Left, Top, Width, Height);
}

void TBevel::paintEvent(QPaintEvent*) {
  // A sunken line: a shadow row with a highlight row under it.
  QPainter Painter(this);
  Painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
  Painter.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
}

// --- TEdit ---

TEdit::TEdit(QWidget* Parent, int Left, int Top, int Width, int Height, const std::string& Text)
    : QLineEdit(ProgramTextToQt(Text), Parent), Value(Text) {
  setGeometry(Left, Top, Width, Height);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) Guarded(OnChange);
  });
}

std::string TEdit::Text() const {
  // Text that is not UTF-8 would not survive the way through Qt and back.
  const QString Shown = text();
  // Typing does not update Value, so it counts only while Qt still shows its converted form; after
  // an edit the shown text is converted back instead.
  if (Shown == ProgramTextToQt(Value)) return Value;
  return QtTextToProgram(Shown);
}

void TEdit::SetText(const std::string& NewText) {
  // Stored before setText, which runs OnChange at once: a handler calling Text() must already find
  // the new bytes to compare with.
  Value = NewText;
  setText(ProgramTextToQt(NewText));
}

void TEdit::SetColor(TColor Color) {
  QPalette P = palette();
  // The two named colours come from a fresh default palette, not from P, whose Base an earlier
  // SetColor may have replaced.
  if (Color == clWindow)
    P.setColor(QPalette::Base, QPalette().color(QPalette::Base));
  else if (Color == clBtnFace)
    P.setColor(QPalette::Base, QPalette().color(QPalette::Window));
  else
    P.setColor(QPalette::Base, QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color)));
  setPalette(P);
}

// --- TStatusBar ---

TStatusBar::TStatusBar(QWidget* Parent, int Left, int Top, int Width, int Height) : QLabel(Parent) {
  setGeometry(Left, Top, Width, Height);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  // Without this, text that looks like markup would be rendered as rich text.
  setTextFormat(Qt::PlainText);
  // A few pixels from the edge, as the desktop's status bars have it.
  setIndent(4);
}

void TStatusBar::SetSimpleText(const std::string& Value) {
  Text = Value;
  setText(ProgramTextToQt(Value));
}

// --- TButton ---

TButton::TButton(QWidget* Parent, int Left, int Top, int Width, int Height,
                 const std::string& Caption)
    : QPushButton(ProgramTextToQt(Caption), Parent) {
  setGeometry(Left, Top, Width, Height);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Guarded(OnClick);
  });
}

// --- TRadioButton ---

TRadioButton::TRadioButton(QWidget* Parent, int Left, int Top, int Width, int Height,
                           const std::string& Caption)
    : QRadioButton(ProgramTextToQt(Caption), Parent), Text(Caption) {
  setGeometry(Left, Top, Width, Height);
  // Qt's auto-exclusive group is the group of one parent; it clears the
  // previously selected button before this one reports its selection.
  connect(this, &QRadioButton::toggled, this, [this](bool On) {
    // toggled also fires when a button is cleared; only the selection is passed on.
    if (On && OnClick) Guarded(OnClick);
  });
}

void TRadioButton::SetChecked(bool Value) {
  // Only clearing the selected button needs the detour below; Qt would otherwise ignore the
  // request.
  if (Value || !isChecked()) {
    setChecked(Value);
    return;
  }
  // Qt keeps one button of a group selected; the program may clear it.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(true);
}

void TRadioButton::SetCaption(const std::string& Value) {
  Text = Value;
  setText(ProgramTextToQt(Value));
}

// --- TSpinEdit ---

TSpinEdit::TSpinEdit(QWidget* Parent, int Left, int Top, int Width, int Height)
    : QAbstractSpinBox(Parent) {
  setGeometry(Left, Top, Width, Height);
  // The text is the value; nothing is interpreted while typing.
  setKeyboardTracking(false);
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    if (OnChange) Guarded(OnChange);
  });
}

// Moves only the bound: the text shown stays until the next SetValue, step or loss of focus.
void TSpinEdit::SetMinValue(int Value) { Min = Value; }

void TSpinEdit::SetMaxValue(int Value) { Max = Value; }

int TSpinEdit::InRange(int V) const {
  // Min is applied last and so wins if the bounds cross: with Min 10 and Max 5, 7 becomes 5 and
  // then 10.
  if (V > Max) V = Max;
  if (V < Min) V = Min;
  return V;
}

std::string TSpinEdit::Text() const { return QtTextToProgram(text()); }

void TSpinEdit::SetText(const std::string& Text) {
  const QString Shown = ProgramTextToQt(Text);
  // An equal text is left alone, since setText would move the cursor to the end and drop the undo
  // history.
  if (lineEdit()->text() != Shown) lineEdit()->setText(Shown);
  update();
}

int TSpinEdit::Value() const {
  try {
    return StrToInt(Text());
  } catch (const EConvertError&) {
    // Reached for an empty field, a lone "-", "1.5", or a number beyond 32 bits such as
    // 3000000000.
    return Min;
  }
}

void TSpinEdit::SetValue(int V) {
  const QString Shown = QString::number(InRange(V));
  if (lineEdit()->text() != Shown) lineEdit()->setText(Shown);
  update();
}

void TSpinEdit::stepBy(int Steps) {
  // Added in 64 bits, as a typed 2147483647 plus one step would overflow int. With Max 100, 98 and
  // 10 steps give 108, shown as 100.
  const long long Next = 0LL + Value() + Steps;
  SetValue(int(std::max<long long>(Min, std::min<long long>(Max, Next))));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  // A typed value may lie outside the range: 150 with Max 100 allows only a step down, which lands
  // on 100.
  const int V = Value();
  StepEnabled E = StepNone;
  if (V < Max) E |= StepUpEnabled;
  if (V > Min) E |= StepDownEnabled;
  return E;
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const {
  const QString Separator = QLocale().decimalPoint();
  // Judges single characters, not the number, so half-typed text such as "-" passes and is left to
  // Value().
  for (const QChar C : Input) {
    const bool Allowed = (C >= u'0' && C <= u'9') || C == u'+' || C == u'-' || Separator == C;
    if (!Allowed) return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const {
  // The range is applied when the focus leaves, not while editing.
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
  QAbstractSpinBox::focusOutEvent(Event);
  // Rewrites the text as a plain number in range: with 0..100, "250" becomes "100" and "007"
  // becomes "7". OnChange runs if the text differs.
  SetValue(Value());
}
