// The option dialogs: the volumes of the effects and the music, and the
// keys a game is played with.
//
// The programs reach them through ChooseVolumes and ChooseKeys, which show
// modal Qt dialogs over the dialog owner's window (Dialogs.h). Tests install
// a TOptionRecorder instead, which records each dialog and plays the
// player's moves in it at once, so nothing ever blocks.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// --- Volumes ---

// Volumes in percent, 0 to 100 in steps of VolumeStep.
struct TVolumes {
  int Effects = 100;
  int Music = 100;
  bool operator==(const TVolumes&) const = default;
};
inline constexpr int VolumeStep = 10;

struct TShownVolumes {
  std::string Caption;
  TVolumes Volumes;
  // A line below the sliders, when not empty (as when there is no sound).
  std::string Note = {};
};

// A slider was moved: the volumes now, and whether it was the effects'.
using TVolumesMoved = std::function<void(const TVolumes& Now, bool EffectsMoved)>;

// Two sliders, Effects and Music, with OK and Cancel. Every move of a
// slider is reported to Moved as it happens, so the player hears it. OK
// gives the volumes chosen; Cancel, Escape or the close box give none.
std::optional<TVolumes> ChooseVolumes(const TShownVolumes& Shown, const TVolumesMoved& Moved);

// --- Keys ---

// Keys are Qt key codes; 0 is no key. A key as pressed may carry Qt's
// modifier bits (Ctrl, Alt, ...), for the refusal to judge.
struct TKeyRow {
  std::string Action;
  std::array<int, 2> Keys;
  bool operator==(const TKeyRow&) const = default;
};

struct TShownKeys {
  std::string Caption;
  std::vector<TKeyRow> Rows = {};
  // What Restore Defaults puts back.
  std::vector<TKeyRow> Defaults = {};
  // Why Key may not be given to the row's key Slot, in words, or "" when
  // it may.
  std::function<std::string(const std::vector<TKeyRow>& Rows, int Row, int Slot, int Key)> Refusal =
      {};
  // A key's name as shown.
  std::function<std::string(int Key)> Name = {};
};

// The rows being changed in a keys dialog, shared by the Qt dialog and the
// recorder: each press is judged by the dialog's Refusal.
class TKeyEditor {
 public:
  explicit TKeyEditor(const TShownKeys& Shown) : Shown(Shown), Rows(Shown.Rows) {}
  // Gives Key to the row's Slot; returns the refusal ("" when taken). The
  // second key of a row may be cleared with Key 0; the first may not.
  std::string Press(int Row, int Slot, int Key);
  void RestoreDefaults() { Rows = Shown.Defaults; }
  const std::vector<TKeyRow>& Current() const { return Rows; }

 private:
  const TShownKeys& Shown;
  std::vector<TKeyRow> Rows;
};

// The rows, each with its two keys as buttons: a button clicked waits for
// the next key, which is taken or refused with the reason shown in the
// dialog. A Clear button empties a row's second key. Restore Defaults, OK
// and Cancel. OK gives the rows; Cancel, Escape or the close box give none.
std::optional<std::vector<TKeyRow>> ChooseKeys(const TShownKeys& Shown);

// --- The stand-in for tests ---

// One move in a keys dialog: a key pressed for a row's slot (Key 0 on slot
// 1 is Clear), or Restore Defaults when Row is -1.
struct TKeyPress {
  int Row = -1;
  int Slot = 0;
  int Key = 0;
};

struct TOptionRecorder {
  TOptionRecorder();
  ~TOptionRecorder();
  TOptionRecorder(const TOptionRecorder&) = delete;
  TOptionRecorder& operator=(const TOptionRecorder&) = delete;
  // The volume dialogs shown, and the sliders' positions the player moves
  // through in each, in turn: each is reported as a move (the effects'
  // when its Effects differs from the last), and the last is OK'd. An
  // empty optional, or none left, is Cancel after no move.
  std::vector<TShownVolumes> Volumes;
  std::deque<std::optional<std::vector<TVolumes>>> VolumeAnswers;
  // The keys dialogs shown, and the presses made in each, in turn; the
  // rows are then OK'd. An empty optional, or none left, is Cancel.
  std::vector<TShownKeys> KeyDialogs;
  std::deque<std::optional<std::vector<TKeyPress>>> KeyAnswers;
  // The refusals the keys dialogs showed, in order.
  std::vector<std::string> Refusals;
};
