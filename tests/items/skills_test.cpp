// The skill page, its level-up panel and the martial-arts panel played against the sandbox: real drags onto,
// between and off the positions, levelling with insight, training on the 11 s cycle with its story events, and the
// texts and bars that the rules work out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "items/rules/attribute_math.h"
#include "items/rules/attribute_text.h"
#include "items/skills/skill_level_up_page.h"
#include "items/skills/skill_rules.h"
#include "items/skills/skill_slot.h"
#include "net/server_data.h"
#include "skills_fixture.h"
#include "tables/tables.h"
#include "world/world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Only the two texts are set; each test fills the numbers it checks, and the rest keep their
// defaults.
PlanTable::Skill Row() {
    PlanTable::Skill row;
    row.Name = "试招";
    row.explain = "说明";
    return row;
}

TEST(SkillRules, DamageBonusesAreWorkedOutIn64Bits) {
    auto row = Row();
    row.DmgType = 1;
    row.DmgRate = 100;
    row.DmgRateUpgrade = 10;
    row.DmgNum = 500;
    row.DmgNumUpgrade = 20;
    LogicSer::Attribute role;
    role.Atk = 1234;
    // At level 5 the rate is 100 + 5 * 10 = 150 and the share 500 + 5 * 20 = 600 thousandths, so
    // 1234 attack gives 740.4, shown as 740.
    EXPECT_EQ(skills::DamageText(row, 5, role), "外功伤害:<color=#C0902B>150(<color=green>740</color>)</color>");
    // An attack of two thousand million times a share of 5000 would wrap in 32 bits.
    role.Atk = 2'000'000'000;
    role.Magic = 3;
    row.DmgType = 3;
    row.DmgNum = 5000;
    row.DmgNumUpgrade = 0;
    // The result is the attack's alone: 2,000,000,000 * 5000 / 1000 = 10,000,000,000, and the
    // Magic of 3 does not show in it.
    EXPECT_THAT(skills::DamageText(row, 0, role), HasSubstr("<color=green>10000000000</color>"));
    row.DmgType = 4;
    EXPECT_EQ(skills::DamageText(row, 1, role), "");
}

TEST(SkillRules, TheLongTextShowsCooldownChanceAndTheAttributeBonusByLevel) {
    auto row = Row();
    row.SkillType = 1;
    row.TargetCnt = 3;
    row.Weight = 35;
    // Weight counts in hundredths of a percent, so 35 reads 0.35%.
    EXPECT_THAT(skills::SkillLongText(row, 1, {}), HasSubstr("技能冷却:无冷却\r\n说明\r\n目标数:3\t释放概率 :0.35%\n"));
    row.SkillType = 2;
    row.SkillCd = 1500;
    const auto passive = skills::SkillLongText(row, 1, {});
    EXPECT_THAT(passive, HasSubstr("技能冷却:1500毫秒"));
    // Type 2 loses both the chance and the target count, though Weight and TargetCnt are still set
    // on the row.
    EXPECT_THAT(passive, Not(HasSubstr("释放概率")));
    EXPECT_THAT(passive, Not(HasSubstr("目标数")));

    row.AttributeValue = {"2#100"};
    row.AttributeValueUpgrade = {"2#10", "bad", "3"};  // the malformed cells add nothing
    // The base once and the per-level part max(level, 1) times: 100 + 10, 100 + 10, 100 + 30 attack.
    auto plain = Row();
    for (const auto& [level, atk] : {std::pair{0, 110}, {1, 110}, {3, 130}}) {
        // The expected text comes from a row whose base already is the sum and which has no
        // per-level part, so the check does not depend on how attributes are worded.
        plain.AttributeValue = {"2#" + std::to_string(atk)};
        EXPECT_EQ(skills::AttributeText(row, level), skills::AttributeText(plain, 1)) << level;
    }
    // The per-level cells are still there, but without a base value there is no text.
    row.AttributeValue.clear();
    EXPECT_EQ(skills::AttributeText(row, 3), "");
}

TEST(SkillRules, BuffLinesReadTheirEntriesAndSkipTheMalformed) {
    const auto* buff = ConfigManager::GetConfigList<PlanTable::Buff>().front();
    const std::string id = std::to_string(buff->Id);
    auto row = Row();
    // An entry holds the buff id, the chance in percent, a field that does not show in the text,
    // and whom it hits: 1 for the role itself, 0 for the target. The lone 7 is skipped, and what
    // follows the full-width comma gives no line of its own: no 9% appears below.
    row.BuffInfo = {id + "#15#2000#1", "7", id + "#8#-1#0，" + id + "#9#-1#1"};
    const auto text = skills::BuffText(row);
    const std::string effect = skills::BuffEffectText(*buff);
    EXPECT_EQ(text, " 15%概率 对自身 施加BUFF" + buff->Name + " \n效果：" + effect + "\n 8%概率 对目标 施加BUFF" +
                        buff->Name + " \n效果：" + effect);

    PlanTable::Buff made;
    made.Atk = 150;
    made.Def = -25;
    made.PerSecHp = -20;
    made.BuffDamge = 12;
    // Atk and Def are in thousandths, so 150 reads 15% and -25 reads -2.5%; PerSecHp is shown as
    // it stands and BuffDamge as whole percent.
    EXPECT_EQ(skills::BuffEffectText(made), "物理攻击 +15%\n物理防御 -2.5%\n每秒回血-20伤害百分比12%");
    EXPECT_EQ(skills::ShortDecimal(100, 100), "1");
    EXPECT_EQ(skills::ShortDecimal(5, 100), "0.05");
}

