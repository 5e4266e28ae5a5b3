/*
 * Turns tagged UTF-8 into a flat list of code points, each carrying the colour and size in force
 * at that point. ParseRichText keeps the open tags on one stack and reads the innermost values
 * from it for each character. StripRichText runs the same parser, so both agree on what counts as
 * a tag.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct Named {
    std::string_view name;
    uint32_t rgb;
};
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::u32string Decode(std::string_view utf8) {
    std::string valid;
    // Bad sequences are replaced first because utf8to32 throws on them.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), 0xfffd);
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Narrow(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // A tag with any non-ASCII character becomes empty, matches no known tag and so is
        // printed.
        if (c > 0x7f) return {};
        out.push_back(char(c));
    }
    return out;
}

// An open tag of either kind: isColor tells which of the two values counts.
struct Open {
    bool isColor;
    std::optional<Color> color;
    float size;
};

}  // namespace

// The match is exact, so "Red" finds nothing.
std::optional<Color> NamedColor(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return Color::Rgb(n.rgb);
    return std::nullopt;
}

std::vector<StyledChar> ParseRichText(std::string_view utf8, bool markup) {
    const std::u32string text = Decode(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<Open> stack;
    auto push = [&](char32_t c) {
        std::optional<Color> color;
        float size = 0;
        // Colour and size are looked up separately, innermost first: in <size=30><color=red>x the
        // x gets both.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->isColor && !color) color = it->color;
            if (!it->isColor && size == 0) size = it->size;
        }
        out.push_back({c, color, size});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            push('\n');
            continue;
        }
        if (markup && c == '<') {
            // Without a closing bracket, or with an unknown tag, only the '<' is printed and
            // reading goes on just after it. In "<b<size=9>" the "<b" is printed and the size tag
            // still works.
            const size_t close = text.find('>', i);
            if (close != std::u32string::npos) {
                const std::string tag = Narrow(std::u32string_view(text).substr(i + 1, close - i - 1));
                bool taken = false;
                if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    // Quotes are dropped around a colour but not around a size, so <size="20">
                    // prints as text.
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    auto color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
                    if (color) {
                        stack.push_back({true, color, 0});
                        taken = true;
                    }
                } else if (tag.rfind("size=", 0) == 0) {
                    float size = 0;
                    const std::string value = tag.substr(5);
                    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
                    // The whole value must be a number, so "20px" is refused. from_chars accepts
                    // "inf" and "nan", hence the finite check, and 0 is refused because it means
                    // no size of its own.
                    if (error == std::errc() && end == value.data() + value.size() && std::isfinite(size) && size > 0) {
                        stack.push_back({false, std::nullopt, size});
                        taken = true;
                    }
                } else if (tag == "/color" || tag == "/size") {
                    const bool isColor = tag == "/color";
                    // Only the innermost tag can be closed: in <color=red><size=20>x</color> the
                    // closing tag is printed and both stay open.
                    if (!stack.empty() && stack.back().isColor == isColor) {
                        stack.pop_back();
                        taken = true;
                    }
                }
                if (taken) {
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        push(c);
    }
    return out;
}

// Line endings and invalid bytes come out as the parser normalised them, so the result may differ
// from the input even without tags.
std::string StripRichText(std::string_view utf8) {
    std::u32string plain;
    for (const auto& c : ParseRichText(utf8)) plain.push_back(c.codepoint);
    std::string out;
    utf8::utf32to8(plain.begin(), plain.end(), std::back_inserter(out));
    return out;
}

}  // namespace engine
