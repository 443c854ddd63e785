#include "LevelChecker.h"

#include "Dialogs.h"
#include "SettingsFile.h"
#include "SysUtils.h"
#include "ViewRecorder.h"
#include "vmconstvar.h"
#include "vmprocs.h"
#include "vmscores.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace Checker {

namespace {

using LevelFile::TCellPlace;

// The ball's square and steps, as the tick moves them.
struct TGhost {
  int Left, Top, DX, DY;
  friend bool operator==(const TGhost&, const TGhost&) = default;
};

// The figures of the field the tick works with. The paddle's top edge
// lies 17 pixels above the floor (the paddle is 15 high, 2 above it).
constexpr int PaddleTop = FieldHeight - 17;
constexpr int PaddleBottom = FieldHeight - 2;
constexpr int BrickMargin = 5;  // as the tick's: a ball this close to a brick's side hits it
constexpr int CapsuleFall = 2;
constexpr int CatchZone = 15;

// How fast the bot's hand moves the paddle, in pixels a millisecond: about
// the field's width in half a second, as a quick player's mouse.
constexpr double HandPace = 1.0;
// Ticks without a brick broken after which the bot tries its flips to get
// the ball out of a loop.
constexpr int StallTicks = 2500;

enum class TGhostEnd { Brick, Paddle, Floor, Horizon };

struct TGhostResult {
  TGhostEnd End = TGhostEnd::Horizon;
  int Ticks = 0;  // the tick, counted from 1, at which it ended
  TGhost Ball{};  // the ball as it was then
};

// The ball's flight as the tick makes it, ahead of play: walls, ceiling and
// the bricks as they stand (a breakable brick it hits breaks), until it
// breaks a brick (when StopAtBrick), comes down into the paddle's band, or
// reaches the floor.
TGhostResult Fly(TGhost G, int Horizon, bool StopAtBrick, bool FloorHolds,
                 std::vector<TGhost>* Path = nullptr) {
  static std::int32_t Hits[BrickCols][BrickRows];
  if (Path) Path->assign(1, G);
  for (int c = 0; c < BrickCols; c++)
    for (int r = 0; r < BrickRows; r++) Hits[c][r] = Bricks[c][r].Solid ? 10 : Bricks[c][r].Hits;
  TGhostResult Result;
  for (int t = 1; t <= Horizon; t++) {
    G.Left += G.DX;
    G.Top += G.DY;
    const int Right = G.Left + 10, Bottom = G.Top + 10;
    if (Right >= FieldWidth && G.DX > 0) G.DX = -G.DX;
    if (G.Left <= 0 && G.DX < 0) G.DX = -G.DX;
    if (G.Top <= 0 && G.DY < 0) G.DY = -G.DY;
    if (Bottom >= FieldHeight) {
      if (FloorHolds) {
        G.DY = -std::abs(G.DY);
        continue;
      }
      return {TGhostEnd::Floor, t, G};
    }
    if (G.DY > 0 && Bottom >= PaddleTop && Bottom <= PaddleBottom) return {TGhostEnd::Paddle, t, G};
    // Only the bricks near the ball can be hit; they are visited in the
    // tick's order, rows from the top.
    const int C0 = std::max(0, (G.Left - BrickMargin - 1) / BrickWidth - 1);
    const int C1 = std::min(BrickCols - 1, (Right + BrickMargin + 1) / BrickWidth + 1);
    const int R0 = std::max(0, (G.Top - BrickMargin - 1) / BrickHeight - 1);
    const int R1 = std::min(BrickRows - 1, (Bottom + BrickMargin + 1) / BrickHeight + 1);
    bool Broke = false;
    for (int r = R0; r <= R1 && G.Top <= BrickRows * BrickHeight + BrickMargin; r++)
      for (int c = C0; c <= C1; c++) {
        if (Hits[c][r] == -1) continue;
        const int KL = c * BrickWidth, KR = KL + BrickWidth;
        const int KT = r * BrickHeight, KB = KT + BrickHeight;
        const bool Vert = (G.Top >= KT && G.Top <= KB) || (Bottom >= KT && Bottom <= KB);
        const bool Horz = (G.Left >= KL && G.Left <= KR) || (Right >= KL && Right <= KR);
        bool Hit = true;
        if (KL - BrickMargin <= G.Left && G.Left <= KR + BrickMargin && Vert) {
          if (G.DX < 0) G.DX = -G.DX;
        } else if (KL - BrickMargin <= Right && Right <= KR + BrickMargin && Vert) {
          if (G.DX > 0) G.DX = -G.DX;
        } else if (KT - BrickMargin <= G.Top && G.Top <= KB + BrickMargin && Horz) {
          if (G.DY < 0) G.DY = -G.DY;
        } else if (KT - BrickMargin <= Bottom && Bottom <= KB + BrickMargin && Horz) {
          if (G.DY > 0) G.DY = -G.DY;
        } else {
          Hit = false;
        }
        if (Hit && Hits[c][r] < 10) {
          Hits[c][r] = -1;
          Broke = true;
        }
      }
    if (Broke && StopAtBrick) return {TGhostEnd::Brick, t, G};
    if (Path) Path->push_back(G);
  }
  Result.Ball = G;
  Result.Ticks = Horizon;
  return Result;
}

// The bot's own draws, seeded with the run's seed, apart from the game's.
class TBotRandom {
 public:
  explicit TBotRandom(std::uint64_t Seed) : State(Seed * 0x9E3779B97F4A7C15ull + 1) {}
  int Below(int Bound) {
    State = State * 6364136223846793005ull + 1442695040888963407ull;
    return Bound <= 0 ? 0 : int((State >> 33) % std::uint64_t(Bound));
  }