TEST(SkillRules, ExperienceTotalsDoNotWrapAndALevelWithoutACostHasNoBar) {
    const std::pair<int32_t, int32_t> choice[] = {{1025, INT32_MAX}, {1013, 0}, {424242, 9}};
    // 2147483647 * 200 = 429496729400 needs 64 bits. The entries with count 0 and with id 424242
    // add nothing to the sum.
    EXPECT_EQ(skills::ChoiceExperience(choice), int64_t{INT32_MAX} * 200);
    // A cost of 0 yields no value rather than a quotient, which would be a division by zero.
    EXPECT_FALSE(skills::BarFill(5, 0).has_value());
    EXPECT_FLOAT_EQ(*skills::BarFill(5, 20), 0.25f);
    EXPECT_FLOAT_EQ(skills::TrainingFill(200, 12345), 1.0f);  // the last practice level is full
    EXPECT_EQ(skills::TrainingTip(0, 3), "");
    LogicSer::Attribute third;
    // Builds the expected tip from column 3 of practice row 3; the last check changes the second
    // argument alone and must get another text.
    Extend::Add(third, skills::PracticeColumn(*extendOfConfig::GetConfigById<PlanTable::Practice>(3), 3));
    EXPECT_EQ(skills::TrainingTip(3, 3), extend_equipShow::GetAttributeText(third, "\t", false));
    EXPECT_NE(skills::TrainingTip(3, 3), skills::TrainingTip(3, 2));
}

class SkillPageTest : public SkillsTest {};

TEST_F(SkillPageTest, TheGridPutsPlacedSkillsFirstAndAClickShowsTheSkill) {
    Page();
    const auto widgets = GridWidgets();
    ASSERT_EQ(widgets.size(), 5u);
    std::vector<std::string> names;
    for (auto* widget : widgets) names.push_back(widget->skillName->text);
    const auto name = [](int32_t id) { return extendOfConfig::GetConfigById<PlanTable::Skill>(id)->Name; };
    // The two placed skills lead. The other three fall in level and in id alike, 40, 39, 38, so
    // this order does not tell which of the two is the key.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{name(kStolen), name(kPlaced), name(40), name(39), name(38)}));
    EXPECT_TRUE(widgets[0]->state->ActiveSelf());
    EXPECT_FALSE(widgets[2]->state->ActiveSelf());

    game.Tap(PathOf(GridWidget(40)));
    EXPECT_EQ(page->skillName->text, name(40));
    EXPECT_THAT(page->skillInfo->text, HasSubstr("技能冷却:"));
    EXPECT_TRUE(game.Find(PathOf(page->GetNode()) + "/skillInfo/learnBtn").ActiveSelf());
    game.Tap(PathOf(GridWidget(kStolen)));
    EXPECT_FALSE(game.Find(PathOf(page->GetNode()) + "/skillInfo/learnBtn").ActiveSelf());
    Shot("skill-page");
}

TEST_F(SkillPageTest, DraggingFromTheGridPlacesOnTheServerAndMissingEveryPositionSendsNothing) {
    Page();
    game.Drag(PathOf(GridWidget(40)), {0, 260}, 0.4);  // let go between the text and the positions
    // Waiting matters most when nothing should change: a wrong request still under way would leave
    // the server's map as it was for a moment and pass unnoticed.
    Settled();
    EXPECT_EQ(page->DragImage(), nullptr);
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {4, kPlaced}}));

    DragOnto(GridWidget(40), Position(2));
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {2, 40}, {4, kPlaced}}));
    EXPECT_EQ(ClientPlacement(), ServerPlacement());
    EXPECT_EQ(page->DragImage(), nullptr);
    EXPECT_TRUE(Position(2).Child(0)->ActiveSelf());
    EXPECT_EQ(Position(2).Child(0)->GetComponent<SkillSlot>()->skillLv->text, "Lv.3");
}

