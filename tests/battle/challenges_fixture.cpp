/*
 * Brings the game to the point where the challenge pages can be played, then gives the tests their
 * shared steps. Construction clears the battle scenes and turns, then blocks until both answers
 * have been stored in the static ServerData; destruction empties those two records again, so they
 * do not reach the next test. The strength helpers change the server's role and the client's copy
 * together. Failed lookups throw DriverError where a reference or a text is due.
 */
#include "challenges_fixture.h"

#include <ctime>

#include "battle/components.h"
#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "ui/secondary_page.h"

ChallengesTest::ChallengesTest() {
    battle::RegisterComponents();
    BattleManager::ForgetBattleInstances();
    ChallengeScenes::InstanceTurns().Reset();
    auto& net = *LogicService::instance->net;
    // Both callbacks write these locals by reference, so the constructor may not return before
    // both have run; the Pump below holds it here.
    bool instance = false, arena = false;
    net.SendAndListen<LogicSer::ReqInstanceData, LogicSer::ResInstanceData>(
        LogicSer::MsgId::InstanceData, [&](const Shared<LogicSer::ResInstanceData>& data) {
            ServerData::instanceData = data;
            instance = true;
        });
    net.SendAndListen<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(
        LogicSer::MsgId::PkBattleData, [&](const Shared<LogicSer::ResPkBattleData>& data) {
            ServerData::pkBattleData = data;
            arena = true;
        });
    Pump([&] { return instance && arena; }, "the instance and arena data");
}

ChallengesTest::~ChallengesTest() {
    ChallengeScenes::InstanceTurns().Reset();
    ServerData::instanceData = {};
    ServerData::pkBattleData = {};
}

namespace {

void SetStrength(LogicSer::Attribute& a, int64_t hp, int32_t atk, int32_t def) {
    a.Hp = hp;
    a.Atk = atk;
    a.Magic = atk;
    a.Def = def;
    a.MagicDef = def;
    a.HpRate = 0;
}

}  // namespace

void ChallengesTest::MakeRoleStrong() {
    auto change = [](LogicSer::GamePlayer& role) {
        // Five billion does not fit 32 bits (the limit is 2147483647), which is why hp is an
        // int64_t.
        SetStrength(*role.RoleAttribute, 5000000000, 20000000, 5000000);
        role.RoleAttribute->AntiDmgReturn = 1000;  // no boss's thorns shorten the fight
    };
    ChangeServerRole(change);
    change(*ServerData::GetRoleData());
}

void ChallengesTest::MakeRoleWeak() {
    auto change = [](LogicSer::GamePlayer& role) { SetStrength(*role.RoleAttribute, 10, 1, 0); };
    ChangeServerRole(change);
    change(*ServerData::GetRoleData());
}

void ChallengesTest::ReplayToEnd(BattleInstance& scene, double seconds) {
    game.WaitFor([&] { return !scene.InBattle(); }, seconds, "the end of the replay");
    game.StepSeconds(0.5);
}

void ChallengesTest::PassMidnight() {
    const auto now = static_cast<std::time_t>(game.Clock().WallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // Hour 24 is left for mktime to normalise, month ends included: from 31 January 15:30:00 it
    // gives 1 February 00:00:01, 30601 seconds on. The -1 lets mktime work out daylight saving for
    // the new day.
    local.tm_hour = 24;
    local.tm_min = 0;
    local.tm_sec = 1;
    local.tm_isdst = -1;
    const double next = static_cast<double>(std::mktime(&local));
    // The client's reset counts the role's days.
    const int32_t day = ServerData::GetRoleData()->NowCreateDay;
    game.Clock().Advance(next - game.Clock().WallSeconds());
    Pump([&] { return ServerData::GetRoleData()->NowCreateDay > day; }, "the midnight reset");
}

size_t ChallengesTest::OpenPages() { return shell->secondaryPage->OpenCount(); }

std::string ChallengesTest::TopPage() {
    const PageFrame* top = shell->secondaryPage->Top();
    return top && top->childPage ? top->childPage->name : std::string();
}

bool ChallengesTest::WindowSays(const std::string& text) {
    // With no window open TopWindowText throws; that counts as "no", so the check can serve as a
    // wait condition.
    try {
        return TopWindowText() == text;
    } catch (const driver::DriverError&) {
        return false;
    }
}

BattleInstance& ChallengesTest::InstanceScene() {
    auto* scene = ChallengeScenes::Find(ChallengeScenes::BattleType::InstanceBattle);
    if (!scene) scene = ChallengeScenes::Find(ChallengeScenes::BattleType::ArenaPK);
    if (!scene) throw driver::DriverError("no instance battle scene");
    return *scene;
}

void ChallengesTest::TapNode(engine::Node& node) {
    // The check comes first because TapAt gets only a point and would hit whatever lies there.
    game.CheckReachable(node);
    game.TapAt(game.CentreOf(node));
}

std::string ChallengesTest::TextIn(engine::Node& parent, std::string_view path) {
    engine::Node* node = parent.Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) throw driver::DriverError("no text " + std::string(path));
    return text->text;
}

void ChallengesTest::TapReturn(engine::Node& page) {
    // Return belongs to the frame, so it is searched from the page's parent.
    engine::Node* back = page.Parent() ? page.Parent()->Find("Return") : nullptr;
    if (!back) throw driver::DriverError("the page has no Return");
    TapNode(*back);
}
