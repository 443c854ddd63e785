// The standard controls a settings form is built from: panels, bevels, edit
// fields, push buttons, radio buttons and a spin edit. Each is the Qt widget
// placed at (Left, Top) in its parent with a fixed size, with the program's
// text and events; every event handler runs inside Guarded().
#pragma once

#include "Types.h"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <string>

// The face colour of buttons and forms, taken from the style; no $00BBGGRR
// colour has its top byte set, so it cannot be mistaken for one.
constexpr TColor clBtnFace = 0xFF00000F;
// The usual background of an edit field.
constexpr TColor clWindow = 0xFF000005;

// A raised panel with a caption centred on it; child controls may cover the
// caption.
class TPanel : public QFrame {
 public:
  TPanel(QWidget* Parent, int Left, int Top, int Width, int Height,
         const std::string& Caption = std::string());
  void SetCaption(const std::string& Text);
  std::string Caption() const { return Text; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  std::string Text;
};

// A single sunken line along the top edge of its area.
class TBevel : public QWidget {
 public:
  TBevel(QWidget* Parent, int Left, int Top, int Width, int Height);

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// A one-line edit field. Text() gives back exactly the program text last set
// while the user has not changed it, whatever its encoding.
class TEdit : public QLineEdit {
 public:
  TEdit(QWidget* Parent, int Left, int Top, int Width, int Height,
        const std::string& Text = std::string());
  std::string Text() const;
  void SetText(const std::string& Value);
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool Value) { setReadOnly(Value); }
  // clWindow, clBtnFace or any $00BBGGRR colour.
  void SetColor(TColor Color);
  // Runs whenever the text changes, by typing or by SetText.
  std::function<void()> OnChange;

 private:
  std::string Value;
};

// A status bar of one panel: a sunken line of text along the bottom of a
// form, which the program sets as things happen.
class TStatusBar : public QLabel {
 public:
  TStatusBar(QWidget* Parent, int Left, int Top, int Width, int Height);
  std::string SimpleText() const { return Text; }
  void SetSimpleText(const std::string& Value);

 private:
  std::string Text;
};

// A push button; "&" in the caption marks its accelerator key.
class TButton : public QPushButton {
 public:
  TButton(QWidget* Parent, int Left, int Top, int Width, int Height, const std::string& Caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }
  // Presses the button as the user would: runs OnClick when enabled.
  void Click() { click(); }
  std::function<void()> OnClick;
};

// A radio button. The radio buttons of one parent form a group: selecting
// one clears the others. OnClick runs exactly when the button becomes
// selected, by the user or by SetChecked(true); selecting the selected
// button, or clearing a button, runs nothing.
class TRadioButton : public QRadioButton {
 public:
  TRadioButton(QWidget* Parent, int Left, int Top, int Width, int Height,
               const std::string& Caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool Value);
  std::string Caption() const { return Text; }
  void SetCaption(const std::string& Value);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }
  std::function<void()> OnClick;

 private:
  std::string Text;
};

// A whole-number field with up and down buttons. The buttons, the arrow keys
// and the wheel step the value and keep it within MinValue..MaxValue. Only
// digits, the signs and the decimal separator can be typed, and a typed
// number is left as it is until the field loses the keyboard focus; then it
// is brought into the range. Value() reads the text as typed: a number
// outside the range reads as that number, text that is no whole number reads
// as MinValue.
class TSpinEdit : public QAbstractSpinBox {
 public:
  TSpinEdit(QWidget* Parent, int Left, int Top, int Width, int Height);
  int MinValue() const { return Min; }
  int MaxValue() const { return Max; }
  void SetMinValue(int Value);
  void SetMaxValue(int Value);
  int Value() const;
  // Shows Value brought into MinValue..MaxValue.
  void SetValue(int Value);
  std::string Text() const;
  // Shows Text as it is, as if typed (the range is not applied).
  void SetText(const std::string& Text);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }
  // Runs whenever the text changes: by typing, by a step, by SetText, or by SetValue
  // when it shows another number.
  std::function<void()> OnChange;

  void stepBy(int Steps) override;
  QValidator::State validate(QString& Input, int& Pos) const override;
  void fixup(QString& Input) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  int InRange(int Value) const;
  int Min = 0;
  int Max = 100;
};
