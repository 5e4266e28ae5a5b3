// The portraits: every family draws a picture of its own, a member's name varies it, the rank marks the ring, and
// what the family file may get wrong is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "portrait.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The figure alone, without the comment that names the sitter and the far country behind it.
std::string Figure(const std::string& svg) {
    const auto begin = svg.find('>', svg.find("transform=\"rotate(")) + 1;
    return svg.substr(begin, svg.find("</g></g>", begin) - begin);
}

TEST(Portrait, EveryFamilyDrawsItsOwnFigureAndNamesVaryIt) {
    ASSERT_GE(portrait::Families().size(), 20u);
    std::set<std::string> figures;
    for (const auto family : portrait::Families()) {
        const std::string first = portrait::Draw({std::string(family), "#2b3336", "甲", "甲"});
        const std::string second = portrait::Draw({std::string(family), "#2b3336", "乙二", "甲"});
        EXPECT_TRUE(figures.insert(Figure(first)).second) << family << " draws what another family draws";
        EXPECT_NE(Figure(first), Figure(second)) << family << " draws every member alike";
        EXPECT_EQ(first, portrait::Draw({std::string(family), "#2b3336", "甲", "甲"})) << "the same twice";
        EXPECT_THAT(first, HasSubstr(">甲</text>")) << "the seal";
    }
}

TEST(Portrait, TheRankMarksTheRing) {
    const auto plain = portrait::Draw({"snake", "#2b3336", "蛇王", "蛇"});
    const auto elite = portrait::Draw({"snake.elite", "#2f5d7c", "蛇王", "蛇"});
    const auto boss = portrait::Draw({"snake.boss", "#2b3336", "蛇王", "蛇"});
    EXPECT_THAT(plain, Not(HasSubstr("r=\"44.5\"")));
    EXPECT_THAT(elite, HasSubstr("r=\"44.5\" fill=\"none\" stroke=\"#2f5d7c\""));
    EXPECT_THAT(boss, HasSubstr("stroke=\"#b8412c\" stroke-width=\"7\"")) << "a boss's ring is cinnabar";
    EXPECT_THAT(boss, HasSubstr("fill=\"#c79a2e\"")) << "and crowned in gold";
}

TEST(Portrait, RefusesWhatItCannotDrawAndEscapesTheSeal) {
    for (const portrait::Sitter& wrong :
         {portrait::Sitter{"dragon", "#2b3336", "龙", "龙"}, portrait::Sitter{"snake.king", "#2b3336", "蛇", "蛇"},
          portrait::Sitter{"snake", "2b3336", "蛇", "蛇"}, portrait::Sitter{"snake", "#2b33zz", "蛇", "蛇"}})
        EXPECT_THROW(portrait::Draw(wrong), portrait::PortraitError) << wrong.family << " " << wrong.ink;
    EXPECT_THAT(portrait::Draw({"wolf", "#2b3336", "<狼>", "<"}), HasSubstr(">&lt;</text>"));
}

}  // namespace
