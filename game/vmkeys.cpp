/*
 * Keeps a table of two key codes for each game action, turns those codes into names for the
 * settings, the help and the legend, and decides which keys may be bound. The table is read on
 * first use, checked as a whole, and cached in Current; later reads come from that cache. A new
 * table from the keys dialog replaces the cache, refreshes the keys guarded by the boxes, and is
 * written back to the settings. The same refusal rule judges both a key pressed in the dialog and
 * a table read from the settings, so the two agree on what is allowed.
 */
#include "vmkeys.h"

#include "Dialogs.h"
#include "OptionDialogs.h"
#include "Translate.h"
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

// Rows stand in the order of TKeyAction, because Info and the loops index by the action's number.
// The NOOP macros only mark the words for translation; Tr looks them up at the time of use.
constexpr TActionInfo Actions[KeyActionCount] = {
    {QT_TRANSLATE_NOOP("vmkeys", "Left"), "LeftKey",
     QT_TRANSLATE_NOOP("vmkeys", "move the paddle left (held)"), "MOVE"},
    {QT_TRANSLATE_NOOP("vmkeys", "Right"), "RightKey",
     QT_TRANSLATE_NOOP("vmkeys", "move the paddle right (held)"), "MOVE"},
    {QT_TRANSLATE_NOOP("vmkeys", "Launch"), "LaunchKey",
     QT_TRANSLATE_NOOP("vmkeys", "launch the ball"), "LAUNCH"},
    {QT_TRANSLATE_NOOP("vmkeys", "Flip"), "FlipKey",
     QT_TRANSLATE_NOOP("vmkeys", "flip the ball (costs one flip)"), "FLIP"},
    {QT_TRANSLATE_NOOP("vmkeys", "Pause"), "PauseKey",
     QT_TRANSLATE_NOOP("vmkeys", "pause and resume"), "PAUSE"},
};

const TActionInfo& Info(TKeyAction A) { return Actions[int(A)]; }

// Empty until CurrentKeys or SetKeys fills it.
std::optional<TKeyTable> Current;

// A key as the settings file keeps it: its portable name, "" for none; a
// name that is not one key without modifiers reads as -1.
std::string StoredName(int Key) {
  return Key ? QKeySequence(Key).toString(QKeySequence::PortableText).toStdString() : "";
}
int StoredKey(const std::string& Name) {
  // An empty name must be caught here: it parses to a sequence of no keys, which the count test
  // below would turn into -1 instead of "none".
  if (Name.empty()) return 0;
  const QKeySequence S =
      QKeySequence::fromString(QString::fromStdString(Name), QKeySequence::PortableText);
  // "A, B" fails on the count and "Ctrl+A" on the modifier.
  if (S.count() != 1 || S[0].keyboardModifiers() != Qt::NoModifier) return -1;
  const int Key = S[0].key();
  return Key == Qt::Key_unknown ? -1 : Key;
}

