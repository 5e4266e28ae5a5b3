/*
 * Keeps the main-line battle going in a loop: ask the server, replay its record, then ask again at
 * once after a win or after a revival following a loss. SendBattleRequest is the one gate into the
 * loop; it returns while a request is pending, a battle plays or the role is dead, so the watchdog
 * may call it at any time. loopEpoch marks which run of the loop a late callback belongs to, and
 * StopBattleForNow raises it to make older ones void. battleTypeMap belongs to the class and holds
 * one scene for each battle type.
 */
#include "battle/main_line/battle_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "battle/replay/replay_seams.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "net/logic_service.h"
#include "platform/log.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/event_manager.h"
#include "toolkit/player_cache.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kBattleTemplate = "battleInstance/battleInstance";
constexpr const char* kAreaMusic = "voice_p/area/";
constexpr const char* kMapBackground = "common_p/battleMapBackGround/bgMap/";

// Null when the table has no row for the current map; each caller tests for that.
const PlanTable::GameMap* CurrentMapRow() {
    return extendOfConfig::GetConfigById<PlanTable::GameMap>(ServerData::curMap());
}

}  // namespace

// Without a parent this only looks up. With one, the first call clones the battle template under
// it, and later calls return that same scene while it lives.
BattleInstance* BattleManager::FindBattleInstanceWithType(BattleType type, engine::Node* parent) {
    if (const auto found = battleTypeMap.find(type); found != battleTypeMap.end()) {
        if (BattleInstance* battle = found->second.Get()) return battle;
        battleTypeMap.erase(found);  // its engine has ended
    }
    if (!parent) {
        platform::log::Warning("{}", kNoParentWarning);
        return nullptr;
    }
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(kBattleTemplate, {}, true);
    if (!prototype) return nullptr;
    engine::Node* node = prototype->Clone(parent);
    auto* battle = node->GetComponent<BattleInstance>();
    if (!battle) return nullptr;
    battle->InitBattlePage();
    // Stored only after the scene is initialised, so a failed load or a template without the
    // component leaves no entry and the next call tries again.
    battleTypeMap[type] = battle;
    return battle;
}

void BattleManager::RegisterBattleInstanceWithType(BattleType type, BattleInstance* battle) {
    if (!battle) return;
    // The first live scene of a type stays; an entry whose scene has ended is replaced.
    if (const auto found = battleTypeMap.find(type); found != battleTypeMap.end() && found->second) return;
    battle->InitBattlePage();
    battleTypeMap[type] = battle;
}

void BattleManager::RemapRefs(const engine::RefRemap& remap) {
    remap(deadProgress);
    remap(progress_bar);
    remap(placementRewardContent);
    remap(danYaoText);
    remap(mainRole);
    remap(rewardWindow);
    remap(dropContent);
    remap(dropToggleLabel);
}

void BattleManager::Awake() {
    instance = this;
    engine::Node& self = GetNode();

    BindDropList();
    progress_bar = Utils::FindQuietly<ProgressBarInvoker>(self, "progressBar");
    if (progress_bar) {
        engine::Node& bar = progress_bar->GetNode();
        if (engine::Node* notice = bar.Find("notice")) {
            // Hidden at first; the pointer entering the value shows it and leaving hides it again.
            notice->SetActive(false);
            engine::Ref<engine::Node> tip = notice;
            if (engine::Node* value = bar.Find("value")) {
                Utils::AddTriggersListener(*value, engine::PointerKind::Enter, [tip](engine::PointerEventData&) {
                    if (tip) tip->SetActive(true);
                });
                Utils::AddTriggersListener(*value, engine::PointerKind::Exit, [tip](engine::PointerEventData&) {
                    if (tip) tip->SetActive(false);
                });
            }
        }
    }
    danYaoText = Utils::FindQuietly<engine::Text>(self, "danyao");
    idleReward();
    FlashDanYao();
}

