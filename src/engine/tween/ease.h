// The easing curves the game uses: linear, and in, out and in-out forms of sine, quart and expo.
#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo };

// Maps progress 0..1 to eased progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace engine
