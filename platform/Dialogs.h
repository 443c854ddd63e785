// Message boxes, question boxes and the default error display.
//
// In the programs these are modal Qt dialogs titled with the application
// title. Tests install a stand-in that records each box and answers it at
// once, so nothing ever blocks.
#pragma once

#include "Graphics.h"
#include "Types.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TMsgKind { mkPlain, mkError, mkQuestion };

// The buttons of a question box, and the one the user chose.
enum class TModalResult { mrOk, mrCancel, mrYes, mrNo, mrSave, mrDiscard };

struct TShownMessage {
  TMsgKind Kind;
  std::string Caption;
  std::string Text;
  std::vector<TModalResult> Buttons = {};  // those of a question box
  TRect InView = {};                       // the part of the dialog owner it leaves in view
  std::string Offer = {};                  // the check box's text, when it has one
};

// The application title: the caption of every message box.
void SetApplicationTitle(const std::string& Title);
std::string ApplicationTitle();

class QWidget;

// The widget the program's dialogs open over. While it is on the screen
// every box below belongs to the owner's window, so it stays above that
// window, and opens centred on the window (which is restored first when it
// is minimised); a box that names a part of the
// owner to keep in view opens beside that part instead (InputQuery,
// ShowTable). Null, as at the start: a box belongs to the active window, or
// to none, and the system places it. The owner is forgotten when it is
// destroyed.
void SetDialogOwner(QWidget* Owner);
QWidget* DialogOwner();

// --- What every box does ---
//
// A key that plays the game (launches, flips, steers) may be pressed or
// held as a box opens: it must not answer the box unseen. Every box below
// ignores those keys for its first DialogKeyGuard milliseconds, and ignores
// the repeats and the release of one held from before, or from that time;
// pressed anew later they work as usual. Return and Esc always work. The
// keys are Space, the arrows, A, D and F until the program names others
// (Qt::Key values).
constexpr int DialogKeyGuard = 500;  // milliseconds
// The keys guarded until a program says otherwise: those that play the
// game by default (Space, the arrows, A, D and F).
std::vector<int> DefaultGuardedKeys();
void SetGuardedKeys(const std::vector<int>& Keys);
std::vector<int> GuardedKeys();
//
// Every box is wide enough for its whole caption in a window manager's
// title bar, and stays on the screen, over the dialog owner's window when
// it fits there.

// The plain message box: the text, an OK button, the application title.
// InView, when given, is a part of the dialog owner the box leaves in view,
// as InputQuery's.
void ShowMessage(const std::string& Text, const TRect& InView = {});

// The plain message box with a check box below the text, labelled Offer and
// unticked: returns whether it was ticked when the box was closed.
bool ShowMessageOffering(const std::string& Text, const std::string& Offer);

// The default error display: the error's text with a full stop added when
// it lacks one, the error icon, an OK button.
void ShowException(const std::exception& E);
std::string ErrorDisplayText(const std::string& Message);

// Runs Fn and shows any error it raises in the default error display. Every
// handler that Qt calls goes through this, so no error crosses Qt's loop.
void Guarded(const std::function<void()>& Fn);

struct TShownInput;
struct TShownTable;
struct TShownHelp;
struct TShownChoice;
struct TShownForm;

// Message box stand-in for tests: while installed, boxes are recorded here
// and answered at once; OnShow (if set) runs while the box is "open".
struct TMessageRecorder {
  TMessageRecorder();
  ~TMessageRecorder();
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;
  std::vector<TShownMessage> Shown;
  std::function<void(const TShownMessage&)> OnShow;
  // The answers to question boxes, in turn; with none left a question box
  // is answered with its first button.
  std::deque<TModalResult> Answers;
  // Whether the check box of ShowMessageOffering is ticked, in turn; with
  // none left it is not.
  std::deque<bool> Ticks;
  // Input boxes and tables (declared below) are recorded here too.
  std::vector<TShownInput> Inputs;
  std::deque<std::optional<std::string>> InputAnswers;
  // Forms of a few fields, and the answers in turn: every field's text, or
  // an empty optional for Cancel; with none left the offered texts are
  // accepted.
  std::vector<TShownForm> Forms;
  std::deque<std::optional<std::vector<std::string>>> FormAnswers;
  std::vector<TShownTable> Tables;
  std::deque<int> TableSwitches;
  std::vector<TShownHelp> Helps;
  // Lists to choose from, and the rows chosen in turn (-1: Cancel); with
  // none left a list is cancelled.
  std::vector<TShownChoice> Choices;
  std::deque<int> ChoiceAnswers;
  // Runs while an input box, a table or a help page is "open".
  std::function<void()> OnDialog;
};

