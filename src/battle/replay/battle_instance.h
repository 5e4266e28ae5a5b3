// One battle scene: replays one server battle record at a time, a round per tick of a repeating timer, with its units,
// effects, texts, HP bars, the main role's buff bar and the damage meter, and reports the result when it ends. It
// decides nothing: every HP value, death, drop and the result come from the record.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/progress_bar_invoker.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/battle_records.h"
#include "tables/records/combat.h"
#include "toolkit/src_animator.h"
#include "toolkit/task_helper.h"

class ConfigManager;
class Role;

class BattleInstance final : public engine::ComponentOf<BattleInstance> {
  public:
    // The server's battle clock: one round is 79 ms of battle time, whatever speed the client replays at.
    static constexpr int32_t battleGapConst = 79;
    // The time scale of a replay that ends in slow motion, and how long the slow motion lasts.
    static constexpr double kSlowMotionScale = 0.1;
    static constexpr double kSlowMotionMills = 2000;
    static constexpr int kPreparedEffectNodes = 50;

    struct BuffTime {
        int64_t startTime = 0;  // device milliseconds when the buff was last applied
        int32_t delayTime = 0;  // its duration in milliseconds of battle time
    };

    // The units on the field by combatant uid; a unit leaves the moment it dies.
    std::map<int64_t, engine::Ref<Role>> roleMap;
    engine::Ref<engine::Node> buffContentList, battleField, buffTips;
    engine::Ref<ProgressBarInvoker> mainRoleHp, bossHp;
    engine::Ref<engine::Image> mapBg, tileMapBg;
    bool load_ = false;
    engine::Ref<engine::Text> dmgRecord;
    bool dmgRecordOpen = false;
    int64_t totalDmgValue = 0, maxDmgValue = 0;
    // The main role's buff bar in the order the buffs first came.
    std::vector<std::pair<int32_t, BuffTime>> buffInfoMainRoleBattle;
    std::function<void()> deadInvoker;
    std::function<void(bool)> battleEndInvoker;
    std::function<void(int32_t)> onBattleUpdate;
    bool mute = false;
    engine::Ref<engine::Node> recyclePool;
    bool battleStart = false;
    ConfigManager* config = nullptr;
    engine::Ref<engine::Text> mapName;
    engine::Ref<Role> mainRole;
    TaskHelper::Cell lastRoundTask;
    float speedRate = 1;
    int64_t battleRoundUid = 0;
    bool speedDown = false;
    std::deque<engine::Ref<engine::Text>> hitEffectTxt;
    std::deque<engine::Ref<engine::Node>> skillNameQueue;
    std::deque<engine::Ref<SrcAnimator>> flyBatleImgList;

    // Set-up, once per scene, by whoever creates or registers it.
    void InitBattlePage();
    // Starts a replay, applying the rounds before index at once; roundMills of 0 or less is the battle clock's gap.
    void readBattleData(const Shared<LogicSer::CleanBattleData>& battleData, int32_t index, int32_t roundMills);
    // Stops a running replay without its end call and removes every unit.
    void StopCurBattle();
    void ClearAllMon(bool all);

    bool InBattle() const { return battleStart; }
    Role* GetMainRole() const { return mainRole.Get(); }
    int64_t GetCurBattleUid() const { return battleRoundUid; }
    void ListenBattleEnd(std::function<void(bool)> call) { battleEndInvoker = std::move(call); }
    void ListenMainRoleDead(std::function<void()> call) { deadInvoker = std::move(call); }
    void ListenBattleUpdate(std::function<void(int32_t)> call) { onBattleUpdate = std::move(call); }
    void SetBattleMute(bool value) { mute = value; }
    void SetSpeedDown(bool value) { speedDown = value; }
    void SetBattleMapBg(const std::shared_ptr<engine::Sprite>& sprite, bool needRandomTile);
    void SetMapName(const std::string& name);

    // The damage meter.
    void OpenDmgRecord(bool open);
    void ClearDmgValue() { totalDmgValue = maxDmgValue = 0; }
    void MakeDmgRecord(int64_t value, int32_t curMills);

    // Draws the main role's bar or the boss's from an HP and its maximum.
    void SetBattleHpBarState(int64_t hp, int64_t max, bool mainRole);
    engine::Node* getRecyclePool() const { return recyclePool.Get(); }
    engine::Node* getBattleField() const { return battleField.Get(); }
    engine::Vec2 GetRandomPositionInGroup(engine::Vec2 sizeOfChild) const;

    // Attacks and hits (battle_attack.cpp).
    void targetDmageFunc(const ::Serializer::List<Shared<LogicSer::BattleDamageInfo>>& data, Role& atker,
                         int32_t curMills, const PlanTable::Skill* skillCnf);

    // The effect family (battle_effects.cpp). Positions are canvas (world) points.
    bool BatttleFirstEffect(const std::string& pathName, engine::Vec2 position, std::function<void()> call);
    bool BatttleHitEffect(const std::string& pathName, engine::Vec2 position, float speed);
    void BattleBuffEffect(const std::string& pathName, engine::Vec2 position, float speed);
    void BattleRangeEffect(const PlanTable::Skill* skillCnf, engine::Vec2 p);
    void BattleFlyEffect(const PlanTable::Skill* skillCnf, engine::Vec2 position, engine::Vec2 initPosition,
                         std::function<void()> end);
    void LevelUpEffect(engine::Vec2 position);
    void BattleBuffDelayEffect(const std::string& pathName, Role& role, int64_t mills);
    SrcAnimator* getFlyImage();
    void releaseFlyImage(SrcAnimator& fly);

    // The main role's buff bar (buff_bar.cpp).
    void MainRoleBuffInfo(int32_t bid, int32_t delayTime);
    void ClearMainRoleBuffList();
    void flashBuffList();

    // Hit texts (role_texts.cpp holds the rest of them).
    engine::Text* GetTextNode();
    void RecycleTextNode(engine::Text& node);

    // Rounds replayed so far in the running replay.
    int32_t RoundIndex() const { return roundIndex; }

    void Awake() override;
    void Start() override;
    void OnEnable() override { mute = false; }
    void OnDisable() override { mute = true; }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    struct AttackState;

    engine::Routine PrepareEffectNodes();
    void PutOnField(const LogicSer::BattleRole& info);
    void CatchUp(const LogicSer::BattleData& data, int32_t index);
    void RoundTick(TaskHelper::GameTaskCell& cell);
    void HandleEntry(const Shared<LogicSer::BattleData>& entry, int32_t curMills);
    void EndReplay();
    Role* UnitOf(int64_t uid) const;
    bool IsPlayer(int64_t uid) const;

    void AttackEntry(Role& atker, const Shared<LogicSer::BattleData>& data, int32_t curMills);
    void MeleeSteps(const std::shared_ptr<AttackState>& state);
    void CastSteps(const std::shared_ptr<AttackState>& state);
    void SecondBlow(const std::shared_ptr<AttackState>& state, engine::Ease ease);
    void Landed(const std::shared_ptr<AttackState>& state);
    void ShakeAndRange(const std::shared_ptr<AttackState>& state);
    void ShakeScene();
    bool PlayOnce(const std::string& atlasPath, engine::Vec2 position, float speed, std::function<void()> end);

    const LogicSer::CleanBattleData* replay = nullptr;
    Shared<LogicSer::CleanBattleData> replayData;
    int32_t roundIndex = 0;
    bool bossMet = false;
    std::vector<engine::Tween> buffRowFills;
    int32_t preparedEffectNodes = 0;
};
