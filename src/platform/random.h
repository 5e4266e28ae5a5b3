// Random numbers: a seedable generator for the game's draws, and the system's cryptographic source for identifiers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace platform {

// Game draws (names, music, replay jitter). Not for secrets: use CryptoRandomBytes. One generator is not thread-safe.
class Random {
  public:
    Random();  // seeded from the cryptographic source
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);
    // An integer from min up to but excluding max; min when max is not above min.
    int32_t Range(int32_t min, int32_t max);
    // A float from min to max with both ends included; the ends may come in either order.
    float Range(float min, float max);

  private:
    std::mt19937_64 engine;
};

// The main thread's generator, seeded once per run.
Random& GameRandom();

// Fills the span from the kernel's cryptographic generator; safe on any thread. Throws std::system_error if the kernel
// refuses, which no supported system does once booted.
void CryptoRandomBytes(std::span<uint8_t> out);

// A random version-4 identifier in its standard (network) byte order: the version nibble 0100 in byte 6, the variant
// bits 10 in byte 8, and 122 random bits.
std::array<uint8_t, 16> NewUuidV4();

}  // namespace platform
