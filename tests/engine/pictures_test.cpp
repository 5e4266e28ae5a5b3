// Pictures made at run time: pixel copies mirrored by column or row, mirrored drawing, a stretched backdrop, and
// the radial fill.
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

std::shared_ptr<Sprite> SpriteOf(Assets& assets, const std::vector<uint32_t>& pixels, int w, int h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "made";
    sprite->texture = assets.TextureFromPixels(pixels, w, h);
    sprite->rect = {0, 0, w, h};
    return sprite;
}

bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool IsBlue(SDL_Color c) { return c.b > 200 && c.r < 50 && c.g < 50; }

TEST(Pictures, MirroredCopiesReverseColumnsOrRows) {
    driver::GameDriver game;
    Assets& assets = game.Engine().GetAssets();
    const std::vector<uint32_t> source{0xff000001, 0xff000002, 0xff000003, 0xff000004, 0xff000005, 0xff000006};
    auto texture = assets.TextureFromPixels(source, 3, 2);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(assets.Pixels(*texture), source);
    auto columns = assets.MirroredCopy(*texture, true);
    auto rows = assets.MirroredCopy(*texture, false);
    ASSERT_TRUE(columns && rows);
    EXPECT_EQ(assets.Pixels(*columns),
              (std::vector<uint32_t>{0xff000003, 0xff000002, 0xff000001, 0xff000006, 0xff000005, 0xff000004}));
    EXPECT_EQ(assets.Pixels(*rows),
              (std::vector<uint32_t>{0xff000004, 0xff000005, 0xff000006, 0xff000001, 0xff000002, 0xff000003}));
    EXPECT_EQ(assets.Pixels(*texture), source);  // the source is left as it was

    game.ExpectError("cannot hold");
    EXPECT_EQ(assets.TextureFromPixels(source, 4, 2), nullptr);
}

TEST(Pictures, ANegativeScaleDrawsThePictureMirrored) {
    driver::GameDriver game;
    Node* node = Node::Create("flag", &game.Scene().Root());
    node->sizeDelta = {200, 100};
    auto* image = node->AddComponent<Image>();
    image->sprite = SpriteOf(game.Engine().GetAssets(), {kRed, kRed, kBlue, kBlue}, 4, 1);
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(290, 640)));
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(430, 640)));
    node->localScale = {-1, 1};
    game.Step();
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(290, 640)));
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(430, 640)));
}

TEST(Pictures, APictureScaledFarBeyondTheWindowDrawsTheMiddleWhereItWould) {
    driver::GameDriver game;
    Node* node = Node::Create("flag", &game.Scene().Root());
    node->sizeDelta = {200, 100};
    node->localScale = {1000, 1000};
    auto* image = node->AddComponent<Image>();
    image->sprite = SpriteOf(game.Engine().GetAssets(), {kRed, kRed, kBlue, kBlue}, 4, 1);
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(300, 640)));
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(420, 640)));
}

// A large opaque picture stretched past the window (a battle field's backdrop) is scaled once and copied from then on:
// the copy must keep showing the picture's own halves, its tint, and the next picture put in its place.
TEST(Pictures, AStretchedBackdropShowsItsTintAndTheNextPicture) {
    driver::GameDriver game;
    Node* node = Node::Create("backdrop", &game.Scene().Root());
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {0, 560};  // 1,840 units high: 280 beyond the window above and below
    auto* image = node->AddComponent<Image>();
    Assets& assets = game.Engine().GetAssets();
    const auto opaque = [&](uint32_t top, uint32_t bottom) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "backdrop";
        sprite->texture =
            assets.TextureFromPixels({top, top, top, top, bottom, bottom, bottom, bottom}, 2, 4, SDL_BLENDMODE_NONE);
        sprite->rect = {0, 0, 2, 4};
        return sprite;
    };
    image->sprite = opaque(kRed, kBlue);
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(360, 100)));
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(360, 1200)));

    image->color = Color::Rgb(0x808080);
    game.Step();
    const SDL_Color tinted = game.Surface().PixelAt(360, 100);
    EXPECT_NEAR(tinted.r, 128, 8);
    EXPECT_LT(tinted.b, 50);

    image->color = Color::Rgb(0xffffff);
    image->sprite = opaque(kBlue, kRed);
    game.Step();
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(360, 100)));
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(360, 1200)));

    node->sizeDelta = {0, 0};  // the window's own height: drawn from the picture again
    game.Step();
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(360, 300)));
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(360, 1000)));
}

TEST(Pictures, ARadialFillSweepsFromItsOrigin) {
    driver::GameDriver game;
    Node* node = Node::Create("dial", &game.Scene().Root());
    node->sizeDelta = {200, 200};
    auto* image = node->AddComponent<Image>();
    image->sprite = SpriteOf(game.Engine().GetAssets(), std::vector<uint32_t>(16, kRed), 4, 4);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;  // from the top
    // Pixels of each quarter, window rows running down: top right, bottom right, bottom left, top left.
    const SDL_Point quarters[4] = {{410, 590}, {410, 690}, {310, 690}, {310, 590}};
    const auto shown = [&] {
        game.Step();
        std::string s;
        for (const SDL_Point p : quarters) s += IsRed(game.Surface().PixelAt(p.x, p.y)) ? '#' : '.';
        return s;
    };
    struct Case {
        float amount;
        bool clockwise;
        const char* quarters;
    };
    for (const Case c : {Case{0.25f, true, "#..."}, Case{0.5f, true, "##.."}, Case{0.75f, true, "###."},
                         Case{1, true, "####"}, Case{0, true, "...."}, Case{0.25f, false, "...#"}}) {
        image->fillAmount = c.amount;
        image->fillClockwise = c.clockwise;
        EXPECT_EQ(shown(), c.quarters) << c.amount << (c.clockwise ? " clockwise" : " anticlockwise");
    }
    // A plain rectangle sweeps the same way.
    image->sprite = nullptr;
    image->color = Color::Rgb(0xff0000);
    image->fillAmount = 0.5f;
    image->fillClockwise = true;
    EXPECT_EQ(shown(), "##..");
    image->sprite = SpriteOf(game.Engine().GetAssets(), std::vector<uint32_t>(16, kRed), 4, 4);
    image->color = Color::Rgb(0xffffff);

    // A part-filled quarter is cut along the sweep: at a tenth, only the side next to the top is shown.
    image->fillAmount = 0.1f;
    image->fillClockwise = true;
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(370, 560)));
    EXPECT_FALSE(IsRed(game.Surface().PixelAt(450, 630)));
}

}  // namespace
