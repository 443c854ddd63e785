// The background tune "andante.mod": a four-channel ProTracker module.
//
// Layout of the file (every number big-endian):
//   0     20 bytes  song title, zero-padded
//   20    31 x 30   sample headers:
//                     22 bytes name, zero-padded
//                     2  length in words (2 bytes each)
//                     1  finetune in the low nibble (signed -8..7)
//                     1  volume 0..64
//                     2  loop start in words
//                     2  loop length in words; 1 means no loop
//   950   1 byte    song length: the number of entries of the order table used
//   951   1 byte    restart position once the order table is played through
//   952   128 bytes order table: the pattern played at each position
//   1080  "M.K."    four channels, 31 samples
//   1084  patterns  64 rows x 4 channels x 4 bytes each, pattern 0 first:
//                     byte 0: sample number high nibble | period bits 11..8
//                     byte 1: period bits 7..0
//                     byte 2: sample number low nibble << 4 | effect
//                     byte 3: effect parameter
//   then  sample data, signed 8-bit, in sample order
//
// The samples are synthesised here at the module convention of 8363 Hz for
// the note C-2, so a waveform with 32 samples per cycle sounds as middle C
// at C-2. The tune: C major, 96 beats a minute (speed 6, tempo 96: one row
// is a sixteenth note, a pattern is four bars of ten seconds), in the form
// intro, A, A', B, B', A, A'', turnaround; the turnaround ends on the
// dominant and fades out its pad, so the loop back to the intro is smooth.
#include "SoundGen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 64;
constexpr int Channels = 4;
constexpr double BaseRate = 8363.0;

// --- Instruments ---

struct TSample {
  std::string Name;
  std::vector<std::int8_t> Data;
  int Volume = 64;
  std::size_t LoopStart = 0;   // bytes
  std::size_t LoopLength = 0;  // bytes; 0 means no loop
};

// Scales to just under full scale and converts to signed 8-bit. The first
// two bytes stay zero: players repeat them after a sample without a loop.
std::vector<std::int8_t> ToBytes(const std::vector<double>& W) {
  double Max = 0;
  for (double V : W) Max = std::max(Max, std::abs(V));
  std::vector<std::int8_t> Out(W.size() + (W.size() & 1), 0);
  for (std::size_t I = 2; I < W.size(); ++I)
    Out[I] = std::int8_t(std::clamp(std::lround(W[I] / Max * 122.0), -128L, 127L));
  return Out;
}

// The lead: a soft, flute-like tone with a breathy onset. The loop holds 16
// whole cycles at full level, and the attack before it uses the same
// waveform, so the loop joins without a seam.
TSample Lead() {
  constexpr int Cycle = 32, Attack = 320, Loop = 16 * Cycle;
  TNoise Breath(0x1EAD);
  std::vector<double> W(Attack + Loop);
  for (std::size_t I = 0; I < W.size(); ++I) {
    const double P = 2.0 * Pi * double(I) / Cycle;
    const double Tone = std::sin(P) + 0.16 * std::sin(2 * P + 0.5) + 0.07 * std::sin(3 * P + 1.0);
    double Env = 1.0;
    if (I < Attack) {
      const double X = double(I) / Attack;
      Env = std::sin(0.5 * Pi * X);
      Env *= Env;
    }
    const double Chiff = I < Attack ? 0.12 * (1.0 - double(I) / Attack) * Breath.Next() : 0.0;
    W[I] = Env * Tone + Chiff;
  }
  return {"soft lead", ToBytes(W), 34, Attack, Loop};
}

// The bass: a plucked string, its upper partials dying first. 128 samples a
// cycle, so C-2 sounds two octaves below middle C.
TSample Bass() {
  constexpr int Cycle = 128;
  const std::size_t Length = std::size_t(1.6 * BaseRate);
  std::vector<double> W(Length);
  for (std::size_t I = 0; I < Length; ++I) {
    const double T = double(I) / BaseRate;
    const double P = 2.0 * Pi * double(I) / Cycle;
    double V = 0;
    for (int K = 1; K <= 8; ++K)
      V += std::pow(K, -1.3) * std::exp(-T * (0.9 + 0.8 * (K - 1))) * std::sin(K * P);
    const double Tail = double(Length - I) / double(Length);
    W[I] = std::min(1.0, T / 0.004) * std::min(1.0, Tail / 0.1) * V;
  }
  return {"plucked bass", ToBytes(W), 38, 0, 0};
}

