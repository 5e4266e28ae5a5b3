/*
 * Measures styled characters, breaks them into lines and places each visible glyph on a baseline.
 * Glyphs are measured at whole window pixels and divided by the scale, so positions are in canvas
 * units. The breaking and placing passes both take widths from step, which keeps tabs consistent
 * between them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNoBreakBefore = U"，。、；：！？）」』》〉】〕”’…—,.;:!?)]}%·～";
constexpr std::u32string_view kNoBreakAfter = U"（「『《〈【〔“‘([{$";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

// In this file it decides where lines may break, not how far a character advances.
bool IsWide(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f) ||
           (c >= 0x3000 && c <= 0x303f);
}

TextLayout LayoutText(Font& font, const std::vector<StyledChar>& text, const TextSettings& s) {
    TextLayout layout;
    const float scale = s.scale > 0 ? s.scale : 1;
    auto pixelsOf = [&](const StyledChar& c) {
        // A size of 24 at scale 1.5 is rasterised at 36 pixels; tiny sizes are held at 1.
        return std::max(1, int(std::lround((c.size > 0 ? c.size : s.size) * scale)));
    };
    const int basePixels = std::max(1, int(std::lround(s.size * scale)));
    const float spaceAdvance = font.Get(' ', basePixels).advance / scale;
    const float tabStop = spaceAdvance * 4;

    // Advances, in canvas units; a tab's depends on where it falls, so it is worked out while placing.
    const size_t n = text.size();
    std::vector<float> advance(n);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = text[i].codepoint;
        advance[i] = c == '\n' || c == '\t' ? 0 : font.Get(c, pixelsOf(text[i])).advance / scale;
    }
    auto step = [&](size_t i, float x) {
        // A tab goes to the next stop strictly after x: with stops every 24, x 30 advances 18, and
        // x 24 a full 24.
        return text[i].codepoint == '\t' ? (std::floor(x / tabStop) + 1) * tabStop - x : advance[i];
    };
    // Needs i of at least 1. The punctuation rules come first and hold even after a space.
    // Otherwise the break falls after a run of spaces, which leaves them at the end of the old
    // line.
    auto canBreakBefore = [&](size_t i) {
        const char32_t prev = text[i - 1].codepoint, cur = text[i].codepoint;
        if (In(kNoBreakBefore, cur) || In(kNoBreakAfter, prev)) return false;
        if (prev == ' ' || prev == '\t') return cur != ' ';
        return IsWide(cur) || IsWide(prev);
    };

    // Break into lines: [start, end) ranges of characters, the '\n' left out.
    struct Line {
        size_t start, end;
    };
    std::vector<Line> lines;
    const bool wrap = s.wrap && s.width > 0;
    // lastBreak equal to start means that the line has no break point yet.
    size_t start = 0, lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i].codepoint == '\n') {
            lines.push_back({start, i});
            start = lastBreak = i + 1;
            x = 0;
            continue;
        }
        // Done before the overflow test, so the line can break right before this character.
        if (i > start && canBreakBefore(i)) lastBreak = i;
        const float a = step(i, x);
        // Requiring i > start gives each line at least one character, however narrow the box.
        // Spaces may hang past the edge, and the small allowance absorbs rounding.
        if (wrap && i > start && x + a > s.width + 0.01f && text[i].codepoint != ' ') {
            // A word longer than the line is split where it overflows.
            const size_t at = lastBreak > start ? lastBreak : i;
            lines.push_back({start, at});
            start = lastBreak = at;
            x = 0;
            // The characters carried over are measured again from 0, since a tab among them
            // changes width.
            for (size_t j = start; j < i; ++j) x += step(j, x);
        }
        x += step(i, x);
    }
    // Empty text, or text ending in a newline, still gets a last, empty line.
    lines.push_back({start, n});

    // Place them.
    float top = 0;
    layout.glyphs.reserve(n);
    for (const auto& line : lines) {
        // Starting from the base size gives empty lines a height and keeps small text from
        // shrinking a line.
        int linePixels = basePixels;
        for (size_t i = line.start; i < line.end; ++i) linePixels = std::max(linePixels, pixelsOf(text[i]));
        const auto metrics = font.Metrics(linePixels);
        const float ascender = metrics.ascender / scale;
        const float lineHeight = metrics.height / scale * s.lineSpacing;
        float width = 0;
        for (size_t i = line.start; i < line.end; ++i) width += step(i, width);
        float trimmed = width;  // trailing spaces do not count towards alignment
        for (size_t i = line.end; i > line.start && text[i - 1].codepoint == ' '; --i) trimmed -= advance[i - 1];
        // Without wrapping, a positive width still serves for alignment.
        const float boxWidth = wrap ? s.width : std::max(s.width, 0.f);
        float left = 0;
        if (boxWidth > 0 && s.horizontal == HorizontalAlign::Center) left = (boxWidth - trimmed) / 2;
        if (boxWidth > 0 && s.horizontal == HorizontalAlign::Right) left = boxWidth - trimmed;
        float pen = 0;
        for (size_t i = line.start; i < line.end; ++i) {
            const auto& c = text[i];
            // Tabs are measured from the line's start, not from left, so their widths match those
            // used for breaking.
            const float a = step(i, pen);
            if (c.codepoint != ' ' && c.codepoint != '\t')
                layout.glyphs.push_back({c.codepoint, pixelsOf(c), left + pen, top + ascender,
                                         c.color.value_or(s.color), c.color.has_value()});
            pen += a;
        }
        layout.width = std::max(layout.width, trimmed);
        top += lineHeight;
        ++layout.lines;
    }
    layout.height = top;
    if (s.height > 0 && s.vertical != VerticalAlign::Top) {
        // Text taller than its box gets a negative shift: 70 in a box of 50 moves up 10 when
        // centred.
        const float shift = s.vertical == VerticalAlign::Middle ? (s.height - top) / 2 : s.height - top;
        for (auto& g : layout.glyphs) g.y += shift;
    }
    return layout;
}

}  // namespace engine
