// The Qt dialogs behind InputQuery and ShowTable (Dialogs.h). The programs
// reach them only through those two functions; tests may build them
// directly, show them without waiting and look inside.
#pragma once

#include "Dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <string>

// A prompt, a one-line field and OK and Cancel.
class TInputQueryDialog : public QDialog {
 public:
  TInputQueryDialog(const TShownInput& Query, QWidget* Parent = nullptr);
  // The field's text as program text.
  std::string Value() const;
  QLineEdit* Edit;
};

// A numbered table of text with a Close button; the highlighted row stands
// out in the selection colours and in bold.
class TTableDialog : public QDialog {
 public:
  TTableDialog(const TShownTable& Table, QWidget* Parent = nullptr);
  // The row shown highlighted, or -1.
  int HighlightedRow() const { return Highlighted; }
  QTableWidget* Grid;
  QLabel* EmptyLabel;  // the empty text, shown only when there are no rows

 private:
  int Highlighted = -1;
};
