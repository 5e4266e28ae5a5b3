// The portraits: every family draws a picture of its own, a member's name varies it, the rank marks the ring, and
// what the family file may get wrong is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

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

// Every path a portrait draws holds whole points: M, L and T a pair of numbers each, Q two pairs, C three. A path whose
// numbers run together or lose their partner is dropped by the renderer, and a part of the figure with it.
TEST(Portrait, EveryPathOfEveryMemberAndRankIsWellFormed) {
    const std::map<char, size_t> arity{{'M', 2}, {'L', 2}, {'Q', 4}, {'T', 2}, {'C', 6}, {'Z', 0}};
    for (const auto family : portrait::Families())
        for (const std::string rank : {"", ".elite", ".boss"})
            for (const std::string name : {"甲", "乙二", "丙三四", "丁", "戊己"}) {
                const std::string svg = portrait::Draw({std::string(family) + rank, "#2b3336", name, "甲"});
                for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
                    const std::string d = svg.substr(at + 4, svg.find('"', at + 4) - at - 4);
                    std::istringstream in(d);
                    char command = 0;
                    size_t numbers = 0;
                    const auto close = [&] {
                        if (!command) return;
                        const size_t need = arity.at(command);
                        EXPECT_TRUE(need ? numbers > 0 && numbers % need == 0 : numbers == 0)
                            << family << rank << " " << name << ": " << command << " with " << numbers << " numbers in "
                            << d;
                    };
                    for (char c; in >> std::ws && in.peek() != EOF;) {
                        if (std::isalpha(in.peek())) {
                            close();
                            in >> c;
                            ASSERT_TRUE(arity.count(c)) << family << rank << ": " << c << " in " << d;
                            command = c, numbers = 0;
                            continue;
                        }
                        double value;
                        ASSERT_TRUE(in >> value) << family << rank << ": " << d;
                        ++numbers;
                        // "37.054.0" reads as 37.054 and leaves ".0", which reads as a number of its own.
                        ASSERT_NE(in.peek(), '.') << family << rank << ": numbers run together in " << d;
                    }
                    close();
                }
            }
}

// What lies between a portrait's opening tag and its end: `from` to the next `to`.
std::string Between(const std::string& svg, const std::string& from, const std::string& to) {
    const auto begin = svg.find(from);
    if (begin == std::string::npos) return {};
    return svg.substr(begin, svg.find(to, begin) - begin);
}

TEST(Portrait, TheRankMarksTheRingTheGroundAndTheFigure) {
    const auto plain = portrait::Draw({"snake", "#2b3336", "蛇王", "蛇"});
    const auto elite = portrait::Draw({"snake.elite", "#2f5d7c", "蛇王", "蛇"});
    const auto boss = portrait::Draw({"snake.boss", "#2b3336", "蛇王", "蛇"});
    const auto ring = [](const std::string& svg) { return Between(svg, "<g id=\"ring\"", "</g>"); };
    const auto strokes = [](const std::string& part) {
        size_t count = 0;
        for (auto at = part.find("<path"); at != std::string::npos; at = part.find("<path", at + 1)) ++count;
        return count;
    };
    EXPECT_THAT(ring(plain), HasSubstr("fill=\"#2b3336\"")) << "the ring in its own ink";
    EXPECT_THAT(ring(elite), HasSubstr("fill=\"#2f5d7c\""));
    EXPECT_GT(strokes(ring(elite)), strokes(ring(plain))) << "an elite's ring is doubled";
    EXPECT_THAT(ring(boss), HasSubstr("fill=\"#b8412c\"")) << "a boss's ring is cinnabar whatever its ink";
    EXPECT_THAT(ring(boss), Not(HasSubstr("fill=\"#2b3336\"")));
    EXPECT_THAT(ring(boss), HasSubstr("fill=\"#c79a2e\"")) << "gilt and crowned";
    // A boss stands nearer, before a storm; an elite before a clearing sky; a common foe before neither.
    EXPECT_THAT(boss, HasSubstr("url(#storm)"));
    EXPECT_THAT(boss, HasSubstr("scale(1.1)"));
    EXPECT_THAT(elite, HasSubstr("url(#clear)\""));
    EXPECT_THAT(plain, Not(HasSubstr("url(#storm)\"")));
    EXPECT_THAT(plain, Not(HasSubstr("url(#clear)\"")));
}

TEST(Portrait, NothingIsPaintedOverTheSealAndTheCrownLeavesItRoom) {
    for (const auto family : portrait::Families())
        for (const std::string rank : {"", ".elite", ".boss"}) {
            const auto svg = portrait::Draw({std::string(family) + rank, "#2b3336", "某某", "某"});
            const auto seal = svg.find("<rect x=\"80\" y=\"6\" width=\"24\" height=\"24\"");
            ASSERT_NE(seal, std::string::npos) << family << rank;
            EXPECT_EQ(svg.find("<path", seal), std::string::npos) << family << rank << " paints over its seal";
            EXPECT_EQ(svg.find("<ellipse", seal), std::string::npos) << family << rank;
        }
}

TEST(Portrait, RefusesWhatItCannotDrawAndEscapesTheSeal) {
    for (const portrait::Sitter& wrong :
         {portrait::Sitter{"dragon", "#2b3336", "龙", "龙"}, portrait::Sitter{"snake.king", "#2b3336", "蛇", "蛇"},
          portrait::Sitter{"snake", "2b3336", "蛇", "蛇"}, portrait::Sitter{"snake", "#2b33zz", "蛇", "蛇"}})
        EXPECT_THROW(portrait::Draw(wrong), portrait::PortraitError) << wrong.family << " " << wrong.ink;
    EXPECT_THAT(portrait::Draw({"wolf", "#2b3336", "<狼>", "<"}), HasSubstr(">&lt;</text>"));
}

}  // namespace
