// A text: rich text by default, or literal for what a player chose; wraps Chinese, and can carry an outline or a
// dark ground so that coloured text stays legible on paper.
#pragma once

#include <string>

#include "engine/controls/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

class Text final : public ComponentOf<Text, Graphic> {
  public:
    std::string text;
    float fontSize = 24;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool richText = true;  // false: tags print as they are
    bool wrap = true;
    float lineSpacing = 1;
    float inset = 0;  // left and right margin inside the node
    // Outlines the words that carry their own colour, so that red, yellow and green stay legible on paper.
    bool outline = false;
    Color outlineColor = Color::Rgb(0x2b2118, 0.85f);
    float outlineWidth = 2;
    bool ground = false;  // a dark rounded field behind the text, with room around it
    // Dark enough that pure red still stands out from it, and sheer enough that paper shows at its edge.
    Color groundColor = Color::Rgb(0x1c1510, 0.94f);

    // The size the text needs at its current width (unbounded when it does not wrap).
    Vec2 PreferredSize();
    // The advance of a piece of literal text on one line, canvas units, at the scale last drawn.
    float MeasureWidth(std::string_view piece);
    // The layout as drawn, in canvas units from the node's top-left.
    const TextLayout& Layout(float scale = 0);
    void Draw(DrawList& list) override;

    // The font every text draws with; the engine installs it.
    static void SetDefaultFont(Font* font);
    static Font* DefaultFont();

  private:
    struct Key {
        std::string text;
        float size, scale, width, height, lineSpacing, inset;
        bool rich, wrap;
        int h, v;
        Font* font;
        bool operator==(const Key&) const = default;
    };
    void DrawGround(DrawList& list, const TextLayout& layout, Vec2 topLeft, Vec2 scale) const;

    Key cachedKey{};
    TextLayout cached;
};

}  // namespace engine