 private:
  std::uint64_t State;
};

bool GoodCapsule(std::uint8_t Kind) {
  return Kind == puBonus || Kind == puFlip || Kind == puFloor || Kind == puLarge || Kind == puGlue;
}

int BreakableLeft() {
  int N = 0;
  for (int c = 0; c < BrickCols; c++)
    for (int r = 0; r < BrickRows; r++) N += !Bricks[c][r].Solid && Bricks[c][r].Hits != -1;
  return N;
}

// The bot: steers the paddle under the ball with a player's hand speed,
// aims each return at a brick it can break, keeps away from the capsules
// that would skip the level or shrink the paddle, catches the others when
// it has time, and flips the ball when it cannot reach it or when the ball
// has been going round without breaking anything.
class TBot {
 public:
  explicit TBot(std::uint32_t Seed) : Random(Seed) {}

  // One turn of the hand, before the tick.
  void Act(std::int64_t Tick, int BricksBroken) {
    if (BricksBroken != LastBroken) {
      LastBroken = BricksBroken;
      LastBreakTick = Tick;
    }
    const TPaddle& P = Paddles[Game.PaddleKind];
    const int Half = P.Sprite->Width() / 2;
    const int X = P.Bounds.Left + Half;
    const int Reach = std::max(2, int(HandPace * std::max(Game.TickDelay, 1)));

    if (!Ball.BallLaunched) {
      Rest(X, Half, Reach);
      return;
    }
    const bool Floor = Game.ActiveEffect == puFloor;
    // The flight is foreseen once and followed while the ball keeps to it.
    const std::int64_t Along = Tick - FlightFrom;
    if (Along < 0 || Along >= std::int64_t(Flight.size()) || !(Flight[Along] == Now()) ||
        FlightFloor != Floor) {
      FlightFrom = Tick;
      FlightFloor = Floor;
      Foreseen = Fly(Now(), 3000, false, Floor, &Flight);
    }
    TGhostResult Landing = Foreseen;
    Landing.Ticks -= int(Tick - FlightFrom);
    if (Landing.End != TGhostEnd::Paddle) {
      // Shut in above solid bricks: a flip that breaks a brick or brings the
      // ball back down.
      if (Game.Flips > 0 && Tick - LastBreakTick > StallTicks / 5 && Tick % 3 == 0) {
        TGhost Flipped = Now();
        Flipped.DY = -Flipped.DY;
        const TGhostResult After = Fly(Flipped, 3000, true, Floor);
        if (After.End == TGhostEnd::Brick || After.End == TGhostEnd::Paddle) {
          if (Flip(Tick)) return;
        }
      }
      Free(X, Half, Reach);
      return;
    }
    // Going round without breaking anything: a flip that sends the ball
    // into a brick soon.
    if (Game.Flips > 0 && Tick - LastBreakTick > StallTicks && Tick % 3 == 0) {
      TGhost Flipped = Now();
      Flipped.DY = -Flipped.DY;
      const TGhostResult After = Fly(Flipped, 600, true, Floor);
      if (After.End == TGhostEnd::Brick) {
        if (Flip(Tick)) return;
      }
    }
    const int Key = Landing.Ball.Left * 4096 + int(Tick + Landing.Ticks);
    if (Key != AimKey) {
      AimKey = Key;
      Aims = RankAims(Landing.Ball, Half, Floor, Tick - LastBreakTick > StallTicks);
    }
    // The first aim the hand can reach in time and that keeps clear of a
    // capsule the bot does not want; else one it can reach by waiting beside
    // that capsule until it has fallen past.
    const int Ticks = Landing.Ticks;
    std::optional<int> Target;
    std::vector<int> Reachable;
    int Nearest = X, NearestGap = 1 << 30;
    for (int Aim : Aims) {
      // Near a wall the paddle stops short: the ball meets it further out.
      const int Wanted = std::clamp(Landing.Ball.Left + 5 - Aim, Half, FieldWidth - Half);
      if (std::abs(Landing.Ball.Left + 5 - Wanted) > Half + 4) continue;
      const int Gap = std::abs(Wanted - X) - Reach * Ticks;
      if (Gap < NearestGap) NearestGap = Gap, Nearest = Wanted;
      if (Gap > 0) continue;
      Reachable.push_back(Wanted);
      if (!Target && !Dodges(X, Wanted, Half, Reach, Ticks + 3)) Target = Wanted;
    }
    if (!Target && !Reachable.empty()) {
      const auto [Last, Aside] = CapsuleWindow(Half);
      for (int Wanted : Reachable) {
        for (int Side : Aside) {
          if (Side < Half || Side > FieldWidth - Half) continue;
          if (Dodges(X, Side, Half, Reach, Last)) continue;
          if (std::abs(Wanted - Side) > Reach * (Ticks - Last)) continue;
          MoveTo(X, Side, Reach);
          return;
        }
      }
      // The capsule cannot be kept off: the flip gives the hand time, and
      // with no flip left a lost ball takes the capsule with it. One flip
      // for it is enough: a second would only send the ball back down.
      if (Game.Flips > 0 && Tick - LastFlipTick > 40) {
        if (Flip(Tick)) return;
      }
      if (Game.Lives > 1)
        for (int Side : Aside)
          if (Side >= Half && Side <= FieldWidth - Half) {
            MoveTo(X, Side, Reach);
            return;
          }
    }
    if (!Target && NearestGap > 0 && Game.Flips > 0 && Ticks <= 3) {
      // Out of reach: the flip sends the ball back up while the hand comes.
      if (Flip(Tick)) return;
    }
    const int Goal = Target.value_or(Nearest);
    // Time to spare before the ball: a capsule worth having first.
    const int Spare = Ticks - (std::abs(Goal - X) + Reach - 1) / Reach;
    if (Spare > 4 && Capsule.Active && GoodCapsule(Capsule.Kind)) {
      const int CX = Capsule.Bounds.Left + (Capsule.Bounds.Right - Capsule.Bounds.Left) / 2;
      const int Window = CatchTick();
      if (Window > 0 && Window < Ticks && std::abs(CX - X) <= Reach * Window &&
          std::abs(Goal - CX) <= Reach * (Ticks - Window)) {
        MoveTo(X, CX, Reach);
        return;
      }
    }
    MoveTo(X, Goal, Reach);
  }