void BattleManager::OnDestroy() {
    if (taskCell) taskCell->Cancel();
    if (reviveTask) reviveTask->Cancel();
    if (idleCooldownTask) idleCooldownTask->Cancel();
    // A newer manager may already have put itself here in its own Awake, and must not be cleared
    // by the end of an older one.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

BattleInstance* BattleManager::MainLineScene() {
    engine::Node* field = GetNode().Find("battleField");
    // Falls back to this node when there is no battleField, so the lookup has a parent and can
    // build the scene if needed.
    return FindBattleInstanceWithType(BattleType::MainLine, field ? field : &GetNode());
}

// Only looks in the map, unlike MainLineScene, so asking never builds a scene.
bool BattleManager::InBattle() const {
    const auto found = battleTypeMap.find(BattleType::MainLine);
    if (found == battleTypeMap.end() || !found->second) {
        platform::log::Warning("{}", kNoParentWarning);
        return false;
    }
    return found->second->InBattle();
}

void BattleManager::StartBattle() {
    BattleInstance* scene = MainLineScene();
    flashMapBg();
    if (const auto& role = ServerData::GetRoleData(); role && role->DanYao) setDanYao(role->DanYao);

    // A repeated start replaces the watchdog, so that one runs and not several.
    if (taskCell) taskCell->Cancel();
    engine::Ref<BattleManager> me = this;
    // Restarts a loop that has stalled, for instance after a disconnect or an answer without a
    // record. While the loop is healthy, the gate in SendBattleRequest turns these calls away.
    taskCell = UIManager::NewRoundTask(kWatchdogMills, [me](TaskHelper::GameTaskCell& cell) {
        if (!me) return cell.Cancel();
        me->SendBattleRequest();
    });
    EventManager::Add(LogicService::kDisconnectEvent, this, &BattleManager::OnDisconnect);
    // Only a stop ends what the loop has under way: a start meanwhile leaves a pending answer and a running revival
    // to carry the loop on.
    SendBattleRequest();

    // What follows is done at the first start only.
    if (battleInit) return;
    battleInit = true;
    deadProgress = Utils::FindQuietly<ProgressBarInvoker>(GetNode(), "deadProgress");
    if (deadProgress) deadProgress->GetNode().SetActive(false);
    if (const auto* row = CurrentMapRow(); row && scene) scene->SetMapName(row->MapName);
}

// An answer lost with the connection would leave battleSend set and the gate shut for good;
// clearing it lets the next watchdog run ask again.
void BattleManager::OnDisconnect() { battleSend = refused = false; }

void BattleManager::SendBattleRequest() {
    // A refused request stays pending while the server's notice of it stands, so that a server refusing every
    // request shows one notice at a time and not one a watchdog run; once the player has closed it, this asks again.
    if (refused && !(LogicService::instance && LogicService::instance->net &&
                     LogicService::instance->net->NoticeStands(LogicSer::MsgId::OpenMainBattle)))
        battleSend = refused = false;
    // Either flag alone blocks the loop: the first until the revival ends, the second until an
    // answer, a disconnect, a stop or a closed error notice clears it.
    if (mainRoleDeadInMainBattle || battleSend) return;
    BattleInstance* scene = MainLineScene();
    if (!scene || scene->InBattle()) return;
    if (!LogicService::instance || !net::HasConnection(LogicService::instance->net, "the main-line battle")) return;
    // Set before sending, so that a further call finds the gate shut and an answer handled
    // straight away is not overwritten.
    battleSend = true;
    auto& connection = *LogicService::instance->net;
    engine::Ref<BattleManager> me = this;
    // Taken by value: a request sent in epoch 3 and answered after a stop has raised it to 4 is
    // dropped, and so cannot clear the flags of a newer request.
    const int64_t epoch = loopEpoch;
    // An error notice in answer releases the waiter with its flag set: the request is over, and the watchdog asks
    // again once its notice has gone, rather than the loop waiting for a reconnect.
    connection.ListenMsgIdWait(LogicSer::MsgId::OpenMainBattle, [me, epoch](bool error) {
        if (me && error && me->loopEpoch == epoch) me->refused = true;
    });
    connection.SendAndListen<LogicSer::ReqOpenMainBattle, LogicSer::ResOpenMainBattle>(
        LogicSer::MsgId::OpenMainBattle, [me, epoch](const Shared<LogicSer::ResOpenMainBattle>& answer) {
            if (!me || me->loopEpoch != epoch) return;  // asked before the loop stopped
            me->OnBattleAnswer(answer);
        });
}

void BattleManager::OnBattleAnswer(const Shared<LogicSer::ResOpenMainBattle>& answer) {
    // Cleared before any return below, so that an answer without a record leaves the gate open for
    // the watchdog.
    battleSend = refused = false;
    progress = static_cast<float>(answer->CurProgress);
    FlashBar();
    BattleInstance* scene = MainLineScene();
    if (!scene || !answer->BattleData) return;
    scene->readBattleData(answer->BattleData, 0, -1);
    // Taken anew after each record is read, so it follows the role of the current replay.
    mainRole = scene->GetMainRole();
    engine::Ref<BattleManager> me = this;
    // The server's result in the record decides what comes next; the flag the scene passes at the
    // end is ignored.
    const bool succeed = answer->BattleData->Succeed;
    scene->ListenBattleEnd([me, succeed, answer](bool) {
        if (me) me->listenMainBattleEnd(succeed, answer);
    });
}

void BattleManager::listenMainBattleEnd(bool succeed, const Shared<LogicSer::ResOpenMainBattle>& answer) {
    // The action is taken out before it is called, so it runs once, and a new one set from inside
    // it is kept for the next battle's end.
    if (auto clear = std::exchange(listenBattleEndClear, nullptr)) clear();
    PlayerCache::RemoveKey(kLastBattleKey);
    ConsumeDanYaoRound();

    if (answer->PassMap) {
        if (const auto& role = ServerData::GetRoleData()) {
            const int32_t map = ServerData::curMap();
            // Must be read before the insertion below, which would make every pass look like a
            // repeat. The cost time, by contrast, is overwritten at each pass.
            const bool first = !role->PassMap.contains(map);
            if (first) role->PassMap.insert_or_assign(map, true);
            role->BossRoundCostTimeMap.insert_or_assign(map, answer->CostMills);
            // Raised after both maps are updated, so listeners see the finished state, and only on
            // the first pass of a map.
            if (first) EventManager::Invoke(EventManager::EType::PassMainLine);
        }
    }

    if (succeed) return SendBattleRequest();
    // Shuts the gate, so the watchdog cannot start a battle during the revival.
    mainRoleDeadInMainBattle = true;
    engine::Ref<BattleManager> me = this;
    MainRoleDeadInvoker(kReviveSeconds, [me] {
        if (!me) return;
        // Must be cleared before SendBattleRequest, which would otherwise return at its gate.
        me->mainRoleDeadInMainBattle = false;
        if (me->deadProgress) me->deadProgress->GetNode().SetActive(false);
        me->SendBattleRequest();
    });
}

// Runs end after the given seconds, shown on the bar if there is one and by a plain timer if not.
void BattleManager::MainRoleDeadInvoker(float seconds, std::function<void()> end) {
    engine::Ref<BattleManager> me = this;
    const int64_t epoch = loopEpoch;
    // A stop of the loop meanwhile ends the revival: its end then does nothing.
    auto guarded = [me, epoch, end = std::move(end)] {
        if (me && me->loopEpoch == epoch && end) end();
    };
    if (!deadProgress) {
        // The task counts in milliseconds, so 5 seconds become 5000. It is kept so that a stop or
        // the manager's end can cancel it.
        reviveTask = UIManager::NewTask(seconds * 1000.0, std::move(guarded));
        return;
    }
    deadProgress->GetNode().SetActive(true);
    // The bar starts full and runs down to 0 over the revival.
    deadProgress->SetSize(1);
    deadProgress->Show(kReviving, 0, seconds, std::move(guarded));
}

void BattleManager::StopBattleForNow(const std::function<void()>& /*unused*/) {
    // From here on, request answers and revivals begun earlier no longer match and do nothing,
    // even where their task cannot be cancelled.
    ++loopEpoch;
    if (taskCell) taskCell->Cancel();
    taskCell = nullptr;
    if (reviveTask) reviveTask->Cancel();
    reviveTask = nullptr;
    // These flags must not outlast the stop, or the next StartBattle would find the gate shut.
    mainRoleDeadInMainBattle = false;
    battleSend = refused = false;
    if (deadProgress) deadProgress->GetNode().SetActive(false);
    // Looks in the map directly, since MainLineScene would build a scene just to stop it.
    if (const auto found = battleTypeMap.find(BattleType::MainLine); found != battleTypeMap.end() && found->second) {
        found->second->StopCurBattle();
        found->second->ClearAllMon(true);
    }
    ClearPlacementRewardList();
}

// Only stores the action and tells the player; listenMainBattleEnd runs it when the battle ends. A
// second call before then replaces the first action.
void BattleManager::ConfirmBattleEnd(std::function<void()> action) {
    listenBattleEndClear = std::move(action);
    ExtentOfTips::Fly(kConfirmBattleEndToast, ExtentOfTips::kYellow);
}

// ServerData must already hold the new map, as the bar and the background are drawn from its row.
// Progress is reset first because FlashBar draws it.
void BattleManager::ChangeMap() {
    progress = 0;
    FlashBar();
    flashMapBg();
    ClearPlacementRewardList();
}

void BattleManager::FlashBar() {
    const auto* row = CurrentMapRow();
    if (!row || !progress_bar) return;
    const float max = static_cast<float>(row->ProgressMax);
    // Caps the stored progress too, not just the drawing: 250 of 200 becomes 200 and a full bar,
    // while 50 of 200 fills 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
    if (progress > max) progress = max;
    const float fill = max > 0 ? progress / max : 0;
    progress_bar->Show(fmt::format("关卡进度  {}/{}", static_cast<int64_t>(progress), row->ProgressMax), fill,
                       kStageBarSeconds);
}

void BattleManager::flashMapBg() {
    BattleInstance* scene = MainLineScene();
    const auto* row = CurrentMapRow();
    if (!scene || !row) return;
    scene->SetMapName(row->MapName);
    // A map with background id 0 gets its name only; picture and music stay as they were.
    if (row->BgId == 0) return;
    const auto* bg = extendOfConfig::GetConfigById<PlanTable::GameMapBg>(row->BgId);
    if (!bg) return;
    if (!bg->Music.empty()) {
        const std::string clip = kAreaMusic + bg->Music;
        auto* audio = engine::Audio::Current();
        if (UIManager::instance && UIManager::instance->bgAudio && audio && audio->HasClip(clip)) {
            auto& source = *UIManager::instance->bgAudio;
            // Each start and map change comes through here; the test keeps a clip that is already
            // playing from starting over.
            if (source.clip != clip || !source.IsPlaying()) {
                source.clip = clip;
                source.loop = true;
                source.Play();
            }
        }
    }
    // Stays null when the row names no picture or it fails to load; the scene is still given it
    // together with the row's tree setting.
    std::shared_ptr<engine::Sprite> sprite;
    if (!bg->BgName.empty()) {
        if (auto loaded =
                HotfixHost::ResourcesLoader::Load<HotfixHost::SpritePtr>(kMapBackground + bg->BgName, {}, true))
            sprite = *loaded;
    }
    scene->SetBattleMapBg(sprite, bg->NeedTree);
}

bool BattleManager::MainLineMuted() {
    const auto found = battleTypeMap.find(BattleType::MainLine);
    // Without a live main-line scene the answer is false, meaning not muted.
    return found != battleTypeMap.end() && found->second && found->second->mute;
}

// Acts on the existing scene only: without one nothing is built and nothing is stored here.
void BattleManager::SetMuted(bool muted) {
    const auto found = battleTypeMap.find(BattleType::MainLine);
    if (found != battleTypeMap.end() && found->second) found->second->SetBattleMute(muted);
}