TEST_F(SkillPageTest, TheDragImageFollowsThePointerAndLetsThePositionsBelowItSeeIt) {
    Page();
    engine::Node& widget = GridWidget(39);
    const auto from = game.CentreOf(widget);
    const auto to = game.CentreOf(Position(3));
    auto& events = game.Engine().Events();
    // The events are sent by hand because the drag has to be looked at while the pointer is still
    // down; game.Drag would also let go.
    events.PointerDown(0, from);
    game.Step();
    for (int step = 1; step <= 10; ++step) {
        events.PointerMove(0, from + (to - from) * (step / 10.0f));
        game.Step();
    }
    ASSERT_NE(page->DragImage(), nullptr);
    EXPECT_NEAR(game.CentreOf(*page->DragImage()).x, to.x, 1);
    EXPECT_NEAR(game.CentreOf(*page->DragImage()).y, to.y, 1);
    // The image lies right under the pointer by now, so curPosIndex is 3 only if the hit test goes
    // through it to the position.
    EXPECT_EQ(page->curPosIndex, 3);
    Shot("skill-drag");
    events.PointerUp(0, to);
    Settled();
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {3, 39}, {4, kPlaced}}));
}

TEST_F(SkillPageTest, APlacedSkillSwapsWithTheTargetMovesToAnEmptyOneAndStaysOnItself) {
    Page();
    DragOnto(GridWidget(40), Position(2));
    DragOnto(Position(2), Position(4));  // 120 goes to 2, 40 to 4
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {2, kPlaced}, {4, 40}}));
    DragOnto(Position(4), Position(5));
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {2, kPlaced}, {5, 40}}));
    // An offset of 6 by 4 ends within the same position, so the skill is dropped on itself.
    game.Drag(PathOf(Position(5)), {6, 4}, 0.3);
    Settled();
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {2, kPlaced}, {5, 40}}));
    EXPECT_EQ(ClientPlacement(), ServerPlacement());
    EXPECT_FALSE(Position(4).Child(0)->ActiveSelf());
}

TEST_F(SkillPageTest, DroppingAPlacedSkillOnTheDeleteAreaTakesItOff) {
    Page();
    engine::Node& area = *page->maskOfDel;
    engine::Node& from = Position(4);
    // Aims at the centre of the node three levels above the scroll's own, measured from the
    // position, since Drag wants an offset.
    const auto delta = game.CentreOf(*page->skillScroll->GetNode().Parent()->Parent()->Parent()) - game.CentreOf(from);
    game.Drag(PathOf(from), delta, 0.4);
    Settled();
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}}));
    EXPECT_EQ(ClientPlacement(), ServerPlacement());
    EXPECT_FALSE(area.ActiveSelf());
    EXPECT_EQ(page->DragImage(), nullptr);
    // An empty position neither drags nor selects.
    game.Drag(PathOf(Position(4)), {0, -400}, 0.3);
    game.Tap(PathOf(Position(4)));
    Settled();
    EXPECT_FALSE(area.ActiveSelf());
    EXPECT_EQ(ServerPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}}));
}

TEST_F(SkillPageTest, AServerRefusalKeepsThePlacementShown) {
    Page();
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::SetSkillPos), 1, "不行");
    DragOnto(GridWidget(40), Position(1));
    // After the refusal the client's map must hold the fixture's two entries and no trace of 40,
    // in the data as well as in the slot.
    EXPECT_EQ(ClientPlacement(), (std::map<int32_t, int32_t>{{0, kStolen}, {4, kPlaced}}));
    EXPECT_FALSE(Position(1).Child(0)->ActiveSelf());
}

// Opens the level-up panel from the page and reaches its parts by path or by row. The helpers read
// page, so OpenPanel has to run before them.
class SkillLevelUp : public SkillsTest {
  protected:
    SkillLevelUpPage& OpenPanel(int32_t skillId) {
        Page();
        // The tap selects the skill first, as learnBtn belongs to the skill shown in skillInfo;
        // kStolen cannot be opened this way, its button being hidden.
        game.Tap(PathOf(GridWidget(skillId)));
        game.Tap(PathOf(page->GetNode()) + "/skillInfo/learnBtn");
        game.StepSeconds(2.1);
        return *page->skillLevelUpPage->GetComponent<SkillLevelUpPage>();
    }
    std::string PanelPath(std::string_view child) {
        return PathOf(*page->skillLevelUpPage) + "/page/" + std::string(child);
    }
    std::string FirstRow(std::string_view child) {
        return PathOf(*page->skillLevelUpPage->Find("page/learnList/list/Viewport/Content")->Child(0)) + "/" +
               std::string(child);
    }
    // A later row's child, found by its place: the rows share one name.
    engine::Node& Row(size_t row, std::string_view child) {
        return *page->skillLevelUpPage->Find("page/learnList/list/Viewport/Content")->Child(row)->Find(child);
    }
};

