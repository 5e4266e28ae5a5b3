// The attack of one entry: the attacker steps to its first target (or conjures where it stands), strikes, returns
// and, with a second hit, strikes again; the hits show on the targets at the tick. Each step is a tween completion,
// and each acts only on the unit and the replay it was made for.
#include <memory>

#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "engine/tween/tweens.h"
#include "net/server_data.h"
#include "tables/config_manager.h"

namespace {

constexpr double kStepSeconds = 0.1;
constexpr double kReturnSeconds = 0.05;
constexpr double kSecondBlowPause = 0.15;
constexpr double kPushSeconds = 0.1;
constexpr double kShakeSeconds = 0.2;
constexpr float kShakeStrength = 100;
constexpr int kShakeVibrato = 10;
constexpr float kHitFrameRate = 20;
constexpr const char* kSplashEffect = "溅射";
// Steps that the rule leaves to the default easing start briskly and settle, as a lunge does.
constexpr engine::Ease kStepEase = engine::Ease::OutSine;
const engine::Color kComboColor{1, 0.922f, 0.016f, 1};
const engine::Color kDodgeColor{0, 0, 1, 1};

// Where an attacker lunges: its target's place, or its own once it has died, so that it falls where it stood.
engine::Vec2 LungeTo(const Role& atker, engine::Vec2 target) {
    return atker.IsRoleDead() ? atker.initPosition : target;
}

}  // namespace

// What the tween callbacks of one attack share; each holds a shared_ptr, so the record lives until
// the last has gone. The attacker is kept as a Life and asked for anew at each step, which stops
// when it yields null. newPosition is the target's place when the attack began.
struct BattleInstance::AttackState {
    Shared<LogicSer::BattleData> data;
    Role::Life atker;
    const PlanTable::Skill* skillCnf = nullptr;
    engine::Vec2 newPosition;
    int64_t replayId = 0;
    int32_t curMills = 0;
};

// The damage list must not be empty, since its front is read without a test. A skill id of 0 means
// a plain strike with a null skill. When the first target is not found, the whole entry ends here:
// no steps, pushes, buffs or hits, though UseSkill has already run.
void BattleInstance::AttackEntry(Role& atker, const Shared<LogicSer::BattleData>& data, int32_t curMills) {
    const PlanTable::Skill* skill =
        data->UseSkill == 0 ? nullptr : extendOfConfig::GetConfigById<PlanTable::Skill>(data->UseSkill);
    atker.UseSkill(skill);
    const auto& first = data->BattleDamageInfoList.front();
    Role* target = first ? UnitOf(first->TargetUid) : nullptr;
    if (!target) return;

    auto state = std::make_shared<AttackState>();
    state->data = data;
    state->atker = atker.ThisLife();
    state->skillCnf = skill;
    // Copied before the pushes below change initPosition, so the attacker lunges to where its
    // target stood, even if this same entry pushes that target away.
    state->newPosition = target->initPosition;
    state->replayId = battleRoundUid;
    state->curMills = curMills;

    const engine::Vec2 at = atker.GetNode().WorldPosition();
    const engine::Ref<BattleInstance> self = this;
    // When the release effect starts, it is handed CastSteps as its callback, and the melee branch
    // is skipped. With no skill, or when the effect reports false, the attacker lunges instead.
    const bool conjured = skill && BatttleFirstEffect(skill->ReleaseEffect, at, [self, state] {
                              if (self) self->CastSteps(state);
                          });
    if (!conjured) {
        MeleeSteps(state);
        if (skill) {
            // In a melee attack the shake and the range effect start together with the lunge; a
            // conjured one gets them from ShakeAndRange at the end of CastSteps.
            if (skill->Shake && !mute) ShakeScene();
            BattleRangeEffect(skill, at);
        }
    }

    for (const auto& [uid, position] : data->AttrackInfo) {
        Role* pushed = UnitOf(uid);
        if (!pushed || !position) continue;
        engine::Node& node = pushed->GetNode();
        engine::KillTweens(node, true);
        // The new home is stored before the tween starts, because the steps of an attack read
        // initPosition when they return a unit. One pushed during its own attack therefore goes
        // back to the new place, not the old.
        pushed->initPosition = {float(position->X), float(position->Y)};
        const Role::Life life = pushed->ThisLife();
        engine::TweenLocalPosition(node, pushed->initPosition, kPushSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([life] {
                if (Role* role = life.Get()) role->GetNode().SetLocalPosition(role->initPosition);
            });
    }
    for (const auto& buff : data->BuffList)
        if (buff) atker.BuffEffect(buff->Id, buff->DelayMills, battleRoundUid);
    // The hits are shown now, without waiting for the tween made above. Only the second hits and
    // the attacker's own death wait for the steps.
    targetDmageFunc(data->BattleDamageInfoList, atker, curMills, skill);
}

// Lunges for 0.1 s and returns in 0.05 s, then ends in exactly one of Landed and SecondBlow. Each
// of these shows the attacker's death when SelfDead is set, so it must not be shown here as well.
void BattleInstance::MeleeSteps(const std::shared_ptr<AttackState>& state) {
    Role* atker = state->atker.Get();
    if (!atker) return;
    const engine::Ref<BattleInstance> self = this;
    engine::TweenLocalPosition(atker->GetNode(), LungeTo(*atker, state->newPosition), kStepSeconds)
        .SetEase(kStepEase)
        .OnComplete([self, state] {
            Role* role = state->atker.Get();
            if (!self || !role) return;
            role->SkillUseSounds(state->skillCnf);
            engine::TweenLocalPosition(role->GetNode(), role->initPosition, kReturnSeconds)
                .SetEase(kStepEase)
                .OnComplete([self, state] {
                    if (!self) return;
                    if (state->data->DoubleDamage.empty()) return self->Landed(state);
                    self->SecondBlow(state, kStepEase);
                });
        });
}

// The caster does not lunge for its first hit: it only settles at its own place in 0.05 s. A
// second hit still goes through SecondBlow, which does lunge.
void BattleInstance::CastSteps(const std::shared_ptr<AttackState>& state) {
    Role* atker = state->atker.Get();
    if (!atker) return;
    atker->SkillUseSounds(state->skillCnf);
    const engine::Ref<BattleInstance> self = this;
    engine::TweenLocalPosition(atker->GetNode(), atker->initPosition, kReturnSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, state] {
            if (!self) return;
            if (state->data->DoubleDamage.empty())
                self->Landed(state);
            else
                self->SecondBlow(state, engine::Ease::Linear);
            // Called after either branch. With a second hit, SecondBlow has only set up its
            // delayed tween by now, so the shake and the range effect come before that blow lands.
            self->ShakeAndRange(state);
        });
}

