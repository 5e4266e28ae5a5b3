// Large pictures decoded on threads of their own: a sprite comes at once with the size its header gives, its pixels
// come a few frames later, the screen keeps its last whole frame meanwhile, and a damaged one draws as a missing one.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/controls/image.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool IsBlue(SDL_Color c) { return c.b > 200 && c.r < 50 && c.g < 50; }
bool IsGreen(SDL_Color c) { return c.g > 200 && c.r < 50 && c.b < 50; }

// A PNG of one colour, opaque or half transparent.
std::vector<uint8_t> Png(int w, int h, uint32_t argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    std::vector<uint8_t> bytes(size_t(w) * size_t(h) * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, rw, 0), 0);
    bytes.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

// A picture of one colour in the source, under a name.
void PutPicture(MemoryAssetSource& source, const std::string& name, int w, int h, uint32_t argb) {
    source.Put(name, Asset{Png(w, h, argb), "png"});
}

// The source holds pictures alone: the game goes without its font and writes no text.
void WithoutFont(driver::GameDriver& game) { game.ExpectError("missing asset \"font_p/"); }

Image* ImageNode(driver::GameDriver& game, const char* name, std::shared_ptr<Sprite> sprite) {
    Node* node = Node::Create(name, &game.Scene().Root());
    auto* image = node->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    return image;
}

}  // namespace

TEST(LargePictures, ComeWithTheirSizeAtOnceAndTheirPixelsOnceDecoded) {
    MemoryAssetSource source;
    PutPicture(source, "big", 400, 300, 0xffff0000);
    PutPicture(source, "clear", 300, 300, 0x800000ff);
    PutPicture(source, "small", 16, 16, 0xff0000ff);
    driver::GameDriver game(source);
    WithoutFont(game);
    Assets& assets = game.Engine().GetAssets();

    auto big = assets.LoadSprite("big");
    auto clear = assets.LoadSprite("clear");
    auto small = assets.LoadSprite("small");
    ASSERT_TRUE(big && clear && small);
    // The header's size, for layout, before a pixel is decoded; a small picture is decoded where it is asked for.
    EXPECT_EQ(big->NativeSize(), (Vec2{400, 300}));
    EXPECT_TRUE(big->texture->IsPending());
    EXPECT_FALSE(small->texture->IsPending());
    EXPECT_EQ(assets.LoadSprite("big"), big);  // asked again, the same sprite, decoded once

    // Reading a pending picture's pixels waits for it, and they are those of the file; transparency is kept.
    const auto pixels = assets.Pixels(*big->texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->size(), size_t(400 * 300));
    EXPECT_EQ(pixels->front(), 0xffff0000u);
    assets.FinishDecoding();
    ASSERT_FALSE(clear->texture->IsPending());
    SDL_BlendMode blend{};
    SDL_GetTextureBlendMode(clear->texture->Get(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    SDL_GetTextureBlendMode(big->texture->Get(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_NONE);

    ImageNode(game, "big", big);
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(360, 640)));
}

TEST(LargePictures, TheScreenKeepsItsLastWholeFrameWhileAPictureIsDecoded) {
    MemoryAssetSource source;
    PutPicture(source, "blue", 16, 16, 0xff0000ff);
    driver::GameDriver game(source);
    WithoutFont(game);
    Image* below = ImageNode(game, "below", game.Engine().GetAssets().LoadSprite("blue"));
    below->GetNode().sizeDelta = {400, 400};
    game.Step();
    ASSERT_TRUE(IsBlue(game.Surface().PixelAt(360, 640)));
    const size_t drawn = game.Engine().GetRenderer().FramesDrawn();

    // A picture still on its way: the frame that would show the page without it is not shown.
    auto coming = std::make_shared<Sprite>();
    coming->texture = Texture::Pending(4, 4);
    coming->rect = {0, 0, 4, 4};
    Image* above = ImageNode(game, "above", coming);
    above->GetNode().sizeDelta = {400, 400};
    game.Step();
    EXPECT_EQ(game.Engine().GetRenderer().FramesDrawn(), drawn);
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(360, 640)));

    // Once it has come, the page is drawn whole.
    SDL_Texture* red =
        SDL_CreateTexture(game.Surface().Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    const std::vector<uint32_t> pixels(16, 0xffff0000);
    SDL_UpdateTexture(red, nullptr, pixels.data(), 16);
    coming->texture->Arrive(red);
    game.Step();
    EXPECT_GT(game.Engine().GetRenderer().FramesDrawn(), drawn);
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(360, 640)));
}

