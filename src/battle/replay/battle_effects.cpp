// The effect family of a battle scene: conjure, hit, area, buff, projectile, level-up and lasting buff animations,
// each a pooled node playing the frames of one folder.
#include <cmath>
#include <memory>
#include <numbers>

#include "battle/replay/battle_assets.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* kEffectRoot = "skill_p/";
constexpr const char* kFlyTemplate = "fly/fly";
constexpr const char* kLevelUpFrames = "levelUp";
constexpr float kConjureFrameRate = 20;
constexpr float kRangeFrameRate = 10;
constexpr float kFlyFrameRate = 10;
constexpr float kLevelUpFrameRate = 20;
constexpr float kLastingFrameRate = 20;
constexpr double kFlySeconds = 0.2;

// A skill folder named "fire" with kind "hit" gives "skill_p/fire/hit", so each skill keeps its
// pictures in one folder per kind.
std::string EffectPath(const std::string& name, const char* kind) { return kEffectRoot + name + "/" + kind; }

}  // namespace

// Takes the node that has waited longest in the queue, dropping entries whose animator no longer
// exists, and instantiates the template under recyclePool when the queue runs out. The result is
// null without a pool or a template, so callers test it. The node belongs to the caller until it
// goes to releaseFlyImage.
SrcAnimator* BattleInstance::getFlyImage() {
    while (!flyBatleImgList.empty()) {
        SrcAnimator* fly = flyBatleImgList.front().Get();
        flyBatleImgList.pop_front();
        if (!fly) continue;
        engine::Node& node = fly->GetNode();
        node.SetActive(true);
        // BattleFlyEffect leaves its node turned and mirrored; without this reset the next effect
        // to draw it would appear that way too.
        node.localRotation = 0;
        node.localScale = {1, 1};
        return fly;
    }
    if (!recyclePool) return nullptr;
    engine::Node* node = engine::Templates::Current().Instantiate(kFlyTemplate, recyclePool.Get());
    if (!node) return nullptr;
    SrcAnimator* fly = node->GetComponent<SrcAnimator>();
    return fly ? fly : node->AddComponent<SrcAnimator>();
}

// Queues the node without looking for it there first. A node released twice would be handed to two
// effects at once, so each taker releases exactly once. The parent is left as it is.
void BattleInstance::releaseFlyImage(SrcAnimator& fly) {
    fly.GetNode().SetActive(false);
    flyBatleImgList.push_back(&fly);
}

// The result tells whether the animation started. On false, for missing frames or no node, end is
// dropped and will not run.
bool BattleInstance::PlayOnce(const std::string& atlasPath, engine::Vec2 position, float speed,
                              std::function<void()> end) {
    const SpriteList frames = BattleAssets::Frames(atlasPath);
    if (frames.empty()) return false;
    SrcAnimator* fly = getFlyImage();
    if (!fly) return false;
    fly->GetNode().SetWorldPosition(position);
    fly->SetClips(frames, speed, false).setNativeSize(1);
    // The scene or the node may be gone by the last frame, so the callback holds Refs and tests
    // both instead of using raw pointers.
    const engine::Ref<BattleInstance> self = this;
    const engine::Ref<SrcAnimator> node = fly;
    fly->OnComplete([self, node, end = std::move(end)] {
        // The node is released after end, so an effect that end starts cannot draw this one while
        // it is still finishing.
        if (end) end();
        if (self && node) self->releaseFlyImage(*node);
    });
    return true;
}

// When muted, call runs before this returns and the result is still true. Only false means that
// call was not taken over and the caller has to go on by itself.
bool BattleInstance::BatttleFirstEffect(const std::string& pathName, engine::Vec2 position,
                                        std::function<void()> call) {
    if (mute) {
        if (call) call();
        return true;
    }
    return PlayOnce(EffectPath(pathName, "conjure"), position, kConjureFrameRate, std::move(call));
}

bool BattleInstance::BatttleHitEffect(const std::string& pathName, engine::Vec2 position, float speed) {
    if (mute) return true;
    return PlayOnce(EffectPath(pathName, "hit"), position, speed, {});
}

void BattleInstance::BattleBuffEffect(const std::string& pathName, engine::Vec2 position, float speed) {
    if (!mute) PlayOnce(EffectPath(pathName, "buff"), position, speed, {});
}

void BattleInstance::BattleRangeEffect(const PlanTable::Skill* skillCnf, engine::Vec2 p) {
    if (!mute && skillCnf) PlayOnce(EffectPath(skillCnf->ReleaseEffect, "range"), p, kRangeFrameRate, {});
}

