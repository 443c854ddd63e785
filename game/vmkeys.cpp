#include "vmkeys.h"

#include "Dialogs.h"
#include "OptionDialogs.h"
#include "vmconstvar.h"
#include "vmprocs.h"
#include "vmsettings.h"

#include <QKeySequence>

#include <algorithm>

namespace {

struct TActionInfo {
  const char* Name;      // as the dialog and the help show it
  const char* Settings;  // the settings' keys: <Settings>1 and <Settings>2
  const char* Does;      // what the help says it does
  const char* Legend;    // what the legend says, in capitals
};

constexpr TActionInfo Actions[KeyActionCount] = {
    {"Left", "LeftKey", "move the paddle left (held)", "MOVE"},
    {"Right", "RightKey", "move the paddle right (held)", "MOVE"},
    {"Launch", "LaunchKey", "launch the ball", "LAUNCH"},
    {"Flip", "FlipKey", "flip the ball (costs one flip)", "FLIP"},
    {"Pause", "PauseKey", "pause and resume", "PAUSE"},
};

const TActionInfo& Info(TKeyAction A) { return Actions[int(A)]; }

std::optional<TKeyTable> Current;

// A key as the settings file keeps it: its portable name, "" for none; a
// name that is not one key without modifiers reads as -1.
std::string StoredName(int Key) {
  return Key ? QKeySequence(Key).toString(QKeySequence::PortableText).toStdString() : "";
}
int StoredKey(const std::string& Name) {
  if (Name.empty()) return 0;
  const QKeySequence S =
      QKeySequence::fromString(QString::fromStdString(Name), QKeySequence::PortableText);
  if (S.count() != 1 || S[0].keyboardModifiers() != Qt::NoModifier) return -1;
  const int Key = S[0].key();
  return Key == Qt::Key_unknown ? -1 : Key;
}

// Whether every key of the table may stand where it is.
bool Valid(const TKeyTable& Keys) {
  for (int A = 0; A < KeyActionCount; A++) {
    if (Keys[A][0] <= 0 || Keys[A][1] < 0) return false;
    for (int Slot = 0; Slot < 2; Slot++)
      if (Keys[A][Slot] && !KeyRefusal(Keys, TKeyAction(A), Slot, Keys[A][Slot]).empty())
        return false;
  }
  return true;
}

TKeyTable ReadKeys() {
  TKeyTable Keys = DefaultKeys();
  for (int A = 0; A < KeyActionCount; A++)
    for (int Slot = 0; Slot < 2; Slot++) {
      const std::string Name = Actions[A].Settings + std::to_string(Slot + 1);
      Keys[A][Slot] = StoredKey(GameSettings::ReadText(Name, StoredName(DefaultKeys()[A][Slot])));
    }
  return Valid(Keys) ? Keys : DefaultKeys();
}

// "A or B", the keys of an action joined; Upper in capitals.
std::string Names(const std::array<int, 2>& Keys, const std::string& Or) {
  std::string S;
  for (int K : Keys) {
    if (!K) continue;
    if (!S.empty()) S += Or;
    S += KeyName(K);
  }
  return S;
}

std::string Upper(std::string S) { return QString::fromStdString(S).toUpper().toStdString(); }

}  // namespace

const TKeyTable& DefaultKeys() {
  static const TKeyTable Keys = {{{Qt::Key_Left, Qt::Key_A},
                                  {Qt::Key_Right, Qt::Key_D},
                                  {Qt::Key_Space, 0},
                                  {Qt::Key_Down, Qt::Key_F},
                                  {Qt::Key_P, 0}}};
  return Keys;
}

// The boxes ignore the keys that play the game for a moment as they open:
// the usual ones, and whichever the player chose to steer, launch or flip.
static void GuardPlayKeys(const TKeyTable& Keys) {
  std::vector<int> Guarded = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down,  Qt::Key_A,    Qt::Key_D,     Qt::Key_F};
  for (const TKeyAction A :
       {TKeyAction::Left, TKeyAction::Right, TKeyAction::Launch, TKeyAction::Flip})
    for (const int Key : Keys[int(A)])
      if (Key && std::find(Guarded.begin(), Guarded.end(), Key) == Guarded.end())
        Guarded.push_back(Key);
  SetGuardedKeys(Guarded);
}

const TKeyTable& CurrentKeys() {
  if (!Current) {
    Current = ReadKeys();
    GuardPlayKeys(*Current);
  }
  return *Current;
}

void SetKeys(const TKeyTable& Keys) {
  Current = Keys;
  GuardPlayKeys(Keys);
  for (int A = 0; A < KeyActionCount; A++)
    for (int Slot = 0; Slot < 2; Slot++)
      GameSettings::WriteText(Actions[A].Settings + std::to_string(Slot + 1),
                              StoredName(Keys[A][Slot]));
}

