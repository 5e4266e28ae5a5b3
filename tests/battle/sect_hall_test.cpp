// The sect hall played against the sandbox: the seats drawn from the member list, the challenge checks, a seat won
// in a replayed battle with the ranks as the server holds them afterwards, a refused challenge, the disciple's own
// box, and a hall left open after leaving the sect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/challenges/master_home.h"
#include "battle/components.h"
#include "battle/main_line/battle_manager.h"
#include "engine/controls/text.h"
#include "items/sect_fixture.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/event_manager.h"
#include "ui/secondary_page.h"

namespace {

using ::testing::HasSubstr;
using Rank = LogicSer::MenPaiPersonType;

class SectHall : public SectTest {
  protected:
    SectHall() { battle::RegisterComponents(); }
    ~SectHall() override { BattleManager::ForgetBattleInstances(); }

    // Enters in the first sect at the rank, the sect's members asked for as the loading screen asks.
    void EnterAt(Rank rank, bool strong) {
        EnterInSect(1, rank, [strong](auto&, sandbox::RoleRecord& role) {
            if (!strong) return;
            auto& a = *role.Player->RoleAttribute;
            a.Hp = 50'000'000;
            a.Atk = a.Magic = 5'000'000;
            a.Def = a.MagicDef = 5'000'000;
        });
        Shared<LogicSer::ResSelfMenPaiData> data;
        LogicService::instance->net->SendAndListen<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(
            LogicSer::MsgId::SelfMenPaiData, [&](const auto& answer) { data = answer; });
        Until([&] { return bool(data); }, "the sect's members");
        ServerData::menPaiPageData(data);
    }
    std::string Seat(const std::string& name, const std::string& child = {}) {
        return hall + "/Background/" + name + (child.empty() ? "" : "/" + child);
    }
    bool Held(const std::string& name) { return game.Find(Seat(name, "HeadBox")).ActiveSelf(); }
    size_t OpenPages() { return UIManager::GetInstance().secondaryPage->OpenCount(); }
    // Steps the replay on until its result window shows; its title.
    std::string WaitForResult() {
        for (int second = 0; second < 120; ++second) {
            for (engine::Node* child : game.Find("UIManager").Children())
                if (auto* window = child->GetComponent<TipsNode>();
                    window && window->InUse() && child->ActiveInHierarchy())
                    return window->msgLine->GetComponent<engine::Text>()->text;
            game.StepSeconds(1);
        }
        throw driver::DriverError("the seat battle never ended");
    }
    void Challenge(const std::string& seat) {
        Press(Seat(seat));
        Press(ConfirmButton("yesBtn"));
        Until([&] { return OpenPages() == 2; }, "the battle page");
    }

