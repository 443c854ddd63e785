// The keys a game is played with: one table of bindings, from which the
// window's key handling, Help > Controls and the legend on the heads-up
// display are all made, and which Options > Keys... changes.
//
// Each action has two keys (Qt key codes; 0 is none, and only the second
// may be none). The table in force is kept in the settings file; a table
// there that cannot be read, or that breaks the rules below, gives the
// defaults.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TKeyAction : std::uint8_t { Left, Right, Launch, Flip, Pause };
inline constexpr int KeyActionCount = 5;

using TKeyTable = std::array<std::array<int, 2>, KeyActionCount>;

// The keys before the player chooses: the arrows beside A and D for
// players who keep a hand on the left of the keyboard.
const TKeyTable& DefaultKeys();
// The keys in force, read from the settings when first asked for.
const TKeyTable& CurrentKeys();
// Makes Keys the keys in force, and keeps them in the settings.
void SetKeys(const TKeyTable& Keys);
// Forgets the keys in force, so that they are read again (tests).
void ForgetKeysForTesting();

// The action a key does, if any.
std::optional<TKeyAction> ActionOfKey(const TKeyTable& Keys, int Key);

// The action's name, as the keys dialog and the help show it.
std::string ActionName(TKeyAction Action);
// A key's name in English, as Qt names it ("Space", "Left", "A"); "" for 0.
std::string KeyName(int Key);

// Why Key (a Qt key code, with the modifier bits it was pressed with) may
// not become key Slot of Action in Keys, in words, or "" when it may: the
// keys the menus need, Ctrl and Alt combinations, and a key another action
// or the other slot already has, are refused.
std::string KeyRefusal(const TKeyTable& Keys, TKeyAction Action, int Slot, int Key);

// The keys' lines of Help > Controls, each ending in a line break.
std::string ControlsKeysText(const TKeyTable& Keys);
// The legend's lines on the heads-up display, in capitals.
std::vector<std::string> LegendLines(const TKeyTable& Keys);

// Options > Keys...: shows the keys dialog and puts its keys in force.
// Returns whether they changed.
bool Keys1Click();
