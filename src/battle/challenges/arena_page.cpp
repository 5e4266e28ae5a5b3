/*
 * Runs the arena page and its single-match panel: the ranking, the point boxes, joining and
 * leaving the queue, and the replay of a finished match. The panel draws from the standing held in
 * ServerData, which server answers replace and pushed matches update. A pushed match changes the
 * counters at once, then waits for its turn on the scene that other fights share. Each turn taken
 * must be ended with Done on whatever path the replay takes, or the fights queued behind it would
 * wait. Callbacks hold a Ref to the panel and test it, since an answer may come after the panel is
 * gone.
 */
#include "battle/challenges/arena_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/challenges/challenge_scenes.h"
#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "tables/tables.h"
#include "toolkit/event_manager.h"
#include "toolkit/log_push.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Null when there is no service or no connection in it; the requests below then return without
// sending anything.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

std::vector<const PlanTable::ArenaPointBox*> Boxes() {
    return ConfigManager::GetConfigList<PlanTable::ArenaPointBox>();
}

// A label missing from the layout is passed over without an error.
void SetText(engine::Node& parent, std::string_view path, const std::string& text) {
    if (auto* label = Utils::FindQuietly<engine::Text>(parent, path)) label->text = text;
}

}  // namespace

// Creates whatever is missing, so callers always get a record, with default values until the
// server has answered. AskStanding replaces the whole object, so fetch the standing again in a
// later callback instead of keeping the reference.
LogicSer::SinglePkData& ArenaStanding() {
    if (!ServerData::pkBattleData) ServerData::pkBattleData = Shared<LogicSer::ResPkBattleData>::Make();
    auto& data = ServerData::pkBattleData->SingleData;
    if (!data) data = Shared<LogicSer::SinglePkData>::Make();
    return *data;
}

bool PlayerWon(const LogicSer::CleanBattleData& record, int64_t playerUid) {
    for (const auto& role : record.Roles) {
        // Succeed is told from the Friend camp's side, so it is turned round for a player on the
        // other one. With the player in another camp and Succeed false, false == false gives true:
        // the player won.
        if (role && role->Uid == playerUid) return (role->CampType == LogicSer::CampType::Friend) == record.Succeed;
    }
    // Reached when the player is not among the roles; the record's own result then stands.
    return record.Succeed;
}

// --- Arena.

void Arena::Awake() {
    engine::Node& self = GetNode();
    engine::Ref<engine::Node> single = self.Find("singleArena");
    if (engine::Node* content = self.Find("list/Viewport/Content"); content && content->ChildCount() > 0)
        Utils::Btn(*content->Child(0), [single] {
            // The panel is only switched on here; its OnEnable does the loading.
            if (single) single->SetActive(true);
        });
    if (engine::Node* back = self.Find("list/Viewport/Content/back"))
        Utils::Btn(*back, [] { UIManager::CloseSecondaryPage(); });
}

// --- SingleBattle.

void SingleBattle::RemapRefs(const engine::RefRemap& remap) {
    // Passes on the three references that Awake looks up; a further reference field would have to
    // be listed here to be remapped too.
    remap(rankView);
    remap(rewardView);
    remap(wait);
}

void SingleBattle::Awake() {
    engine::Node& self = GetNode();
    rankView = Utils::Find<InfinityScrollView>(self, "rankList/Viewport/Content");
    rewardView = Utils::Find<InfinityScrollView>(self, "rewardList/Viewport/Content");
    wait = self.Find("wait");
    // Called for its side effect: the standing exists from here on, even before the first answer.
    ArenaStanding();
    engine::Ref<SingleBattle> panel = this;
    engine::Ref<engine::Node> node = &self;
    if (engine::Node* close = self.Find("close"))
        Utils::Btn(*close, [node] {
            if (node) node->SetActive(false);
        });
    if (engine::Node* start = self.Find("startBtn"))
        Utils::Btn(*start, [panel] {
            if (panel) panel->Join();
        });
    if (engine::Node* min = self.Find("wait/btnMin"))
        Utils::Btn(*min, [panel] {
            // Only hides the waiting view. No quit is sent, so the player stays in the queue,
            // unlike with the button below.
            if (panel && panel->wait) panel->wait->SetActive(false);
        });
    if (engine::Node* quit = self.Find("wait/btn"))
        Utils::Btn(*quit, [panel] {
            if (panel) panel->Quit();
        });
    EventManager::Add(EventManager::EType::ZeroTime_Out, this, &SingleBattle::OnNewDay);
    EventManager::Add(LogicService::kDisconnectEvent, this, &SingleBattle::OnReEntered);
    // Registered once, at Awake, and only if a connection exists at that moment.
    if (net::SocketTcp* net = Net())
        net->RegistFunc<LogicSer::PkBattleNotify>(LogicSer::MsgId::PkBattleNotify,
                                                  [panel](const Shared<LogicSer::PkBattleNotify>& push) {
                                                      if (panel) panel->OnPush(push);
                                                  });
}

