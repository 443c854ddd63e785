#include "vmprocs.h"

#include "Dialogs.h"
#include "LevelFile.h"
#include "StartupTrace.h"
#include "SysUtils.h"
#include "vm_frm1.h"
#include "vmSound.h"
#include "vmconstvar.h"
#include "vmscores.h"

#include <QStringDecoder>

#include <cmath>
#include <exception>
#include <future>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

const std::string AppTitle = "Velmora";

constexpr int BrickWidth = 35;
constexpr int BrickHeight = 15;
constexpr int BrickMargin = 5;
constexpr int CapsuleFall = 2;
constexpr int CatchZone = 15;
constexpr int BonusPoints = 1000;
constexpr int MaxFlips = 99;

// Counts the games started and the levels begun: a tick that finds it
// changed after its wait knows its game was replaced meanwhile.
std::uint32_t PlayRound = 0;

TCanvas& ScreenCanvas() { return Form1->PaintBox1->Canvas(); }
TPaddle& CurrentPaddle() { return Paddles[Game.PaddleKind]; }

void FillWhite(TCanvas& C, const TRect& R) {
  C.Pen.Color = clWhite;
  C.Brush.Color = clWhite;
  C.FillRect(R);
}

void SetCopyModes() {
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  BackLayer->Canvas().CopyMode = SRCCOPY;
  FieldLayer->Canvas().CopyMode = SRCCOPY;
  ScreenCanvas().CopyMode = SRCCOPY;
}

// A sprite is put down in two raster operations: the mask punches a black
// hole where the sprite is opaque, the sprite is then or-ed into it.
void ComposeSprite(TBitmap& Sprite, TBitmap& Mask, const TRect& D) {
  TCanvas& Frame = FrameLayer->Canvas();
  const TRect S = Sprite.Canvas().ClipRect();
  Frame.CopyMode = SRCAND;
  Frame.CopyRect(D, Mask.Canvas(), S);
  Frame.CopyMode = SRCPAINT;
  Frame.CopyRect(D, Sprite.Canvas(), S);
}

// The start-up pictures are drawn in the window, so none may be larger than
// its client area; a larger one is refused from its header, as damaged.
constexpr int WindowWidth = 792;
constexpr int WindowHeight = 515;

bool FitsWindow(int W, int H) { return W <= WindowWidth && H <= WindowHeight; }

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

void SetBrick(TBrick& B, char Ch) {
  const LevelFile::TBrickCode Code = LevelFile::BrickOfChar(Ch);
  switch (Code.Kind) {
    case LevelFile::TBrickKind::bkColoured:
      B.Hits = 1;
      B.Color = Code.Color;
      B.Solid = false;
      break;
    case LevelFile::TBrickKind::bkCross:
    case LevelFile::TBrickKind::bkDiagonal:
      B.Hits = Code.Kind == LevelFile::TBrickKind::bkCross ? 11 : 10;
      B.Color = Code.Color;
      B.Solid = true;
      break;
    case LevelFile::TBrickKind::bkNone:
      B.Hits = -1;
      B.Solid = false;
      break;
  }
}

// The level's background. Line 2 names a picture in the levels folder, BMP
// or JPEG by its content: a full-field picture is the background as it is,
// a 525 x 405 one (what the level editor makes) lies at the top of the
// field over the backdrop. Anything else, or a picture that cannot be read,
// leaves the backdrop; a picture of another size is refused from its header,
// before it is decoded.
constexpr int EditorPictureHeight = LevelFile::EditorPictureHeight;

void LoadBackground(const std::string& Name) {
  const int FW = FieldRect.Width(), FH = FieldRect.Height();
  TBitmap Picture;
  bool Have = false;
  if (IsPlainFileName(Name) && FileExists(LevelsDir + Name)) {
    try {
      Picture.LoadPictureFile(LevelsDir + Name, LevelFile::IsBackgroundSize);
      Have = true;
    } catch (const Exception&) {
    }
  }
  if (Have && Picture.Width() == FW && Picture.Height() == FH) {
    BackLayer->SetSize(FW, FH);
    BackLayer->Canvas().CopyRect(Rect(0, 0, FW, FH), Picture.Canvas(), Rect(0, 0, FW, FH));
    return;
  }
  BackLayer->LoadFromFile(ImagesDir + "backdrop.bmp");
  if (Have && Picture.Width() == FW && Picture.Height() == EditorPictureHeight) {
    const TRect Top = Rect(0, 0, FW, EditorPictureHeight);
    BackLayer->Canvas().CopyRect(Top, Picture.Canvas(), Top);
  }
}