// A pad that sounds a whole chord, so one channel carries the harmony. Each
// chord tone has a whole number of cycles in the 8192-byte loop (the root 128,
// i.e. 64 samples a cycle), with a copy one cycle apart for a slow chorus.
TSample Pad(const std::string& Name, const std::vector<int>& CyclesPerLoop) {
  constexpr int Loop = 8192, Attack = 2400;
  const double Gain[] = {1.0, 0.7, 0.75, 0.5};
  std::vector<double> W(Attack + Loop);
  for (std::size_t I = 0; I < W.size(); ++I) {
    double V = 0;
    for (std::size_t K = 0; K < CyclesPerLoop.size(); ++K) {
      const double C = CyclesPerLoop[K];
      const double P = 2.0 * Pi * double(I) / Loop;
      V += Gain[K] * (std::sin(C * P + K) + 0.15 * std::sin(2 * C * P + 2 * K) +
                      0.6 * std::sin((C + 1) * P + 3 * K));
    }
    double Env = 1.0;
    if (I < Attack) Env = 0.5 - 0.5 * std::cos(Pi * double(I) / Attack);
    W[I] = Env * V;
  }
  return {Name, ToBytes(W), 24, Attack, Loop};
}

// A soft low drum: a sine whose pitch drops as it dies away.
TSample Drum() {
  const std::size_t Length = std::size_t(0.3 * BaseRate);
  std::vector<double> W(Length);
  double Phase = 0;
  for (std::size_t I = 0; I < Length; ++I) {
    const double T = double(I) / BaseRate;
    const double Freq = 90.0 * (1.0 + 1.2 * std::exp(-T / 0.025));
    const double Tail = double(Length - I) / double(Length);
    W[I] = std::min(1.0, T / 0.003) * std::exp(-T / 0.09) * std::min(1.0, Tail / 0.1) *
           (std::sin(Phase) + 0.2 * std::sin(2 * Phase));
    Phase += 2.0 * Pi * Freq / BaseRate;
  }
  return {"soft drum", ToBytes(W), 30, 0, 0};
}

// A shaker: a short burst of noise with its low end taken away.
TSample Shaker() {
  const std::size_t Length = 700;
  TNoise Noise(0x5AC3);
  std::vector<double> W(Length);
  double Prev = 0, Smooth = 0;
  for (std::size_t I = 0; I < Length; ++I) {
    const double T = double(I) / BaseRate;
    const double N = Noise.Next();
    Smooth += 0.6 * ((N - Prev) - Smooth);  // high-passed, then softened a little
    Prev = N;
    const double Tail = double(Length - I) / double(Length);
    W[I] = std::min(1.0, T / 0.004) * std::exp(-T / 0.018) * std::min(1.0, Tail / 0.2) * Smooth;
  }
  return {"shaker", ToBytes(W), 18, 0, 0};
}

// A glassy bell for the intro and the turnaround: a few partials, the higher
// ones shorter, 32 samples a cycle like the lead.
TSample Bell() {
  const std::size_t Length = std::size_t(3.0 * BaseRate);
  const double Ratio[] = {1.0, 2.0, 3.0, 4.2};
  const double Amp[] = {1.0, 0.45, 0.2, 0.12};
  const double Tau[] = {1.6, 0.7, 0.35, 0.15};
  std::vector<double> W(Length);
  for (std::size_t I = 0; I < Length; ++I) {
    const double T = double(I) / BaseRate;
    double V = 0;
    for (int K = 0; K < 4; ++K)
      V += Amp[K] * std::exp(-T / Tau[K]) * std::sin(2.0 * Pi * Ratio[K] * double(I) / 32.0);
    const double Tail = double(Length - I) / double(Length);
    W[I] = std::min(1.0, T / 0.002) * std::min(1.0, Tail / 0.15) * V;
  }
  return {"bell", ToBytes(W), 44, 0, 0};
}

enum : std::uint8_t {
  smLead = 1,
  smBass,
  smPadMajor,
  smPadMinor,
  smPadSeventh,
  smDrum,
  smShaker,
  smBell
};