void SingleBattle::OnEnable() {
    // The ranking is asked for at each opening and drawn when the answer comes, while ReloadUI
    // draws at once from the standing already held.
    LoadRankList();
    ReloadUI();
}

void SingleBattle::OnNewDay() { AskStanding(); }

void SingleBattle::OnReEntered() {
    // The waiting view goes without a quit request, and the counters are asked for anew because
    // the held ones may be out of date.
    if (wait) wait->SetActive(false);
    AskStanding();
}

void SingleBattle::AskStanding() {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<SingleBattle> self = this;
    net->SendAndListen<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(
        LogicSer::MsgId::PkBattleData, [self](const Shared<LogicSer::ResPkBattleData>& answer) {
            // An answer without single-match data is ignored, so the standing held so far stays.
            if (!answer->SingleData) return;
            // Stored before the panel is tested, so the new standing is kept even if the panel has
            // gone.
            ServerData::pkBattleData = answer;
            if (self) self->ReloadUI();
        });
}

void SingleBattle::Join() {
    // Spares a request that the held counter already rules out. The counter itself is not lowered
    // here but in OnPush, when a match has come.
    if (ArenaStanding().LeftTimes <= 0) return ExtentOfTips::Fly("次数不足，无法匹配");
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<SingleBattle> self = this;
    net->SendAndListen<LogicSer::ReqSingleJoinBattle, LogicSer::ResSingleJoinBattle>(
        LogicSer::MsgId::SingleJoinBattle,
        [self](const auto&) {
            // The waiting view opens on the answer, not on the tap, so it does not show for a
            // request that got none.
            if (self && self->wait) self->wait->SetActive(true);
        },
        true);
}

void SingleBattle::Quit() {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<SingleBattle> self = this;
    net->SendAndListen<LogicSer::ReqSingleQuitBattle, LogicSer::ResSingleQuitBattle>(
        LogicSer::MsgId::SingleQuitBattle, [self](const auto&) {
            if (self && self->wait) self->wait->SetActive(false);
            ExtentOfTips::Fly("取消匹配");
        });
}

void SingleBattle::LoadRankList() {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<SingleBattle> self = this;
    net->SendAndListen<LogicSer::ReqCommonRankList, LogicSer::ResCommonRankList>(
        LogicSer::MsgId::CommonRankList,
        [](LogicSer::ReqCommonRankList& request) {
            request.RankType = LogicSer::RankType::SinglePk;
            request.Kind = 0;
        },
        [self](const Shared<LogicSer::ResCommonRankList>& answer) {
            if (self) self->loadRank(*answer);
        });
}

