/*
 * Parses hex colour text into a Color, rejecting a wrong length or a non-hex character.
 */
#include "engine/geometry.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + uint32_t(digit);
    }
    if (text.size() == 6) return Rgb(value);
    // Eight digits fill all 32 bits, red in the top byte and alpha in the lowest: "ff000080" gives
    // red 1 and alpha 128/255, about 0.5.
    return Color{float((value >> 24) & 0xff) / 255.f, float((value >> 16) & 0xff) / 255.f,
                 float((value >> 8) & 0xff) / 255.f, float(value & 0xff) / 255.f};
}

}  // namespace engine