std::vector<TSample> Instruments() {
  // Chord tones in cycles per loop, root 128: major third 5/4, minor third
  // 19/16 (close to the tempered one), fifth 3/2, octave, seventh 7/4.
  return {Lead(),
          Bass(),
          Pad("pad major", {128, 160, 192, 256}),
          Pad("pad minor", {128, 152, 192, 256}),
          Pad("pad seventh", {128, 160, 192, 224}),
          Drum(),
          Shaker(),
          Bell()};
}

// --- Patterns ---

struct TCell {
  std::uint16_t Period = 0;
  std::uint8_t Sample = 0;
  std::uint8_t Effect = 0;
  std::uint8_t Param = 0;
  bool HasEffect = false;
};
using TPattern = std::array<std::array<TCell, Channels>, Rows>;

enum TChannel { chLead = 0, chBass = 1, chPad = 2, chDrums = 3 };

// The standard Amiga periods at finetune 0, octaves 1 to 3.
constexpr std::uint16_t PeriodTable[36] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  //
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  //
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// "C-2", "F#1": note, sharp or dash, octave 1..3.
std::uint16_t Period(const std::string& Note) {
  static const std::string Names = "C-C#D-D#E-F-F#G-G#A-A#B-";
  const std::size_t At = Names.find(Note.substr(0, 2));
  const int Octave = Note.size() == 3 ? Note[2] - '0' : 0;
  if (Note.size() != 3 || At == std::string::npos || At % 2 || Octave < 1 || Octave > 3)
    throw std::logic_error("bad note " + Note);
  return PeriodTable[(Octave - 1) * 12 + int(At / 2)];
}

void SetEffect(TCell& C, std::uint8_t Effect, std::uint8_t Param) {
  C.Effect = Effect;
  C.Param = Param;
  C.HasEffect = true;
}

// A melodic line, written as "note:rows" tokens ("r:4" is a rest) that fill
// the 64 rows. A sustained instrument gets vibrato on long notes and a quick
// fade where a rest follows, so notes end as breaths, not cuts.
void Line(TPattern& P, TChannel Ch, std::uint8_t Sample, const std::string& Tokens,
          bool Sustained) {
  std::istringstream In(Tokens);
  std::string Token;
  int Row = 0;
  while (In >> Token) {
    const std::size_t Colon = Token.find(':');
    const std::string Note = Token.substr(0, Colon);
    const int Length = std::stoi(Token.substr(Colon + 1));
    if (Row + Length > Rows) throw std::logic_error("line too long: " + Tokens);
    if (Note == "r") {
      if (Sustained && Row > 0) SetEffect(P[Row][Ch], 0xA, 0x0B);
    } else {
      P[Row][Ch].Period = Period(Note);
      P[Row][Ch].Sample = Sample;
      if (Sustained && Length >= 6)
        for (int R = Row + 3; R < Row + Length; ++R) SetEffect(P[R][Ch], 0x4, 0x62);
    }
    Row += Length;
  }
  if (Row != Rows) throw std::logic_error("line too short: " + Tokens);
}

// The chords of the pad: "C", "Am", "G7" with their lengths in rows.
void Chords(TPattern& P, const std::string& Tokens) {
  static const std::map<std::string, std::pair<std::uint8_t, std::string>> Chord = {
      {"C", {smPadMajor, "C-2"}},   {"F", {smPadMajor, "F-1"}},  {"G", {smPadMajor, "G-1"}},
      {"Am", {smPadMinor, "A-1"}},  {"Dm", {smPadMinor, "D-2"}}, {"Em", {smPadMinor, "E-2"}},
      {"G7", {smPadSeventh, "G-1"}}};
  std::istringstream In(Tokens);
  std::string Token;
  int Row = 0;
  while (In >> Token) {
    const std::size_t Colon = Token.find(':');
    const auto& [Sample, Root] = Chord.at(Token.substr(0, Colon));
    P[Row][chPad].Period = Period(Root);
    P[Row][chPad].Sample = Sample;
    Row += std::stoi(Token.substr(Colon + 1));
  }
  if (Row != Rows) throw std::logic_error("chords do not fill the pattern: " + Tokens);
}

