// The eight sound effects: 16-bit mono PCM at 44100 Hz.
//
// Each effect is built as floating-point samples, scaled to a fixed peak
// below full scale and faded in and out over a few milliseconds, so that no
// effect clips or clicks when it starts or stops.
#include "SoundGen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
using TWave = std::vector<double>;

TWave Silence(double Seconds) { return TWave(std::size_t(Seconds * Rate), 0.0); }
double TimeOf(std::size_t I) { return double(I) / Rate; }

// A two-pole state-variable filter; Damping 2 is flat, smaller values ring.
struct TSvf {
  double Low = 0, Band = 0;
  double Run(double In, double Cutoff, double Damping, double* High = nullptr) {
    const double F = 2.0 * std::sin(Pi * std::min(Cutoff, Rate / 6.0) / Rate);
    Low += F * Band;
    const double Hi = In - Low - Damping * Band;
    Band += F * Hi;
    if (High) *High = Hi;
    return Band;
  }
};

// A one-pole low-pass filter.
struct TLowPass {
  double State = 0;
  double Run(double In, double Cutoff) {
    const double A = 1.0 - std::exp(-2.0 * Pi * Cutoff / Rate);
    State += A * (In - State);
    return State;
  }
};

// An oscillator whose frequency may change every sample without a jump.
struct TOsc {
  double Phase = 0;
  double Sine(double Freq) {
    const double V = std::sin(Phase);
    Phase = std::fmod(Phase + 2.0 * Pi * Freq / Rate, 2.0 * Pi);
    return V;
  }
  // Odd harmonics falling off fast: a hollow, soft square.
  double Hollow(double Freq) {
    const double P = Phase;
    Phase = std::fmod(Phase + 2.0 * Pi * Freq / Rate, 2.0 * Pi);
    double V = 0;
    for (int K = 1; K <= 7; K += 2)
      if (K * Freq < Rate / 2.5) V += std::sin(K * P) / (K * K * 0.6 + 0.4);
    return V;
  }
  // Every harmonic at 1/k: a band-limited sawtooth.
  double Saw(double Freq, int Harmonics) {
    const double P = Phase;
    Phase = std::fmod(Phase + 2.0 * Pi * Freq / Rate, 2.0 * Pi);
    double V = 0;
    for (int K = 1; K <= Harmonics; ++K)
      if (K * Freq < Rate / 2.5) V += std::sin(K * P) / K;
    return V;
  }
};

// A struck partial: a fast rise, then exponential decay.
double Struck(double T, double Freq, double Tau, double Attack = 0.001) {
  if (T < 0) return 0;
  const double Rise = T < Attack ? T / Attack : 1.0;
  return Rise * std::exp(-T / Tau) * std::sin(2.0 * Pi * Freq * T);
}

// Scales to Peak (of full scale) and fades the ends in and out with raised
// cosines, so the first and last samples are zero.
void Finish(TWave& W, double Peak, double FadeIn, double FadeOut) {
  double Max = 0;
  for (double V : W) Max = std::max(Max, std::abs(V));
  const double Gain = Max > 0 ? Peak / Max : 0;
  const std::size_t N = W.size();
  const std::size_t In = std::max<std::size_t>(2, std::size_t(FadeIn * Rate));
  const std::size_t Out = std::max<std::size_t>(2, std::size_t(FadeOut * Rate));
  for (std::size_t I = 0; I < N; ++I) {
    double G = Gain;
    if (I < In) G *= 0.5 - 0.5 * std::cos(Pi * double(I) / double(In));
    if (N - 1 - I < Out) G *= 0.5 - 0.5 * std::cos(Pi * double(N - 1 - I) / double(Out));
    W[I] *= G;
  }
}

void Put16(std::ofstream& F, std::uint16_t V) {
  const char B[2] = {char(V & 0xFF), char(V >> 8)};
  F.write(B, 2);
}
void Put32(std::ofstream& F, std::uint32_t V) {
  Put16(F, std::uint16_t(V & 0xFFFF));
  Put16(F, std::uint16_t(V >> 16));
}

// The canonical 44-byte header: RIFF, a 16-byte "fmt " chunk (PCM, one
// channel, 44100 Hz, 16 bits), then the "data" chunk; all little-endian.
void WriteWav(const std::string& Path, const TWave& W) {
  std::ofstream F(Path, std::ios::binary | std::ios::trunc);
  if (!F) throw std::runtime_error("cannot write " + Path);
  const std::uint32_t DataBytes = std::uint32_t(W.size() * 2);
  F.write("RIFF", 4);
  Put32(F, 36 + DataBytes);
  F.write("WAVE", 4);
  F.write("fmt ", 4);
  Put32(F, 16);
  Put16(F, 1);         // PCM
  Put16(F, 1);         // channels
  Put32(F, Rate);      // samples per second
  Put32(F, Rate * 2);  // bytes per second
  Put16(F, 2);         // bytes per frame
  Put16(F, 16);        // bits per sample
  F.write("data", 4);
  Put32(F, DataBytes);
  for (double V : W) {
    const long S = std::lround(std::clamp(V, -1.0, 1.0) * 32767.0);
    Put16(F, std::uint16_t(std::int16_t(S)));
  }
  if (!F) throw std::runtime_error("cannot write " + Path);
}

