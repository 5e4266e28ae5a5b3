// The view of one combatant on a battle field: its head, name, small HP bar, boss mark, costume and lasting buff
// animations. It shows the HP the record hands it, speaks its floating texts, plays its sounds and dies with a short
// fade. Units are pooled across battles and scenes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/battle_records.h"
#include "tables/records/combat.h"
#include "toolkit/src_animator.h"

class BattleInstance;

class Role final : public engine::ComponentOf<Role> {
  public:
    // The unit pool's template and the sounds every unit shares.
    static constexpr const char* kTemplate = "battle/battleRole";
    static constexpr const char* kRayTemplate = "maichong";
    static constexpr const char* kReleaseSound = "voice_P/被打";
    static constexpr const char* kAttackSound = "voice_P/拳打";
    static constexpr const char* kDeadSound = "voice_P/受伤超额";
    static constexpr int kMaxTextsInFlight = 200;
    // A dying unit is hidden after the red tint, then waits out the fade before it goes back to the pool.
    static constexpr double kHideMills = 300;
    static constexpr double kPoolMills = 2500;

    // What a delayed action was made for: one life of one unit in one replay. A unit that died, was pooled and was
    // taken again, or was refreshed for the next replay, is another life; the action then does nothing.
    struct Life {
        engine::Ref<Role> role;
        uint64_t lives = 0;
        int64_t battleUid = 0;
        Role* Get() const;
    };

    std::string skillSound, skillUseSound, deadSound, hurtSoundClip;
    engine::Ref<engine::Image> hpBar, roleImg, img, fashion;
    engine::Ref<engine::Text> roleName;
    engine::Ref<engine::Node> bossEffect;
    int64_t uid = 0;
    engine::Ref<BattleInstance> manager;
    int64_t curHp = 0, hpMax = 0;
    bool loaded = false;
    engine::Vec2 initPosition;
    LogicSer::RoleKind roleKind = LogicSer::RoleKind::RoleTypeUnKnow;
    int64_t curBattleRoleBattleUid = 0;
    bool dead = false;
    int32_t rebornIndex = 0;
    std::map<int32_t, engine::Ref<engine::Node>> buffList;
    int32_t hittextCnt = 0;

    static inline std::deque<engine::Ref<engine::Node>> rayChildQueue;
    static inline std::deque<engine::Ref<Role>> roleInstanceQueue;
    // Where free skill captions wait: far outside the screen.
    static float rangeStore();
    // The battle sound volume; the shell sets it from the stored volume.
    static inline float soundStrength = 0;

    static Role* getPlayerInsatnce(engine::Node& parent);
    static void putInRolePool(Role& role);

    int64_t Init(const LogicSer::BattleRole& data, BattleInstance& manager);
    void RoleInitState(const LogicSer::BattleRole& roleInfo);
    void FlashBarState();

    void roleDecHp(int64_t dmg, int64_t curHp, bool isMagic, bool critical, const std::string& extra);
    void roleDecHpRealDmg(int64_t dmg, int64_t curHp);
    void roleBuffDmg(int64_t dmg, int64_t curHp, const std::string& extra);
    void roleAddHp(int64_t cure, int64_t curHp, bool suck);
    void roleCoverText(int64_t cure, bool suck);
    void roleReturnDmg(int64_t dmg);

    void RoleDead(bool trueDead);
    void BuffEffect(int32_t id, int32_t delayMills, int64_t battleUid);
    void UseSkill(const PlanTable::Skill* useSkill);
    void SkillUseSounds(const PlanTable::Skill* skill);
    void SkillReleaseSound(const PlanTable::Skill* skill);
    void HurtSound(const PlanTable::Skill* skill);
    void PlayDeadSound();
    void ChangeFashion(int32_t id);

    // Floating texts (role_texts.cpp).
    void GetHitText(engine::Color color, const std::string& msg, bool critical = false);
    void GetSkillText(engine::Color color, const std::string& skillName);

    bool isMainRole() const;
    int64_t getUid() const { return uid; }
    bool IsRoleDead() const { return dead; }
    int32_t RoleRebornTime() const { return rebornIndex; }
    void SetInitPosition(engine::Vec2 position) { initPosition = position; }
    engine::Vec2 GetInitPosition() const { return initPosition; }
    Life ThisLife();

    // Rays, for the pages.
    static engine::Node* getRayChild(engine::Node& parent);
    static void releaseRayChild(engine::Node& node, engine::Node& parent);
    void makeBallDmg(Role& target);
    void makeRayRound();

    void Start() override { LoadChildren(); }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void LoadChildren();
    void PlaySound(const std::string& clip, float volume);
    uint64_t lives = 0;
};
