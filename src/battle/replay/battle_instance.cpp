/*
 * Steps a recorded battle through the scene. readBattleData places the units, applies the rounds
 * before the start index at once, and starts a timer; on its ticks RoundTick passes the entries of
 * one round to HandleEntry, and EndReplay reports the result after the last. Units are looked up
 * by uid in roleMap. battleRoundUid changes with every replay, and code that calls handlers
 * compares it afterwards, because a handler may start another replay. InitBattlePage has to bind
 * the scene nodes first, so readBattleData and the map and meter setters call it themselves.
 */
#include "battle/replay/battle_instance.h"

#include <algorithm>
#include <limits>
#include <span>

#include "battle/replay/replay_seams.h"
#include "battle/replay/role.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "tables/config_manager.h"
#include "toolkit/conversion.h"
#include "toolkit/number_format.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* kFlyTemplate = "fly/fly";
constexpr const char* kHitTextTemplate = "fly/bloodHit";

// A missing path or component gives an empty Ref, so a scene may lack optional parts; users of
// these fields test them first.
template <class T>
engine::Ref<T> ComponentAt(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

engine::Ref<engine::Node> NodeAt(engine::Node& root, std::string_view path) { return root.Find(path); }

}  // namespace

void BattleInstance::Awake() { InitBattlePage(); }

void BattleInstance::Start() { GetNode().StartRoutine(PrepareEffectNodes(), "BattleInstance.PrepareEffectNodes"); }

// The flag makes later calls harmless. Without it, a second call would blank the map name and hide
// HP bars that are in use.
void BattleInstance::InitBattlePage() {
    if (load_) return;
    load_ = true;
    engine::Node& root = GetNode();
    dmgRecord = ComponentAt<engine::Text>(root, "dmgBg/value");
    buffContentList = NodeAt(root, "buffList/mask/list");
    mapName = ComponentAt<engine::Text>(root, "mapName");
    if (mapName) mapName->text.clear();
    mainRoleHp = ComponentAt<ProgressBarInvoker>(root, "barGroup/mainRoleHp");
    bossHp = ComponentAt<ProgressBarInvoker>(root, "barGroup/bossHp");
    if (mainRoleHp) mainRoleHp->GetNode().SetActive(false);
    if (bossHp) bossHp->GetNode().SetActive(false);
    recyclePool = NodeAt(root, "recyclePool");
    battleField = NodeAt(root, "battleField");
    buffTips = NodeAt(root, "buffTips");
    mapBg = ComponentAt<engine::Image>(root, "mapBg");
    tileMapBg = ComponentAt<engine::Image>(root, "mapBg/tileMapBg");
    if (tileMapBg) tileMapBg->GetNode().SetActive(false);
    config = &ConfigManager::GetInstance();
    flashBuffList();
}

// Covers the node and component references that InitBattlePage binds; one added there belongs here
// too.
void BattleInstance::RemapRefs(const engine::RefRemap& remap) {
    remap(buffContentList);
    remap(battleField);
    remap(buffTips);
    remap(mainRoleHp);
    remap(bossHp);
    remap(mapBg);
    remap(tileMapBg);
    remap(dmgRecord);
    remap(recyclePool);
    remap(mapName);
}

// Makes one clone per frame to spread the cost of the fifty over time. The counter is a member, so
// a routine started again goes on from where the last one stopped. The pool is tested on each
// pass, since it may disappear between frames.
engine::Routine BattleInstance::PrepareEffectNodes() {
    for (; preparedEffectNodes < kPreparedEffectNodes; ++preparedEffectNodes) {
        engine::Node* prototype = engine::Templates::Current().Prototype(kFlyTemplate);
        if (!prototype || !recyclePool) co_return;
        engine::Node* node = prototype->Clone(recyclePool.Get());
        SrcAnimator* animator = node->GetComponent<SrcAnimator>();
        if (!animator) animator = node->AddComponent<SrcAnimator>();
        node->SetActive(false);
        flyBatleImgList.push_back(animator);
        co_await engine::NextFrame{};
    }
}