// The percussion, one character a row: K drum, k soft drum, H shaker,
// h soft shaker, '.' nothing. A bar's string repeats to fill short input.
void Beat(TPattern& P, const std::string& Bars) {
  for (int Row = 0; Row < Rows; ++Row) {
    const char C = Bars[std::size_t(Row) % Bars.size()];
    if (C == '.') continue;
    TCell& Cell = P[Row][chDrums];
    Cell.Period = Period(C == 'K' || C == 'k' ? "C-2" : "C-3");
    Cell.Sample = C == 'K' || C == 'k' ? smDrum : smShaker;
    if (C == 'k') SetEffect(Cell, 0xC, 18);
    if (C == 'h') SetEffect(Cell, 0xC, 9);
  }
}

struct TSong {
  std::vector<TPattern> Patterns;
  std::vector<std::uint8_t> Order;
};

TSong Compose() {
  const std::string BeatA = "K...H...k...H..h";
  const std::string BeatB = "K.h.H.h.k.h.H.h.";
  const std::string Quiet = "....h.......h...";
  std::vector<TPattern> Pats(7);

  // 0: intro, the bell spells out the chords.
  Line(Pats[0], chLead, smBell,
       "E-3:4 G-3:4 C-3:8 A-2:4 C-3:4 E-3:8 F-3:4 E-3:4 C-3:4 A-2:4 B-2:8 D-3:8", false);
  Line(Pats[0], chBass, smBass, "C-2:16 A-1:16 F-1:16 G-1:8 D-2:8", false);
  Chords(Pats[0], "C:16 Am:16 F:16 G:16");
  Beat(Pats[0], Quiet);

  // 1: A, ending on the dominant.
  Line(Pats[1], chLead, smLead,
       "E-2:4 G-2:4 C-3:6 B-2:2 A-2:6 G-2:2 E-2:8 F-2:4 A-2:4 C-3:4 D-3:4 D-3:12 r:4", true);
  Line(Pats[1], chBass, smBass,
       "C-2:8 G-2:4 E-2:4 A-1:8 E-2:4 C-2:4 F-1:8 C-2:4 A-1:4 G-1:8 D-2:4 B-1:4", false);
  Chords(Pats[1], "C:16 Am:16 F:16 G:16");
  Beat(Pats[1], BeatA);

  // 2: A', closing on the tonic.
  Line(Pats[2], chLead, smLead,
       "E-2:4 G-2:4 C-3:4 E-3:4 D-3:6 C-3:2 A-2:8 F-2:4 A-2:4 D-3:4 B-2:4 C-3:12 r:4", true);
  Line(Pats[2], chBass, smBass, "C-2:8 G-2:4 E-2:4 A-1:8 E-2:4 A-1:4 D-2:8 G-1:8 C-2:8 E-2:4 G-2:4",
       false);
  Chords(Pats[2], "C:16 Am:16 Dm:8 G7:8 C:16");
  Beat(Pats[2], BeatA.substr(0, 48) + "K...H...k...H.hh");

  // 3: B, higher and more flowing.
  Line(Pats[3], chLead, smLead,
       "A-2:4 C-3:4 F-3:8 E-3:6 D-3:2 B-2:8 G-2:4 B-2:4 E-3:4 D-3:4 C-3:12 r:4", true);
  Line(Pats[3], chBass, smBass,
       "F-1:8 C-2:4 F-2:4 G-1:8 D-2:4 G-2:4 E-2:8 B-1:4 E-2:4 A-1:8 E-2:4 A-1:4", false);
  Chords(Pats[3], "F:16 G:16 Em:16 Am:16");
  Beat(Pats[3], BeatB);

  // 4: B', climbing to the top and running down into A.
  Line(Pats[4], chLead, smLead,
       "F-3:4 E-3:4 D-3:4 A-2:4 B-2:4 C-3:4 D-3:8 E-3:4 G-3:4 A-3:4 F-3:4 D-3:8 C-3:2 B-2:2 G-2:4",
       true);
  Line(Pats[4], chBass, smBass, "D-2:8 A-1:4 D-2:4 G-1:8 D-2:4 G-1:4 C-2:8 F-1:8 G-1:8 B-1:4 D-2:4",
       false);
  Chords(Pats[4], "Dm:16 G:16 C:8 F:8 G7:16");
  Beat(Pats[4], BeatB.substr(0, 48) + "K...H...k.h.H.hh");

  // 5: A'', the melody turned a little, with a full close.
  Line(Pats[5], chLead, smLead,
       "E-2:2 F-2:2 G-2:4 C-3:6 B-2:2 A-2:4 C-3:4 E-3:6 D-3:2 C-3:4 A-2:4 B-2:4 D-3:4 C-3:12 r:4",
       true);
  Line(Pats[5], chBass, smBass, "C-2:8 G-2:4 E-2:4 A-1:8 C-2:4 E-2:4 F-1:8 G-1:8 C-2:8 G-1:8",
       false);
  Chords(Pats[5], "C:16 Am:16 F:8 G:8 C:16");
  Beat(Pats[5], BeatA);

  // 6: turnaround, the bell again, on to the dominant; the pad fades out.
  Line(Pats[6], chLead, smBell,
       "F-3:4 C-3:4 A-2:8 G-2:4 C-3:4 E-3:8 F-3:4 D-3:4 A-2:8 D-3:4 B-2:4 G-2:8", false);
  Line(Pats[6], chBass, smBass, "F-1:16 C-2:16 D-2:16 G-1:16", false);
  Chords(Pats[6], "F:16 C:16 Dm:16 G7:16");
  Beat(Pats[6], Quiet.substr(0, 48) + "K...............");
  for (int Row = 52; Row < Rows; ++Row) SetEffect(Pats[6][Row][chPad], 0xA, 0x01);

  // Speed and tempo are set at the very start, which is also where playing
  // resumes after the loop.
  SetEffect(Pats[0][0][chLead], 0xF, 6);
  SetEffect(Pats[0][0][chBass], 0xF, 96);
  // At the end of the song the player fades for about a tenth of a second
  // before it starts over; the last row is that much shorter (2 ticks instead
  // of 6), so the beat carries on across the loop.
  SetEffect(Pats[6][Rows - 1][chLead], 0xF, 2);
  return {Pats, {0, 1, 2, 3, 4, 1, 5, 6}};
}