TEST(LargePictures, ADamagedOneIsReportedAndDrawsAsAMissingOneDoes) {
    auto damaged = Png(400, 300, 0xffff0000);
    damaged.resize(60);  // the header and its size, then nothing to decode
    MemoryAssetSource source;
    source.Put("damaged", Asset{damaged, "png"});
    PutPicture(source, "blue", 16, 16, 0xff0000ff);
    driver::GameDriver game(source);
    WithoutFont(game);
    Image* below = ImageNode(game, "below", game.Engine().GetAssets().LoadSprite("blue"));
    below->GetNode().sizeDelta = {400, 400};
    auto sprite = game.Engine().GetAssets().LoadSprite("damaged");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), (Vec2{400, 300}));
    ImageNode(game, "damaged", sprite)->color = Color::Rgb(0x00ff00);

    game.ExpectError("damaged image \"damaged\"");
    game.Engine().GetAssets().FinishDecoding();
    EXPECT_FALSE(sprite->texture->IsPending());
    EXPECT_EQ(sprite->texture->Get(), nullptr);
    game.Step();
    EXPECT_TRUE(IsGreen(game.Surface().PixelAt(360, 640)));  // a plain rectangle of the image's colour
}

// An opaque picture over the whole window hides all that was drawn before it, and the frame is drawn from it on;
// faded, or short of an edge, it hides nothing, and what it leaves uncovered is the paper, not the last frame.
TEST(LargePictures, AnOpaquePictureOverTheWholeWindowHidesWhatLiesUnderIt) {
    MemoryAssetSource source;
    for (const auto& [name, argb] : {std::pair{"under", 0xff00ff00u}, {"cover", 0xffff0000u}, {"over", 0xff0000ffu}})
        PutPicture(source, name, 16, 16, argb);
    driver::GameDriver game(source);
    WithoutFont(game);
    const auto drawn = [&](const char* name) {
        return ImageNode(game, name, game.Engine().GetAssets().LoadSprite(name));
    };
    Image* under = drawn("under");
    Image* cover = drawn("cover");
    Image* over = drawn("over");
    under->GetNode().sizeDelta = {2000, 2000};
    cover->GetNode().sizeDelta = {2000, 2000};
    over->GetNode().sizeDelta = {40, 40};
    game.Step();
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(10, 10)));
    EXPECT_TRUE(IsBlue(game.Surface().PixelAt(360, 640))) << "drawn over the cover";

    cover->color.a = 0.5f;
    game.Step();
    const SDL_Color mixed = game.Surface().PixelAt(10, 10);
    EXPECT_GT(mixed.g, 100) << "the picture under a faded cover shows through";
    EXPECT_GT(mixed.r, 100);

    cover->color.a = 1;
    cover->GetNode().sizeDelta = {2000, 600};
    game.Step();
    EXPECT_TRUE(IsGreen(game.Surface().PixelAt(10, 10))) << "above a cover short of the edge";
    EXPECT_TRUE(IsRed(game.Surface().PixelAt(10, 640)));

    under->GetNode().SetActive(false);
    game.Step();
    const SDL_Color paper = game.Surface().PixelAt(10, 10);
    EXPECT_FALSE(IsGreen(paper) || IsRed(paper)) << "the last frame left where nothing is drawn";
}