void BattleInstance::SecondBlow(const std::shared_ptr<AttackState>& state, engine::Ease ease) {
    Role* atker = state->atker.Get();
    if (!atker) return;
    const engine::Ref<BattleInstance> self = this;
    // In a melee attack the second hits show 0.4 s after the entry: 0.1 out, 0.05 back, a pause of
    // 0.15 and 0.1 out again. The target place is chosen now, before the pause, so a death during
    // it does not change the course.
    engine::TweenLocalPosition(atker->GetNode(), LungeTo(*atker, state->newPosition), kStepSeconds)
        .SetDelay(kSecondBlowPause)
        .SetEase(ease)
        .OnComplete([self, state, ease] {
            Role* role = state->atker.Get();
            if (!self || !role) return;
            role->SkillUseSounds(state->skillCnf);
            const Role::Life life = state->atker;
            engine::TweenLocalPosition(role->GetNode(), role->initPosition, kReturnSeconds)
                .SetEase(ease)
                .OnComplete([life] {
                    if (Role* back = life.Get()) back->GetNode().SetLocalPosition(back->initPosition);
                });
            role->UseSkill(state->skillCnf);
            // The path through SecondBlow never reaches Landed, so the attacker's own death is
            // shown here. The return tween is already running by then and still takes the unit
            // home.
            if (state->data->SelfDead) role->RoleDead(true);
            self->BattleRangeEffect(state->skillCnf, role->GetNode().WorldPosition());
            role->GetHitText(kComboColor, "Combo");
            // The second hits name their targets by uid: only the replay they came with may show them.
            if (self->battleRoundUid == state->replayId)
                self->targetDmageFunc(state->data->DoubleDamage, *role, state->curMills, state->skillCnf);
        });
}

void BattleInstance::Landed(const std::shared_ptr<AttackState>& state) {
    Role* atker = state->atker.Get();
    if (!atker) return;
    // Puts the unit exactly at home before the death, so that it falls in its own place.
    atker->GetNode().SetLocalPosition(atker->initPosition);
    if (state->data->SelfDead) atker->RoleDead(true);
}