// Whether every key of the table may stand where it is.
bool Valid(const TKeyTable& Keys) {
  for (int A = 0; A < KeyActionCount; A++) {
    // Rejects the -1 of an unreadable name in either slot, and an empty first slot; 0 passes only
    // in the second.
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
  // All or nothing: one bad entry, say "Ctrl+A" for LeftKey1, drops the whole table, since mixing
  // stored keys with defaults could bind one key twice.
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

// Goes through QString so that letters beyond ASCII in translated key names are raised too.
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
  // Starts afresh from the usual keys on each call, so keys of an earlier table do not pile up in
  // the list.
  std::vector<int> Guarded = DefaultGuardedKeys();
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

// Does not check Keys: the caller must pass a table that keeps the rules, or Valid will reject it
// at the next read and the defaults return.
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
  // Without this, key 0 would match the empty second slot of an action such as Launch.
  if (Key <= 0) return std::nullopt;
  for (int A = 0; A < KeyActionCount; A++)
    if (Keys[A][0] == Key || Keys[A][1] == Key) return TKeyAction(A);
  return std::nullopt;
}

std::string ActionName(TKeyAction Action) { return Tr("vmkeys", Info(Action).Name); }

// As the keyboard's language names it (Qt's own translations: "Links" for
// Left in German); in English the same as the settings file's name.
std::string KeyName(int Key) {
  return Key ? QKeySequence(Key).toString(QKeySequence::NativeText).toStdString() : "";
}

std::string KeyRefusal(const TKeyTable& Keys, TKeyAction Action, int Slot, int Key) {
  // The table holds bare codes, so the modifier bits are split off before comparing; Shift+A is
  // thus judged as A.
  const int Code = Key & ~int(Qt::KeyboardModifierMask);
  const int Mods = Key & int(Qt::KeyboardModifierMask);
  const std::string Name = KeyName(Key);
  const auto Cannot = [&Name](const char* Why) {
    return FormatText(Tr("vmkeys", "%1 cannot be a game key: %2"), {Name, Tr("vmkeys", Why)});
  };
  // Tests the code as well as the modifier bits, to catch Alt pressed by itself.
  if (Mods & Qt::AltModifier || Code == Qt::Key_Alt || Code == Qt::Key_AltGr)
    return Cannot(QT_TRANSLATE_NOOP("vmkeys", "Alt opens the menus."));
  if (Mods & Qt::ControlModifier || Code == Qt::Key_Control)
    return Cannot(QT_TRANSLATE_NOOP("vmkeys", "Ctrl combinations are the menus' shortcuts."));
  if (Mods & Qt::MetaModifier)
    return Cannot(QT_TRANSLATE_NOOP("vmkeys", "the desktop keeps Meta combinations."));
  switch (Code) {
    case Qt::Key_F1:
      return Cannot(QT_TRANSLATE_NOOP("vmkeys", "it opens Help > Controls."));
    case Qt::Key_F3:
      return Cannot(QT_TRANSLATE_NOOP("vmkeys", "it is Game > Pause."));
    case Qt::Key_F11:
      return Cannot(QT_TRANSLATE_NOOP("vmkeys", "it is Options > Full Screen."));
    case Qt::Key_Escape:
      return Cannot(QT_TRANSLATE_NOOP("vmkeys", "it leaves full screen and closes dialogs."));
    case 0:
    case Qt::Key_unknown:
      return Tr("vmkeys", "The game cannot tell this key apart from others: choose another.");
    default:
      break;
  }
  // The slot being set is skipped, so giving it the key it already has is accepted, and Valid can
  // test a table against itself. With the defaults, A for Right is refused because Left holds it.
  for (int A = 0; A < KeyActionCount; A++)
    for (int S = 0; S < 2; S++)
      if (Keys[A][S] == Code && !(TKeyAction(A) == Action && S == Slot))
        return FormatText(Tr("vmkeys", "%1 is already a key for %2."),
                          {Name, Tr("vmkeys", Actions[A].Name)});
  return {};
}

std::string ControlsKeysText(const TKeyTable& Keys) {
  std::string Text;
  for (int A = 0; A < KeyActionCount; A++) {
    const std::string Or = Tr("vmkeys", " or ");
    std::string Which = Names(Keys[A], Or);
    // F3 is not in the table and KeyRefusal keeps it out, so it is added by hand; the default line
    // reads "P or F3: pause and resume."
    if (TKeyAction(A) == TKeyAction::Pause) Which += Or + "F3";
    Text += "  " + Which + ": " + Tr("vmkeys", Actions[A].Does) + ".\n";
  }
  return Text;
}

std::vector<std::string> LegendLines(const TKeyTable& Keys) {
  const auto& L = Keys[int(TKeyAction::Left)];
  const auto& R = Keys[int(TKeyAction::Right)];
  // The legend's words, drawn in capitals on the panel.
  const std::string Or = Tr("vmkeys", " OR ");
  // Pairs the keys by slot, not by action: the defaults give "MOUSE, LEFT RIGHT OR A D : MOVE" in
  // English.
  std::string Move = Tr("vmkeys", "MOUSE, ") + Upper(Names({L[0], R[0]}, " "));
  if (L[1] || R[1]) Move += Or + Upper(Names({L[1], R[1]}, " "));
  return {Move + Tr("vmkeys", " : MOVE"),
          Tr("vmkeys", "LEFT BUTTON OR ") + Upper(Names(Keys[int(TKeyAction::Launch)], Or)) +
              Tr("vmkeys", " : LAUNCH"),
          Tr("vmkeys", "RIGHT BUTTON, ") + Upper(Names(Keys[int(TKeyAction::Flip)], Or)) +
              Tr("vmkeys", " : FLIP"),
          "F3" + Or + Upper(Names(Keys[int(TKeyAction::Pause)], Or)) + Tr("vmkeys", " : PAUSE")};
}

bool Keys1Click() {
  // Nothing here resumes the game once the dialog closes.
  if (Game.GameMode == gmPlaying) Pause1Click();
  TShownKeys Shown{.Caption = AppTitle + " - " + Tr("vmkeys", "Keys")};
  // Rows go in by action number, which lets the code below turn a row's index back into its
  // action.
  for (int A = 0; A < KeyActionCount; A++) {
    Shown.Rows.push_back({ActionName(TKeyAction(A)), CurrentKeys()[A]});
    Shown.Defaults.push_back({ActionName(TKeyAction(A)), DefaultKeys()[A]});
  }
  // Judges a key against the rows as they stand in the dialog, not the keys in force, so a key
  // freed in one row can be given to another before anything is saved.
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
  // Must come before SetKeys, which overwrites the table CurrentKeys refers to; afterwards the two
  // would always be equal.
  const bool Changed = Keys != CurrentKeys();
  SetKeys(Keys);
  return Changed;
}
