// Start-up and shutdown: the pictures, the sprites' masks, the field and,
// once the window is on the screen, the audio.
#include "vmprocs.h"

#include "StartupTrace.h"
#include "SysUtils.h"
#include "vmSound.h"
#include "vmshared.h"

#include <future>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

// The start-up pictures are drawn in the window, so none may be larger than
// its client area; a larger one is refused from its header, as damaged.
bool FitsWindow(int W, int H) { return W <= ClientWidth && H <= ClientHeight; }

// The pictures InitGame loads, once for each time it loads them (a sprite
// and its mask come from one file).
const char* const StartUpPictures[] = {"logo.bmp",    "paused.bmp",  "GameOver.bmp", "hud.bmp",
                                       "ball.bmp",    "ball.bmp",    "paddle0.bmp",  "paddle0.bmp",
                                       "paddle1.bmp", "paddle1.bmp", "paddle2.bmp",  "paddle2.bmp",
                                       "paddle3.bmp", "paddle3.bmp", "pup1.bmp",     "pup1.bmp"};

// The frame and the paused sign: about as many bytes as all the others.
const std::set<std::string_view> LargeStartUpPictures = {"hud.bmp", "paused.bmp"};

// Pictures decoded ahead by PrefetchPictures, by file name. A file that
// failed there is simply not among them: InitGame loads it itself and meets
// the error at its own step.
using TDecoded = std::multimap<std::string, std::unique_ptr<TBitmap>>;
std::vector<std::future<TDecoded>> Prefetching;
TDecoded Prefetched;

void LoadBitmap(std::unique_ptr<TBitmap>& Picture, const std::string& Name) {
  for (auto& Part : Prefetching) Prefetched.merge(Part.get());
  Prefetching.clear();
  const auto Ready = Prefetched.find(ImagesDir + Name);
  if (Ready != Prefetched.end()) {
    Picture = std::move(Ready->second);
    Prefetched.erase(Ready);
    return;
  }
  Picture->LoadFromFile(ImagesDir + Name, FitsWindow);
}

}  // namespace

void PrefetchPictures() {
  // Two threads, about the same number of bytes each: the machine has two
  // cores more often than one.
  const auto Decode = [Dir = DataDir() + "images/"](bool Large) {
    TDecoded Decoded;
    for (const char* Name : StartUpPictures) {
      if (Large != LargeStartUpPictures.contains(Name)) continue;
      auto Picture = std::make_unique<TBitmap>();
      try {
        Picture->LoadFromFile(Dir + Name, FitsWindow);
        Decoded.emplace(Dir + Name, std::move(Picture));
      } catch (...) {
      }
    }
    return Decoded;
  };
  Prefetching.push_back(std::async(std::launch::async, Decode, true));
  Prefetching.push_back(std::async(std::launch::async, Decode, false));
}

void InitGame() {
  // What was decoded ahead serves this start-up only, however it ends.
  struct TDropPrefetched {
    ~TDropPrefetched() {
      Prefetching.clear();
      Prefetched.clear();
    }
  } DropPrefetched;

  Game.GameMode = gmIdle;
  Game.PaddleKind = pkNormal;
  HudReady = false;

  AppDir = DataDir();
  LevelsDir = AppDir + "levels/";
  SoundsDir = AppDir + "sounds/";
  ImagesDir = AppDir + "images/";

  for (auto* P : {&LogoImage, &PausedImage, &GameOverImage, &BackLayer, &FieldLayer, &FrameLayer,
                  &BallSprite, &BallMask, &HudImage})
    *P = std::make_unique<TBitmap>();
  for (TPaddle& P : Paddles) {
    P.Sprite = std::make_unique<TBitmap>();
    P.Mask = std::make_unique<TBitmap>();
  }
  CapsuleSprite = std::make_unique<TBitmap>();
  CapsuleMask = std::make_unique<TBitmap>();

  LoadBitmap(LogoImage, "logo.bmp");
  LoadBitmap(PausedImage, "paused.bmp");
  LoadBitmap(GameOverImage, "GameOver.bmp");
  LoadBitmap(HudImage, "hud.bmp");
  LoadBitmap(BallSprite, "ball.bmp");
  LoadBitmap(BallMask, "ball.bmp");
  for (int k = 0; k < 4; k++) {
    const std::string Name = "paddle" + IntToStr(k) + ".bmp";
    LoadBitmap(Paddles[k].Sprite, Name);
    LoadBitmap(Paddles[k].Mask, Name);
    Paddles[k].Width = Paddles[k].Sprite->Width();
  }
  LoadBitmap(CapsuleSprite, "pup1.bmp");
  LoadBitmap(CapsuleMask, "pup1.bmp");

  for (auto* P : {&LogoImage, &PausedImage, &GameOverImage, &BallSprite, &BallMask})
    (*P)->SetPixelFormat(TPixelFormat::pf32bit);
  for (TPaddle& P : Paddles) {
    P.Sprite->SetPixelFormat(TPixelFormat::pf32bit);
    P.Mask->SetPixelFormat(TPixelFormat::pf32bit);
  }
  CapsuleSprite->SetPixelFormat(TPixelFormat::pf32bit);
  CapsuleMask->SetPixelFormat(TPixelFormat::pf32bit);
  TraceStartup("pictures");

  GameOverImage->TransparentMode = TTransparentMode::tmFixed;
  GameOverImage->TransparentColor = KeyColor;
  GameOverImage->Transparent = true;
  HudReady = true;

  BuildMasks();
  TraceStartup("masks");

  FieldRect = Rect(0, 0, FieldWidth, FieldHeight);
  TPaddle& P = CurrentPaddle();
  P.Bounds = Rect(0, FieldRect.Bottom - 17, P.Width, FieldRect.Bottom - 2);
  PlaceBallOnPaddle();

  View->SetFieldSize(FieldWidth, FieldHeight);
  FillWhite(ScreenCanvas(), FieldRect);

  // The audio comes last and takes longest; the window need not wait for
  // it. It opens a moment after the title is on screen; a command chosen
  // before then works as usual, only without its sound.
  View->WhenShown([] {
    InitSound();
    if (SoundAvailable) PlayMusic();
    TraceStartup("music");
  });
}

void BuildMasks() {
  auto Build = [](TBitmap& Sprite, TBitmap& Mask) {
    for (int x = 0; x < Sprite.Width(); x++)
      for (int y = 0; y < Sprite.Height(); y++) {
        if (Sprite.Pixel(x, y) == KeyColor) {
          Mask.SetPixel(x, y, clWhite);
          Sprite.SetPixel(x, y, clBlack);
        } else {
          Mask.SetPixel(x, y, clBlack);
        }
      }
  };
  Build(*BallSprite, *BallMask);
  for (TPaddle& P : Paddles) Build(*P.Sprite, *P.Mask);
  Build(*CapsuleSprite, *CapsuleMask);
}

void FreeGame() {
  CloseSound();
  for (auto* P : {&LogoImage, &PausedImage, &GameOverImage, &HudImage, &BackLayer, &FieldLayer,
                  &FrameLayer, &BallSprite, &BallMask})
    P->reset();
  for (TPaddle& P : Paddles) {
    P.Sprite.reset();
    P.Mask.reset();
  }
  CapsuleSprite.reset();
  CapsuleMask.reset();
  HudReady = false;
}
