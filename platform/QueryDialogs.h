// The Qt dialogs behind InputQuery, ShowTable and ShowHelp (Dialogs.h),
// and where they open. The programs reach them only through those functions;
// tests may build them directly, show them without waiting and look inside.
#pragma once

#include "Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <string>
#include <vector>

// A prompt, a one-line field and OK and Cancel.
class TInputQueryDialog : public QDialog {
 public:
  TInputQueryDialog(const TShownInput& Query, QWidget* Parent = nullptr);
  // The field's text as program text.
  std::string Value() const;
  QLineEdit* Edit;
};

// A prompt above labelled one-line fields, OK and Cancel; OK is greyed while
// a required field is empty.
class TFormDialog : public QDialog {
 public:
  TFormDialog(const TShownForm& Form, QWidget* Parent = nullptr);
  // Field I's text as program text.
  std::string Value(int I) const;
  std::vector<QLineEdit*> Edits;
  QPushButton* OkButton;
};

// A page of help: its text, then its rows of a picture and a text, and a
// Close button.
class THelpDialog : public QDialog {
 public:
  THelpDialog(const TShownHelp& Help, QWidget* Parent = nullptr);
};

// A numbered table of text with a Close button; the highlighted row stands
// out in the selection colours and in bold.
class TTableDialog : public QDialog {
 public:
  TTableDialog(const TShownTable& Table, QWidget* Parent = nullptr);
  // The row shown highlighted, or -1.
  int HighlightedRow() const { return Highlighted; }
  // The other choice picked in the list above the table, or -1.
  int SwitchedTo() const { return Switched; }
  QComboBox* Switch = nullptr;  // the list of the table's choices, when it has any
  QTableWidget* Grid;
  QLabel* EmptyLabel;  // the empty text, shown only when there are no rows

 private:
  int Highlighted = -1;
  int Switched = -1;
};

// A list to choose from, with OK and Cancel. The rows' pictures are drawn
// after the box opens, a few each time the event loop is idle, those in
// view first.
class TChoiceDialog : public QDialog {
 public:
  TChoiceDialog(const TShownChoice& Choice, QWidget* Parent = nullptr);
  // The row selected, or -1.
  int Chosen() const;
  QListWidget* List;
  // Rows whose pictures are still to be drawn.
  int PicturesLeft() const { return int(Waiting.size()); }
  // Draws the next picture; false when none was left.
  bool DrawNextPicture();

 private:
  TShownChoice Choice;
  std::vector<int> Waiting;
  QTimer* Drawer;
};

// Where a dialog W x H pixels in size, its frame included, opens so that
// Keep stays in view, all in screen pixels within Area: below Keep,
// centred on it; else to its right, then to its left, level with its top;
// else above it. When none of these has room it goes below Keep as far as
// Area allows. Returns the frame's top-left corner.
TPoint DialogPosition(const TRect& Keep, int W, int H, const TRect& Area);

// Moves Box, about to be shown, where DialogPosition puts it for the part
// InView of Owner (in Owner's coordinates), on Owner's screen; without
// InView, centred on Owner's window. Either way it stays within the
// screen's available area, and within Owner's window (its frame included)
// when it fits there. Does nothing when Owner is not on the screen.
void PlaceDialog(QDialog& Box, QWidget* Owner, const TRect& InView);

// What every box gets before it opens (Dialogs.h): the play keys kept from
// answering it (GuardKeys) and room for its whole caption (FitCaption).
void PrepareDialog(QDialog& Box);
// From now on Box ignores the guarded keys as Dialogs.h says.
void GuardKeys(QDialog& Box);
// Makes Box at least CaptionWidth(its title) wide.
void FitCaption(QDialog& Box);
// The width a box needs for Title to be shown whole in a title bar, with
// the window manager's icon and buttons beside it.
int CaptionWidth(const QString& Title);