    std::string hall;
};

TEST(SectHallRules, OnlyTheRankAboveMayBeChallenged) {
    EXPECT_EQ(ChallengeOf(2, 1), SeatChallenge::Allowed);
    EXPECT_EQ(ChallengeOf(1, 1), SeatChallenge::SameRank);
    EXPECT_EQ(ChallengeOf(1, 4), SeatChallenge::Lower);
    EXPECT_EQ(ChallengeOf(4, 0), SeatChallenge::TooHigh);
}

TEST_F(SectHall, AnElderSeesTheKeepersOnTheirSeatsAndWinsAGuardiansSeatAsTheServerDecides) {
    EnterAt(Rank::GuilderZhangLao, true);
    hall = OpenPage(PageType::MasterHome);
    EXPECT_EQ(game.TextOf(hall + "/Title/Text"), "丹侠派聚义厅");
    for (const char* seat :
         {"Leader", "Left", "Right", "Protect01", "Protect02", "Elder01", "Elder02", "Disciple01", "Disciple02"})
        EXPECT_TRUE(Held(seat)) << seat;
    // Every head sits in front of its frame, whose dark ring (83% of its width across) clears the head's own ring (93%
    // of the head's), so that no seal, crown or ring is cut.
    for (const char* box :
         {"Leader/HeadBox", "Left/HeadBox", "Right/HeadBox", "Protect01/HeadBox", "Protect02/HeadBox",
          "Elder01/HeadBox", "Elder02/HeadBox", "Disciple01/HeadBox", "Disciple02/HeadBox", "HeadBox"}) {
        engine::Node& head = game.Find(Seat(box, "Head"));
        engine::Node& frame = game.Find(Seat(box, "frame"));
        EXPECT_LT(frame.SiblingIndex(), head.SiblingIndex()) << box;
        EXPECT_GE(frame.Size().x * 0.83, head.Size().x * 0.93) << box;
    }
    // Three keepers are elders; the role holds the fourth elder's seat, lit.
    EXPECT_TRUE(game.Find(Seat("Disciple02", "HeadBox/Light")).ActiveSelf());
    EXPECT_FALSE(game.Find(Seat("Disciple02")).GetComponent<::Seat>()->IsNPC());
    EXPECT_TRUE(game.Find(Seat("Leader")).GetComponent<::Seat>()->IsNPC());
    EXPECT_THAT(game.TextOf(Seat("Disciple02", "HeadBox/Name/Text")), HasSubstr("\n长老"));
    EXPECT_FALSE(game.Find(hall + "/Background/HeadBox").ActiveSelf());
    EXPECT_EQ(game.TextOf(hall + "/ChallengeTime"), "今日剩余挑战次数：3");
    Shot("sect-hall");

    Press(Seat("Leader"));
    WaitForToast("暂无挑战资格");
    Press(Seat("Elder01"));
    WaitForToast("不能同级别对战");
    Press(Seat("Disciple02"));  // the role's own seat: a role of the account, before any rank is compared
    WaitForToast("不能与自己账号下的角色对战");

    const int64_t guardian = game.Find(Seat("Protect01")).GetComponent<::Seat>()->RoleUID();
    Challenge("Protect01");
    Shot("sect-hall-battle");
    EXPECT_EQ(WaitForResult(), "挑战成功");
    // The seat changed hands through the server's push, before the replay ended.
    EXPECT_EQ(ServerData::menPaiData->MenPaiLv, Rank::GuilderHufa);
    EXPECT_EQ(ServerRole()->RoleMenPaiData->MenPaiLv, Rank::GuilderHufa);
    EXPECT_EQ(ServerData::menPaiPageData()->PersonList.at(guardian)->TypeOfPerson, Rank::GuilderZhangLao);
    EXPECT_EQ(ServerData::menPaiData->LeftReplaceBattleTimes, 2);
    EXPECT_EQ(ServerRole()->RoleMenPaiData->LeftReplaceBattleTimes, 2);
    Press(ConfirmButton("confirmBtn"));
    game.StepSeconds(2.1);
    EXPECT_EQ(OpenPages(), 1u);
    EXPECT_EQ(game.TextOf(hall + "/ChallengeTime"), "今日剩余挑战次数：2");
    // Each rank is seated in the member list's order, the keepers before the players: the role sits second among
    // the guardians, and the beaten keeper, listed before the other elders, first among them.
    EXPECT_TRUE(game.Find(Seat("Protect02", "HeadBox/Light")).ActiveSelf());
    EXPECT_EQ(game.Find(Seat("Elder01")).GetComponent<::Seat>()->RoleUID(), guardian);
    Shot("sect-hall-won");
}

TEST_F(SectHall, ARefusedChallengeClosesTheBattlePageAndCostsNoChallenge) {
    EnterAt(Rank::GuilderZhangLao, false);
    hall = OpenPage(PageType::MasterHome);
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::MenPaiReplaceOfficer), 1,
                             "对方闭关中");
    Press(Seat("Protect02"));
    Press(ConfirmButton("yesBtn"));
    WaitForRefusal("对方闭关中");
    game.StepSeconds(2.1);
    EXPECT_EQ(OpenPages(), 1u);
    EXPECT_EQ(ServerData::menPaiData->LeftReplaceBattleTimes, 3);
    EXPECT_EQ(ServerRole()->RoleMenPaiData->LeftReplaceBattleTimes, 3);
}

