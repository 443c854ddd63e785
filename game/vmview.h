// The game's view: the one door through which the game procedures reach
// the window they are shown in, as they reach the sound card through the
// sound device (Sound.h).
//
// The procedures call it through View (vmconstvar.h). The window (TForm1)
// implements it; tests may install a recording one instead. A view calls
// back into the game only to paint the field (PaintBox1Paint).
#pragma once

#include "Graphics.h"

#include <cstdint>
#include <functional>
#include <string>

// The menu items whose check marks the game sets, and Game > Resume, which
// it enables while a kept game is on offer.
enum TViewCheck : std::uint8_t { vcPause = 0, vcSoundFX = 1, vcMusic = 2, vcResume = 3 };

// What the heads-up display shows.
struct THudTexts {
  std::string Level, Score, Lives, Flips, Effect;
  bool operator==(const THudTexts&) const = default;
};

class TGameView {
 public:
  virtual ~TGameView() = default;

  // --- The play field ---
  // The field's screen picture: what is drawn on it is what the player sees.
  virtual TCanvas& FieldCanvas() = 0;
  virtual void SetFieldSize(int Width, int Height) = 0;
  // Paints the whole field anew through PaintBox1Paint, at once.
  virtual void RepaintField() = 0;

  // --- The window's texts and menus ---
  virtual void ShowHud(const THudTexts& Texts) = 0;
  virtual void SetCaption(const std::string& Text) = 0;
  virtual bool Checked(TViewCheck Item) const = 0;
  virtual void SetChecked(TViewCheck Item, bool Value) = 0;
  virtual void SetEnabled(TViewCheck Item, bool Value) = 0;

  // Runs Step once the window is on the screen: start-up work the window
  // need not wait for.
  virtual void WhenShown(std::function<void()> Step) = 0;
};
