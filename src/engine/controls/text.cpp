/*
 * Lays out a text with the shared default font and draws it glyph by glyph from the font's texture
 * pages, over an optional rounded ground. Layout keeps its last result until something in its key
 * changes. Draw asks for it at the draw list's scale, and PreferredSize and MeasureWidth reuse the
 * scale of the last layout, or 1 before there is one. Glyph positions run down from the node's
 * top, while the canvas runs up, so drawing subtracts their y.
 */
#include "engine/controls/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/font.h"

namespace engine {
namespace {
// Shared by all texts and not deleted here, so the font must stay alive for as long as it is set.
Font* defaultFont = nullptr;
}

void Text::SetDefaultFont(Font* font) { defaultFont = font; }
Font* Text::DefaultFont() { return defaultFont; }

const TextLayout& Text::Layout(float scale) {
    // A scale of zero or less asks for the one last used.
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
    // The colour is not part of the key because Draw applies the current one to glyphs without
    // their own. The returned reference is to the cache, so the next changed layout overwrites
    // what it shows.
    if (key == cachedKey) return cached;
    cachedKey = key;
    cached = {};
    // The font is in the key, so this empty result is replaced once a font is set.
    if (!defaultFont) return cached;
    TextSettings settings;
    settings.size = fontSize;
    settings.scale = scale;
    settings.width = size.x;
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
    // Laid out afresh on every call and kept out of the cache, as its width and alignment differ
    // from those of the drawn layout.
    const auto layout = LayoutText(*defaultFont, ParseRichText(text, richText), settings);
    // Rounded up so that a node given this size is not a fraction too small for its words.
    return {std::ceil(layout.width + 2 * inset), std::ceil(layout.height)};
}

float Text::MeasureWidth(std::string_view piece) {
    if (!defaultFont || piece.empty()) return 0;
    TextSettings settings;
    settings.size = fontSize;
    settings.scale = cachedKey.scale > 0 ? cachedKey.scale : 1;
    settings.wrap = false;
    float width = 0;
    // Advances are taken at a whole pixel size of at least 1, and the sum is divided by the scale
    // to return to layout units: size 15 at scale 1.5 is measured at 23 pixels. The piece is
    // parsed with rich text off, whatever the field says.
    const int pixels = std::max(1, int(std::lround(fontSize * settings.scale)));
    for (const auto& c : ParseRichText(piece, false)) width += defaultFont->Get(c.codepoint, pixels).advance;
    return width / settings.scale;
}

namespace {

// The triangles of a rounded rectangle, as a fan about its centre.
void AddRoundedField(DrawList& list, const Rect& field, float radius, Color color) {
    constexpr int kArcSteps = 8;
    constexpr float kQuarter = 1.5707964f;
    const Vec2 centre{field.x + field.w / 2, field.y + field.h / 2};
    const Vec2 corners[4] = {{field.x + field.w - radius, field.y + field.h - radius},
                             {field.x + radius, field.y + field.h - radius},
                             {field.x + radius, field.y + radius},
                             {field.x + field.w - radius, field.y + radius}};
    std::vector<Vec2> rim;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kArcSteps; ++step) {
            // Each corner sweeps its own quarter turn, starting at the right and turning towards
            // +y, so the order of the corners must match. Nine points for each give a rim of 36.
            const float angle = kQuarter * (float(corner) + float(step) / kArcSteps);
            rim.push_back(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    std::vector<Vec2> points, uv;
    // The remainder joins the last rim point to the first and closes the fan. Every vertex samples
    // the middle of the white texture, so only the colour shows.
    for (size_t i = 0; i < rim.size(); ++i)
        for (const Vec2& p : {centre, rim[i], rim[(i + 1) % rim.size()]}) {
            points.push_back(p);
            uv.push_back({0.5f, 0.5f});
        }
    list.AddTriangles(list.white, points, uv, color);
}

}  // namespace

// A rounded field of ink around the words, with room on every side: a pill under one line, a rounded panel under
// several. Triangles have no smoothing on the software renderer, so a sheer copy one pixel wider softens the edge.
void Text::DrawGround(DrawList& list, const TextLayout& layout, Vec2 topLeft, Vec2 scale) const {
    // The widest line starts furthest left, whatever the alignment, and spans the layout's width.
    float left = layout.glyphs.front().x;
    for (const auto& g : layout.glyphs) left = std::min(left, g.x);
    const float right = left + layout.width;
    // The em box of the lines from the first ascent to the last descent, then the room.
    const float padX = fontSize * 1.2f, padY = fontSize * 0.1f;
    // Needs at least one glyph, which Draw checks. For size 20 with baselines at 18 and 42, top is
    // 18 - 18 - 2 = -2 and bottom is 42 + 4 + 2 = 48.
    const float top = layout.glyphs.front().y - fontSize * 0.9f - padY;
    const float bottom = layout.glyphs.back().y + fontSize * 0.2f + padY;
    const Rect field{topLeft.x + (left - padX) * scale.x, topLeft.y - bottom * scale.y,
                     (right - left + 2 * padX) * scale.x, (bottom - top) * scale.y};
    // Half of each side is the limit, so the corner arcs cannot cross. One line is 1.3 font sizes
    // high, and half of that is under 0.8, which makes the ends fully round.
    const float radius = std::min({field.h / 2, field.w / 2, fontSize * 0.8f * std::abs(scale.y)});
    // Multiplied by the text's alpha, so the ground fades together with the words.
    const Color ink = groundColor.WithAlpha(groundColor.a * color.a);
    // One screen pixel in canvas units, so the soft edge stays equally thin at any scale.
    const float pixel = 1 / list.transform.scale;
    AddRoundedField(list, {field.x - pixel, field.y - pixel, field.w + 2 * pixel, field.h + 2 * pixel}, radius + pixel,
                    ink.WithAlpha(ink.a * 0.35f));
    AddRoundedField(list, field, radius, ink);
}

void Text::Draw(DrawList& list) {
    Font* font = list.font ? list.font : defaultFont;
    if (!font || text.empty()) return;
    // Laid out at the list's own scale, so the glyph images are made at the size they are shown.
    const auto& layout = Layout(list.transform.scale);
    const Rect rect = GetNode().WorldRect();
    const Vec2 scale = GetNode().WorldScale();
    const Vec2 topLeft{rect.x + inset * scale.x, rect.y + rect.h};
    const float k = list.transform.scale;
    if (ground && !layout.glyphs.empty()) DrawGround(list, layout, topLeft, scale);
    auto emit = [&](int outlinePixels, bool asOutline) {
        for (const auto& g : layout.glyphs) {
            if (asOutline && !g.ownColor) continue;  // ink on paper needs no outline; coloured words do
            const auto& glyph = font->Get(g.codepoint, g.pixels, outlinePixels);
            SDL_Texture* page = font->Upload(list.renderer, glyph);
            if (!page) continue;
            const Vec2 pen = list.transform.ToPixels({topLeft.x + g.x * scale.x, topLeft.y - g.y * scale.y});
            // Pixels run down the screen, so the bearing is subtracted to lift the glyph above its
            // baseline. For the same reason the canvas rectangle below starts from the target's
            // bottom corner.
            const SDL_FRect target{pen.x + float(glyph.bearingX) * scale.x, pen.y - float(glyph.bearingY) * scale.y,
                                   float(glyph.width) * scale.x, float(glyph.height) * scale.y};
            // Cull against the clip and the window before adding.
            const Rect canvasRect{list.transform.ToCanvas({target.x, target.y + target.h}).x,
                                  list.transform.ToCanvas({target.x, target.y + target.h}).y, target.w / k,
                                  target.h / k};
            if (!list.Visible(canvasRect)) continue;
            // A glyph's own alpha is multiplied by the text's: 0.5 within a text at 0.5 shows at
            // 0.25. The outline takes the result, so it fades along with its glyph.
            Color c = g.ownColor ? g.color.WithAlpha(g.color.a * color.a) : color;
            if (asOutline) c = outlineColor.WithAlpha(outlineColor.a * c.a);
            list.AddPixels(page, glyph.rect, target, c);
        }
    };
    // The whole outline pass comes before the faces, so no glyph's outline covers its neighbour.
    // Its width is scaled to pixels and is at least one.
    if (outline) emit(std::max(1, int(std::lround(outlineWidth * k))), true);
    emit(0, false);
}

}  // namespace engine