TEST_F(SectHall, AChallengeLostWithTheConnectionClosesTheBattlePage) {
    EnterAt(Rank::GuilderZhangLao, false);
    hall = OpenPage(PageType::MasterHome);
    const auto id = static_cast<int32_t>(LogicSer::MsgId::MenPaiReplaceOfficer);
    servers->Faults().Hold(sandbox::ServerKind::Game, id);
    Challenge("Protect02");
    // The session raises this once it has reconnected; the challenge's answer never comes on the new connection.
    EventManager::Invoke(LogicService::kDisconnectEvent);
    game.StepSeconds(2.1);
    EXPECT_EQ(OpenPages(), 1u);
    EXPECT_EQ(ServerData::menPaiData->LeftReplaceBattleTimes, 3);
}

// The battle page has no Return: an answer without its fight closes it, as a refusal does.
TEST_F(SectHall, AChallengeAnsweredWithoutItsFightClosesTheBattlePage) {
    EnterAt(Rank::GuilderZhangLao, false);
    hall = OpenPage(PageType::MasterHome);
    const auto id = static_cast<int32_t>(LogicSer::MsgId::MenPaiReplaceOfficer);
    servers->Faults().Hold(sandbox::ServerKind::Game, id);
    Challenge("Protect02");
    game.Find(hall).GetComponent<MasterHome>()->OnReplaceAnswer(Shared<LogicSer::ResMenPaiReplaceOfficer>::Make());
    game.StepSeconds(2.1);
    EXPECT_EQ(OpenPages(), 1u);
    EXPECT_EQ(ServerData::menPaiData->LeftReplaceBattleTimes, 3);
    // The server's own answer, come late, finds no challenge waiting for it.
    servers->Faults().Release(sandbox::ServerKind::Game, id);
    game.WaitForServer([&] { return ServerRole()->RoleMenPaiData->LeftReplaceBattleTimes == 2; }, 10, "the fight");
    game.StepSeconds(2.1);
    EXPECT_EQ(OpenPages(), 1u);
    EXPECT_FALSE(
        BattleManager::FindBattleInstanceWithType(BattleManager::BattleType::MenPaiBattle, nullptr)->InBattle());
}

TEST_F(SectHall, ADisciplesOwnBoxRisesFromBelowAndNoChallengeIsLeftAfterTheDaysThree) {
    EnterAt(Rank::GuilderMenTu, false);
    ServerData::menPaiData->LeftReplaceBattleTimes = 0;
    const std::string path = UIManager::OpenSecondaryPage(PageType::MasterHome, {ButtonPlace::None})->Path();
    hall = path;
    game.Step();
    engine::Node& box = game.Find(hall + "/Background/HeadBox");
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_LT(box.anchoredPosition.y, -600);
    game.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(box.anchoredPosition.y, 300);
    EXPECT_THAT(game.TextOf(hall + "/Background/HeadBox/Name/Text"), HasSubstr("\n门徒"));
    Press(Seat("Elder01"));
    WaitForToast("请明日再来挑战");
}

TEST_F(SectHall, AHallLeftOpenAfterLeavingTheSectDoesNothingOnATap) {
    EnterAt(Rank::GuilderZhangLao, false);
    hall = OpenPage(PageType::MasterHome);
    ServerData::LeaveMenPai();
    Press(Seat("Protect01"));
    game.StepSeconds(0.5);
    EXPECT_TRUE(TipsManager::GetInstance().ShowingToasts().empty());
    EXPECT_THROW(ConfirmButton("yesBtn"), driver::DriverError);
    EXPECT_EQ(OpenPages(), 1u);
}

}  // namespace
