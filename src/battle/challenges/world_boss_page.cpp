/*
 * Shows one boss at a time and carries a try at it from the tap to the reward window. StartBattle
 * opens and registers the instance battle page and sends the request; the answer then waits in
 * InstanceTurns until Replay may play it, and OnBattleEnd counts the try. Each way out of a taken
 * turn must reach Done, or the replays behind it would go on waiting. The tries left are held both
 * in ServerData and in _challengeTime, and a finished try lowers the two together.
 */
#include "battle/challenges/world_boss_page.h"

#include <fmt/format.h>

#include "battle/challenges/challenge_scenes.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/log_push.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Null until the logic service and its connection exist; both callers then stop before sending.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

void OpenAwardList(const std::string& listType) {
    WorldBossPage::SetAwardListType(listType);
    PageArgs args;
    args._buttonPlace = ButtonPlace::None;
    args._showBack = false;
    UIManager::OpenSecondaryPage(PageType::AwardListPage, args);
}

}  // namespace

int32_t WorldBossTriesLeft() { return ServerData::instanceData ? ServerData::instanceData->WorldBossLeftTime : 0; }

void WorldBossPage::RemapRefs(const engine::RefRemap& remap) {
    remap(_bossIcon);
    remap(_prev);
    remap(_next);
    remap(_start);
}

void WorldBossPage::Awake() {
    engine::Node& self = GetNode();
    _bossIcon = Utils::Find<engine::Image>(self, "BossIcon");
    _prev = Utils::Find<engine::Image>(self, "PrevBoss");
    _next = Utils::Find<engine::Image>(self, "NextBoss");
    _start = Utils::Find<engine::Image>(self, "StartBattle");
    _challengeTime = WorldBossTriesLeft();
    if (engine::Node* rank = self.Find("ToolBar/Rank"))
        Utils::Btn(*rank, [] { UIManager::OpenDialog(PageType::RankPage); });
    if (engine::Node* award = self.Find("ToolBar/RankAward")) Utils::Btn(*award, [] { OpenAwardList("Rank"); });
    if (engine::Node* award = self.Find("ToolBar/HarmAward")) Utils::Btn(*award, [] { OpenAwardList("Harm"); });
    engine::Ref<WorldBossPage> page = this;
    if (_prev)
        Utils::Btn(_prev->GetNode(), [page] {
            if (!page) return;
            // The index is static, so the handler needs the page only to redraw. It stops at the
            // first boss rather than wrapping round.
            if (_bossIndex > 0) --_bossIndex;
            page->UpdateBoss();
        });
    if (_next)
        Utils::Btn(_next->GetNode(), [page] {
            if (!page) return;
            // The size is made signed before the subtraction: an empty list gives -1 and the index
            // stays put, where an unsigned size would wrap to a huge number.
            if (_bossIndex < int32_t(page->_bossList.size()) - 1) ++_bossIndex;
            page->UpdateBoss();
        });
    if (_start)
        Utils::Btn(_start->GetNode(), [page] {
            // The empty check must come before the clamp below, whose upper bound would otherwise
            // be -1, under its lower bound.
            if (!page || page->_bossList.empty()) return;
            page->StartBattle(
                page->_bossList[size_t(std::clamp(_bossIndex, 0, int32_t(page->_bossList.size()) - 1))]->Id);
        });
    // Loaded after the buttons are bound, which is fine because their handlers read the list at
    // the tap.
    _bossList = ConfigManager::GetConfigList<PlanTable::WorldBoss>();
}

void WorldBossPage::OnEnable() {
    // Read again at each showing, since the count in ServerData may have changed since Awake.
    _challengeTime = WorldBossTriesLeft();
    UpdateBoss();
    // UpdateBoss returns early on an empty list without reaching the buttons, so they are set here
    // as well.
    UpdateButton();
    SetStartText(fmt::format("开始挑战 {}/{}", _challengeTime, kTriesADay));
    net::SocketTcp* net = Net();
    if (!net) return;
    // The ranking is asked for as the page is shown; its answer changes nothing here.
    net->RegistFunc<LogicSer::ResCommonRankList>(LogicSer::MsgId::CommonRankList, [](const auto&) {});
    net->SendDataToServer<LogicSer::ReqCommonRankList>(LogicSer::MsgId::CommonRankList);
}

void WorldBossPage::UpdateBoss() {
    if (_bossList.empty()) return;
    // The index outlives the page, so it is fitted to the list at hand: index 4 with three bosses
    // becomes 2.
    _bossIndex = std::clamp(_bossIndex, 0, int32_t(_bossList.size()) - 1);
    const auto& boss = *_bossList[size_t(_bossIndex)];
    if (_bossIcon) {
        _bossIcon->sprite = HotfixHost::ResourcesLoader::LoadAtlasSprite(kLogoAtlas, boss.Img);
        // The size is taken from the sprite, so it stays as it was when none was loaded.
        if (_bossIcon->sprite) _bossIcon->SetNativeSize();
    }
    if (auto* info = Utils::FindQuietly<engine::Text>(GetNode(), "Info")) info->text = boss.Explain;
    UpdateButton();
}

