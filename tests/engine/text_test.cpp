// Rich text and line breaking, on the shipped font.
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "engine/package_asset_source.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

// Keeps the characters and drops their styles, so that a test can compare what would be printed.
std::u32string Plain(const std::vector<StyledChar>& chars) {
    std::u32string out;
    for (auto& c : chars) out.push_back(c.codepoint);
    return out;
}

TEST(RichText, NestedTagsApplyAndAnythingElsePrintsAsItIs) {
    // Three leftovers print as text: "<b>" is no known tag, "nope" is no colour, and the last
    // "</size>" has nothing open to close.
    auto chars = ParseRichText("a<color=#ff0000>b<size=40>c</size></color><b>d</b><color=nope>e</size>");
    EXPECT_EQ(Plain(chars), U"abc<b>d</b><color=nope>e</size>");
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(chars[1].color, Color::Rgb(0xff0000));
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_EQ(chars[2].color, Color::Rgb(0xff0000));
    // The "<" of "<b>", printed after both tags were closed, so the colour is off again.
    EXPECT_FALSE(chars[3].color);
    // With eight digits the last pair is the alpha: 0x44 is 68, and 68 / 255 is about 0.27.
    EXPECT_EQ(ParseRichText("<color=#11223344>x")[0].color->a, 0x44 / 255.f);
    EXPECT_EQ(Plain(ParseRichText("<color=red>名</color>", false)), U"<color=red>名</color>");
    // A pair of carriage return and line feed makes one break, and a lone carriage return makes
    // one too.
    EXPECT_EQ(Plain(ParseRichText("一\r\n二\r三\n")), U"一\n二\n三\n");
    EXPECT_EQ(Plain(ParseRichText("\xff\xfe")), U"\ufffd\ufffd");
}

TEST(RichText, ASizeThatIsNoPositiveFiniteNumberPrintsAsItIs) {
    for (const char* tag : {"<size=inf>", "<size=-inf>", "<size=nan>", "<size=0>", "<size=-3>", "<size=>"}) {
        const auto chars = ParseRichText(std::string(tag) + "x");
        // All of the tag and the x after it remain: "<size=0>x" gives 8 + 1 = 9 characters.
        EXPECT_EQ(Plain(chars).size(), std::string(tag).size() + 1) << tag;
        EXPECT_EQ(chars.back().size, 0) << tag;
    }
}

class Layout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        PackageAssetSource packages;
        packages.AddFolder(driver::ShippedPackages());
        auto asset = packages.Read("font_p/lxgwwenkai-regular");
        ASSERT_TRUE(asset);
        // release() hands the font to the static pointer, which all the tests of this suite share,
        // so it is read only once.
        font = Font::FromBytes(asset->bytes).release();
    }
    static Font* font;
    // Lays out at size 24. A width of 0 sets no limit, so lines then break only where the text
    // says so.
    TextLayout Lay(std::string_view text, float width) {
        TextSettings s;
        s.size = 24;
        s.width = width;
        return LayoutText(*font, ParseRichText(text), s);
    }
};
Font* Layout::font = nullptr;

TEST_F(Layout, ChineseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    const float w = font->Get(U'江', 24).advance;
    // Four and a half widths have room for four characters. The fifth is the comma, so the fourth
    // character goes down with it, giving lines of 3, 4 and 2 characters.
    const auto lines = Lay("江湖险恶，人心难测", w * 4.5f);
    EXPECT_EQ(lines.lines, 3);
    // "江湖险" then "恶，人心": the comma never starts a line.
    EXPECT_EQ(lines.glyphs[3].codepoint, U'恶');
    EXPECT_EQ(lines.glyphs[3].x, 0);
    EXPECT_EQ(Lay("hello world", font->Get('h', 24).advance * 7).lines, 2);
    EXPECT_EQ(Lay("一\n二", 0).lines, 2);
}

TEST_F(Layout, TabsStopEveryFourSpacesAndSizeTagsGrowTheLine) {
    const auto tabbed = Lay("a\tb", 0);
    // The stop is measured from the start of the line and not from the "a". The tab makes no glyph
    // of its own, so glyph 1 is the "b".
    EXPECT_NEAR(tabbed.glyphs[1].x, font->Get(' ', 24).advance * 4, 0.01);
    EXPECT_GT(Lay("<size=48>大</size>", 0).height, Lay("大", 0).height * 1.5f);
}

// A coloured line on its dark ground: the ground leaves room around the words, rounds its ends and fades with them.
TEST(TextGround, LeavesRoomRoundsItsEndsAndFadesWithTheText) {
    driver::GameDriver game;
    auto* node = Node::Create("toast", &game.Scene().Root());
    node->sizeDelta = {600, 60};
    auto* text = node->AddComponent<Text>();
    text->text = "背包已满";
    text->fontSize = 26;
    text->horizontalAlign = HorizontalAlign::Center;
    text->verticalAlign = VerticalAlign::Middle;
    text->color = Color{1, 0, 0, 1};
    text->ground = true;
    game.Step();

    const auto& layout = text->Layout();
    const Rect box = node->WorldRect();
    // Glyph places are relative to the node's box, with y counted down from its top, while world y
    // counts up; hence the subtraction for the baseline.
    const float left = box.x + layout.glyphs.front().x, right = left + layout.width;
    const float baseline = box.y + box.h - layout.glyphs.front().y;
    const float middle = baseline + text->fontSize * 0.35f;
    // The canvas is the picture here, with y turned over.
    auto at = [&](float x, float y) { return game.Surface().PixelAt(int(x), 1280 - int(y)); };
    // The text is pure red, so it passes neither as ink nor as paper, and a sample that hits a
    // glyph cannot be taken for the ground.
    auto ink = [](SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    auto paper = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    // At size 26 this is 15.6 units out from the words and still on the ground; 1.5 sizes, or 39
    // units, is already past its end.
    EXPECT_TRUE(ink(at(left - text->fontSize * 0.6f, middle))) << "room before the words";
    EXPECT_TRUE(ink(at(right + text->fontSize * 0.6f, middle))) << "room after the words";
    EXPECT_TRUE(ink(at(left + 1, baseline + text->fontSize * 0.95f))) << "room above the words";
    EXPECT_TRUE(paper(at(left - text->fontSize * 1.5f, middle)));
    // A corner of the field's box is paper: the ends are round.
    EXPECT_TRUE(paper(at(left - text->fontSize * 1.15f, baseline + text->fontSize * 0.95f)));

    text->color.a = 0;
    game.Step();
    // The same point was ink before, so the ground takes its alpha from the text's colour.
    EXPECT_TRUE(paper(at(left - text->fontSize * 0.6f, middle)));
}

// FromBytes throws on bytes that are no font, so a caller need not test for an empty pointer in
// this case.
TEST(FontBytes, DamagedFontIsAnError) { EXPECT_THROW(Font::FromBytes({1, 2, 3}), std::runtime_error); }

}  // namespace