  int FlipsUsed = 0;

 private:
  static TGhost Now() { return {Ball.BallRect.Left, Ball.BallRect.Top, Ball.BallDX, Ball.BallDY}; }

  // Whether a solid brick lies within a step of the ball. A flip there
  // would turn the ball back into the brick it has just left, which the
  // tick then lets it pass through: no player can time that, so the bot
  // does not either.
  static bool NearSolid() {
    const TRect& B = Ball.BallRect;
    constexpr int Step = 7;
    for (int c = std::max(0, (B.Left - Step) / BrickWidth);
         c <= std::min(BrickCols - 1, (B.Right + Step) / BrickWidth); c++)
      for (int r = std::max(0, (B.Top - Step) / BrickHeight);
           r <= std::min(BrickRows - 1, (B.Bottom + Step) / BrickHeight); r++)
        if (Bricks[c][r].Solid && Bricks[c][r].Hits != -1) return true;
    return false;
  }

  // Flips the ball, unless a solid brick is near; whether it did.
  bool Flip(std::int64_t Tick) {
    if (NearSolid()) return false;
    const int Before = Game.Flips;
    PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);
    if (Game.Flips == Before) return false;
    FlipsUsed++;
    LastBreakTick = Tick;
    LastFlipTick = Tick;
    return true;
  }