// A null record is logged and leaves any running replay as it was. Units already on the field are
// not cleared here: PutOnField updates those whose uid appears again.
void BattleInstance::readBattleData(const Shared<LogicSer::CleanBattleData>& battleData, int32_t index,
                                    int32_t roundMills) {
    if (!battleData) {
        platform::log::Error("data is null");
        return;
    }
    InitBattlePage();
    index = std::max(index, 0);
    totalDmgValue = maxDmgValue = 0;
    battleStart = true;
    bossMet = false;
    // The rate grows with the length of a round: 158 ms gives 2, 79 ms gives 1. It is computed
    // before roundMills gets its default below, and 0 or less also gives 1.
    speedRate = roundMills >= 1 ? float(roundMills) / float(battleGapConst) : 1.0f;
    // The new id retires the previous replay, whose timer finds that its own id no longer matches
    // and cancels itself.
    battleRoundUid = UtilsExtend::UUID();
    // Every flow replays the player's own role; a record without it leaves no main role rather than one of an
    // earlier replay that the pool may have handed to someone else since.
    mainRole = nullptr;
    replayData = battleData;
    if (mainRoleHp) mainRoleHp->GetNode().SetActive(true);
    for (const auto& info : battleData->Roles)
        if (info) PutOnField(*info);
    // Has to follow the placing of the roles, because PutOnField is what sets bossMet.
    if (bossHp) {
        bossHp->GetNode().SetActive(bossMet);
        if (bossMet) bossHp->Show("100", 1, 0);
    }
    if (roundMills <= 0) roundMills = battleGapConst;
    const auto& rounds = battleData->Rounds;
    // With index 3, rounds 0 to 2 are applied here and the first tick plays round 3.
    for (int32_t r = 0; r < index && r < int32_t(rounds.size()); ++r) {
        if (!rounds[r]) continue;
        for (const auto& data : rounds[r]->Data)
            if (data) CatchUp(*data, index);
    }
    roundIndex = index;
    const engine::Ref<BattleInstance> self = this;
    const int64_t replayId = battleRoundUid;
    lastRoundTask = UIManager::NewRoundTask(roundMills, [self, replayId](TaskHelper::GameTaskCell& cell) {
        if (!self || self->battleRoundUid != replayId) return cell.Cancel();
        self->RoundTick(cell);
    });
}

// A unit that is already standing is reset in place, so a uid never gets a second body; otherwise
// one is obtained for the field and registered. Without a battle field only standing units are
// updated.
void BattleInstance::PutOnField(const LogicSer::BattleRole& info) {
    if (info.Kind == LogicSer::RoleKind::RoleTypeBoss) bossMet = true;
    const engine::Vec2 position =
        info.Position ? engine::Vec2(float(info.Position->X), float(info.Position->Y)) : engine::Vec2{};
    Role* unit = UnitOf(info.Uid);
    if (unit) {
        unit->hpMax = info.MaxHp;
        unit->curHp = info.Hp;
        unit->initPosition = position;
        unit->GetNode().SetLocalPosition(position);
        unit->RoleInitState(info);
    } else if (battleField) {
        unit = Role::getPlayerInsatnce(*battleField);
        if (!unit) return;
        unit->Init(info, *this);
        roleMap[info.Uid] = unit;
    }
    if (!unit) return;
    for (const auto& buff : info.BuffList)
        if (buff) unit->BuffEffect(buff->Id, buff->DelayMills, battleRoundUid);
    if (IsPlayer(info.Uid)) mainRole = unit;
}

// The immediate counterpart of HandleEntry: a move sets the final position without a tween, and
// damage is applied without an attack. Drops, recovery and buff damage are not replayed here.
// Every entry gets the same clock time, for instance 5 * 79 = 395 ms for index 5.
void BattleInstance::CatchUp(const LogicSer::BattleData& data, int32_t index) {
    Role* actor = UnitOf(data.SelfUid);
    if (!actor) return;
    if (data.MovingTo) {
        actor->initPosition = {float(data.MovingTo->X), float(data.MovingTo->Y)};
        actor->GetNode().SetLocalPosition(actor->initPosition);
        return;
    }
    targetDmageFunc(data.BattleDamageInfoList, *actor, index * battleGapConst, nullptr);
    if (data.SelfDead) actor->RoleDead(true);
}

void BattleInstance::RoundTick(TaskHelper::GameTaskCell& cell) {
    // The handler is copied before the call, so it may replace itself while running. It receives
    // the number of rounds finished so far, and if it stops the battle, the next line ends the
    // timer.
    if (const auto call = onBattleUpdate) call(roundIndex);
    if (!replayData) return cell.Cancel();
    const Shared<LogicSer::CleanBattleData> record = replayData;  // a handler may start the next replay
    const int32_t rounds = int32_t(record->Rounds.size());
    // A record of three rounds plays on three ticks and ends on the fourth, so the last round gets
    // its full gap before the result.
    if (roundIndex == rounds) return EndReplay();
    if (roundIndex > rounds) return;
    ++roundIndex;
    const auto& round = record->Rounds[roundIndex - 1];
    // The index has already advanced, so an empty round still takes up its tick and the clock
    // stays in step.
    if (!round) return;
    // Battle time, not replay time: the tenth round is at 790 ms at any replay speed.
    const int32_t curMills = roundIndex * battleGapConst;
    const int64_t replayId = battleRoundUid;
    for (const auto& data : round->Data) {
        if (battleRoundUid != replayId) return;  // stopped or replaced from inside this round
        if (data) HandleEntry(data, curMills);
    }
}

