// The martial-arts panel played against the sandbox: choosing a training kind behind its power gate, the reward
// every 11 s on the injected clock while the panel is shown or hidden, the story event when a kind's level
// reaches its threshold, and the door to the chest loft behind its stage.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "items/rules/battle_power.h"
#include "items/shops/box_loft_page.h"
#include "net/server_data.h"
#include "net/system_type.h"
#include "skills_fixture.h"
#include "tables/tables.h"
#include "toolkit/number_format.h"
#include "ui/page_frame.h"
#include "ui/secondary_page.h"
#include "world/world.h"

namespace {

using LogicSer::LianGongType;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Training : public SkillsTest {
  protected:
    std::string Group(std::string_view child) {
        return PathOf(Panel().GetNode()) + "/bg/liangongGroup/" + std::string(child);
    }
    // Chooses the kind through its plaque and the question.
    void Choose(const char* name, const char* shot = nullptr) {
        game.Tap(Group(std::string(name) + "_btn"));
        game.StepSeconds(0.5);
        if (shot) Shot(shot);
        TapWindow("yesBtn");
        Settled();
    }
    Shared<LogicSer::LianGongData> ServerTraining(LianGongType kind) {
        const auto role = ServerRole();
        for (const auto& data : role->LianGongDataList)
            if (data->Tp == kind) return data;
        return nullptr;
    }
    static Shared<LogicSer::LianGongData> ClientData(LianGongType kind) { return GongFa::getLianGongData(kind); }
    // Runs the game clock to the countdown's next end and waits for the answer it brings.
    void NextCycle() {
        game.StepSeconds(11.05);
        Settled();
    }
    void SetServerTraining(LianGongType kind, int32_t level, int32_t exp) {
        ChangeServerRole([&](LogicSer::GamePlayer& role) {
            for (const auto& data : role.LianGongDataList)
                if (data->Tp == kind) data->Level = level, data->Exp = exp;
        });
    }
};

TEST_F(Training, AKindAboveThePowerOfTheRoleIsRefusedOnTheClient) {
    const int64_t power = Extend::GetRoleBattleCnt(*ServerData::GetRoleAttribute(), false);
    const auto* strongest = extendOfConfig::GetConfigById<PlanTable::LianGong>(5);
    ASSERT_LT(power, strongest->ForceValue);
    Panel();
    game.Tap(Group("duantichi_btn"));
    EXPECT_THAT(Toasts(), Contains("战斗力低于" + UtilsExtend::NumShowChinese(strongest->ForceValue) + "，无法开启"));
    Settled();
    EXPECT_EQ(ServerRole()->CurLianGong, LianGongType::None);
    EXPECT_FALSE(game.Find(Group("bar")).ActiveSelf());
}

TEST_F(Training, ChosenTrainingIsRewardedEvery11SecondsShownOrHiddenAsTheServerDecides) {
    // Enough power for the first kind.
    ServerData::GetRoleAttribute()->Atk += 100000;
    Panel();
    EXPECT_EQ(game.TextOf(Group("lianshangpan/Lv")), "Lv.0");
    Choose("lianshangpan", "training-confirm");
    EXPECT_EQ(ServerRole()->CurLianGong, LianGongType::ShangPan);
    EXPECT_EQ(ServerData::GetRoleData()->CurLianGong, LianGongType::ShangPan);
    EXPECT_TRUE(game.Find(Group("bar")).ActiveSelf());
    Shot("training");

    NextCycle();
    EXPECT_THAT(Toasts(), Contains(HasSubstr(" exp+")));
    ASSERT_NE(ServerTraining(LianGongType::ShangPan), nullptr);
    EXPECT_GT(ServerTraining(LianGongType::ShangPan)->Exp + ServerTraining(LianGongType::ShangPan)->Level, 0);
    EXPECT_EQ(ClientData(LianGongType::ShangPan)->Exp, ServerTraining(LianGongType::ShangPan)->Exp);

    // Hidden, the panel still asks, and shows nothing.
    Panel().GetNode().SetActive(false);
    game.StepSeconds(3);  // the toasts of the last reward fade
    const auto before =
        ServerTraining(LianGongType::ShangPan)->Exp + 1000 * ServerTraining(LianGongType::ShangPan)->Level;
    NextCycle();
    const auto after = ServerTraining(LianGongType::ShangPan);
    EXPECT_GT(after->Exp + 1000 * after->Level, before);
    EXPECT_EQ(ClientData(LianGongType::ShangPan)->Exp, after->Exp);
    EXPECT_EQ(ClientData(LianGongType::ShangPan)->Level, after->Level);
    EXPECT_THAT(Toasts(), Not(Contains(HasSubstr(" exp+"))));
}

TEST_F(Training, ReachingAThresholdPushesTheStoryEventWhoseBookIsLearntWhenItsWindowCloses) {
    ServerData::GetRoleAttribute()->Atk += 100000;
    Panel();
    Choose("lianshangpan");
    const int32_t tenth = extendOfConfig::GetConfigById<PlanTable::Practice>(10)->Exp;
    SetServerTraining(LianGongType::ShangPan, 9, tenth - 1);
    const int32_t book = 6432;
    const int32_t skill = extendOfConfig::GetConfigById<PlanTable::Stuff>(book)->SkillId;
    ASSERT_FALSE(ServerData::checkHasSkill(skill));
    NextCycle();
    EXPECT_EQ(ServerTraining(LianGongType::ShangPan)->Level, 10);
    EXPECT_EQ(ClientData(LianGongType::ShangPan)->Level, 10);
    EXPECT_EQ(game.TextOf(Group("lianshangpan/Lv")), "Lv.10");
    EXPECT_EQ(TopWindowText(), extendOfConfig::GetConfigById<PlanTable::GameEventTrigger>(1)->Contain);
    EXPECT_FALSE(ServerData::checkHasSkill(skill));  // the book comes with the window's close
    Shot("training-event");
    TapWindow("confirmBtn");
    EXPECT_TRUE(ServerData::checkHasSkill(skill));
    bool serverHas = false;
    const auto server = ServerRole();
    for (const auto& learnt : server->SkillList) serverHas = serverHas || learnt->SkillId == skill;
    EXPECT_TRUE(serverHas);
    // The new level's bonus is in the role's totals on both sides, and so in its next fights.
    EXPECT_EQ(Proto::Marshal(*ServerData::GetRoleAttribute()), Proto::Marshal(*ServerRole()->RoleAttribute));
}

TEST_F(Training, AnAnswerInALaterRoundedSecondLetsTheNextCountdownEndPass) {
    ServerData::GetRoleAttribute()->Atk += 100000;
    Panel();
    Choose("lianshangpan");
    // The countdown starts again on a whole second W, so that its end falls on W + 11 and the answer, held 0.6 s,
    // arrives in the second that rounds to W + 12.
    const double whole = std::floor(game.Clock().WallSeconds()) + 1;
    game.Clock().SetWall(whole);
    Panel().FlashLianGongBtn();
    const auto takenAt = [&] {
        int64_t at = 0;
        servers->Inspect([&](sandbox::World& world) { at = world.Role(roleUid)->Training->TakenAt; });
        return at;
    };
    servers->Faults().Hold(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::LianGongRewardTake), 0.6);
    game.StepSeconds(11.05);
    game.StepSeconds(0.65);
    Settled();
    servers->Faults().Clear();
    EXPECT_EQ(takenAt(), int64_t(whole) + 11);
    EXPECT_EQ(Panel().lastSendTime, int64_t(whole) + 23);
    game.StepSeconds(10.35);  // the end at W + 22 is a second short
    Settled();
    EXPECT_EQ(takenAt(), int64_t(whole) + 11);
    game.StepSeconds(11);  // the end at W + 33 asks
    Settled();
    EXPECT_EQ(takenAt(), int64_t(whole) + 33);
}

// The panel is the chest loft's one door, shut until its stage is passed.
TEST_F(Training, TheChestDoorOpensTheChestLoftOnceItsStageIsPassed) {
    const std::string door = PathOf(Panel().GetNode()) + "/bg/cangbaoge";
    const auto* gate = ServerData::GetSystemUnlockCnf(static_cast<int32_t>(SystemType::CangeBaoGe));
    ServerData::GetRoleData()->PassMap.erase(gate->OpenCross);
    game.Tap(door);
    game.StepSeconds(0.2);  // the press, then the action
    EXPECT_THAT(Toasts(), Contains(gate->UnlockDesc));
    EXPECT_EQ(UIManager::GetInstance().secondaryPage->OpenCount(), 0u);

    ServerData::GetRoleData()->PassMap[gate->OpenCross] = true;
    game.Tap(door);
    game.StepSeconds(2.1);
    const PageFrame* top = UIManager::GetInstance().secondaryPage->Top();
    ASSERT_TRUE(top && top->childPage);
    EXPECT_TRUE(top->childPage->GetComponent<BoxLoftPage>());
    EXPECT_TRUE(top->childPage->ActiveInHierarchy());
}

}  // namespace
