// The file dialogs: open, save and choose a folder.
//
// In the programs they are Qt's own widget-based file dialog, modal over the
// active window, so they look and behave the same on every desktop. Tests
// install a TDialogRecorder: each dialog is then recorded and answered at
// once from its queue of answers, and nothing blocks.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TDialogKind { dkOpen, dkSave, dkFolder };

// A file dialog. Filter lists pairs of a description and its patterns, all
// separated by "|": "Level Files (*.dat)|*.dat|All Files|*", with several
// patterns of one pair separated by ";". DefaultExt, when set, is added with
// a dot to a chosen name whose file-name part has no dot. The open dialog
// accepts the name of a file that does not exist; the save dialog replaces
// an existing file without asking.
class TOpenDialog {
 public:
  TOpenDialog() = default;
  virtual ~TOpenDialog() = default;
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;  // where the dialog starts; empty: the current folder
  std::string FileName;    // the name shown at the start; the chosen path after Execute
  // Shows the dialog; true and FileName set when the user chose a name.
  bool Execute();

 protected:
  virtual TDialogKind Kind() const { return TDialogKind::dkOpen; }
};

class TSaveDialog : public TOpenDialog {
 protected:
  TDialogKind Kind() const override { return TDialogKind::dkSave; }
};

// Lets the user choose a folder, starting in Dir; true and Dir set to the
// chosen folder when one was chosen.
bool SelectDirectory(const std::string& Caption, std::string& Dir);

// Name with "." + DefaultExt added when its file-name part has no dot.
std::string AddDefaultExt(const std::string& Name, const std::string& DefaultExt);

// The (description, patterns) pairs of a Filter.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& Filter);

struct TShownDialog {
  TDialogKind Kind;
  std::string Title;  // the caption of a folder chooser
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;  // the start folder of a folder chooser
  std::string FileName;
};

// Dialog stand-in for tests: while installed, each dialog is recorded in
// Shown and answered at once with the front of Answers, a name as if typed
// into the dialog (a relative name is taken in the start folder) or
// std::nullopt for Cancel. With no answers left, dialogs are cancelled.
struct TDialogRecorder {
  TDialogRecorder();
  ~TDialogRecorder();
  TDialogRecorder(const TDialogRecorder&) = delete;
  TDialogRecorder& operator=(const TDialogRecorder&) = delete;
  std::vector<TShownDialog> Shown;
  std::deque<std::optional<std::string>> Answers;
};
