// The generator of the game's sounds: eight effects as WAV files and the
// background tune as a four-channel module. Everything is synthesised from
// fixed numbers and a seeded generator, so every build writes the same bytes.
#pragma once

#include <cstdint>
#include <string>

// A small deterministic generator (xorshift32) for the noise in the sounds;
// the standard distributions are not the same on every library.
class TNoise {
 public:
  explicit TNoise(std::uint32_t Seed) : State(Seed ? Seed : 1) {}
  // Uniform in [-1, 1).
  double Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return double(State) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t State;
};

constexpr double Pi = 3.14159265358979323846;

// Writes the eight effects into Dir (which ends with a separator); throws on
// a write error.
void WriteEffects(const std::string& Dir);
// Writes "andante.mod" into Dir; throws on a write error.
void WriteModule(const std::string& Dir);
