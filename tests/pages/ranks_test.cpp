// The world boss's ranking and reward list: the rows and their colours, the player's own line with and without a
// place or an own row, and the reward lists by place and by damage for the boss shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/challenges/world_boss_page.h"
#include "engine/controls/text.h"
#include "net/server_data.h"
#include "pages/ranks/rank_page.h"
#include "social_fixture.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/number_format.h"

namespace {

Shared<LogicSer::RankBean> Entry(int64_t uid, const char* name, int64_t damage) {
    auto entry = Shared<LogicSer::RankBean>::Make();
    entry->RoleId = uid;
    entry->Name = Text(name);
    entry->Val = damage;
    return entry;
}

// Builds a ranking whose damage falls by 1000 a place from 5000000. selfAt counts from zero: 6
// puts the player seventh with 4994000. A negative selfAt leaves the player out of the list and
// also leaves Self unset.
Shared<LogicSer::ResCommonRankList> Ranking(int count, int64_t selfUid, int selfAt) {
    auto answer = Shared<LogicSer::ResCommonRankList>::Make();
    for (int k = 0; k < count; ++k)
        answer->List.push_back(
            Entry(k == selfAt ? selfUid : 900 + k, k == selfAt ? "燕南天" : "无名", 5000000 - k * 1000));
    if (selfAt >= 0) answer->Self = Entry(selfUid, "燕南天", 5000000 - selfAt * 1000);
    return answer;
}

TEST(RankLine, TheOwnDamageAndPlaceReadAsTheServerSentThem) {
    // 4994000 is shown in units of ten thousand as 499.4万, and index 6 becomes place 07, padded to
    // two digits.
    EXPECT_EQ(RankPage::MyRankText(*Ranking(10, 7, 6), 7), "我的伤害：499.4万    排名：07");
    auto outside = Ranking(3, 7, -1);
    // Self without a row in the list is a player who did damage but has no place. 1200 is below
    // ten thousand and is written out in full.
    outside->Self = Entry(7, "燕南天", 1200);
    EXPECT_EQ(RankPage::MyRankText(*outside, 7), "我的伤害：1200    排名：未上榜");
    // No own row at all: no damage, where the page used to fail.
    EXPECT_EQ(RankPage::MyRankText(*Ranking(3, 7, -1), 7), "我的伤害：0    排名：未上榜");
}

class Ranks : public SocialTest {};

TEST_F(Ranks, PlacesOneToThreeAreColouredAndTheRestGrey) {
    auto& page = *UIManager::OpenDialog(PageType::RankPage)->GetComponent<RankPage>();
    Settle();
    // The ranking is handed straight to the page, so places and damage are known: index 9 is place
    // 10 with 4991000, or 499.1万.
    page.ShowRanking(Ranking(12, roleUid, 9));
    game.StepSeconds(0.3);
    auto& list = *page.GetNode().Find("RankBox/Viewport/Content")->GetComponent<InfinityScrollView>();
    std::map<std::string, engine::Color> colours;
    // The list draws through pooled rows, so empty or inactive entries are skipped and each colour
    // is filed under the place its row shows.
    for (const auto& row : list.PoolRows())
        if (row && row->ActiveSelf()) {
            auto* number = row->Find("Number")->GetComponent<engine::Text>();
            colours[number->text] = number->color;
        }
    // operator[] on a map adds a default colour for a missing key, so these places are checked to
    // be present before their colours are read.
    ASSERT_TRUE(colours.contains("01") && colours.contains("04") && colours.contains("10"));
    EXPECT_EQ(colours["01"], RankItem::NumberColor(1));
    EXPECT_EQ(colours["03"], RankItem::NumberColor(3));
    EXPECT_EQ(colours["04"], RankItem::NumberColor(4));
    EXPECT_NE(colours["01"], colours["02"]);
    EXPECT_EQ(TextAt(page.GetNode(), "MyRank/Title"), "我的伤害：499.1万    排名：10");
    Shot("ranking");
}

TEST_F(Ranks, TheRewardListsShowTheirConditionsAndTheDropsOfTheBossShown) {
    // The award page takes its boss and its kind of list from these statics, so both have to be
    // set before it opens.
    WorldBossPage::_bossIndex = 0;
    AwardListPage::_listType = "Rank";
    // As the world-boss page opens it: no Return seal, its own close seal.
    PageArgs args;
    args._buttonPlace = ButtonPlace::None;
    args._showBack = false;
    engine::Node& page = *UIManager::OpenSecondaryPage(PageType::AwardListPage, args);
    Settle();
    EXPECT_EQ(TextAt(page, "Title/Text"), "伤害排名奖励");
    auto& list = *page.Find("AwardLevel/Viewport/Content")->GetComponent<InfinityScrollView>();
    const auto rankRows = ConfigManager::GetConfigList<PlanTable::WorldBossDamgeRank>();
    EXPECT_EQ(list.totalNumberItem, static_cast<int32_t>(rankRows.size()));
    // The last row of the table carries the id -1, which the lookup after scrolling to the bottom
    // relies on.
    EXPECT_EQ(rankRows.back()->Id, -1);
    // Finds the row now showing an award id, or null. A row scrolled out of view may have no node
    // in the pool, so scroll to it before asking.
    auto rowOf = [&](int32_t id) -> engine::Node* {
        for (const auto& row : list.PoolRows())
            if (row && row->ActiveSelf() && row->GetComponent<AwardItem>()->AwardID == id) return row.Get();
        return nullptr;
    };
    ASSERT_NE(rowOf(1), nullptr);
    EXPECT_EQ(TextAt(*rowOf(1), "Condition/Text"), "伤害排名达到\n第1名");
    // Counts the active slots, as the goods box can hold hidden ones beyond the drops of its row.
    auto goods = [&](engine::Node& row) {
        size_t shown = 0;
        for (engine::Node* slot : row.Find("GoodsBox/Viewport/Content")->Children())
            shown += slot->ActiveSelf() ? 1 : 0;
        return shown;
    };
    // Boss index 0 goes with DropList1 and index 3, further down, with DropList4: the index starts
    // at zero and the lists at one.
    EXPECT_EQ(goods(*rowOf(1)), rankRows.front()->DropList1.size());
    Shot("award-list");

    // The last row of the place rewards is anyone on the list.
    game.Find(PathOf(page, "AwardLevel")).GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0);
    game.StepSeconds(0.3);
    ASSERT_NE(rowOf(-1), nullptr);
    EXPECT_EQ(TextAt(*rowOf(-1), "Condition/Text"), "上榜即可领取");
    // The page is closed before the statics change, so that the next opening fills it for the new
    // boss and list.
    UIManager::CloseSecondaryPage();
    Settle();

    WorldBossPage::_bossIndex = 3;
    AwardListPage::_listType = "Harm";
    // The page and list references from the first opening are used again from here on, so the test
    // counts on the same node being shown again and not a new one.
    UIManager::OpenSecondaryPage(PageType::AwardListPage, args);
    Settle();
    // The list was left at its end by the scroll above. Position 1 is the top, where the first
    // damage row is drawn; 0 is the bottom.
    game.Find(PathOf(page, "AwardLevel")).GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(1);
    game.StepSeconds(0.3);
    const auto damageRows = ConfigManager::GetConfigList<PlanTable::WorldBossDamge>();
    EXPECT_EQ(TextAt(page, "Title/Text"), "伤害值奖励");
    ASSERT_NE(rowOf(damageRows.front()->Id), nullptr);
    EXPECT_EQ(TextAt(*rowOf(damageRows.front()->Id), "Condition/Text"),
              "伤害值达到\n" + UtilsExtend::NumShowChinese(damageRows.front()->Damge));
    EXPECT_EQ(goods(*rowOf(damageRows.front()->Id)), damageRows.front()->DropList4.size());
    // The index is static and outlives this test, so it goes back to the first boss.
    WorldBossPage::_bossIndex = 0;
}

}  // namespace