void SingleBattle::loadRank(const LogicSer::ResCommonRankList& answer) {
    if (!rankView) return;
    std::vector<Shared<LogicSer::RankBean>> rows;
    // Empty entries are dropped first, so the places shown run on without gaps.
    for (const auto& row : answer.List)
        if (row) rows.push_back(row);
    // Holds its own copy of the list, because rows may be filled after the answer has been let go.
    rankView->OnFill = [rows](engine::Node* row, int32_t index) {
        if (!row || index < 0 || size_t(index) >= rows.size()) return;
        const auto& bean = *rows[size_t(index)];
        if (auto* rank = Utils::FindQuietly<engine::Image>(*row, "rank")) {
            engine::Ref<engine::Image> image = rank;
            // The first four places have pictures of their own and the rest share number 0: index
            // 0 loads common/rank/1, index 3 common/rank/4 and index 4 common/rank/0.
            const std::string path = "common/rank/" + std::to_string(index < 4 ? index + 1 : 0);
            HotfixHost::ResourcesLoader::Load<HotfixHost::SpritePtr>(
                path,
                [image](const std::optional<HotfixHost::SpritePtr>& sprite) {
                    if (image && sprite) image->sprite = *sprite;
                },
                true);
        }
        SetText(*row, "rank/val", std::to_string(index + 1));
        if (auto* head = Utils::FindQuietly<engine::Image>(*row, "roleHead"))
            head->sprite = HotfixHost::LoadExtend::LoadHeadImg(bean.HeadImg.str());
        SetText(*row, "name", bean.Name.str());
        SetText(*row, "point", fmt::format("{}积分", bean.Val));
    };
    rankView->Setup(int32_t(rows.size()));
    rankView->InternalReload();
    rankView->itemGap = 5;
}

void SingleBattle::ReloadUI() {
    const auto& standing = ArenaStanding();
    if (rewardView) {
        // Rounds up, so a last row that is not full is still drawn. Ten boxes at four a row would
        // give (10 + 3) / 4 = 3 rows.
        const int32_t rows = (int32_t(Boxes().size()) + kBoxesARow - 1) / kBoxesARow;
        engine::Ref<SingleBattle> self = this;
        rewardView->OnFill = [self](engine::Node* row, int32_t index) {
            if (self && row) self->FillBoxRow(*row, index);
        };
        rewardView->Setup(rows);
        rewardView->InternalReload();
    }
    SetText(GetNode(), "point", fmt::format("本周积分:{}", standing.Point));
    SetText(GetNode(), "times", fmt::format("今日次数{}/{}", standing.LeftTimes, kFightsADay));
}

void SingleBattle::FillBoxRow(engine::Node& row, int32_t index) {
    const auto boxes = Boxes();
    const auto& standing = ArenaStanding();
    // The row's first child serves as the pattern for its other slots, so a row without children
    // cannot be filled.
    engine::Node* first = row.ChildCount() > 0 ? row.Child(0) : nullptr;
    if (!first) return;
    engine::Ref<SingleBattle> self = this;
    for (int32_t k = 0; k < kBoxesARow; ++k) {
        // The box's place in the whole list: at four a row, slot 1 of row 2 would show box 9,
        // counted from 0.
        const size_t at = size_t(index) * kBoxesARow + size_t(k);
        UtilsExtend::ReloadViewListWithOldChild(&row, k, first, [&](engine::Node* slot) {
            // The last row may have more slots than boxes left; the spare ones are hidden.
            if (at >= boxes.size()) return slot->SetActive(false);
            const auto& box = *boxes[at];
            if (auto* img = Utils::FindQuietly<engine::Image>(*slot, "img"))
                img->sprite = HotfixHost::ResourcesLoader::LoadAtlasSprite(kBoxAtlas, box.Icon);
            // The colour follows the same comparison as TapBox: with a need of 100, 99 points show
            // red and 100 show green.
            SetText(*slot, "Text",
                    UtilsExtend::ColorText(fmt::format("积分{}点领取", box.NeedPoint),
                                           standing.Point < box.NeedPoint ? "red" : "green"));
            const bool taken =
                std::find(standing.TakeList.begin(), standing.TakeList.end(), box.Id) != standing.TakeList.end();
            if (engine::Node* mark = slot->Find("taked")) mark->SetActive(taken);
            // Slots are used again on each reload, so the tap set while the box was still open has
            // to be taken off.
            if (taken) return Utils::ButtonUnset(*slot);
            // Points into the design table, not into the local list, which ends with this call;
            // the tap comes much later.
            const PlanTable::ArenaPointBox* row = &box;
            Utils::Btn(*slot, [self, row] {
                if (self) self->TapBox(*row);
            });
        });
    }
}

