/*
 * Carries one combatant's node through repeated lives. getPlayerInsatnce takes a unit from the
 * shared queue or instantiates one, and Init must follow, since it binds the scene, uid, HP and
 * place that the other methods rely on. The hit and heal methods show a floating text and most
 * refresh the bar through FlashBarState, which also feeds the scene's larger bars. RoleDead takes
 * the unit out of the scene's roleMap, hides it and later queues it again. Its timers carry a
 * Life, so they do nothing once the unit has been reused.
 */
#include "battle/replay/role.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/replay/battle_assets.h"
#include "battle/replay/battle_instance.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/effects.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "net/server_data.h"
#include "tables/config_manager.h"
#include "tables/records/growth.h"
#include "toolkit/number_format.h"
#include "ui/ui_manager.h"

namespace {

constexpr double kBarSeconds = 0.3;
constexpr double kDeathTintSeconds = 0.3;
constexpr float kQuietVolume = 0.2f;
constexpr float kBuffFrameRate = 10;
constexpr float kOnceBuffFrameRate = 10;
constexpr const char* kFlyTemplate = "fly/fly";
constexpr const char* kLastingBuffFrames = "skill/buffEffect/";
constexpr const char* kCostumeFrames = "fashion/";
constexpr const char* kSkillSounds = "voice_P/";
// The rays leave at 0, 0.3 and 0.6 seconds and fly for 1 second each, so the last one lands after
// 1.6 seconds.
constexpr int kRaysInBall = 3;
constexpr double kBallGapSeconds = 0.3;
constexpr double kBallSeconds = 1;
// 30 rays at 12 degrees close a full circle of 360, so the count and the step must change
// together.
constexpr int kRaysInRound = 30;
constexpr float kRayRoundStep = 12;
constexpr float kRayForce = 9000;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kMagenta{1, 0, 1, 1};
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
const engine::Color kOrange = UtilsExtend::HexToColor("E58911ff");

// Text of blanks alone comes back empty, which SkillUseSounds takes as a skill without a sound of
// its own.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

template <class T>
engine::Ref<T> ComponentAt(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

void ShowHead(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Without a picture the image would draw a plain block: a combatant the tables do not know shows nothing.
    image->SetEnabled(sprite != nullptr);
}

}  // namespace

// Init raises the life count, and RoleInitState can change the battle uid without a new Init.
// Either change makes an older Life return null.
Role* Role::Life::Get() const {
    Role* unit = role.Get();
    return unit && unit->lives == lives && unit->curBattleRoleBattleUid == battleUid ? unit : nullptr;
}

Role::Life Role::ThisLife() { return {this, lives, curBattleRoleBattleUid}; }

// Computed once, at the first call, so a later change of screen size does not alter it.
float Role::rangeStore() {
    static const float store = 5 * std::max(engine::Engine::ScreenSize().x, engine::Engine::ScreenSize().y);
    return store;
}

void Role::RemapRefs(const engine::RefRemap& remap) {
    remap(hpBar);
    remap(roleImg);
    remap(img);
    remap(fashion);
    remap(roleName);
    remap(bossEffect);
}

// Runs from Start, Init or ChangeFashion, whichever comes first, because a new unit may be set up
// before its Start. The flag turns later calls into no-ops, so the circle and costume are not
// hidden again and the sounds are not reset.
void Role::LoadChildren() {
    if (loaded) return;
    loaded = true;
    engine::Node& root = GetNode();
    bossEffect = root.Find("circle");
    if (bossEffect) bossEffect->SetActive(false);
    fashion = ComponentAt<engine::Image>(root, "fashion");
    if (fashion) fashion->GetNode().SetActive(false);
    hpBar = ComponentAt<engine::Image>(root, "hpBar");
    roleImg = img = ComponentAt<engine::Image>(root, "img");
    roleName = ComponentAt<engine::Text>(root, "name");
    skillSound = kReleaseSound;
    skillUseSound = kAttackSound;
    deadSound = kDeadSound;
    hurtSoundClip = kReleaseSound;
}

// Queue entries whose unit has been destroyed are dropped on the way. A reused unit still carries
// the state of its last life until Init is called, and the result is null if the template cannot
// be instantiated.
Role* Role::getPlayerInsatnce(engine::Node& parent) {
    while (!roleInstanceQueue.empty()) {
        Role* role = roleInstanceQueue.front().Get();
        roleInstanceQueue.pop_front();
        if (!role) continue;
        role->GetNode().SetParent(&parent);
        role->GetNode().SetActive(true);
        return role;
    }
    engine::Node* node = engine::Templates::Current().Instantiate(kTemplate, &parent);
    return node ? node->GetComponent<Role>() : nullptr;
}

// The search prevents a second entry for the same unit, which would hand one unit to two callers.
void Role::putInRolePool(Role& role) {
    const engine::Ref<Role> ref = &role;
    if (std::find(roleInstanceQueue.begin(), roleInstanceQueue.end(), ref) == roleInstanceQueue.end())
        roleInstanceQueue.push_back(ref);
}

int64_t Role::Init(const LogicSer::BattleRole& data, BattleInstance& scene) {
    LoadChildren();
    // A new life: whatever the last one left running (steps, timers) no longer reaches this unit.
    ++lives;
    // Tweens left from the last life would otherwise go on moving the node after it is placed
    // below.
    engine::KillTweens(GetNode());
    roleKind = data.Kind;
    if (bossEffect) bossEffect->SetActive(false);
    manager = &scene;
    curBattleRoleBattleUid = scene.battleRoundUid;
    dead = false;
    const int kind = int(data.Kind);
    if (kind >= 2 && kind <= 4) {
        if (bossEffect && kind == 4) bossEffect->SetActive(true);
        // Kind 2 gives 0.75, kind 3 gives 1 and kind 4 gives 1.25. Kind 4 also shows the circle,
        // which was switched off above for units that wore it before.
        const float scale = float(kind + 1) * 0.25f;
        GetNode().localScale = {scale, scale};
        const auto* monster = extendOfConfig::GetConfigById<PlanTable::Monster>(data.MonId);
        if (roleName) roleName->text = monster ? monster->Name : "";
        ShowHead(img.Get(), monster ? BattleAssets::AtlasSprite(BattleAssets::kHeadAtlas, monster->Icon) : nullptr);
        // A costume belongs to persons: a unit that wore one in an earlier life takes it off.
        ChangeFashion(0);
    } else if (kind == 1) {
        ChangeFashion(ServerData::fashion());
        if (roleName)
            roleName->text = data.RoleName.str() + (data.IsClone ? UtilsExtend::ColorText("(分身)", "green") : "");
        const float scale = data.IsClone ? 0.5f : 1.0f;
        GetNode().localScale = {scale, scale};
        std::string head = data.HeadImg.str();
        // A record without a head name falls back on the one in ServerData's role data, if there
        // is any.
        if (head.empty() && ServerData::GetRoleData()) head = ServerData::GetRoleData()->HeadImg.str();
        ShowHead(img.Get(), BattleAssets::AtlasSprite(BattleAssets::kHeadAtlas, head));
    }
    // The record's Hp serves as both maximum and current value, so a unit starts with a full bar.
    // HP and uid must be set before FlashBarState, which computes the fill from the one and uses
    // the other to pick the scene's bar.
    hpMax = curHp = data.Hp;
    uid = data.Uid;
    initPosition = data.Position ? engine::Vec2(float(data.Position->X), float(data.Position->Y)) : engine::Vec2{};
    GetNode().SetLocalPosition(initPosition);
    FlashBarState();
    return uid;
}

// Refreshes a unit for the scene's present battle without starting a new life: HP, place and life
// count stay, while the buff animations go. Taking over the scene's battle uid makes BuffEffect
// refuse calls that still carry a different one.
void Role::RoleInitState(const LogicSer::BattleRole& roleInfo) {
    for (const auto& [id, node] : buffList)
        if (node) node->Destroy();
    buffList.clear();
    if (roleName) roleName->text = roleInfo.RoleName.str();
    if (manager) curBattleRoleBattleUid = manager->battleRoundUid;
    if (isMainRole() && manager) manager->ClearMainRoleBuffList();
    ++rebornIndex;
    FlashBarState();
}

void Role::FlashBarState() {
    if (auto* bar = hpBar.Get()) {
        // A tween still running from the last change would compete with the new one for the same
        // fill.
        engine::KillTweens(*bar);
        // 450 of 600 gives 0.75. The clamp holds values below zero or above the maximum within the
        // bar, and a maximum of 0 shows it empty instead of dividing by zero.
        const float fill = hpMax != 0 ? std::clamp(float(double(curHp) / double(hpMax)), 0.0f, 1.0f) : 0.0f;
        engine::TweenFill(*bar, fill, kBarSeconds);
    }
    if (!manager) return;
    if (isMainRole())
        manager->SetBattleHpBarState(curHp, hpMax, true);
    else if (roleKind == LogicSer::RoleKind::RoleTypeBoss)
        manager->SetBattleHpBarState(curHp, hpMax, false);
}

// The remaining HP comes from the caller and is not worked out from dmg. It is stored even when
// dmg is 0, though then neither a text nor a bar update follows.
void Role::roleDecHp(int64_t dmg, int64_t hp, bool isMagic, bool critical, const std::string& extra) {
    curHp = hp;
    if (dmg == 0) return;
    GetHitText(isMagic ? kBlue : kOrange, extra + " -" + UtilsExtend::NumShowChinese(dmg) + (critical ? "暴击" : ""),
               critical);
    FlashBarState();
}

void Role::roleDecHpRealDmg(int64_t dmg, int64_t hp) {
    curHp = hp;
    if (dmg == 0) return;
    GetHitText(kWhite, "真实伤害 -" + UtilsExtend::NumShowChinese(dmg));
    FlashBarState();
}

void Role::roleBuffDmg(int64_t dmg, int64_t hp, const std::string& extra) {
    curHp = hp;
    if (dmg == 0) return;
    GetHitText(kRed, extra + " -" + UtilsExtend::NumShowChinese(dmg));
    FlashBarState();
}

void Role::roleAddHp(int64_t cure, int64_t hp, bool suck) {
    curHp = hp;
    FlashBarState();
    // A cure of 0 or less is shown with its sign turned: -50 reads as +50 under the other label.
    if (cure > 0)
        GetHitText(kGreen, std::string(suck ? "吸血" : "") + "+" + UtilsExtend::NumShowChinese(cure));
    else
        GetHitText(kGreen, "治愈 +" + UtilsExtend::NumShowChinese(-cure));
}

// Takes no HP value: it shows the text and redraws the bar from the HP already stored.
void Role::roleCoverText(int64_t cure, bool suck) {
    if (cure <= 0) return;
    GetHitText(kGreen, std::string(suck ? "吸血" : "恢复") + "+" + UtilsExtend::NumShowChinese(cure));
    FlashBarState();
}

// Shows a text only; neither the stored HP nor the bar changes here.
void Role::roleReturnDmg(int64_t dmg) {
    if (dmg == 0) return;
    GetHitText(isMainRole() ? kGray : kMagenta, "反弹 -" + UtilsExtend::NumShowChinese(dmg));
}

// The unit is hidden after 300 ms and queued for reuse 2500 ms later, 2800 ms after the death. The
// trueDead flag decides only whether the death sound plays.
void Role::RoleDead(bool trueDead) {
    dead = true;
    if (isMainRole() && manager) manager->ClearMainRoleBuffList();
    // Timers started by BuffEffect may still be pending. They hold their own Ref to the node and
    // look the id up again, so clearing the list here does not upset them.
    for (const auto& [id, node] : buffList)
        if (node) node->Destroy();
    buffList.clear();
    if (roleImg) engine::KillTweens(*roleImg, true);
    // A unit struck down mid-lunge falls where it stands, not on the unit it lunged at: it is held on its own place
    // until it is hidden. Its steps still run to their end, so that a second blow's hits are shown; they no longer
    // move it (see the attack's steps).
    GetNode().SetLocalPosition(initPosition);
    const engine::Ref<engine::Node> fallen = &GetNode();
    const engine::Vec2 place = initPosition;
    engine::TweenFloat(
        0, 1, kHideMills / 1000,
        [fallen, place](float) {
            if (fallen) fallen->SetLocalPosition(place);
        },
        &GetNode());
    if (BattleInstance* scene = manager.Get()) {
        // Another unit may have been entered under the same uid, so the entry is erased only if it
        // still points to this one.
        const auto found = scene->roleMap.find(uid);
        if (found != scene->roleMap.end() && found->second.Get() == this) scene->roleMap.erase(found);
    }
    if (roleImg) {
        const engine::Ref<engine::Image> picture = roleImg;
        // The picture goes back to white after the tint; a unit from the pool would otherwise
        // reappear red.
        engine::TweenColor(*roleImg, kRed, kDeathTintSeconds).OnComplete([picture] {
            if (picture) picture->color = kWhite;
        });
    }
    // The hide and the return to the pool belong to this death: a unit taken from the pool meanwhile is left be.
    const Life life = ThisLife();
    UIManager::NewTask(kHideMills, [life] {
        Role* unit = life.Get();
        if (!unit) return;
        unit->GetNode().SetActive(false);
        // The life is tested a second time here, because the unit can be set up again during the
        // wait. Queuing it then would offer a unit in use to another caller.
        UIManager::NewTask(kPoolMills, [life] {
            if (Role* pooled = life.Get()) putInRolePool(*pooled);
        });
    });
    if (trueDead) PlayDeadSound();
}

// Does nothing for a dead unit, for a battle uid other than the unit's own or for an id missing
// from the table. For the main role the bar is updated before any effect is chosen, so a buff
// without animation still gets its row.
void Role::BuffEffect(int32_t id, int32_t delayMills, int64_t battleUid) {
    if (dead || battleUid != curBattleRoleBattleUid) return;
    const auto* buff = extendOfConfig::GetConfigById<PlanTable::Buff>(id);
    if (!buff) return;
    if (isMainRole() && manager) manager->MainRoleBuffInfo(id, delayMills);
    if (!buff->AddFloatingText.empty()) GetHitText(kMagenta, buff->AddFloatingText);
    // The scene plays this effect at the unit's present position. The return means that a buff
    // with a OnceEffect gets no lasting animation, even if it names one.
    if (!buff->OnceEffect.empty()) {
        if (manager) manager->BattleBuffEffect(buff->OnceEffect, GetNode().WorldPosition(), kOnceBuffFrameRate);
        return;
    }
    if (buff->BuffEffect.empty()) return;
    // A repeated buff replaces its animation, so buffList holds at most one node per id.
    if (auto old = buffList.find(id); old != buffList.end()) {
        if (old->second) old->second->Destroy();
        buffList.erase(old);
    }
    const SpriteList frames = BattleAssets::NumberedFrames(kLastingBuffFrames + buff->BuffEffect);
    if (frames.empty()) return;
    engine::Node* node = engine::Templates::Current().Instantiate(kFlyTemplate, &GetNode());
    if (!node) return;
    node->SetActive(true);
    node->SetLocalPosition({0, 0});
    // Drawn behind the figure, as an aura.
    node->SetAsFirstSibling();
    SrcAnimator* animator = node->GetComponent<SrcAnimator>();
    if (!animator) animator = node->AddComponent<SrcAnimator>();
    animator->SetClips(frames, kBuffFrameRate, true).setNativeSize({buff->EffectScale, buff->EffectScale});
    const engine::Ref<engine::Node> own = node;
    buffList[id] = own;
    // A buff with no time left (0 or less) goes at the next frame.
    const engine::Ref<Role> self = this;
    UIManager::NewTask(std::max(delayMills, 0), [self, id, own] {
        // Only this buff's own animation: a replacement made meanwhile has a timer of its own.
        if (self) {
            const auto found = self->buffList.find(id);
            if (found != self->buffList.end() && found->second == own) self->buffList.erase(found);
        }
        if (own) own->Destroy();
    });
}

// Moving the node to the end of its siblings draws the unit over the others while it acts. Without
// a skill the sound still plays, but no caption appears.
void Role::UseSkill(const PlanTable::Skill* useSkill) {
    GetNode().SetAsLastSibling();
    SkillReleaseSound(useSkill);
    if (useSkill) GetSkillText(kMagenta, useSkill->Name);
}

// A unit that is hidden, itself or through a parent, makes no sound, and neither does one whose
// scene is muted.
void Role::PlaySound(const std::string& clip, float volume) {
    if (!GetNode().ActiveInHierarchy() || (manager && manager->mute)) return;
    engine::AudioSource* source = UIManager::GetAudioSource();
    if (!source) return;
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

// A skill's own sound plays at the full soundStrength and the shared one at a fifth of it: a
// strength of 0.5 gives 0.1.
void Role::SkillUseSounds(const PlanTable::Skill* skill) {
    const std::string sound = skill ? Trimmed(skill->sound) : std::string();
    if (sound.empty())
        PlaySound(skillUseSound, kQuietVolume * soundStrength);
    else
        PlaySound(kSkillSounds + sound, soundStrength);
}

void Role::SkillReleaseSound(const PlanTable::Skill*) { PlaySound(skillSound, kQuietVolume * soundStrength); }

void Role::HurtSound(const PlanTable::Skill*) { PlaySound(skillSound, kQuietVolume * soundStrength); }

void Role::PlayDeadSound() { PlaySound(deadSound, soundStrength); }

// An id of 0, or one without frames, hides the costume.
void Role::ChangeFashion(int32_t id) {
    LoadChildren();
    if (!fashion) return;
    const SpriteList frames =
        id == 0 ? SpriteList{} : BattleAssets::NumberedFrames(kCostumeFrames + std::to_string(id));
    fashion->GetNode().SetActive(!frames.empty());
    if (frames.empty()) return;
    SrcAnimator* animator = fashion->GetNode().GetComponent<SrcAnimator>();
    if (!animator) animator = fashion->GetNode().AddComponent<SrcAnimator>();
    // The frame rate equals the number of frames, so one loop takes a second whatever the length:
    // 12 frames run at 12 per second.
    animator->SetClips(frames, float(frames.size()), true);
}

bool Role::isMainRole() const { return uid == ServerData::UUID(); }

// A reused ray is shown again and moved to its new parent's origin; entries whose node is gone are
// dropped. The result can be null when a new ray cannot be instantiated.
engine::Node* Role::getRayChild(engine::Node& parent) {
    while (!rayChildQueue.empty()) {
        engine::Node* node = rayChildQueue.front().Get();
        rayChildQueue.pop_front();
        if (!node) continue;
        node->SetActive(true);
        node->SetParent(&parent);
        node->SetLocalPosition({0, 0});
        return node;
    }
    return engine::Templates::Current().Instantiate(kRayTemplate, &parent);
}

void Role::releaseRayChild(engine::Node& node, engine::Node& parent) {
    node.SetActive(false);
    node.SetParent(&parent);
    rayChildQueue.push_back(&node);
}

void Role::makeBallDmg(Role& target) {
    engine::Node* field = manager ? manager->getBattleField() : nullptr;
    if (!field) return;
    const engine::Ref<engine::Node> fieldRef = field;
    // The target's place is read once, so the rays do not follow it if it moves. It is a local
    // position used for children of the field, so the target has to share the field's coordinates.
    const engine::Vec2 to = target.GetNode().LocalPosition();
    for (int i = 0; i < kRaysInBall; ++i) {
        engine::Node* ray = getRayChild(*field);
        if (!ray) return;
        ray->SetWorldPosition(GetNode().WorldPosition());
        const engine::Ref<engine::Node> flying = ray;
        engine::TweenLocalPosition(*ray, to, kBallSeconds).SetDelay(i * kBallGapSeconds).OnComplete([flying, fieldRef] {
            // The ray goes back to the queue only while both it and the field still exist.
            if (flying && fieldRef) releaseRayChild(*flying, *fieldRef);
        });
    }
}

void Role::makeRayRound() {
    for (int i = 0; i < kRaysInRound; ++i) {
        engine::Node* ray = getRayChild(GetNode());
        if (!ray) return;
        const float degrees = kRayRoundStep * float(i);
        ray->localRotation = -degrees;
        engine::Body2D* body = ray->GetComponent<engine::Body2D>();
        if (!body) body = ray->AddComponent<engine::Body2D>();
        // A ray that already has a body may still carry speed from earlier use, which would add to
        // the push below.
        body->velocity = {};
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // Angles run clockwise from straight up, so sine gives x and cosine gives y: ray 0 goes up
        // along (0, 1), and ray 5, at 60 degrees, along about (0.87, 0.5).
        body->AddForce(engine::Vec2(std::sin(radians), std::cos(radians)) * kRayForce);
    }
}