// When muted, or without a skill, frames or a node, end runs at once, before this returns.
// Otherwise it runs when the 0.2 second flight completes, whether or not the scene and the node
// still exist.
void BattleInstance::BattleFlyEffect(const PlanTable::Skill* skillCnf, engine::Vec2 position, engine::Vec2 initPosition,
                                     std::function<void()> end) {
    const SpriteList frames =
        mute || !skillCnf ? SpriteList{} : BattleAssets::Frames(EffectPath(skillCnf->ReleaseEffect, "fly"));
    SrcAnimator* fly = frames.empty() ? nullptr : getFlyImage();
    if (!fly) {
        if (end) end();
        return;
    }
    engine::Node& node = fly->GetNode();
    node.SetWorldPosition(initPosition);
    fly->SetClips(frames, kFlyFrameRate, true).setNativeSize(1);
    // A half turn about the flight line: the picture is mirrored across it, so that its head leads.
    const engine::Vec2 line = position - initPosition;
    // A flight by (100, 100) gives 45 degrees and a rotation of 90, which together with the
    // flipped y scale mirrors the picture across the 45 degree line.
    const float degrees = std::atan2(line.y, line.x) * 180.0f / std::numbers::pi_v<float>;
    node.localScale = {1, -1};
    node.localRotation = 2 * degrees;
    // The tween moves the local position while the target is a canvas point, so it is converted
    // into the parent's space first.
    const engine::Vec2 to = node.Parent() ? node.Parent()->WorldToLocal(position) : position;
    const engine::Ref<BattleInstance> self = this;
    const engine::Ref<SrcAnimator> flying = fly;
    engine::TweenLocalPosition(node, to, kFlySeconds).OnComplete([self, flying, end = std::move(end)] {
        if (self && flying) self->releaseFlyImage(*flying);
        if (end) end();
    });
}

void BattleInstance::LevelUpEffect(engine::Vec2 position) {
    if (mute) return;
    const SpriteList frames = BattleAssets::NumberedFrames(kLevelUpFrames);
    SrcAnimator* fly = frames.empty() ? nullptr : getFlyImage();
    if (!fly) return;
    fly->GetNode().SetWorldPosition(position);
    fly->SetClips(frames, kLevelUpFrameRate, true).setNativeSize(1);
    const engine::Ref<BattleInstance> self = this;
    const engine::Ref<SrcAnimator> node = fly;
    fly->OnComplete([self, node] {
        if (self && node) self->releaseFlyImage(*node);
    });
}

// Hangs the animation on the unit's own node, so that it moves with the unit, until the time is up
// or the unit's present life is over.
void BattleInstance::BattleBuffDelayEffect(const std::string& pathName, Role& role, int64_t mills) {
    const SpriteList frames = BattleAssets::Frames(EffectPath(pathName, "buff"));
    SrcAnimator* fly = frames.empty() ? nullptr : getFlyImage();
    if (!fly) return;
    engine::Node& node = fly->GetNode();
    // Kept so that the node can leave the unit again; a pooled node still under a unit would move,
    // hide and vanish with it.
    const engine::Ref<engine::Node> previousParent = node.Parent();
    node.SetParent(&role.GetNode());
    node.SetLocalPosition({0, 0});
    fly->SetClips(frames, kLastingFrameRate, true).setNativeSize(1);
    const engine::Ref<BattleInstance> self = this;
    const engine::Ref<SrcAnimator> held = fly;
    const Role::Life life = role.ThisLife();
    const int32_t reborn = role.rebornIndex;
    // Returned once, by whichever ending comes first.
    auto returned = std::make_shared<bool>(false);
    // Both the animation and the timer get a copy of this closure. The flag is shared between the
    // copies, as a flag held by value would let each of them release the node.
    auto giveBack = [self, held, previousParent, returned] {
        if (*returned) return;
        *returned = true;
        if (!held) return;
        if (previousParent) held->GetNode().SetParent(previousParent.Get());
        if (self) self->releaseFlyImage(*held);
    };
    // The unit is looked at only when the animation completes, so the picture can outlast a death
    // by the rest of the running pass. A changed rebornIndex counts as an ending as well.
    fly->OnComplete(
        [life, reborn, giveBack] {
            const Role* unit = life.Get();
            if (!unit || unit->IsRoleDead() || unit->rebornIndex != reborn) giveBack();
        },
        false);
    UIManager::NewTask(double(mills), giveBack);
}