void SingleBattle::TapBox(const PlanTable::ArenaPointBox& box) {
    if (ArenaStanding().Point < box.NeedPoint) return ExtentOfTips::Fly("积分不足，无法领取");
    engine::Ref<SingleBattle> self = this;
    // Only the id is kept, so the confirmation and the answer do not depend on the box reference
    // passed in.
    const int32_t id = box.Id;
    ExtentOfTips::Confirm("确定领取该宝箱吗？", [self, id] {
        net::SocketTcp* net = Net();
        if (!net) return;
        net->SendAndListen<LogicSer::ReqSingleTakeReward, LogicSer::ResSingleTakeReward>(
            LogicSer::MsgId::SingleTakeReward, [id](LogicSer::ReqSingleTakeReward& request) { request.CnfId = id; },
            [self, id](const auto&) {
                // Marks the box as taken only after the server has answered, and without asking
                // for the whole standing again. The standing is fetched afresh because it may have
                // been replaced in the meantime.
                ArenaStanding().TakeList.push_back(id);
                if (self) self->ReloadUI();
            },
            true);
    });
}

void SingleBattle::OnPush(const Shared<LogicSer::PkBattleNotify>& push) {
    LogPush::NewLog(LogPush::LogType::GamePlay, [](LogPush::LogBean& bean) {
        bean.Message = "PK匹配";
        bean.SdkName = ChallengeScenes::AccountName();
    });
    // The counters are the player's at once; the replay takes its turn on the shared scene.
    auto& standing = ArenaStanding();
    // The points come as a new total and overwrite the old ones, while the fights left are counted
    // down here by one.
    standing.Point = push->SinglePoint;
    --standing.LeftTimes;
    ReloadUI();
    engine::Ref<SingleBattle> self = this;
    // The turn may come much later, when the panel is gone; it is then given back at once, so the
    // next fight can start.
    ChallengeScenes::InstanceTurns().Take([self, push] {
        if (self) return self->Replay(push);
        ChallengeScenes::InstanceTurns().Done();
    });
}

void SingleBattle::Replay(const Shared<LogicSer::PkBattleNotify>& push) {
    // A match that came without its fight has nothing to replay: no battle page opens, for this one has no Return of
    // its own and only a fight's end would close it. The match is over all the same.
    if (!push->BattleData) {
        platform::log::Warning("the arena's match came without its fight");
        if (wait) wait->SetActive(false);
        return ChallengeScenes::InstanceTurns().Done();
    }
    BattleInstance* page = ChallengeScenes::OpenBattlePage(PageType::InstanceBattle, ButtonPlace::None);
    // Without a page no fight will end and call Done, so the turn is given back here.
    if (!page) return ChallengeScenes::InstanceTurns().Done();
    BattleInstance* scene = ChallengeScenes::Register(ChallengeScenes::BattleType::ArenaPK, *page);
    scene->readBattleData(push->BattleData, 0, kRoundMills);
    scene->OpenDmgRecord(true);
    engine::Ref<SingleBattle> self = this;
    const auto record = push->BattleData;
    // The flag passed in is ignored: the result is read from the match record, which knows the
    // player's camp.
    scene->battleEndInvoker = [self, record](bool) {
        if (self) return self->OnBattleEnd(record);
        ChallengeScenes::InstanceTurns().Done();
    };
}

void SingleBattle::OnBattleEnd(const Shared<LogicSer::CleanBattleData>& record) {
    ExtentOfTips::Alert(PlayerWon(*record, ServerData::UUID()) ? "挑战成功" : "挑战失败", [] {
        // Runs when the player closes the message. The turn ends only after the battle page is
        // closed, so the next replay does not open its page while this one is still up.
        ChallengeScenes::CloseBattlePage(PageType::InstanceBattle);
        ChallengeScenes::InstanceTurns().Done();
    });
    // Stands outside the callback, so the waiting view goes as soon as the fight ends, not when
    // the message is closed.
    if (wait) wait->SetActive(false);
    ExtentOfTips::Fly("取消匹配");
}
