// Lays styled text out in lines: Chinese wraps between any two characters (never before closing punctuation or after
// opening punctuation), other scripts at spaces; tabs stop every four spaces.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    float size = 24;   // in canvas units
    float scale = 1;   // window pixels per canvas unit: glyphs are made at size × scale pixels
    float width = 0;   // of the box, canvas units; 0 or less: no wrapping
    float height = 0;  // of the box, for vertical alignment
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;
    Color color;
};

struct LayoutGlyph {
    char32_t codepoint;
    int pixels;  // raster size
    float x, y;  // pen position on the baseline, canvas units from the box's top-left, y down
    Color color;
    bool ownColor;  // from a colour tag; otherwise the text's colour applies
};

struct TextLayout {
    std::vector<LayoutGlyph> glyphs;
    float width = 0, height = 0;  // of the laid-out text, canvas units
    int lines = 0;
};

TextLayout LayoutText(Font& font, const std::vector<StyledChar>& text, const TextSettings& settings);

bool IsWide(char32_t c);

}  // namespace engine
