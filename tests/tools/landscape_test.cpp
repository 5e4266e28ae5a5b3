/*
 * Tests a seeded scenery drawing in its two stages: ParseSettings reads lines of a word and its
 * values, and DrawLandscape turns the settings into SVG text. A mistake in the text ends in a
 * SettingsError, and equal settings give an equal drawing.
 */
#include "landscape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

// The search restarts one character after each match, so overlapping matches would count too.
int Count(const std::string& text, std::string_view what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(Landscape, ReadsItsSettingsAndComments) {
    const auto settings = landscape::ParseSettings(R"(# stage 3
        seed 303
        size 360 640
        ranges 5   # five ranges
        sun 0.25 0.2
        paper #F8EEE2
        far #c4a27e # a comment after a colour
    )");
    EXPECT_EQ(settings.seed, 303u);
    EXPECT_EQ(settings.width, 360);
    EXPECT_EQ(settings.height, 640);
    EXPECT_EQ(settings.ranges, 5);
    EXPECT_TRUE(settings.sun);
    EXPECT_EQ(settings.paper, "#F8EEE2");
    EXPECT_EQ(settings.far, "#c4a27e");
}

TEST(Landscape, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The last case compares two values with each other: a larger fraction lies lower in the
    // picture, so ground at 0.5 would be above a horizon at 0.9.
    const Case cases[] = {
        {"seed 1\nranges 9", "line 2"},       {"size 720", "takes 2 values"},
        {"paper f8efe6", "must be a colour"}, {"near #12345g", "must be a colour"},
        {"mountains 3", "unknown word"},      {"horizon 0.9\nground 0.5", "below the horizon"},
    };
    for (const auto& c : cases) {
        try {
            landscape::ParseSettings(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const landscape::SettingsError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

TEST(Landscape, ASeedAlwaysDrawsTheSameSceneAndAnotherSeedAnother) {
    auto settings = landscape::ParseSettings("seed 7\nranges 3\nsun 0.5 0.1");
    const auto drawing = landscape::DrawLandscape(settings);
    EXPECT_EQ(drawing, landscape::DrawLandscape(settings));
    // Three ranges give three paths and the sun one circle. No size was set, so the default of 720
    // by 1280 shows.
    EXPECT_EQ(Count(drawing, "<path "), 3);
    EXPECT_EQ(Count(drawing, "<circle "), 1);
    EXPECT_THAT(drawing, HasSubstr(R"(width="720" height="1280")"));
    settings.seed = 8;
    EXPECT_NE(landscape::DrawLandscape(settings), drawing);
    settings.sun = false;
    EXPECT_EQ(Count(landscape::DrawLandscape(settings), "<circle "), 0);
}

}  // namespace
