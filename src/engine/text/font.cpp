/*
 * Rasterises glyphs with FreeType and caches them by code point, size and outline, then packs them
 * into SDL textures when they are drawn. Get fills the cache with coverage bytes in memory, and
 * Upload later copies those bytes into an atlas page. The two stages are separate, so ResetAtlas
 * can drop the textures while the glyphs keep their pixels. The face holds one size at a time, so
 * SetSize must run before metrics are read or a glyph is loaded.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The stroker and the face were made from the library, so they go first. The null checks cover
    // a FromBytes that threw halfway.
    ~Library() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes) {
    auto font = std::unique_ptr<Font>(new Font());
    font->ft = std::make_unique<Library>();
    // FreeType reads the face from this buffer without copying it, so the font owns the bytes and
    // they must not change once the face is open.
    font->bytes = std::move(bytes);
    if (FT_Init_FreeType(&font->ft->library)) throw std::runtime_error("FreeType would not start");
    if (font->bytes.empty() ||
        FT_New_Memory_Face(font->ft->library, font->bytes.data(), FT_Long(font->bytes.size()), 0, &font->ft->face))
        throw std::runtime_error("not a font that can be read");
    FT_Select_Charmap(font->ft->face, FT_ENCODING_UNICODE);
    FT_Stroker_New(font->ft->library, &font->ft->stroker);
    return font;
}

Font::~Font() { ResetAtlas(); }

void Font::SetSize(int pixels) {
    if (currentSize == pixels) return;
    FT_Set_Pixel_Sizes(ft->face, 0, FT_UInt(pixels));
    currentSize = pixels;
}

// Index 0 is FreeType's missing glyph.
bool Font::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(ft->face, codepoint) != 0; }

Font::LineMetrics Font::Metrics(int pixels) {
    // Clamping before the lookup lets sizes 0 and 1 share one entry.
    pixels = std::clamp(pixels, 1, 512);
    if (auto it = metrics.find(pixels); it != metrics.end()) return it->second;
    SetSize(pixels);
    const auto& m = ft->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1184 becomes 18.5.
    LineMetrics line{float(m.ascender) / 64.f, float(m.descender) / 64.f, float(m.height) / 64.f};
    metrics[pixels] = line;
    return line;
}

// The reference stays good as more glyphs are added, because an unordered_map does not move its
// elements when it rehashes. A code point that fails to load is cached too, as an empty glyph with
// no advance.
const Font::Glyph& Font::Get(char32_t codepoint, int pixels, int outline) {
    pixels = std::clamp(pixels, 1, 512);
    outline = std::clamp(outline, 0, 32);
    // A Unicode code point fits in 21 bits and a size up to 512 in the next 10, so the fields
    // cannot overlap; a wider clamp on the size must stay below bit 40.
    const uint64_t key = uint64_t(codepoint) | uint64_t(pixels) << 21 | uint64_t(outline) << 40;
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Glyph glyph;
    SetSize(pixels);
    FT_Face face = ft->face;
    // Stroking needs the vector outline, so an outlined glyph is loaded without a bitmap and
    // rendered after the stroke.
    if (FT_Load_Char(face, codepoint, outline ? FT_LOAD_NO_BITMAP : FT_LOAD_RENDER) == 0) {
        glyph.advance = float(face->glyph->advance.x) / 64.f;
        FT_Bitmap* bitmap = nullptr;
        FT_Glyph stroked = nullptr;
        if (outline) {
            if (FT_Get_Glyph(face->glyph, &stroked) == 0) {
                // The radius is in 1/64 pixel, so an outline of 2 is passed as 128.
                FT_Stroker_Set(ft->stroker, FT_Fixed{outline} * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                               0);
                FT_Glyph_Stroke(&stroked, ft->stroker, 1);
                if (FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                    auto* bg = reinterpret_cast<FT_BitmapGlyph>(stroked);
                    bitmap = &bg->bitmap;
                    glyph.bearingX = bg->left;
                    glyph.bearingY = bg->top;
                }
            }
        } else {
            bitmap = &face->glyph->bitmap;
            glyph.bearingX = face->glyph->bitmap_left;
            glyph.bearingY = face->glyph->bitmap_top;
        }
        // A space has no pixels and stays 0 by 0, keeping its advance.
        if (bitmap && bitmap->buffer && bitmap->pixel_mode == FT_PIXEL_MODE_GRAY) {
            glyph.width = int(bitmap->width);
            glyph.height = int(bitmap->rows);
            glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
            // Copied row by row because a bitmap row may be padded, while coverage is packed
            // tightly.
            for (int y = 0; y < glyph.height; ++y)
                std::copy_n(bitmap->buffer + ptrdiff_t(y) * bitmap->pitch, glyph.width,
                            glyph.coverage.data() + ptrdiff_t(y) * glyph.width);
        }
        // The bitmap belongs to this glyph, so it is released only after the copy.
        if (stroked) FT_Done_Glyph(stroked);
    }
    return glyphs.emplace(key, std::move(glyph)).first->second;
}

void Font::ResetAtlas() {
    for (auto& page : pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages.clear();
    // A page of -1 makes the next Upload place the glyph again.
    for (auto& [key, glyph] : glyphs) glyph.page = -1;
    atlasRenderer = nullptr;
}

SDL_Texture* Font::Upload(SDL_Renderer* renderer, const Glyph& constGlyph) {
    // The glyph must come from this font's own cache, or ResetAtlas could not clear its page.
    auto& glyph = const_cast<Glyph&>(constGlyph);  // the atlas place is a cache of the glyph
    if (glyph.width == 0 || glyph.height == 0) return nullptr;
    if (renderer != atlasRenderer) {
        ResetAtlas();  // glyphs keep their pixels, so a new renderer's atlas is filled again as they are drawn
        atlasRenderer = renderer;
    }
    if (glyph.page >= 0) return pages[size_t(glyph.page)].texture;
    const int w = glyph.width + 1, h = glyph.height + 1;  // one pixel apart, so filtering never bleeds
    // Glyphs fill rows from left to right on the last page only. At x 1000 a glyph taking 30 would
    // reach 1030, past 1024, so a new row starts below the tallest glyph of this one.
    if (pages.empty() || pages.back().x + w > kPageSize) {
        if (!pages.empty()) {
            auto& page = pages.back();
            page.x = 0;
            page.y += page.rowHeight;
            page.rowHeight = 0;
        }
    }
    if (pages.empty() || pages.back().y + h > kPageSize) {
        Page page;
        page.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        // The glyph keeps page -1, so a later call tries again.
        if (!page.texture) return nullptr;
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0x00ffffff);
        SDL_UpdateTexture(page.texture, nullptr, clear.data(), kPageSize * 4);
        pages.push_back(page);
    }
    auto& page = pages.back();
    glyph.rect = {page.x, page.y, glyph.width, glyph.height};
    std::vector<uint32_t> pixels(glyph.coverage.size());
    // White with the coverage as alpha, so 128 becomes 0x80ffffff and the colour can be applied
    // when drawing.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t(glyph.coverage[i]) << 24 | 0x00ffffff;
    SDL_UpdateTexture(page.texture, &glyph.rect, pixels.data(), glyph.width * 4);
    glyph.page = int(pages.size()) - 1;
    page.x += w;
    page.rowHeight = std::max(page.rowHeight, h);
    ++atlasVersion;
    return page.texture;
}

}  // namespace engine