// --- Writing ---

void PutText(std::string& Out, const std::string& Text, std::size_t Width) {
  std::string Field = Text.substr(0, Width);
  Field.resize(Width, '\0');
  Out += Field;
}
void PutWord(std::string& Out, std::size_t Value) {
  Out += char((Value >> 8) & 0xFF);
  Out += char(Value & 0xFF);
}

}  // namespace

void WriteModule(const std::string& Dir) {
  const std::vector<TSample> Samples = Instruments();
  const TSong Song = Compose();
  std::string Out;
  PutText(Out, "andante", 20);
  for (int I = 0; I < 31; ++I) {
    if (I < int(Samples.size())) {
      const TSample& S = Samples[std::size_t(I)];
      PutText(Out, S.Name, 22);
      PutWord(Out, S.Data.size() / 2);
      Out += char(0);  // finetune
      Out += char(S.Volume);
      PutWord(Out, S.LoopStart / 2);
      PutWord(Out, S.LoopLength ? S.LoopLength / 2 : 1);
    } else {
      PutText(Out, "", 22);
      PutWord(Out, 0);
      Out += char(0);
      Out += char(0);
      PutWord(Out, 0);
      PutWord(Out, 1);
    }
  }
  Out += char(Song.Order.size());
  Out += char(0);  // restart from the first position
  std::string Order(128, '\0');
  std::copy(Song.Order.begin(), Song.Order.end(), Order.begin());
  Out += Order;
  Out += "M.K.";
  for (const TPattern& P : Song.Patterns)
    for (const auto& Row : P)
      for (const TCell& C : Row) {
        Out += char((C.Sample & 0xF0) | ((C.Period >> 8) & 0x0F));
        Out += char(C.Period & 0xFF);
        Out += char(((C.Sample & 0x0F) << 4) | (C.Effect & 0x0F));
        Out += char(C.Param);
      }
  for (const TSample& S : Samples)
    Out.append(reinterpret_cast<const char*>(S.Data.data()), S.Data.size());

  const std::string Path = Dir + "andante.mod";
  std::ofstream F(Path, std::ios::binary | std::ios::trunc);
  F.write(Out.data(), std::streamsize(Out.size()));
  if (!F) throw std::runtime_error("cannot write " + Path);
}
