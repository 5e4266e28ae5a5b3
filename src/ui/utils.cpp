/*
 * Wires clicks, presses, pointer triggers and slides onto nodes. A click passes from onClick
 * through the sound and the scale punch to the caller's action, with the button disabled in
 * between; a slide passes from the remembered home through the tween to the caller's end, under a
 * mask. The tween callbacks hold Refs and test them, because a node can be destroyed while its
 * tween is running.
 */
#include "ui/utils.h"

#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "toolkit/btn_press.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"

namespace Utils {

namespace {

constexpr const char* kClickSound = "etc_p/click";

// Home positions by node, recorded at a node's first slide and kept for the run.
std::unordered_map<uint32_t, std::pair<engine::Ref<engine::Node>, engine::Vec2>>& animationPositionCache() {
    static std::unordered_map<uint32_t, std::pair<engine::Ref<engine::Node>, engine::Vec2>> cache(10);
    return cache;
}

void PlayClick() {
    engine::AudioSource* source = UIManager::GetAudioSource();
    if (!source) return;
    source->clip = kClickSound;
    source->playOnAwake = false;
    source->Play();
}

}  // namespace

void AddBtnEvent(engine::Node& node, Action action) {
    auto* button = node.GetComponent<engine::Button>();
    if (!button) {
        button = node.AddComponent<engine::Button>();
        button->transition = engine::Button::Transition::None;
    }
    if (!action) {
        // Returns before onClick is set, so an earlier action stays attached but cannot be tapped
        // until a later call enables the button.
        button->SetEnabled(false);
        return;
    }
    button->SetEnabled(true);
    engine::Ref<engine::Button> self = button;
    engine::Ref<engine::Node> target = &node;
    button->onClick.Set([self, target, action = std::move(action)] {
        if (!self || !target) return;
        // Disabled before the punch starts, so a second tap can neither run the action twice nor
        // record a half-punched scale as the one to restore.
        self->SetEnabled(false);
        const engine::Vec2 scale = target->localScale;
        PlayClick();
        engine::PunchScale(*target, {0.1f, 0.1f}, 0.05, 10, 1).OnComplete([self, target, scale, action] {
            if (!target || !self) return;
            target->localScale = scale;
            // Enabled before the action runs, so an action that disables the button itself has the
            // last word.
            self->SetEnabled(true);
            // The local copy keeps the callable alive while it runs, even if it destroys the
            // closure that holds it.
            const Action copy = action;
            copy();
        });
    });
}

void ButtonUnset(engine::Node& node) {
    if (auto* button = node.GetComponent<engine::Button>()) engine::Node::DestroyComponent(button);
}

engine::Node* Find(const engine::Node& object, std::string_view path) { return object.Find(path); }

void SetText(const engine::Node& parent, std::string_view path, const std::string& text) {
    if (auto* label = Find<engine::Text>(parent, path)) label->text = text;
}

BtnPress& OnPress(engine::Node& node, Action action, int64_t gapMills) {
    auto* press = node.GetComponent<BtnPress>();
    if (!press) press = node.AddComponent<BtnPress>();
    press->OnPressStart(std::move(action), gapMills);
    return *press;
}

engine::Node& GetCanvas() { return UIManager::GetInstance().GetNode(); }

void AddTriggersListener(engine::Node& object, engine::PointerKind kind,
                         std::function<void(engine::PointerEventData&)> action) {
    auto* trigger = object.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object.AddComponent<engine::EventTrigger>();
    trigger->Add(kind, std::move(action));
}

// With home (0, 0) and a width of 720, a slide in goes from (720, 0) to (0, 0), and a slide out
// from the current position to (-720, 0). Only the slide out starts from where the node stands.
SlideEnds SlideBetween(engine::Vec2 home, engine::Vec2 current, float screenWidth, bool back) {
    if (back) return {current, {home.x - screenWidth, home.y}};
    return {{home.x + screenWidth, home.y}, home};
}

void UIAnimation(engine::Node& node, double timeLong, bool back, Action end) {
    auto& cache = animationPositionCache();
    auto found = cache.find(node.SlotIndex());
    // A slot index can pass to another node once its first one is gone, so the Ref must still
    // point to this node; otherwise the entry is replaced with the new node's position.
    if (found == cache.end() || found->second.first.Get() != &node)
        found =
            cache.insert_or_assign(node.SlotIndex(), std::pair{engine::Ref<engine::Node>(&node), node.LocalPosition()})
                .first;
    const engine::Vec2 home = found->second.second;
    TipsHandle mask = TipsManager::GetInstance().Mask(2);
    const SlideEnds ends = SlideBetween(home, node.LocalPosition(), engine::Engine::ScreenSize().x, back);
    node.SetLocalPosition(ends.from);
    engine::Ref<engine::Node> target = &node;
    engine::TweenLocalPosition(node, ends.to, timeLong)
        .SetEase(engine::Ease::InOutExpo)
        .OnComplete([target, home, mask, end = std::move(end)]() mutable {
            // Also after a slide out, so the page is back on screen when end runs and hiding or
            // closing it is left to end. The mask is ended even if the node is gone.
            if (target) target->SetLocalPosition(home);
            mask.EndMask();
            if (end) {
                const Action copy = end;
                copy();
            }
        });
}

}  // namespace Utils