// A question box: the text, the question icon, the given buttons (the first
// is the default, Cancel also answers Escape and closing the box), the
// application title. Returns the button chosen.
TModalResult MessageDlg(const std::string& Text, const std::vector<TModalResult>& Buttons);

// --- Input boxes and tables ---

// An input box as asked: the text offered in the field, the longest
// answer it accepts, in characters (0: any), and the part of the dialog
// owner it leaves in view.
struct TShownInput {
  std::string Caption;
  std::string Prompt;
  std::string Offered;
  int MaxChars;
  TRect InView = {};
};

// The input box: Prompt above a one-line field holding Value, OK and
// Cancel, titled Caption. The field takes at most MaxChars characters
// (0: no limit). OK gives true with the text in Value; Cancel, Escape or
// closing the box gives false and leaves Value as it was. InView, in the
// dialog owner's coordinates, is a part of it the box must not cover: the
// box opens below it, centred on it, or beside it when the screen has no
// room below (empty: centred on the owner's window). Under a recorder the
// next of its InputAnswers is taken (an empty optional is Cancel); with
// none left the offered text is accepted.
bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value,
                int MaxChars = 0, const TRect& InView = {});

// --- A form of a few fields ---

// A one-line field of a form: its label, the text offered in it (the text
// typed, after OK), the longest text it takes in characters (0: any), and
// whether OK stays greyed while it is empty.
struct TFormField {
  std::string Label;
  std::string Value;
  int MaxChars = 0;
  bool Required = false;
};
struct TShownForm {
  std::string Caption;
  std::string Prompt;
  std::vector<TFormField> Fields;
};
// Prompt above the labelled fields, OK and Cancel, titled Caption. OK gives
// true with each field's text in its Value; Cancel, Escape or the close box
// gives false and leaves the fields as they were. Under a recorder the next
// of its FormAnswers is taken (one text for each field, in order).
bool InputForm(const std::string& Caption, const std::string& Prompt,
               std::vector<TFormField>& Fields);

// A table of text shown in a modal box with a Close button: column titles,
// rows of cells (a row as long as the titles), the rows numbered from 1 at
// the left. Highlight is the index of a row to pick out, or -1.
struct TShownTable {
  std::string Caption;
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
  int Highlight = -1;
  // Columns whose cells are right-aligned, such as numbers.
  std::vector<int> RightAligned = {};
  // Shown when there are no rows.
  std::string EmptyText = {};
  // A part of the dialog owner the table leaves in view, as InputQuery's.
  TRect InView = {};
  // When not empty, a list above the table offers these, Chosen among them,
  // to switch to another table.
  std::vector<std::string> Choices = {};
  int Chosen = -1;
};

// Returns -1 when the box is closed, or the index of another of the
// table's Choices picked in its list (the box then closes, for the caller
// to show that table). Under a recorder the next of its TableSwitches is
// taken; with none left the box is closed.
int ShowTable(const TShownTable& Table);

// --- Choosing from a list ---

// A row of a list to choose from: its text (lines break at '\n'), and
// whether it may be chosen; a row that may not is shown greyed.
struct TChoiceRow {
  std::string Text;
  bool Enabled = true;
};
struct TShownChoice {
  std::string Caption;
  std::string Prompt;
  std::vector<TChoiceRow> Rows;
  int Current = -1;  // the row chosen to begin with, or -1
  // Each row's picture, PictureWidth x PictureHeight, drawn by Picture
  // only once the box is open, a few at a time, so that a long list opens
  // at once. Without Picture the rows have none.
  int PictureWidth = 0, PictureHeight = 0;
  std::function<std::unique_ptr<TBitmap>(int Row)> Picture = {};
};
// The list in a modal box with OK and Cancel; a double click chooses too.
// Returns the row chosen, or -1 for Cancel, Escape or the close box.
int ChooseFromList(const TShownChoice& Choice);

// --- Help ---

// A page of help: a text, then rows of a picture beside its text (a row
// without a picture shows its text alone), in a modal box with a Close
// button, centred on the dialog owner's window. Texts break at '\n'.
struct THelpRow {
  std::shared_ptr<TBitmap> Picture;
  std::string Text;
};
struct TShownHelp {
  std::string Caption;
  std::string Text;
  std::vector<THelpRow> Rows = {};
};

void ShowHelp(const TShownHelp& Help);
