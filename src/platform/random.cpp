/*
 * Draws game numbers from a Mersenne Twister engine and takes seeds and identifiers from the
 * kernel through CryptoRandomBytes. Draws share the engine's state, so repeating a sequence needs
 * the same seed and the same calls in the same order.
 */
#include "platform/random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

uint64_t CryptoSeed() {
    uint64_t seed = 0;
    CryptoRandomBytes({reinterpret_cast<uint8_t*>(&seed), sizeof seed});
    return seed;
}

}  // namespace

Random::Random() : engine(CryptoSeed()) {}

Random::Random(uint64_t seed) : engine(seed) {}

void Random::Seed(uint64_t seed) { engine.seed(seed); }

int32_t Random::Range(int32_t min, int32_t max) {
    // Nothing is drawn for an empty range, so the engine does not advance.
    if (max <= min) return min;
    // Drawn in 64 bits so that the full 32-bit span cannot overflow.
    std::uniform_int_distribution<int64_t> pick(min, int64_t{max} - 1);
    return static_cast<int32_t>(pick(engine));
}

float Random::Range(float min, float max) {
    // A whole number of steps from 0 to 2^24 inclusive, so both ends can come out exactly.
    constexpr uint32_t steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> pick(0, steps);
    const double t = static_cast<double>(pick(engine)) / steps;
    // Computed in double, where the difference of two floats cannot overflow. With min 2 and max 1
    // the difference is -1, so t = 0.25 gives 1.75.
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

Random& GameRandom() {
    static Random random;
    return random;
}

void CryptoRandomBytes(std::span<uint8_t> out) {
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked, so each round continues after those already
    // filled.
    while (filled < out.size()) {
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<size_t>(got);
    }
}

std::array<uint8_t, 16> NewUuidV4() {
    std::array<uint8_t, 16> id{};
    CryptoRandomBytes(id);
    // Each mask keeps the random low bits: 0xab becomes 0x4b here, and 0xff in byte 8 becomes
    // 0xbf.
    id[6] = static_cast<uint8_t>((id[6] & 0x0f) | 0x40);
    id[8] = static_cast<uint8_t>((id[8] & 0x3f) | 0x80);
    return id;
}

}  // namespace platform