// New game: an airy swoosh, two resonant bands of noise rising together.
TWave Whoosh() {
  TWave W = Silence(0.9);
  TNoise Noise(0x51A7);
  TSvf Band, Air;
  TLowPass Soft;
  const double PeakAt = std::log(0.5) / std::log(0.62);  // loudest at 62%
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double X = double(I) / double(W.size());
    const double Cutoff = 280.0 * std::pow(5200.0 / 280.0, std::pow(X, 1.2));
    const double Env = std::pow(std::sin(Pi * std::pow(X, PeakAt)), 1.6);
    const double N = Noise.Next();
    const double V = Band.Run(N, Cutoff, 0.35) + 0.6 * Air.Run(N, Cutoff * 2.2, 0.9);
    W[I] = Env * Soft.Run(V, Cutoff * 3.0);
  }
  Finish(W, 0.72, 0.004, 0.02);
  return W;
}

// Brick: a short bright clink of a few inharmonic partials over a tick.
TWave BrickHit() {
  TWave W = Silence(0.16);
  TNoise Noise(0xB41C);
  TSvf Tick;
  const double F0 = 1860.0;
  const double Ratio[] = {1.0, 2.32, 4.25, 6.63};
  const double Amp[] = {1.0, 0.55, 0.3, 0.16};
  const double Tau[] = {0.034, 0.022, 0.013, 0.008};
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double T = TimeOf(I);
    double V = 0;
    for (int K = 0; K < 4; ++K) V += Amp[K] * Struck(T, F0 * Ratio[K], Tau[K], 0.0006);
    double High = 0;
    Tick.Run(Noise.Next(), 5000, 1.0, &High);
    V += 0.5 * std::exp(-T / 0.0015) * High;
    W[I] = V;
  }
  Finish(W, 0.6, 0.0005, 0.02);
  return W;
}

// Paddle: a soft, low, rounded thump whose pitch drops and wobbles a little.
TWave PaddleHit() {
  TWave W = Silence(0.28);
  TOsc Body;
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double T = TimeOf(I);
    const double Freq =
        175.0 * (1.0 + 0.7 * std::exp(-T / 0.018)) * (1.0 + 0.03 * std::sin(2 * Pi * 11 * T));
    const double P = Body.Phase;
    Body.Sine(Freq);
    const double Env = std::min(1.0, T / 0.003) * std::exp(-T / 0.075);
    const double Bright = std::exp(-T / 0.03);
    W[I] = Env * (std::sin(P) + (0.3 + 0.25 * Bright) * std::sin(2 * P) +
                  0.15 * Bright * std::sin(3 * P));
  }
  Finish(W, 0.62, 0.001, 0.03);
  return W;
}

// Floor line: a metallic ping, the partials of a struck bar with a beating
// pair on the fundamental.
TWave FloorBounce() {
  TWave W = Silence(0.6);
  const double F0 = 1240.0;
  const double Ratio[] = {1.0, 1.0045, 2.756, 5.404, 8.933};
  const double Amp[] = {0.6, 0.45, 0.5, 0.28, 0.12};
  const double Tau[] = {0.2, 0.2, 0.11, 0.06, 0.035};
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double T = TimeOf(I);
    double V = 0;
    for (int K = 0; K < 5; ++K) V += Amp[K] * Struck(T, F0 * Ratio[K], Tau[K]);
    W[I] = V;
  }
  Finish(W, 0.7, 0.0005, 0.06);
  return W;
}

// A soft tone with vibrato for the tunes below, from Start for Length
// seconds, with its own attack and release.
void AddNote(TWave& W, double Start, double Length, double Freq, double Gain, double Bend = 0) {
  TOsc Osc;
  const double Release = 0.05;
  const std::size_t First = std::size_t(Start * Rate);
  const std::size_t Count = std::size_t((Length + Release) * Rate);
  for (std::size_t I = 0; I < Count && First + I < W.size(); ++I) {
    const double T = TimeOf(I);
    const double Vib = 1.0 + 0.012 * std::sin(2 * Pi * 5.2 * T) * std::min(1.0, T / 0.15);
    const double Slide = Bend != 0 && T > Length * 0.5
                             ? std::pow(2.0, Bend * (T - Length * 0.5) / (Length * 0.5))
                             : 1.0;
    double Env = std::min(1.0, T / 0.012) * (0.8 + 0.2 * std::exp(-T / 0.08));
    if (T > Length) Env *= 0.5 + 0.5 * std::cos(Pi * (T - Length) / Release);
    W[First + I] += Gain * Env * Osc.Hollow(Freq * Vib * Slide);
  }
}

