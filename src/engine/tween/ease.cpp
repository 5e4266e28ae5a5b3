/*
 * Turns linear progress into eased progress with one closed formula per curve, keeping no state
 * between calls.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    // The ends are settled before the switch because the expo formulas miss them: InExpo at 0
    // would give 2^-10, about 0.001. Progress outside 0..1 is clamped here too.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    }
    return t;
}

}  // namespace engine