// A move excludes everything else in its entry, while drops are handled along with what follows.
// Per-second data then applies its damage list directly; only an entry without it becomes an
// attack. An entry whose actor is not on the field is skipped.
void BattleInstance::HandleEntry(const Shared<LogicSer::BattleData>& entry, int32_t curMills) {
    const LogicSer::BattleData& data = *entry;
    Role* actor = UnitOf(data.SelfUid);
    if (!actor) return;
    if (data.MovingTo) {
        // Set to the destination before the tween starts, so anything reading it during the walk
        // sees where the unit will stand.
        actor->initPosition = {float(data.MovingTo->X), float(data.MovingTo->Y)};
        // Speed is a duration in milliseconds: 790 becomes a walk of 0.79 seconds, and a negative
        // value becomes 0.
        engine::TweenLocalPosition(actor->GetNode(), actor->initPosition, std::max(0, data.Speed) / 1000.0)
            .SetEase(engine::Ease::Linear);
        return;
    }
    if (!data.DropItem.empty()) {
        // The span only views the list in the record, which the copy held by RoundTick keeps alive
        // during both calls.
        const std::span<const ServerData::ItemPtr> items(data.DropItem.data(), data.DropItem.size());
        ServerData::AddItemToPackage(items, !mute);
        ReplaySeams::PutInPlacementRewardList(items);
    }
    if (data.BattlePerSecData) {
        const auto& perSecond = *data.BattlePerSecData;
        // Recovery and each buff damage below pass on the same SelfCurHp from the record; the HP
        // is not added up from the amounts.
        if (perSecond.SelfRecover > 0) actor->roleAddHp(perSecond.SelfRecover, data.SelfCurHp, false);
        for (const auto& damage : perSecond.BuffDamage) {
            if (!damage) continue;
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Buff>(damage->Id);
            // Damage from a buff without a table row is neither shown nor metered.
            if (!row) continue;
            if (dmgRecordOpen && !IsPlayer(data.SelfUid)) MakeDmgRecord(damage->Dmg, curMills);
            actor->roleBuffDmg(damage->Dmg, data.SelfCurHp, row->FlotingText);
        }
        if (!data.BattleDamageInfoList.empty()) targetDmageFunc(data.BattleDamageInfoList, *actor, curMills, nullptr);
        // Death comes last because the calls above still work on the actor.
        if (data.SelfDead) actor->RoleDead(true);
        return;
    }
    if (!data.BattleDamageInfoList.empty()) AttackEntry(*actor, entry, curMills);
}

// battleStart is cleared before any handler runs, so the handlers see the battle as over. A
// missing record counts as a defeat.
void BattleInstance::EndReplay() {
    if (lastRoundTask) lastRoundTask->end = true;
    lastRoundTask = nullptr;
    battleStart = false;
    if (bossHp) bossHp->GetNode().SetActive(false);
    const Shared<LogicSer::CleanBattleData> record = replayData;
    const bool succeed = record && record->Succeed;
    if (!succeed) {
        if (const auto call = deadInvoker) call();
        if (mainRoleHp) mainRoleHp->GetNode().SetActive(false);
        // Only the main role of this field: one that died and went back to the pool belongs to no one here.
        if (Role* role = mainRole.Get(); role && role->manager.Get() == this) role->RoleDead(true);
    }
    const int64_t replayId = battleRoundUid;
    if (const auto call = battleEndInvoker) call(succeed);
    // The end call may have started the next replay, whose units must stay.
    if (battleRoundUid == replayId) {
        if (speedDown) {
            engine::Engine::Current().GetTime().SetTimeScale(kSlowMotionScale);
            // The scale returns to 1 whatever it was before. The callback captures nothing, so it
            // works even when the scene is gone by then.
            UIManager::NewTask(kSlowMotionMills, [] { engine::Engine::Current().GetTime().SetTimeScale(1); });
        }
        // The main role stays on the field, where the next replay finds it by its uid.
        ClearAllMon(false);
    }
    ++roundIndex;
}

// Clearing replayData also makes RoundTick cancel its cell when its own update handler was the one
// to stop the battle.
void BattleInstance::StopCurBattle() {
    if (lastRoundTask) lastRoundTask->Cancel();
    lastRoundTask = nullptr;
    ClearAllMon(true);
    battleStart = false;
    replayData = nullptr;
}

// Works on a copy because a dying unit leaves roleMap, which would break a loop over the map
// itself. The copies are Refs, tested one by one, as one death may take other units with it.
void BattleInstance::ClearAllMon(bool all) {
    std::vector<engine::Ref<Role>> units;
    for (const auto& [uid, unit] : roleMap) units.push_back(unit);
    for (const auto& unit : units) {
        Role* role = unit.Get();
        if (role && (all || !role->isMainRole())) role->RoleDead(false);
    }
    // Removes entries whose unit no longer exists, which the loop above passed over.
    std::erase_if(roleMap, [](const auto& entry) { return !entry.second; });
}

