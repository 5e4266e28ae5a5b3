// A saved screen passes only when it was written, reads as a picture and shows more than flat fills.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "support/game_driver.h"
#include "tour/picture_check.h"

namespace tour {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PictureCheck : public testing::Test {
  protected:
    // An interrupted run may have left its pictures behind, so the folder is emptied before each
    // test as well as after it.
    void SetUp() override {
        folder = fs::path(testing::TempDir()) / "dorvan-picture-check";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A picture of horizontal bands, one colour each.
    fs::path Bands(const std::vector<uint32_t>& colours) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, colours[0]);
        // The division rounds down: 15 colours give bands of 128 / 15 = 8 rows, 120 in all, and
        // the last 8 rows keep the fill of colours[0], so no further colour slips in. The list
        // must not be empty.
        const int band = 128 / int(colours.size());
        for (size_t i = 0; i < colours.size(); ++i) {
            SDL_Rect rect{0, int(i) * band, 72, band};
            SDL_FillRect(picture, &rect, colours[i]);
        }
        const auto file = folder / ("bands-" + std::to_string(colours.size()) + ".png");
        IMG_SavePNG(picture, file.c_str());
        SDL_FreeSurface(picture);
        return file;
    }

    fs::path folder;
};

TEST_F(PictureCheck, RefusesWhatAPlayerWouldCallBlankOrBroken) {
    EXPECT_THAT(CheckPicture(folder / "never-saved.png"), HasSubstr("no picture was written"));
    // The file exists but stops within the PNG signature, so it gets as far as decoding. The
    // temporary stream closes at the end of the statement, before the check reads the file.
    std::ofstream(folder / "cut.png") << "\x89PNG\r\n";
    EXPECT_THAT(CheckPicture(folder / "cut.png"), HasSubstr("does not read as a picture"));
    EXPECT_THAT(CheckPicture(Bands({0xffe6eff8})), HasSubstr("is blank: 1 colours"));
    std::vector<uint32_t> few;
    // One colour short of the limit: 15 greys from 0xff000000 to 0xff8c8c8c, as 14 * 0x0a = 0x8c.
    // No byte carries into the next, so all of them differ.
    for (uint32_t i = 0; i < uint32_t(kLeastColours) - 1; ++i) few.push_back(0xff000000 | (i * 0x0a0a0a));
    EXPECT_THAT(CheckPicture(Bands(few)), HasSubstr("is blank"));
}

TEST_F(PictureCheck, PassesAScreenWithTextOnIt) {
    driver::GameDriver game;
    auto* line = engine::Node::Create("line", &game.Scene().Root());
    line->sizeDelta = {600, 80};
    auto* text = line->AddComponent<engine::Text>();
    text->text = "江湖路远";
    text->fontSize = 40;
    game.Step();
    game.SaveScreenshot(folder / "text.png");
    EXPECT_EQ(CheckPicture(folder / "text.png"), "");
}

}  // namespace
}  // namespace tour