  // Offsets from the paddle's centre that send the ball each way the paddle
  // can: straight on (0), and sideways by 2, 4, 5 and 6 pixels a tick. Those
  // whose flight breaks a brick come first, the sooner the better with a
  // random share, so that seeds play differently.
  // Offsets from the paddle's centre that send the ball each way the paddle
  // can: straight on (0), and sideways by 2, 4, 5 and 6 pixels a tick. Those
  // whose flight breaks a brick come first, the sooner the better with a
  // random share, so that seeds play differently. When none does and the
  // ball has been going round, the next return is tried too.
  std::vector<int> RankAims(const TGhost& At, int Half, bool Floor, bool Stalled) {
    struct TAim {
      int Offset, Score;
    };
    std::vector<TAim> Ranked;
    bool AnyHit = false;
    for (int Offset : AimOffsets(Half)) {
      const TGhostResult Flight = Fly(Sent(At, Offset), 600, true, Floor);
      AnyHit |= Flight.End == TGhostEnd::Brick;
      Ranked.push_back({Offset, Flight.End == TGhostEnd::Brick ? Flight.Ticks : 100000});
    }
    if (!AnyHit && Stalled)
      for (TAim& A : Ranked) {
        const TGhostResult Back = Fly(Sent(At, A.Offset), 600, false, Floor);
        if (Back.End != TGhostEnd::Paddle) continue;
        for (int Next : AimOffsets(Half)) {
          const TGhostResult Then = Fly(Sent(Back.Ball, Next), 600, true, Floor);
          if (Then.End == TGhostEnd::Brick)
            A.Score = std::min(A.Score, 50000 + Back.Ticks + Then.Ticks);
        }
      }
    for (TAim& A : Ranked) A.Score += Random.Below(200);
    std::sort(Ranked.begin(), Ranked.end(),
              [](const TAim& A, const TAim& B) { return A.Score < B.Score; });
    std::vector<int> Offsets;
    for (const TAim& A : Ranked) Offsets.push_back(A.Offset);
    return Offsets;
  }

  static std::vector<int> AimOffsets(int Half) {
    const int Wide = std::min(12, Half + 4);
    return {0, 1, -1, 2, -2, 5, -5, Wide, -Wide};
  }

  // The ball as the paddle sends it back up, struck Offset pixels from its
  // centre.
  static TGhost Sent(TGhost At, int Offset) {
    At.DY = -std::abs(At.DY);
    if (Offset != 0) At.DX = PaddleDeflection(Offset);
    return At;
  }

  // The tick, from now, at which the falling capsule first comes within
  // reach of the paddle; 0 when it is already there, -1 without one.
  static int CatchTick() {
    if (!Capsule.Active) return -1;
    const int Need = FieldHeight - CatchZone - Capsule.Bounds.Bottom;
    return Need < 0 ? 0 : Need / CapsuleFall + 1;
  }

  // The last tick, from now, at which the falling capsule can be caught,
  // and the paddle's places on either side of it that keep clear of it.
  static std::pair<int, std::vector<int>> CapsuleWindow(int Half) {
    if (!Capsule.Active) return {0, {}};
    const TRect& C = Capsule.Bounds;
    const int Last = std::max(0, (FieldHeight - C.Top) / CapsuleFall);
    const int CX = (C.Left + C.Right) / 2;
    const int LeftSide = C.Left - 3 - Half, RightSide = C.Right + 3 + Half;
    if (CX < FieldWidth / 2) return {Last, {RightSide, LeftSide}};
    return {Last, {LeftSide, RightSide}};
  }

  // Whether the paddle, going from X to Goal at Reach a tick and staying
  // there until tick Until, would touch a capsule it does not want.
  static bool Dodges(int X, int Goal, int Half, int Reach, int Until) {
    if (!Capsule.Active || GoodCapsule(Capsule.Kind)) return false;
    const TRect& C = Capsule.Bounds;
    for (int t = 1; t <= Until; t++) {
      const int Top = C.Top + CapsuleFall * t, Bottom = C.Bottom + CapsuleFall * t;
      if (Bottom <= FieldHeight - CatchZone) continue;
      if (Top > FieldHeight) break;
      const int At = X + std::clamp(Goal - X, -Reach * t, Reach * t);
      if (At - Half < C.Right + 2 && At + Half > C.Left - 2) return true;
    }
    return false;
  }