void WorldBossPage::UpdateButton() {
    // With three bosses, index 0 shows only the next button, index 1 both and index 2 only the
    // previous one.
    if (_prev) _prev->GetNode().SetActive(_bossIndex > 0);
    if (_next) _next->GetNode().SetActive(_bossIndex < int32_t(_bossList.size()) - 1);
}

void WorldBossPage::SetStartText(const std::string& text) {
    if (!_start) return;
    if (auto* label = Utils::FindQuietly<engine::Text>(_start->GetNode(), "Text")) label->text = text;
}

// Opens the page before it looks at the connection, so a tap during a replay still leads back to
// it. The boss id is passed by value and travels as the request's Kind.
void WorldBossPage::StartBattle(int32_t bossId) {
    if (_challengeTime == 0) return ExtentOfTips::Fly("请明日来战");
    BattleInstance* page = ChallengeScenes::OpenBattlePage(PageType::InstanceBattle, ButtonPlace::Left_Bottom);
    if (!page) return;
    ChallengeScenes::Register(ChallengeScenes::BattleType::InstanceBattle, *page);
    // While a replay of this scene is under way or waits its turn, the page is all a tap brings back.
    if (page->InBattle() || ChallengeScenes::InstanceTurns().Busy()) return;
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<WorldBossPage> self = this;
    net->SendAndListen<LogicSer::ReqWorldBossBattle, LogicSer::ResWorldBossBattle>(
        LogicSer::MsgId::WorldBattle, [bossId](LogicSer::ReqWorldBossBattle& request) { request.Kind = bossId; },
        [self](const Shared<LogicSer::ResWorldBossBattle>& answer) {
            if (!self) return;
            LogPush::NewLog(LogPush::LogType::GamePlay, [](LogPush::LogBean& bean) {
                bean.Message = "世界BOSS";
                bean.SdkName = ChallengeScenes::AccountName();
            });
            // Stays on the button until OnBattleEnd writes the count again, which includes the
            // time spent waiting for a turn.
            self->SetStartText("挑战中");
            // The turn may come much later, so the callback keeps the answer alive and tests the
            // page again. Once Replay is called, ending the turn is its duty.
            ChallengeScenes::InstanceTurns().Take([self, answer] {
                if (self) return self->Replay(answer);
                ChallengeScenes::InstanceTurns().Done();
            });
        },
        true);
}

void WorldBossPage::Replay(const Shared<LogicSer::ResWorldBossBattle>& answer) {
    // Looked up afresh, because the scene registered at the tap may be gone by the time the turn
    // comes.
    BattleInstance* scene = ChallengeScenes::Find(ChallengeScenes::BattleType::InstanceBattle);
    if (!scene) return ChallengeScenes::InstanceTurns().Done();
    // An answer without its record has nothing to replay: the try is over at once, and its window ends the turn.
    if (!answer->BattleData) return OnBattleEnd(answer->TotalReward);
    scene->readBattleData(answer->BattleData, 0, kRoundMills);
    engine::Ref<WorldBossPage> self = this;
    // A copy for the end callback, which ignores the replay's verdict: the reward window opens
    // after a win and a loss alike.
    const auto reward = answer->TotalReward;
    scene->battleEndInvoker = [self, reward](bool) {
        if (self) return self->OnBattleEnd(reward);
        ChallengeScenes::InstanceTurns().Done();
    };
}

void WorldBossPage::OnBattleEnd(const Serializer::List<Shared<LogicSer::Item>>& reward) {
    // Lowers both copies, so the button's text agrees with what the next OnEnable reads: from 3
    // tries both go to 2 and the text shows 2/3.
    if (ServerData::instanceData) --ServerData::instanceData->WorldBossLeftTime;
    --_challengeTime;
    SetStartText(fmt::format("开始挑战 {}/{}", _challengeTime, kTriesADay));
    // The callback below never reads the list, but by holding it keeps the items alive for as long
    // as the window keeps the callback.
    auto items = std::make_shared<Serializer::List<Shared<LogicSer::Item>>>(reward);
    TipsManager::GetInstance().ItemShowWindows(*items, "世界BOSS挑战完成", [items] {
        // Only the battle page closes, and only while it is still the page on top; the next replay may then start.
        ChallengeScenes::CloseBattlePageOnTop(PageType::InstanceBattle);
        ChallengeScenes::InstanceTurns().Done();
    });
}