TEST_F(SkillLevelUp, HoldingAddStepsUpToWhatIsHeldAndPuttingInLevelsTheSkillOnTheServer) {
    auto& panel = OpenPanel(38);
    EXPECT_EQ(game.TextOf(PanelPath("skillLv")), "Lv.1");
    EXPECT_EQ(game.TextOf(FirstRow("val")), "拥有7个");
    const int64_t price = extendOfConfig::GetConfigById<PlanTable::Stuff>(kInsight)->Price;
    // Held, the steps grow 1, 2, 3, ... and the count stops at what the bag holds; letting go starts again at 1.
    game.Hold(FirstRow("add"), 0.6);
    // The steps 1 + 2 + 3 make 6; the next, 4, would make 10 and is cut to the 7 held.
    EXPECT_EQ(panel.Chosen(kInsight), 7);
    EXPECT_EQ(game.TextOf(FirstRow("sum")), "7");
    game.Tap(FirstRow("desc"));
    game.StepSeconds(0.05);
    EXPECT_EQ(panel.Chosen(kInsight), 6);
    EXPECT_EQ(game.TextOf(PanelPath("learnList/total")), "共增加 " + std::to_string(6 * price) + " 点熟练度");
    // A second material goes out as its own entry, by its design id too.
    EXPECT_EQ(Row(1, "val").GetComponent<engine::Text>()->text, "拥有3个");
    // Tapped by its point on screen, since a path would lead to the first row's button.
    game.TapAt(game.CentreOf(Row(1, "add")));
    game.StepSeconds(0.05);
    const int64_t lesser = extendOfConfig::GetConfigById<PlanTable::Stuff>(kLesserInsight)->Price;
    EXPECT_EQ(game.TextOf(PanelPath("learnList/total")), "共增加 " + std::to_string(6 * price + lesser) + " 点熟练度");
    game.Tap(PanelPath("learnList/putBtn"));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Settled();
    const auto server = ServerRole();
    Shared<LogicSer::SkillInfo> levelled;
    for (const auto& skill : server->SkillList)
        if (skill->SkillId == 38) levelled = skill;
    EXPECT_GT(levelled->Level, 1);
    EXPECT_EQ(ServerData::GetSkillInfo(38)->Level, levelled->Level);
    EXPECT_EQ(ServerData::GetSkillInfo(38)->Exp, levelled->Exp);
    // 7 - 6 = 1 is left of the first material and 3 - 1 = 2 of the second, in the server's bag and
    // in the client's.
    EXPECT_EQ(ServerHeld(kInsight), 1);
    EXPECT_EQ(Held(kInsight), 1);
    EXPECT_EQ(ServerHeld(kLesserInsight), 2);
    EXPECT_EQ(Held(kLesserInsight), 2);
    EXPECT_EQ(game.TextOf(PanelPath("skillLv")), "Lv." + std::to_string(levelled->Level));
    Shot("skill-level-up");
    // Closing the panel shows the skill's text at the level reached.
    page->skillInfo->text.clear();
    game.Tap(PanelPath("close"));
    game.StepSeconds(2.1);
    EXPECT_FALSE(page->skillLevelUpPage->ActiveSelf());
    EXPECT_THAT(page->skillInfo->text, HasSubstr("技能冷却:"));
}

TEST_F(SkillLevelUp, NothingChosenSendsNothingAndTabsEmptyTheChoice) {
    auto& panel = OpenPanel(39);
    game.Tap(FirstRow("add"));
    game.StepSeconds(0.05);
    EXPECT_EQ(panel.Chosen(kInsight), 1);
    game.Tap(PanelPath("btnList/jianfa"));
    EXPECT_EQ(panel.Chosen(kInsight), 0);
    EXPECT_EQ(game.TextOf(FirstRow("val")), "拥有7个");
    game.Tap(PanelPath("learnList/putBtn"));
    game.StepSeconds(0.5);
    // The question comes up even for an empty choice; the refusal follows its yes as a toast.
    TapWindow("yesBtn");
    EXPECT_THAT(Toasts(), testing::Contains(SkillLevelUpPage::kNothingChosen));
    Settled();
    EXPECT_EQ(ServerHeld(kInsight), kInsightHeld);
}

TEST_F(SkillLevelUp, ALevelWithoutACostRowShowsNoBar) {
    auto& panel = OpenPanel(40);
    EXPECT_TRUE(panel.expBar->ActiveSelf());
    // Changes the client's copy alone, which flashSkillLevel then draws from. Level 301 has no
    // cost row, so the bar goes while the level text stays.
    ServerData::GetSkillInfo(40)->Level = 301;
    panel.flashSkillLevel();
    EXPECT_FALSE(panel.expBar->ActiveSelf());
    EXPECT_EQ(game.TextOf(PanelPath("skillLv")), "Lv.301");
}

}  // namespace