  // The ball rests on the paddle: pick a place and a way to send it that
  // breaks a brick, go there, and launch it.
  void Rest(int X, int Half, int Reach) {
    // A paddle grown meanwhile may no longer reach the place chosen.
    if (LaunchAt && (*LaunchAt <= Half || *LaunchAt >= FieldWidth - Half)) {
      LaunchAt.reset();
      Approached = false;
    }
    if (!LaunchAt) {
      const bool Floor = Game.ActiveEffect == puFloor;
      int Best = 1 << 30;
      for (int Try = 0; Try < 24; Try++) {
        // One pixel in from either end, so that the paddle can arrive from
        // either side.
        const int At = Half + 1 + Random.Below(FieldWidth - 2 * Half - 1);
        const int Way = Random.Below(2) ? 5 : -5;
        if (Dodges(X, At, Half, Reach, 200)) continue;
        const TGhost G{At - 5, PaddleTop - 10, Way, -5};
        const TGhostResult Flight = Fly(G, 600, true, Floor);
        const int Score = (Flight.End == TGhostEnd::Brick ? Flight.Ticks : 100000) +
                          Random.Below(200) + std::abs(At - X) / std::max(Reach, 1);
        if (Score < Best) Best = Score, LaunchAt = At, LaunchWay = Way;
      }
      if (!LaunchAt) LaunchAt = X, LaunchWay = 5;
    }
    // Arrive from the side the ball is to leave by: the resting ball goes the
    // way the paddle last moved.
    const int Before = *LaunchAt - (LaunchWay > 0 ? 1 : -1);
    if (!Approached) {
      if (X == Before) {
        Approached = true;
      } else {
        MoveTo(X, Before, Reach);
        return;
      }
    }
    if (X != *LaunchAt) {
      MoveTo(X, *LaunchAt, Reach);
      return;
    }
    PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
    LaunchAt.reset();
    Approached = false;
    AimKey = -1;
  }

  // No landing in sight: fetch a capsule worth having, keep away from the
  // others, else wait under the middle.
  void Free(int X, int Half, int Reach) {
    int Goal = X;
    if (Capsule.Active) {
      const int CX = Capsule.Bounds.Left + (Capsule.Bounds.Right - Capsule.Bounds.Left) / 2;
      if (GoodCapsule(Capsule.Kind))
        Goal = CX;
      else if (std::abs(CX - X) < Half + 40)
        Goal = CX < FieldWidth / 2 ? FieldWidth - Half : Half;
    }
    MoveTo(X, Goal, Reach);
  }

  void MoveTo(int X, int Goal, int Reach) {
    const int Step = std::clamp(Goal - X, -Reach, Reach);
    if (Step == 0) return;
    int To = X + Step;
    // The paddle ignores a move to where its left edge stands.
    if (To == Paddles[Game.PaddleKind].Bounds.Left) To += Step > 0 ? 1 : -1;
    PaintBox1MouseMove(To, 0);
  }

  TBotRandom Random;
  std::vector<TGhost> Flight;
  TGhostResult Foreseen;
  std::int64_t FlightFrom = -1;
  bool FlightFloor = false;
  int AimKey = -1;
  std::vector<int> Aims;
  std::optional<int> LaunchAt;
  int LaunchWay = 5;
  bool Approached = false;
  int LastBroken = -1;
  std::int64_t LastBreakTick = 0;
  std::int64_t LastFlipTick = -1000;
};

std::vector<TCellPlace> RemainingBricks() {
  std::vector<TCellPlace> Left;
  for (int r = 0; r < BrickRows; r++)
    for (int c = 0; c < BrickCols; c++)
      if (!Bricks[c][r].Solid && Bricks[c][r].Hits != -1) Left.push_back({c, r});
  return Left;
}

}  // namespace

std::string EndingText(TEnding Ending) {
  switch (Ending) {
    case TEnding::Cleared:
      return "cleared";
    case TEnding::GameOver:
      return "every life lost";
    case TEnding::OutOfTime:
      return "not cleared in time";
    case TEnding::CapsuleSkip:
      return "a next-level capsule was caught";
    case TEnding::NotPlayable:
      break;
  }
  return "could not be played";
}

