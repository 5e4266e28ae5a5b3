// libFuzzer target over the rich-text reader and the layout that follows it: what a server, a letter or another
// player may put in front of the text renderer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

std::unique_ptr<engine::Font> font;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream in(DORVAN_FUZZ_FONT, std::ios::binary);
    font = engine::Font::FromBytes({std::istreambuf_iterator<char>(in), {}});
    return 0;
}

// The first byte chooses markup or literal reading and the box's width; the rest is the text. Every character reads
// as one styled character or none, sizes stay finite, and the layout places every glyph at a finite position.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool markup = data[0] & 1;
    const auto styled = engine::ParseRichText(text, markup);
    if (styled.size() > text.size()) std::abort();
    for (const auto& c : styled)
        if (!std::isfinite(c.size) || c.size < 0) std::abort();
    engine::TextSettings settings;
    settings.width = float(data[0] >> 1) * 8;
    const auto layout = engine::LayoutText(*font, styled, settings);
    for (const auto& glyph : layout.glyphs)
        if (!std::isfinite(glyph.x) || !std::isfinite(glyph.y) || glyph.pixels <= 0) std::abort();
    engine::StripRichText(text);
    return 0;
}