void BattleInstance::ShakeAndRange(const std::shared_ptr<AttackState>& state) {
    if (!state->skillCnf) return;
    if (state->skillCnf->Shake && !mute) ShakeScene();
    if (Role* atker = state->atker.Get()) BattleRangeEffect(state->skillCnf, atker->GetNode().WorldPosition());
}

void BattleInstance::ShakeScene() {
    // The Ref is tested on completion because the scene node may be gone by then. The scene is put
    // back at the local origin, so that is the resting place this code relies on.
    const engine::Ref<engine::Node> scene = &GetNode();
    engine::ShakePosition(GetNode(), kShakeSeconds, {kShakeStrength, kShakeStrength}, kShakeVibrato)
        .OnComplete([scene] {
            if (scene) scene->SetLocalPosition({0, 0});
        });
}

// Shows a list of hits, used for the first hits at the tick and for DoubleDamage after the second
// lunge. Null records and uids with no unit are skipped one by one. Health comes from the record
// and is not computed here; the death is shown after the damage texts.
void BattleInstance::targetDmageFunc(const ::Serializer::List<Shared<LogicSer::BattleDamageInfo>>& data, Role& atker,
                                     int32_t curMills, const PlanTable::Skill* skillCnf) {
    const bool atkerIsPlayer = atker.getUid() == ServerData::UUID();
    for (const auto& hit : data) {
        if (!hit) continue;
        Role* target = UnitOf(hit->TargetUid);
        if (!target) continue;
        target->curHp = hit->TargetCurHp;
        // The sum is widened to 64 bits so that two large parts cannot overflow. Parts of 0 and 0
        // show the dodge text, while -30 and 0 go on to the heal.
        if (int64_t(hit->TargetDmg) + hit->TargetMagicDmg == 0) {
            target->GetHitText(kDodgeColor, "闪避");
        } else {
            // Negative damage is a heal; a hit of magic alone has none of either.
            if (hit->TargetDmg > 0)
                target->roleDecHp(hit->TargetDmg, hit->TargetCurHp, false, hit->Critical, "");
            else if (hit->TargetDmg < 0)
                target->roleAddHp(hit->TargetDmg, hit->TargetCurHp, false);
            // Physical, magic and real damage are shown by separate calls that all get the same
            // TargetCurHp, so none of them works out a remainder from the one before.
            target->roleDecHp(hit->TargetMagicDmg, hit->TargetCurHp, true, hit->Critical, "");
            target->roleDecHpRealDmg(hit->RealDmg, hit->TargetCurHp);
            if (hit->Split) BatttleHitEffect(kSplashEffect, target->GetNode().WorldPosition(), kHitFrameRate);
            // Only the player's own attacks are recorded here, as one sum: 100 physical, 40 magic
            // and 10 real damage make 150. Returned damage is recorded further down, in the
            // opposite case, when the attacker is not the player.
            if (dmgRecordOpen && atkerIsPlayer)
                MakeDmgRecord(int64_t(hit->RealDmg) + hit->TargetDmg + hit->TargetMagicDmg, curMills);
        }
        if (hit->SelfReturnDmg > 0) {
            atker.roleReturnDmg(hit->SelfReturnDmg);
            if (dmgRecordOpen && !atkerIsPlayer) MakeDmgRecord(hit->SelfReturnDmg, curMills);
        }
        if (hit->SuckBlood > 0) atker.roleCoverText(hit->SuckBlood, true);
        if (hit->KillRecover > 0) atker.roleCoverText(hit->KillRecover, false);
        if (hit->TargetDead) target->RoleDead(true);
        for (const auto& buff : hit->BuffList)
            if (buff) target->BuffEffect(buff->Id, buff->DelayMills, battleRoundUid);
        // A plain strike has no skill and so sends nothing flying, and neither does a scene that
        // is inactive in the hierarchy.
        if (GetNode().ActiveInHierarchy() && skillCnf) {
            const engine::Vec2 to = target->GetNode().WorldPosition();
            const engine::Ref<BattleInstance> self = this;
            // The effect's name and the landing point are copied for the callback, which runs when
            // the flight ends and so does not need the target to exist still.
            const std::string effect = skillCnf->ReleaseEffect;
            BattleFlyEffect(skillCnf, to, atker.GetNode().WorldPosition(), [self, effect, to] {
                if (self) self->BatttleHitEffect(effect, to, kHitFrameRate);
            });
        }
    }
}
