// A game view for tests: it shows nothing and keeps what the game told it,
// the way TSoundRecorder stands in for the sound device.
//
// While one exists it is the game's View; the one before comes back when it
// goes. Its field is a picture of its own, repainted by the game's own
// PaintBox1Paint, as the window's is.
#pragma once

#include "vmconstvar.h"
#include "vmprocs.h"
#include "vmview.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TViewRecorder : public TGameView {
 public:
  TViewRecorder() : Previous(View) { View = this; }
  ~TViewRecorder() override { View = Previous; }
  TViewRecorder(const TViewRecorder&) = delete;
  TViewRecorder& operator=(const TViewRecorder&) = delete;

  TBitmap Field;
  int Repaints = 0;
  std::string Caption;
  THudTexts Hud;
  bool Marks[4] = {};
  bool Enabled[4] = {true, true, true, true};
  std::vector<std::function<void()>> ShownSteps;

  // Runs the steps held for the window's showing, as a window's first paint would.
  void Show() {
    for (auto& Step : std::exchange(ShownSteps, {})) Step();
  }

  TCanvas& FieldCanvas() override { return Field.Canvas(); }
  void SetFieldSize(int Width, int Height) override { Field.SetSize(Width, Height); }
  void RepaintField() override {
    Repaints++;
    PaintBox1Paint();
  }
  void ShowHud(const THudTexts& Texts) override { Hud = Texts; }
  void SetCaption(const std::string& Text) override { Caption = Text; }
  bool Checked(TViewCheck Item) const override { return Marks[Item]; }
  void SetChecked(TViewCheck Item, bool Value) override { Marks[Item] = Value; }
  void SetEnabled(TViewCheck Item, bool Value) override { Enabled[Item] = Value; }
  void WhenShown(std::function<void()> Step) override { ShownSteps.push_back(std::move(Step)); }

 private:
  TGameView* Previous;
};