// An unknown uid and a unit that no longer exists both give null.
Role* BattleInstance::UnitOf(int64_t uid) const {
    const auto found = roleMap.find(uid);
    return found == roleMap.end() ? nullptr : found->second.Get();
}

bool BattleInstance::IsPlayer(int64_t uid) const { return uid == ServerData::UUID(); }

// A null sprite disables the picture but leaves the old sprite assigned; the tile layer is
// switched independently of it.
void BattleInstance::SetBattleMapBg(const std::shared_ptr<engine::Sprite>& sprite, bool needRandomTile) {
    InitBattlePage();
    if (!mapBg) return;
    mapBg->SetEnabled(sprite != nullptr);
    if (sprite) mapBg->sprite = sprite;
    if (tileMapBg) tileMapBg->GetNode().SetActive(needRandomTile);
}

void BattleInstance::SetMapName(const std::string& name) {
    InitBattlePage();
    if (mapName) mapName->text = name;
}

// Switches the parent of the text, so the panel around it goes too. The totals are kept.
void BattleInstance::OpenDmgRecord(bool open) {
    InitBattlePage();
    dmgRecordOpen = open;
    if (dmgRecord && dmgRecord->GetNode().Parent()) dmgRecord->GetNode().Parent()->SetActive(open);
}

void BattleInstance::MakeDmgRecord(int64_t value, int32_t curMills) {
    totalDmgValue += value;
    maxDmgValue = std::max(maxDmgValue, value);
    // Damage per second of battle time: a total of 1580 after 790 ms gives 2000. Time 0 gives 0
    // instead of a division by zero.
    const int64_t rate = curMills == 0 ? 0 : totalDmgValue * 1000 / curMills;
    if (dmgRecord)
        dmgRecord->text = "伤害总量:" + UtilsExtend::NumShowChinese(totalDmgValue) +
                          "\r\n每秒输出:" + UtilsExtend::NumShowChinese(rate) +
                          "/s\r\n最大输出:" + UtilsExtend::NumShowChinese(maxDmgValue);
}

// Works in steps of a hundredth of a percent: 333 of 1000 HP gives 3330 and a fill of 0.333. HP or
// a maximum of 0 or less empties the bar, and HP above the maximum fills it.
void BattleInstance::SetBattleHpBarState(int64_t hp, int64_t max, bool isMainRole) {
    int64_t ratio = 0;
    if (hp > 0 && max > 0)
        // An HP too large to multiply in 64 bits is past any bar's precision: the ratio comes from its quotient.
        ratio = hp <= std::numeric_limits<int64_t>::max() / 10000 ? hp * 10000 / max
                                                                  : int64_t((long double)hp / max * 10000);
    ratio = std::clamp<int64_t>(ratio, 0, 10000);
    const auto& bar = isMainRole ? mainRoleHp : bossHp;
    if (!bar) return;
    const double part = double(ratio) / 10000.0;
    bar->Show(UtilsExtend::DotLeft(part * 100, 1), float(part), 0);
}

// Keeps the whole child inside a field centred on its origin: a child 100 wide in a field 600 wide
// gets x from -250 to 250.
engine::Vec2 BattleInstance::GetRandomPositionInGroup(engine::Vec2 sizeOfChild) const {
    const engine::Vec2 field = battleField ? battleField->Size() : engine::Vec2{};
    return {UtilsExtend::RandomRange(sizeOfChild.x / 2 - field.x / 2, field.x / 2 - sizeOfChild.x / 2),
            UtilsExtend::RandomRange(sizeOfChild.y / 2 - field.y / 2, field.y / 2 - sizeOfChild.y / 2)};
}

// Reuses the text that has waited longest, or instantiates one; null without a pool, a template or
// a Text on it.
engine::Text* BattleInstance::GetTextNode() {
    while (!hitEffectTxt.empty()) {
        engine::Text* text = hitEffectTxt.front().Get();
        hitEffectTxt.pop_front();
        if (!text) continue;
        // Nothing of its last flight may reach its next one.
        engine::KillTweens(*text);
        engine::KillTweens(text->GetNode());
        text->GetNode().SetActive(true);
        // A reused node keeps its old place among its siblings, so it is moved to the end.
        text->GetNode().SetAsLastSibling();
        return text;
    }
    if (!recyclePool) return nullptr;
    engine::Node* node = engine::Templates::Current().Instantiate(kHitTextTemplate, recyclePool.Get());
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

// Tweens are not stopped here but when GetTextNode hands the text out again. Each text is returned
// once, since the queue does not check for duplicates.
void BattleInstance::RecycleTextNode(engine::Text& node) {
    node.GetNode().SetActive(false);
    hitEffectTxt.push_back(&node);
}
