#include "engine/controls/text.h"

#include <cmath>

#include "engine/text/font.h"

namespace engine {
namespace {
Font* defaultFont = nullptr;
}

void Text::SetDefaultFont(Font* font) { defaultFont = font; }
Font* Text::DefaultFont() { return defaultFont; }

const TextLayout& Text::Layout(float scale) {
    if (scale <= 0) scale = cachedKey.scale > 0 ? cachedKey.scale : 1;
    const Vec2 size = GetNode().Size();
    Key key{text,
            fontSize,
            scale,
            size.x,
            size.y,
            lineSpacing,
            inset,
            richText,
            wrap,
            int(horizontalAlign),
            int(verticalAlign),
            defaultFont};
    if (key == cachedKey) return cached;
    cachedKey = key;
    cached = {};
    if (!defaultFont) return cached;
    TextSettings settings;
    settings.size = fontSize;
    settings.scale = scale;
    // The inset is a margin on both sides: the words are laid out in what is left between them.
    settings.width = size.x - 2 * inset;
    settings.height = size.y;
    settings.wrap = wrap;
    settings.horizontal = horizontalAlign;
    settings.vertical = verticalAlign;
    settings.lineSpacing = lineSpacing;
    settings.color = color;
    cached = LayoutText(*defaultFont, ParseRichText(text, richText), settings);
    return cached;
}

Vec2 Text::PreferredSize() {
    if (!defaultFont) return {};
    const float scale = cachedKey.scale > 0 ? cachedKey.scale : 1;
    TextSettings settings;
    settings.size = fontSize;
    settings.scale = scale;
    settings.width = wrap ? GetNode().Size().x - 2 * inset : 0;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    const auto layout = LayoutText(*defaultFont, ParseRichText(text, richText), settings);
    return {std::ceil(layout.width + 2 * inset), std::ceil(layout.height)};
}

float Text::MeasureWidth(std::string_view piece) {
    if (!defaultFont || piece.empty()) return 0;
    TextSettings settings;
    settings.size = fontSize;
    settings.scale = cachedKey.scale > 0 ? cachedKey.scale : 1;
    settings.wrap = false;
    float width = 0;
    const int pixels = std::max(1, int(std::lround(fontSize * settings.scale)));
    for (const auto& c : ParseRichText(piece, false)) width += defaultFont->Get(c.codepoint, pixels).advance;
    return width / settings.scale;
}

void Text::Draw(DrawList& list) {
    Font* font = list.font ? list.font : defaultFont;
    if (!font || text.empty()) return;
    const auto& layout = Layout(list.transform.scale);
    const Rect rect = GetNode().WorldRect();
    const Vec2 scale = GetNode().WorldScale();
    const Vec2 topLeft{rect.x + inset * scale.x, rect.y + rect.h};
    const float k = list.transform.scale;
    if (ground && !layout.glyphs.empty()) {
        float left = layout.glyphs.front().x, right = left;
        for (const auto& g : layout.glyphs) {
            left = std::min(left, g.x);
            right = std::max(right, g.x + fontSize);
        }
        const float pad = fontSize * 0.3f;
        const float top = layout.glyphs.front().y - fontSize, bottom = layout.glyphs.back().y + fontSize * 0.3f;
        list.AddRect({topLeft.x + (left - pad) * scale.x, topLeft.y - (bottom + pad / 2) * scale.y,
                      (right - left + 2 * pad) * scale.x, (bottom - top + pad) * scale.y},
                     groundColor.WithAlpha(groundColor.a * color.a));
    }
    auto emit = [&](int outlinePixels, bool asOutline) {
        for (const auto& g : layout.glyphs) {
            if (asOutline && !g.ownColor) continue;  // ink on paper needs no outline; coloured words do
            const auto& glyph = font->Get(g.codepoint, g.pixels, outlinePixels);
            SDL_Texture* page = font->Upload(list.renderer, glyph);
            if (!page) continue;
            const Vec2 pen = list.transform.ToPixels({topLeft.x + g.x * scale.x, topLeft.y - g.y * scale.y});
            const SDL_FRect target{pen.x + float(glyph.bearingX) * scale.x, pen.y - float(glyph.bearingY) * scale.y,
                                   float(glyph.width) * scale.x, float(glyph.height) * scale.y};
            // Cull against the clip and the window before adding.
            const Rect canvasRect{list.transform.ToCanvas({target.x, target.y + target.h}).x,
                                  list.transform.ToCanvas({target.x, target.y + target.h}).y, target.w / k,
                                  target.h / k};
            if (!list.Visible(canvasRect)) continue;
            Color c = g.ownColor ? g.color.WithAlpha(g.color.a * color.a) : color;
            if (asOutline) c = outlineColor.WithAlpha(outlineColor.a * c.a);
            list.AddPixels(page, glyph.rect, target, c);
        }
    };
    if (outline) emit(std::max(1, int(std::lround(outlineWidth * k))), true);
    emit(0, false);
}

}  // namespace engine