// Lost life: three falling tones of a minor chord, the last one sagging.
TWave LifeLost() {
  TWave W = Silence(1.2);
  AddNote(W, 0.00, 0.26, 440.00, 1.0);
  AddNote(W, 0.28, 0.26, 349.23, 1.0);
  AddNote(W, 0.56, 0.52, 293.66, 1.0, -0.12);
  TLowPass Soft;
  for (double& V : W) V = Soft.Run(V, 2500);
  Finish(W, 0.45, 0.002, 0.05);
  return W;
}

// Level end: a quick rising major arpeggio that rings on as a chord.
TWave LevelEnd() {
  TWave W = Silence(1.15);
  const double Notes[] = {523.25, 659.26, 783.99, 1046.50};
  for (int N = 0; N < 4; ++N) {
    TOsc Osc;
    const double Start = 0.085 * N;
    const double Tau = N == 3 ? 0.45 : 0.32;
    for (std::size_t I = std::size_t(Start * Rate); I < W.size(); ++I) {
      const double T = TimeOf(I) - Start;
      const double Env = std::min(1.0, T / 0.006) * std::exp(-T / Tau);
      const double Vib = N == 3 ? 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * T) : 1.0;
      W[I] += (N == 3 ? 1.2 : 1.0) * Env * Osc.Saw(Notes[N] * Vib, 6);
    }
  }
  TLowPass Soft;
  for (double& V : W) V = Soft.Run(V, 4500);
  Finish(W, 0.72, 0.001, 0.08);
  return W;
}

// Game over: a dark minor descent that ends in a long, sinking glide.
TWave GameOver() {
  TWave W = Silence(1.9);
  TOsc A, B;
  TLowPass Dark1, Dark2;
  const double Steps[] = {196.00, 155.56, 130.81};  // G, E flat, C
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double T = TimeOf(I);
    double Freq, Env;
    if (T < 0.9) {
      const int Step = std::min(2, int(T / 0.3));
      const double Local = T - 0.3 * Step;
      Freq = Steps[Step];
      Env = std::min(1.0, Local / 0.015) * (0.75 + 0.25 * std::exp(-Local / 0.1));
      if (Step < 2 && Local > 0.27) Env *= 0.5 + 0.5 * std::cos(Pi * (Local - 0.27) / 0.03);
    } else {
      // The glide starts at the level where the last step left off.
      const double G = (T - 0.9) / 1.0;
      Freq = 130.81 * std::pow(0.5, G * G);
      const double Tremolo = 1.0 - 0.1 * (1.0 - std::cos(2 * Pi * 5.0 * (T - 0.9)));
      Env = (0.75 + 0.25 * std::exp(-3.0)) * Tremolo * std::exp(-(T - 0.9) / 0.55);
    }
    const double V = A.Saw(Freq, 12) + B.Saw(Freq * 1.006, 12);
    const double Cutoff = 1400.0 * std::exp(-T / 0.9) + 250.0;
    W[I] = Env * Dark2.Run(Dark1.Run(V, Cutoff), Cutoff);
  }
  Finish(W, 0.72, 0.003, 0.1);
  return W;
}

// Power-up: a rising run of small bells over a faint shimmer.
TWave PowerUp() {
  TWave W = Silence(0.8);
  const double Notes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0, 2349.3, 2637.0};
  for (int N = 0; N < 8; ++N) {
    const double Start = 0.05 * N;
    for (std::size_t I = std::size_t(Start * Rate); I < W.size(); ++I) {
      const double T = TimeOf(I) - Start;
      const double F = Notes[N];
      W[I] +=
          (0.7 + 0.05 * N) * (Struck(T, F, 0.14, 0.002) + 0.3 * Struck(T, 2.0 * F, 0.06, 0.002) +
                              0.12 * Struck(T, 3.01 * F, 0.03, 0.002));
    }
  }
  TNoise Noise(0x9F3D);
  TSvf Shimmer;
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double X = TimeOf(I) / 0.8;
    W[I] += 0.07 * std::sin(Pi * X) * Shimmer.Run(Noise.Next(), 6000 + 5000 * X, 0.5);
  }
  Finish(W, 0.68, 0.001, 0.08);
  return W;
}

}  // namespace

void WriteEffects(const std::string& Dir) {
  WriteWav(Dir + "whoosh1.wav", Whoosh());
  WriteWav(Dir + "bcollide.wav", BrickHit());
  WriteWav(Dir + "pcollide.wav", PaddleHit());
  WriteWav(Dir + "ocollide.wav", FloorBounce());
  WriteWav(Dir + "lostlife.wav", LifeLost());
  WriteWav(Dir + "levend.wav", LevelEnd());
  WriteWav(Dir + "Died.wav", GameOver());
  WriteWav(Dir + "powerup.wav", PowerUp());
}
