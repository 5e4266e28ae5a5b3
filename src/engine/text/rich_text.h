// Rich text: nested <color=name|#RRGGBB[AA]> and <size=n> tags; anything else, a broken tag or a closing tag with
// nothing to close included, prints as it is. A tag left open runs to the end. CRLF and a lone CR become LF.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct StyledChar {
    char32_t codepoint;
    std::optional<Color> color;  // none: the text's own colour
    float size = 0;              // 0: the text's own size
};

// markup false reads the text literally (a player-chosen name is never markup). Invalid UTF-8 reads as U+FFFD.
std::vector<StyledChar> ParseRichText(std::string_view utf8, bool markup = true);
std::optional<Color> NamedColor(std::string_view name);
// The text without its tags, as a reader would see it.
std::string StripRichText(std::string_view utf8);

}  // namespace engine