void LoseBall() {
  Game.Lives--;
  if (Game.Lives < 1) {
    UpdateHud();
    Game.GameMode = gmGameOver;
    PlaySfx(sfxGameOver);
    Form1->SetCaption(AppTitle);
    Form1->PaintBox1->Repaint();
    // Asked below the game-over picture; the tick stays idle meanwhile.
    if (CountsForHallOfFame()) RecordGameEnd(Game.Score, Game.Level, BannerRect(*GameOverImage));
    return;
  }
  Ball.BallLaunched = false;
  Capsule.Active = false;
  EndEffect(Game.ActiveEffect);
  Game.ActiveEffect = 0;
  EraseRect(Capsule.Bounds);
  PlaceBallOnPaddle();
  Ball.BallDX = 5;
  Ball.BallDY = -5;
  PlaySfx(sfxLifeLost);
  UpdateHud();
}

void PaddleTest() {
  TRect& B = Ball.BallRect;
  const TRect& P = CurrentPaddle().Bounds;
  if (!(P.Top <= B.Bottom && B.Bottom <= P.Bottom && HorzOverlap(B, P))) return;
  if (Ball.BallDY > 0) Ball.BallDY = -Ball.BallDY;
  const int Offset = (B.Left + B.Right) / 2 - (P.Left + P.Right) / 2;
  // Dead centre: straight back up, silently, and the glue does not hold it.
  if (Offset == 0) return;
  PlaySfx(sfxPaddleHit);
  if (Game.ActiveEffect == puGlue) {
    Ball.BallLaunched = false;
    PlaceBallOnPaddle();
    Ball.BallDY = -5;
  }
  Ball.BallDX = PaddleDeflection(Offset);
}

// Hits every brick the ball touches; returns whether any breakable brick
// was left at the start of the scan. The margin of 5 pixels equals the
// ball's vertical step, so a ball coming from above or below meets the top
// or bottom test before it can overlap the brick's rows.
bool ScanBricks() {
  bool BreakableSeen = false;
  const TRect& B = Ball.BallRect;
  for (int r = 0; r < BrickRows; r++) {
    for (int c = 0; c < BrickCols; c++) {
      const TBrick& K = Bricks[c][r];
      if (K.Hits == -1) continue;
      if (!K.Solid) BreakableSeen = true;
      const TRect Kb = K.Bounds;
      if (Kb.Left - BrickMargin <= B.Left && B.Left <= Kb.Right + BrickMargin &&
          VertOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDX < 0) Ball.BallDX = -Ball.BallDX;
      } else if (Kb.Left - BrickMargin <= B.Right && B.Right <= Kb.Right + BrickMargin &&
                 VertOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDX > 0) Ball.BallDX = -Ball.BallDX;
      } else if (Kb.Top - BrickMargin <= B.Top && B.Top <= Kb.Bottom + BrickMargin &&
                 HorzOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDY < 0) Ball.BallDY = -Ball.BallDY;
      } else if (Kb.Top - BrickMargin <= B.Bottom && B.Bottom <= Kb.Bottom + BrickMargin &&
                 HorzOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDY > 0) Ball.BallDY = -Ball.BallDY;
      }
    }
  }
  return BreakableSeen;
}

}  // namespace

