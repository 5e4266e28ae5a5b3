// The entry pages' rules that need no scene: name draws, server badges, role rows, the top bar's arithmetic.
#include <gtest/gtest.h>

#include "pages/login/create_role_page.h"
#include "pages/login/name_tool.h"
#include "pages/login/role_select_page.h"
#include "pages/login/server_select.h"
#include "pages/main/top_ui.h"

namespace {

// Both kinds of line break split, and empty pieces stay, so three breaks give four pieces. Text
// that ends in a break leaves an empty last piece, which Draw's skipping of the last line keeps
// from becoming a name.
TEST(NameLists, KeepEveryPieceAndNeverDrawTheLastLine) {
    EXPECT_EQ(NameTool::SplitLines("赵\r\n钱\n\n孙"), (std::vector<std::string>{"赵", "钱", "", "孙"}));
    EXPECT_EQ(NameTool::SplitLines("李\n"), (std::vector<std::string>{"李", ""}));
    // Draws vary, so one try proves little: if the last of three lines were equally likely, twenty
    // tries would miss it only about 3 times in 10,000.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(NameTool::Draw({"甲", "乙"}), "甲");  // two lines: always the first
        EXPECT_NE(NameTool::Draw({"甲", "乙", "丙"}), "丙");
    }
    // A single line is the exception to the skipped last line, and an empty list gives an empty
    // name.
    EXPECT_EQ(NameTool::Draw({"独"}), "独");
    EXPECT_EQ(NameTool::Draw({}), "");
}

TEST(ServerBadges, FollowTheStateAndHideAnUnknownOne) {
    // ASSERT ends the test here on null, before the next line dereferences the result.
    ASSERT_NE(ServerItem::BadgeOf(0), nullptr);
    EXPECT_STREQ(ServerItem::BadgeOf(0)->text, "畅");
    EXPECT_STREQ(ServerItem::BadgeOf(1)->text, "火");
    EXPECT_STREQ(ServerItem::BadgeOf(2)->text, "维");
    EXPECT_FLOAT_EQ(ServerItem::BadgeOf(2)->color.r, 0.4f);
    EXPECT_STREQ(ServerItem::BadgeOf(3)->text, "忙");
    // States 0 to 3 have a badge; the values just outside on either side give null, which callers
    // must check.
    EXPECT_EQ(ServerItem::BadgeOf(4), nullptr);
    EXPECT_EQ(ServerItem::BadgeOf(-1), nullptr);
}

// SummaryOf turns the message into row data and RoleRowText formats it. A role without a sect
// reads 暂无, and a position follows the sect's name in brackets.
TEST(RoleRows, ShowTheSectAndItsPositionOrNone) {
    LogicSer::RoleBaseInfo role;
    role.RoleUid = 9;
    role.Name = Text("林朝英");
    role.Level = 30;
    EXPECT_EQ(RoleRowText(SummaryOf(role)), "角色名：林朝英\n等级：30级\n门派：暂无");
    role.Menpai = Text("古墓");
    role.MenpaiLv = LogicSer::MenPaiPersonType::GuilderMain;
    EXPECT_EQ(RoleRowText(SummaryOf(role)), "角色名：林朝英\n等级：30级\n门派：古墓（掌门）");
    // A position value without a title gives an empty string.
    role.MenpaiLv = static_cast<LogicSer::MenPaiPersonType>(9);
    EXPECT_EQ(SummaryOf(role).Position, "");
}

TEST(StartingCharacters, DescribeTheirWayAndGrowth) {
    PlanTable::CreateRole role;
    role.Name = "剑客";
    role.Hp = 30;
    role.Attack = 5;
    role.Magic = 2;
    role.Def = 3;
    role.MagicDef = 1;
    role.Speed = 4;
    struct Case {
        int32_t hit;
        const char* origin;
    };
    // Hit alone picks the word after the name; 0 empties the whole text, the name included.
    for (const Case& c : {Case{1, "剑客 <color=magenta>外功</color>"}, Case{2, "剑客 <color=magenta>内功</color>"},
                          Case{3, "剑客 <color=magenta>平衡</color>"}, Case{0, ""}}) {
        role.Hit = c.hit;
        EXPECT_EQ(OriginText(role), c.origin) << c.hit;
    }
    EXPECT_EQ(GrowthText(role), "每级成长属性:\n血量：30    攻击：5    魔法：2\n防御：3    魔防：1    攻速：4");
}

TEST(TopBarIcons, ThinGoldByTheMapAndCapEachRewardAndTheFlight) {
    struct Case {
        int32_t itemId;
        int64_t count;
        int32_t map;
        int64_t icons;
    };
    // Three pieces of item 3000 still show one icon, while item 9999 shows none even for 500.
    for (const Case& c : {Case{3000, 1000, 5, 100}, Case{3000, 3, 5, 1}, Case{9999, 500, 1, 0}, Case{3001, 7, 1, 7}}) {
        EXPECT_EQ(TopUI::IconCount(c.itemId, c.count, c.map), c.icons) << c.itemId << " x" << c.count;
    }
    // Two limits meet here, 350 icons for one reward and 500 in flight: with 350 already flying,
    // 500 - 350 leaves 150, and with 500 flying nothing is added.
    EXPECT_EQ(TopUI::Capped(1000, 0), 350);
    EXPECT_EQ(TopUI::Capped(350, 350), 150);  // a second large reward right after the first
    EXPECT_EQ(TopUI::Capped(10, 500), 0);
}

TEST(TopBarExperience, FillsInWholeHundredthsAndIsEmptyWithoutAMaximum) {
    EXPECT_FLOAT_EQ(TopUI::ExpFill(30, 120), 0.25f);
    EXPECT_FLOAT_EQ(TopUI::ExpFill(1, 3), 0.33f);
    // A maximum of zero gives an empty bar instead of a division by zero.
    EXPECT_FLOAT_EQ(TopUI::ExpFill(5, 0), 0);
    // The low 32 bits of both values are zero, so narrowing either one would lose it entirely.
    EXPECT_FLOAT_EQ(TopUI::ExpFill(int64_t{3} << 40, int64_t{4} << 40), 0.75f);  // no 32-bit overflow
}

}  // namespace