void ForgetKeysForTesting() { Current.reset(); }

std::optional<TKeyAction> ActionOfKey(const TKeyTable& Keys, int Key) {
  if (Key <= 0) return std::nullopt;
  for (int A = 0; A < KeyActionCount; A++)
    if (Keys[A][0] == Key || Keys[A][1] == Key) return TKeyAction(A);
  return std::nullopt;
}

std::string ActionName(TKeyAction Action) { return Info(Action).Name; }

std::string KeyName(int Key) {
  return Key ? QKeySequence(Key).toString(QKeySequence::PortableText).toStdString() : "";
}

std::string KeyRefusal(const TKeyTable& Keys, TKeyAction Action, int Slot, int Key) {
  const int Code = Key & ~int(Qt::KeyboardModifierMask);
  const int Mods = Key & int(Qt::KeyboardModifierMask);
  const std::string Name = KeyName(Key);
  const std::string Cannot = Name + " cannot be a game key: ";
  if (Mods & Qt::AltModifier || Code == Qt::Key_Alt || Code == Qt::Key_AltGr)
    return Cannot + "Alt opens the menus.";
  if (Mods & Qt::ControlModifier || Code == Qt::Key_Control)
    return Cannot + "Ctrl combinations are the menus' shortcuts.";
  if (Mods & Qt::MetaModifier) return Cannot + "the desktop keeps Meta combinations.";
  switch (Code) {
    case Qt::Key_F1:
      return Cannot + "it opens Help > Controls.";
    case Qt::Key_F3:
      return Cannot + "it is Game > Pause.";
    case Qt::Key_F11:
      return Cannot + "it is Options > Full Screen.";
    case Qt::Key_Escape:
      return Cannot + "it leaves full screen and closes dialogs.";
    case 0:
    case Qt::Key_unknown:
      return "The game cannot tell this key apart from others: choose another.";
    default:
      break;
  }
  for (int A = 0; A < KeyActionCount; A++)
    for (int S = 0; S < 2; S++)
      if (Keys[A][S] == Code && !(TKeyAction(A) == Action && S == Slot))
        return Name + " is already a key for " + Actions[A].Name + ".";
  return {};
}

std::string ControlsKeysText(const TKeyTable& Keys) {
  std::string Text;
  for (int A = 0; A < KeyActionCount; A++) {
    std::string Which = Names(Keys[A], " or ");
    if (TKeyAction(A) == TKeyAction::Pause) Which += " or F3";
    Text += "  " + Which + ": " + Actions[A].Does + ".\n";
  }
  return Text;
}

std::vector<std::string> LegendLines(const TKeyTable& Keys) {
  const auto& L = Keys[int(TKeyAction::Left)];
  const auto& R = Keys[int(TKeyAction::Right)];
  std::string Move = "MOUSE, " + Upper(Names({L[0], R[0]}, " "));
  if (L[1] || R[1]) Move += " OR " + Upper(Names({L[1], R[1]}, " "));
  return {Move + " : MOVE",
          "LEFT BUTTON OR " + Upper(Names(Keys[int(TKeyAction::Launch)], " OR ")) + " : LAUNCH",
          "RIGHT BUTTON, " + Upper(Names(Keys[int(TKeyAction::Flip)], " OR ")) + " : FLIP",
          "F3 OR " + Upper(Names(Keys[int(TKeyAction::Pause)], " OR ")) + " : PAUSE"};
}

bool Keys1Click() {
  if (Game.GameMode == gmPlaying) Pause1Click();
  TShownKeys Shown{.Caption = AppTitle + " - Keys"};
  for (int A = 0; A < KeyActionCount; A++) {
    Shown.Rows.push_back({Actions[A].Name, CurrentKeys()[A]});
    Shown.Defaults.push_back({Actions[A].Name, DefaultKeys()[A]});
  }
  Shown.Refusal = [](const std::vector<TKeyRow>& Rows, int Row, int Slot, int Key) {
    TKeyTable Keys{};
    for (int A = 0; A < KeyActionCount; A++) Keys[A] = Rows[std::size_t(A)].Keys;
    return KeyRefusal(Keys, TKeyAction(Row), Slot, Key);
  };
  Shown.Name = KeyName;
  const auto Chosen = ChooseKeys(Shown);
  if (!Chosen) return false;
  TKeyTable Keys{};
  for (int A = 0; A < KeyActionCount; A++) Keys[A] = (*Chosen)[std::size_t(A)].Keys;
  const bool Changed = Keys != CurrentKeys();
  SetKeys(Keys);
  return Changed;
}
