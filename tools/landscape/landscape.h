// Seeded landscapes: a few lines of settings become an ink-wash scene of receding mountain ranges, written as SVG
// for the renderer. The same settings always give the same drawing.
//
//   seed 7                 chooses the shapes of the ridges
//   size 720 1280          the picture in pixels
//   ranges 4               mountain ranges from the far one to the near one (1 to 8)
//   horizon 0.3            where the farthest peaks stand, as a fraction of the height from the top
//   ground 0.85            where the nearest range meets the foot of the picture
//   sun 0.7 0.16           a cinnabar sun at these fractions of width and height; leave out for none
//   paper #f8efe6          the ground colour
//   far #8fa3a0            the colour of the farthest range, blending to `near`
//   near #1d2326           the colour of the nearest range
//
// "#" at the start of a word starts a comment unless it begins a colour value.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace landscape {

class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Settings {
    std::uint32_t seed = 1;
    int width = 720;
    int height = 1280;
    int ranges = 4;
    double horizon = 0.3;
    double ground = 0.85;
    bool sun = false;
    double sunX = 0.7;
    double sunY = 0.16;
    std::string paper = "#f8efe6";
    std::string far = "#8fa3a0";
    std::string near = "#1d2326";
};

// Throws SettingsError naming the line.
Settings ParseSettings(std::string_view text);
// The scene as an SVG document.
std::string DrawLandscape(const Settings& settings);

}  // namespace landscape
