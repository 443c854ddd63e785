// Help: the controls and the capsules, and what the game is.
#include "vmprocs.h"

#include "Dialogs.h"
#include "Translate.h"
#include "vmkeys.h"
#include "vmscores.h"
#include "vmshared.h"

#include <utility>

namespace {

// A view that shows the field on a picture of its own, nothing else: the
// game's drawing puts a capsule on it as it would on the field.
class TPictureView : public TGameView {
 public:
  explicit TPictureView(TBitmap& Picture) : Picture(Picture) {}
  TCanvas& FieldCanvas() override { return Picture.Canvas(); }
  void SetFieldSize(int, int) override {}
  void RepaintField() override {}
  void ShowHud(const THudTexts&) override {}
  void SetCaption(const std::string&) override {}
  bool Checked(TViewCheck) const override { return false; }
  void SetChecked(TViewCheck, bool) override {}
  void SetEnabled(TViewCheck, bool) override {}
  void WhenShown(std::function<void()>) override {}

 private:
  TBitmap& Picture;
};

// The capsules in the order of their kinds, each with what it does.
const char* const CapsuleEffects[] = {
    QT_TRANSLATE_NOOP("vmhelp", "1000 bonus points"),
    QT_TRANSLATE_NOOP("vmhelp", "the level is finished at once"),
    QT_TRANSLATE_NOOP("vmhelp",
                      "glue paddle: the ball sticks to the paddle until you launch it again"),
    QT_TRANSLATE_NOOP("vmhelp", "one more flip (at most 99)"),
    QT_TRANSLATE_NOOP("vmhelp", "a silver floor line along the bottom bounces the ball back up"),
    QT_TRANSLATE_NOOP("vmhelp", "a small paddle"),
    QT_TRANSLATE_NOOP("vmhelp", "a large paddle"),
};

// The keys' lines come from the keys in force (vmkeys).
std::string ControlsText() {
  return Tr("vmhelp",
            "Mouse\n"
            "  Move over the field: the paddle follows.\n"
            "  Left button: launch the ball.\n"
            "  Right button: flip the ball (costs one flip).\n"
            "\n"
            "Keys (Options > Keys... changes them)\n") +
         ControlsKeysText(CurrentKeys()) +
         Tr("vmhelp",
            "  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.\n"
            "\n"
            "The game pauses by itself when its window loses the keyboard\n"
            "or is minimised.\n"
            "\n"
            "Capsules (caught with the paddle):");
}

// Games in play stand paused while help is read; the player resumes.
void PauseForHelp() {
  if (Game.GameMode == gmPlaying) Pause1Click();
}

}  // namespace

const std::string AppVersion = VM_VERSION;

std::unique_ptr<TBitmap> CapsulePicture(std::uint8_t Kind) {
  const int W = CapsuleSprite->Width(), H = CapsuleSprite->Height();
  auto Picture = std::make_unique<TBitmap>();
  auto Frame = std::make_unique<TBitmap>();
  for (TBitmap* B : {Picture.get(), Frame.get()}) {
    B->SetSize(W, H);
    B->Canvas().Brush.Color = clBlack;
    B->Canvas().FillRect(Rect(0, 0, W, H));
  }
  // The game draws on its frame layer and its view: both are lent to a
  // picture of the capsule's size for the one drawing.
  TPictureView Shown(*Picture);
  struct TLend {
    std::unique_ptr<TBitmap>& Frame;
    TGameView* Was;
    ~TLend() {
      std::swap(Frame, FrameLayer);
      View = Was;
    }
  } Lend{Frame, std::exchange(View, &Shown)};
  std::swap(Frame, FrameLayer);
  DrawCapsule({.Bounds = Rect(0, 0, W, H), .Active = true, .Kind = Kind});
  return Picture;
}

void Controls1Click() {
  PauseForHelp();
  TShownHelp Help{.Caption = AppTitle + " - " + Tr("vmhelp", "Controls"), .Text = ControlsText()};
  for (std::uint8_t Kind = puBonus; Kind <= puLarge; Kind++)
    Help.Rows.push_back({CapsulePicture(Kind), EffectLetter(Kind) + "   " +
                                                   Tr("vmhelp", CapsuleEffects[Kind - puBonus])});
  ShowHelp(Help);
}

void About1Click() {
  PauseForHelp();
  const std::string Table = HighScoresFileName();
  ShowHelp({.Caption = FormatText(Tr("vmhelp", "About %1"), {AppTitle}),
            .Text = AppTitle + " " + AppVersion + "\n\n" +
                    Tr("vmhelp",
                       "A brick-breaking game, with its level editor.\n\n"
                       "Licence: none. The game is not published under a licence;\n"
                       "all rights are reserved by the Velmora developers.") +
                    "\n\n" +
                    (Table.empty() ? Tr("vmhelp",
                                        "High scores are not kept: the system names "
                                        "no folder for the game's data.")
                                   : Tr("vmhelp", "High scores are kept in") + "\n" + Table)});
}