bool TLevelReport::Cleared() const {
  if (!Error.empty() || !WalledIn.empty() || Runs.empty()) return false;
  return std::all_of(Runs.begin(), Runs.end(),
                     [](const TRun& R) { return R.Ending == TEnding::Cleared; });
}

struct TCheckSession::TState {
  QTemporaryDir Dir;
  std::string Root;
  TMessageRecorder Messages;
  std::unique_ptr<TViewRecorder> Recorder;
};

TCheckSession::TCheckSession() : State(std::make_unique<TState>()) {
  if (!State->Dir.isValid()) throw Exception("Cannot create a temporary folder for the checker.");
  State->Root = State->Dir.path().toStdString() + "/";
  SetSleepForTesting([](int) {});
  // Nothing of the player's is read or written: the hall of fame, the
  // options and the player's sets are the session's own.
  SetHighScoresFolderForTesting(State->Root + "scores/");
  SetSettingsFolderForTesting(State->Root + "config/");
  qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(State->Root + "xdg")));
  SfxOn = false;
  MusicOn = false;
  State->Recorder = std::make_unique<TViewRecorder>();
  InitGame();
}

TCheckSession::~TCheckSession() {
  FreeGame();
  State->Recorder.reset();
  SetSleepForTesting(nullptr);
  SetSettingsFolderForTesting("");
  SetHighScoresFolderForTesting("");
}

TLevelReport TCheckSession::Check(const std::string& File, const TCheckOptions& Options) {
  TLevelReport Report;
  Report.File = File;
  LevelFile::TLevelLines Lines;
  try {
    Lines.LoadFromFile(File);
    Report.Title = Lines.Title();
    (void)Lines.Speed();
  } catch (const Exception& E) {
    Report.Error = E.Message();
    return Report;
  }
  Report.WalledIn = LevelFile::WalledInBricks(Lines);

  // The level is played as the first of a set of its own, so that clearing
  // it ends the game.
  const std::string Folder = State->Root + "level/";
  QDir(QString::fromStdString(Folder)).removeRecursively();
  QDir().mkpath(QString::fromStdString(Folder));
  QFile::copy(QString::fromStdString(File), QString::fromStdString(Folder + "level1.dat"));

  for (const std::uint32_t Seed : Options.Seeds) {
    TRun Run;
    Run.Seed = Seed;
    LevelsDir = Folder;
    StartLevel = 1;
    State->Messages.Shown.clear();
    NewGame();
    if (Game.GameMode != gmPlaying) {
      Run.Why = State->Messages.Shown.empty() ? "the game did not start"
                                              : State->Messages.Shown.back().Text;
      Report.Runs.push_back(Run);
      continue;
    }
    // A game the checker plays never enters the hall of fame.
    PracticeCommandUsed = true;
    RandSeed = Seed;
    TBot Bot(Seed);
    const int LivesAtStart = Game.Lives;
    int Left = BreakableLeft();
    const int AtStart = Left;
    Run.Ending = TEnding::OutOfTime;
    while (Run.Ticks < Options.MaxTicks) {
      Bot.Act(Run.Ticks, AtStart - Left);
      const int Delay = Game.TickDelay;
      bool Done = false;
      GameTick(Done);
      Run.Ticks++;
      Run.GameMs += Delay;
      // Clearing the level ends the game, as it is the set's last; a level
      // left by a caught capsule does too, with bricks left.
      if (Game.Level != StartLevel) {
        Run.Ending = Left == 0 ? TEnding::Cleared : TEnding::CapsuleSkip;
        break;
      }
      if (Game.GameMode == gmGameOver) {
        Run.Ending = TEnding::GameOver;
        break;
      }
      Left = BreakableLeft();
    }
    Run.LivesLost = LivesAtStart - Game.Lives;
    Run.FlipsUsed = Bot.FlipsUsed;
    if (Run.Ending != TEnding::Cleared) Run.Remaining = RemainingBricks();
    EndGame();
    Report.Runs.push_back(Run);
  }
  return Report;
}

std::vector<std::string> LevelFilesOf(const std::string& Path) {
  const QFileInfo Info(QString::fromStdString(Path));
  if (!Info.isDir()) return {Path};
  std::vector<std::string> Files;
  const std::string Folder = Path.back() == '/' ? Path : Path + "/";
  for (int N = 1; FileExists(Folder + "level" + IntToStr(N) + ".dat"); N++)
    Files.push_back(Folder + "level" + IntToStr(N) + ".dat");
  return Files;
}

}  // namespace Checker