// ---------------------------------------------------------------------------
// Start-up and shutdown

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

  FieldRect = Rect(0, 0, 525, 495);
  TPaddle& P = CurrentPaddle();
  P.Bounds = Rect(0, FieldRect.Bottom - 17, P.Width, FieldRect.Bottom - 2);
  PlaceBallOnPaddle();

  TPaintBox& Box = *Form1->PaintBox1;
  Box.SetWidth(525);
  Box.SetHeight(495);
  FillWhite(Box.Canvas(), FieldRect);

  // The audio comes last and takes longest; the window need not wait for
  // it. It opens a moment after the title is on screen; a command chosen
  // before then works as usual, only without its sound.
  Form1->WhenShown([] {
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

// ---------------------------------------------------------------------------
// Play states and the heads-up display

void PauseGame() {
  Game.GameMode = gmPaused;
  if (MusicOn) PauseMusic();
  Form1->PaintBox1->Repaint();
}

void ResumeGame() {
  Game.GameMode = gmPlaying;
  if (MusicOn) UnpauseMusic();
  Form1->PaintBox1->Repaint();
}

void EndGame() {
  Game.GameMode = gmIdle;
  Form1->PaintBox1->Repaint();
}

void UpdateHud() {
  Form1->HudLevel->SetCaption(PadNumber(Game.Level, 3));
  Form1->HudScore->SetCaption(PadNumber(Game.Score, 8));
  Form1->HudLives->SetCaption(PadNumber(Game.Lives, 2));
  Form1->HUDFlips->SetCaption("Flips: " + PadNumber(Game.Flips, 2));
  Form1->HUDPupEffect->SetCaption(EffectLetter(Game.ActiveEffect));
}

std::string PadNumber(std::int32_t Value, std::int32_t Width) {
  std::string Text = IntToStr(Value);
  if (std::int32_t(Text.size()) < Width) Text.insert(0, std::size_t(Width) - Text.size(), '0');
  return Text;
}

// ---------------------------------------------------------------------------
// Levels

TColor BrickColor(std::uint8_t Code) { return LevelFile::BrickColor(Code); }

bool IsPlainFileName(const std::string& Name) { return LevelFile::IsPlainFileName(Name); }

std::string CaptionTitle(const std::string& Title) {
  constexpr std::size_t MaxChars = 200;
  if (Title.size() <= MaxChars) return Title;
  // The caption shows valid UTF-8 as such, anything else a byte a character:
  // a cut must fall before the lead byte of a character, never inside one.
  QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString Decoded = Utf8.decode(QByteArrayView(Title.data(), qsizetype(Title.size())));
  if (Utf8.hasError()) return Title.substr(0, MaxChars);
  std::size_t Chars = 0;
  for (std::size_t i = 0; i < Title.size(); i++) {
    const bool Lead = (static_cast<unsigned char>(Title[i]) & 0xC0) != 0x80;
    if (Lead && Chars++ == MaxChars) return Title.substr(0, i);
  }
  return Title;
}

std::uint8_t LoadLevel() {
  Ball.BallLaunched = false;
  PlaceBallOnPaddle();
  Ball.BallDX = 5;
  Ball.BallDY = -5;
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  FieldLayer->Canvas().CopyMode = SRCCOPY;
  BackLayer->Canvas().CopyMode = SRCCOPY;

  const std::string FileName = LevelsDir + "level" + IntToStr(Game.Level) + ".dat";
  if (!FileExists(FileName)) return 2;

  LevelFile::TLevelLines Lines;
  Lines.LoadFromFile(FileName);
  LevelTitle = Lines.Title();
  Form1->SetCaption(AppTitle + " - " + CaptionTitle(LevelTitle));

  int Speed = Lines.Speed();
  if (Speed < 1) Speed = LevelFile::DefaultSpeed;
  Game.TickDelay = Speed;

  LoadBackground(Lines.Background());
  BackLayer->SetPixelFormat(TPixelFormat::pf32bit);

  // The level editor writes fewer rows than the field has, and a short row
  // may end early: what a file does not hold is empty.
  for (int r = 0; r < BrickRows; r++) {
    for (int c = 0; c < BrickCols; c++) {
      TBrick& B = Bricks[c][r];
      SetBrick(B, Lines.Cell(c, r));
      B.Bounds = Rect(c * BrickWidth, r * BrickHeight, c * BrickWidth + BrickWidth,
                      r * BrickHeight + BrickHeight);
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The tick

void GameTick(bool& Done) {
  // Outside play there is nothing to do until input arrives, so the loop
  // may wait instead of spinning.
  Done = Game.GameMode != gmPlaying;
  if (Done) return;
  // Input is handled during the wait: once the game has been paused, ended,
  // restarted or closed, the wait is over and this tick is void.
  const std::uint32_t Round = PlayRound;
  auto Interrupted = [Round] {
    return Game.GameMode != gmPlaying || PlayRound != Round || Application.Terminated();
  };
  Application.Wait(Game.TickDelay, Interrupted);
  if (Interrupted()) return;

  TRect& B = Ball.BallRect;
  if (Ball.BallLaunched) {
    EraseBall();
    B.Left += Ball.BallDX;
    B.Right += Ball.BallDX;
    B.Top += Ball.BallDY;
    B.Bottom += Ball.BallDY;
  }

  // The ball is not pushed back inside: it may stand one step beyond a wall.
  if (B.Right >= FieldRect.Right && Ball.BallDX > 0) Ball.BallDX = -Ball.BallDX;
  if (B.Left <= FieldRect.Left && Ball.BallDX < 0) Ball.BallDX = -Ball.BallDX;
  if (B.Top <= FieldRect.Top && Ball.BallDY < 0) Ball.BallDY = -Ball.BallDY;

  if (B.Bottom >= FieldRect.Bottom) {
    if (Game.ActiveEffect == puFloor) {
      Ball.BallDY = NegAbs(Ball.BallDY);
      PlaySfx(sfxFloorBounce);
      return;
    }
    LoseBall();
    return;
  }

  PaddleTest();
  const bool BreakableSeen = ScanBricks();

  if (Capsule.Active) {
    EraseRect(Capsule.Bounds);
    Capsule.Bounds.Top += CapsuleFall;
    Capsule.Bounds.Bottom += CapsuleFall;
    const std::int32_t LevelBefore = Game.Level;
    UpdateCapsule();
    // A caught next-level capsule has already rebuilt the field for the new
    // level: nothing of the old one may be drawn over it.
    if (Game.Level != LevelBefore) return;
    if (Capsule.Active) DrawCapsule(Capsule);
  }

  if (!BreakableSeen) {
    LevelCompleted();
    return;
  }
  DrawBall();
  DrawPaddle();
  UpdateHud();
}

bool VertOverlap(const TRect& A, const TRect& B) {
  return (A.Top >= B.Top && A.Top <= B.Bottom) || (A.Bottom >= B.Top && A.Bottom <= B.Bottom);
}

bool HorzOverlap(const TRect& A, const TRect& B) {
  return (A.Left >= B.Left && A.Left <= B.Right) || (A.Right >= B.Left && A.Right <= B.Right);
}

std::int32_t NegAbs(std::int32_t X) { return X > 0 ? -X : X; }

std::int32_t PaddleDeflection(std::int32_t Offset) {
  // 6 - 4/|o| with the sign of o; the halfway value 5.5 (|o| = 8) rounds to
  // the even neighbour, 6, under the default rounding mode.
  const double R = 1.0 / Offset;
  const double T = R > 0 ? (1 - R) * 4 + 2 : (-R - 1) * 4 - 2;
  return std::int32_t(std::lrint(T));
}

// ---------------------------------------------------------------------------
// Paddle and mouse

void PlaceBallOnPaddle() {
  const TPaddle& P = CurrentPaddle();
  TRect& B = Ball.BallRect;
  B.Left = P.Bounds.Left + P.Width / 2 - 5;
  B.Top = P.Bounds.Top - 10;
  B.Right = B.Left + 10;
  B.Bottom = P.Bounds.Top;
}

void PaintBox1MouseMove(int X, int) {
  if (Game.GameMode != gmPlaying) return;
  TPaddle& P = CurrentPaddle();
  if (X == P.Bounds.Left) return;
  const int OldCentre = P.Bounds.Left + P.Width / 2;
  ErasePaddle();
  const int Half = P.Sprite->Width() / 2;
  const int H = P.Sprite->Height();
  if (X < Half) X = Half;
  if (X > Form1->PaintBox1->Width() - Half) X = Form1->PaintBox1->Width() - Half;
  P.Bounds = Rect(X - Half, FieldRect.Bottom - H - 2, X + Half, FieldRect.Bottom - 2);
  DrawPaddle();
  if (Ball.BallLaunched) return;
  // The resting ball rides along and leaves the way the paddle last moved.
  EraseBall();
  PlaceBallOnPaddle();
  if (X < OldCentre) Ball.BallDX = NegAbs(5);
  if (X > OldCentre) Ball.BallDX = 5;
  DrawBall();
}

void PaintBox1MouseDown(TMouseButton Button, int, int) {
  if (Game.GameMode != gmPlaying) return;
  switch (Button) {
    case TMouseButton::mbLeft:
      Ball.BallLaunched = true;
      break;
    case TMouseButton::mbRight:
      DoFlip();
      break;
    case TMouseButton::mbMiddle:
      break;
  }
}

void DoFlip() {
  if (!Ball.BallLaunched) return;
  if (Game.Flips <= 0) return;
  Game.Flips--;
  Ball.BallDY = -Ball.BallDY;
  UpdateHud();
}

void SetPaddle(TPaddleKind Kind) {
  ErasePaddle();
  const TPaddleKind Old = Game.PaddleKind;
  Game.PaddleKind = Kind;
  const TRect& From = Paddles[Old].Bounds;
  Paddles[Kind].Bounds = Rect(From.Left, From.Top, From.Left + Paddles[Kind].Width, From.Top + 15);
  DrawPaddle();
}

// ---------------------------------------------------------------------------
// Bricks, scoring and levels

void HitBrick(std::int32_t Column, std::int32_t Row) {
  TBrick& B = Bricks[Column][Row];
  if (B.Solid) {
    PlaySfx(sfxBrickHit);
    return;
  }
  B.Hits--;
  if (B.Hits == 0) B.Hits = -1;
  DrawBrick(Column, Row);
  Game.Score += 10;
  TrySpawnCapsule(Column, Row);
  PlaySfx(sfxBrickHit);
}

void RebuildField() {
  const TRect All = FieldRect;
  FieldLayer->Canvas().CopyRect(All, BackLayer->Canvas(), All);
  FrameLayer->Canvas().CopyRect(All, BackLayer->Canvas(), All);
  for (int r = 0; r < BrickRows; r++)
    for (int c = 0; c < BrickCols; c++) DrawBrick(c, r);
  ScreenCanvas().CopyRect(All, FrameLayer->Canvas(), All);
  DrawPaddle();
  DrawBall();
}

void NewGame() {
  Game.GameMode = gmIdle;
  PlayRound++;
  Form1->Pause1->SetChecked(false);

  BackLayer->SetSize(525, 495);
  FillWhite(BackLayer->Canvas(), BackLayer->Canvas().ClipRect());
  for (auto* L : {&FieldLayer, &FrameLayer}) {
    (*L)->SetSize(525, 495);
    FillWhite((*L)->Canvas(), (*L)->Canvas().ClipRect());
    (*L)->SetPixelFormat(TPixelFormat::pf32bit);
  }
  Form1->PaintBox1->SetHeight(495);
  FillWhite(ScreenCanvas(), FieldRect);
  SetCopyModes();

  Ball.BallDX = 5;
  Ball.BallDY = -5;
  Ball.BallLaunched = false;
  Game.Lives = 5;
  Game.TickDelay = 14;
  Game.ActiveEffect = 0;
  Game.Level = 1;
  Game.Flips = 5;
  Game.PaddleKind = pkNormal;
  Game.Score = 0;
  UpdateHud();
  Capsule.Active = false;

  // A level 1 that cannot be read starts no game: the title screen comes
  // back and the reader's error is said.
  auto BackToTitle = [] {
    Form1->SetCaption(AppTitle);
    Form1->PaintBox1->Repaint();
  };
  std::uint8_t Result;
  try {
    Result = LoadLevel();
  } catch (const Exception& E) {
    BackToTitle();
    ShowException(E);
    return;
  } catch (...) {
    BackToTitle();
    throw;
  }
  if (Result == 2) {
    BackToTitle();
    ShowMessage("Cannot start a game: the first level, " + LevelsDir +
                "level1.dat, was not found.");
    return;
  }

  RebuildField();
  Game.GameMode = gmPlaying;
  PlaySfx(sfxNewGame);
}

void LevelCompleted() {
  Game.GameMode = gmPaused;
  PlayRound++;
  Game.Level++;
  if (LoadLevel() == 2) {
    ShowMessage("Congratulations! Last Level Completed!");
    Form1->SetCaption(AppTitle);
    Game.GameMode = gmIdle;
    Form1->PaintBox1->Repaint();
    if (CountsForHallOfFame()) RecordGameEnd(Game.Score, Game.Level - 1);
    return;
  }
  PlaySfx(sfxLevelEnd);
  Capsule.Active = false;
  Game.ActiveEffect = 0;
  Game.PaddleKind = pkNormal;
  ShowMessage("Level Completed!");
  SetCopyModes();
  RebuildField();
  Game.GameMode = gmPlaying;
}

void ch_NextLevelClick() {
  if (Game.GameMode == gmIdle) return;
  for (auto& Column : Bricks)
    for (TBrick& B : Column)
      if (!B.Solid) B.Hits = -1;
}

// ---------------------------------------------------------------------------
// Capsules

void TrySpawnCapsule(std::int32_t Column, std::int32_t Row) {
  // Only a brick with nothing below it in its column releases a capsule.
  for (int r = Row; r < BrickRows; r++)
    if (Bricks[Column][r].Hits != -1) return;
  // The draw is made even while a capsule falls, so the sequence of random
  // numbers does not depend on it.
  if (Random(100) > 95) return;
  if (Capsule.Active) return;
  const TRect& B = Bricks[Column][Row].Bounds;
  const int W = CapsuleSprite->Width();
  Capsule.Bounds.Top = B.Bottom;
  Capsule.Bounds.Bottom = B.Bottom + 15;
  Capsule.Bounds.Left = B.Left + 17 - W / 2;
  Capsule.Bounds.Right = Capsule.Bounds.Left + W;
  int Kind;
  do Kind = Random(8);
  while (Kind == 0);
  Capsule.Kind = std::uint8_t(Kind);
  Capsule.Active = true;
  DrawCapsule(Capsule);
}

void UpdateCapsule() {
  const int FB = FieldRect.Bottom;
  if (Capsule.Bounds.Bottom <= FB - CatchZone) return;
  if (Capsule.Bounds.Top > FB) {
    EraseRect(Capsule.Bounds);
    Capsule.Active = false;
    DrawPaddle();
    return;
  }
  TRect Common;
  if (!IntersectRect(Common, Capsule.Bounds, CurrentPaddle().Bounds)) return;

  ErasePaddle();
  EraseRect(Capsule.Bounds);
  Capsule.Active = false;
  EndEffect(Game.ActiveEffect);
  Game.ActiveEffect = 0;
  switch (Capsule.Kind) {
    case puBonus:
      Game.Score += BonusPoints;
      break;
    case puNextLevel:
      LevelCompleted();
      return;
    case puGlue:
      Game.ActiveEffect = puGlue;
      SetPaddle(pkGlue);
      break;
    case puFlip:
      Game.Flips++;
      if (Game.Flips > MaxFlips) Game.Flips = MaxFlips;
      break;
    case puFloor:
      Game.ActiveEffect = puFloor;
      DrawFloorLine();
      break;
    case puSmall:
      Game.ActiveEffect = puSmall;
      SetPaddle(pkSmall);
      break;
    case puLarge:
      Game.ActiveEffect = puLarge;
      SetPaddle(pkLarge);
      break;
    default:
      break;
  }
  PlaySfx(sfxPowerUp);
  UpdateHud();
  DrawPaddle();
}

void EndEffect(std::uint8_t Kind) {
  switch (Kind) {
    case puGlue:
    case puSmall:
    case puLarge:
      SetPaddle(pkNormal);
      break;
    case puFloor:
      EraseFloorLine();
      break;
    default:
      break;
  }
}

std::string EffectLetter(std::uint8_t Kind) {
  static const char* const Letters[8] = {"", "B", "N", "G", "F", "A", "S", "L"};
  return Kind < 8 ? Letters[Kind] : "?";
}

void CollectA1Click() {
  Capsule.Kind = puFloor;
  const int H = CapsuleSprite->Height();
  const int W = CapsuleSprite->Width();
  const TRect& P = CurrentPaddle().Bounds;
  Capsule.Bounds = Rect(P.Left, P.Top - H, P.Left + W, P.Top + H);
  Capsule.Active = true;
}

// ---------------------------------------------------------------------------
// Drawing

void DrawBrick(std::int32_t Column, std::int32_t Row) {
  const TBrick& B = Bricks[Column][Row];
  const TRect Cell = B.Bounds;
  const int L = Cell.Left, T = Cell.Top, R = Cell.Right, Bt = Cell.Bottom;
  TCanvas& Field = FieldLayer->Canvas();
  if (B.Hits != -1 || B.Solid) {
    Field.Pen.Color = B.Color;
    Field.Brush.Color = B.Color;
    Field.Rectangle(L, T, R, Bt);
    // The bevel: dark inside the right and bottom edges, light on the top
    // and left.
    Field.Pen.Color = clBlack;
    Field.MoveTo(R - 1, T);
    Field.LineTo(R - 1, Bt - 1);
    Field.LineTo(L, Bt - 1);
    Field.Pen.Color = clWhite;
    Field.MoveTo(R, T);
    Field.LineTo(L, T);
    Field.LineTo(L, Bt);
    if (B.Solid) {
      Field.Pen.Width = 2;
      Field.Pen.Color = clWhite;
      Field.MoveTo(L, T);
      Field.LineTo(R, Bt);
      Field.MoveTo(R, T);
      Field.LineTo(L, Bt);
      Field.Pen.Width = 1;
    }
  } else {
    Field.CopyRect(Cell, BackLayer->Canvas(), Cell);
  }
  FrameLayer->Canvas().CopyRect(Cell, Field, Cell);
  ScreenCanvas().CopyRect(Cell, Field, Cell);
}

void DrawPaddle() {
  TPaddle& P = CurrentPaddle();
  const TRect D = P.Bounds;
  ComposeSprite(*P.Sprite, *P.Mask, D);
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  ScreenCanvas().CopyRect(D, FrameLayer->Canvas(), D);
}

void DrawBall() {
  const TRect D = Ball.BallRect;
  ComposeSprite(*BallSprite, *BallMask, D);
  ScreenCanvas().CopyRect(D, FrameLayer->Canvas(), D);
}

void DrawCapsule(const TCapsule& C) {
  const TCapsule Copy = C;
  const TRect D = Copy.Bounds;
  ComposeSprite(*CapsuleSprite, *CapsuleMask, D);
  const std::string Letter = EffectLetter(Copy.Kind);
  TCanvas& Frame = FrameLayer->Canvas();
  Frame.Brush.Color = clBlue;
  Frame.Font.Name = "Arial";
  Frame.Font.Color = clBlack;
  Frame.Font.Bold = Frame.Font.Italic = Frame.Font.Underline = Frame.Font.StrikeOut = false;
  Frame.Font.Size = 8;
  const int TW = Frame.TextWidth(Letter);
  const int TH = Frame.TextHeight(Letter);
  // Centred on the capsule picture's own size, placed at the capsule's corner.
  const int W = CapsuleSprite->Width(), H = CapsuleSprite->Height();
  Frame.TextOut(W / 2 - TW / 2 + D.Left, H / 2 - TH / 2 + D.Top, Letter);
  ScreenCanvas().CopyRect(D, Frame, D);
}

void EraseRect(const TRect& R) {
  const TRect Copy = R;
  TCanvas& Frame = FrameLayer->Canvas();
  Frame.CopyMode = SRCCOPY;
  Frame.CopyRect(Copy, FieldLayer->Canvas(), Copy);
  ScreenCanvas().CopyRect(Copy, Frame, Copy);
}

void ErasePaddle() { EraseRect(CurrentPaddle().Bounds); }

void EraseBall() { EraseRect(Ball.BallRect); }

void DrawFloorLine() {
  const int FB = FieldRect.Bottom, FR = FieldRect.Right;
  for (TCanvas* C : {&FieldLayer->Canvas(), &FrameLayer->Canvas(), &ScreenCanvas()}) {
    C->Pen.Color = clSilver;
    C->MoveTo(0, FB - 1);
    C->LineTo(FR, FB - 1);
    C->MoveTo(0, FB - 2);
    C->LineTo(FR, FB - 2);
  }
}

void EraseFloorLine() {
  const TRect R = Rect(0, FieldRect.Bottom - 2, FieldRect.Right, FieldRect.Bottom);
  for (TCanvas* C : {&FieldLayer->Canvas(), &FrameLayer->Canvas(), &ScreenCanvas()})
    C->CopyRect(R, BackLayer->Canvas(), R);
}

void PaintBox1Paint() {
  TCanvas& Screen = ScreenCanvas();
  const TRect C = Screen.ClipRect();
  auto Banner = [&](TBitmap& Picture) {
    const TRect R = BannerRect(Picture);
    Screen.Draw(R.Left, R.Top, Picture);
  };
  switch (Game.GameMode) {
    case gmIdle:
      if (LogoImage) Screen.CopyRect(C, LogoImage->Canvas(), C);
      break;
    case gmPlaying:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      break;
    case gmPaused:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      Banner(*PausedImage);
      break;
    case gmGameOver:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      Banner(*GameOverImage);
      break;
  }
}

TRect BannerRect(const TBitmap& Picture) {
  const int Left = 262 - Picture.Width() / 2, Top = 165;
  return Rect(Left, Top, Left + Picture.Width(), Top + Picture.Height());
}
