/*
 * Hangs a red dot or a lock on a UI node as a child that is found again by its name, so the child
 * itself is the only record that a marker exists. Turning one on reuses that child or builds it
 * with an image; turning one off only deactivates it.
 */
#include "ui/markers.h"

#include "engine/controls/image.h"
#include "engine/engine.h"

namespace Extend {

namespace {

engine::Node* Marker(engine::Node& parent, const char* name) {
    for (engine::Node* child : parent.Children())
        if (child->name == name) return child;
    return nullptr;
}

std::shared_ptr<engine::Sprite> SpriteOr(std::shared_ptr<engine::Sprite> given, const char* fallback) {
    return given ? std::move(given) : engine::Engine::Current().GetAssets().LoadSprite(fallback);
}

}  // namespace

engine::Vec2 RedDotPosition(engine::Vec2 parentSize) {
    // A 25-unit dot is inset by about 16.67, so a parent of 100 by 60 puts it at (33.33, 13.33).
    const float inset = kRedDotSize * 2 / 3;
    return {parentSize.x / 2 - inset, parentSize.y / 2 - inset};
}

void SetOnRedDot(engine::Node& node, std::shared_ptr<engine::Sprite> sprite) {
    if (!node.ActiveSelf()) return;
    // An existing dot keeps its first sprite and position; the sprite argument and the node's size
    // count only when it is built.
    if (engine::Node* dot = Marker(node, kRedDotName)) return dot->SetActive(true);
    engine::Node* dot = engine::Node::Create(kRedDotName, &node);
    auto* image = dot->AddComponent<engine::Image>();
    image->sprite = SpriteOr(std::move(sprite), "etc_p/red");
    image->raycastTarget = false;
    dot->sizeDelta = {kRedDotSize, kRedDotSize};
    dot->localScale = {1, 1};
    dot->SetLocalPosition(RedDotPosition(node.Size()));
}

void SetRedDotOff(engine::Node& node) {
    if (engine::Node* dot = Marker(node, kRedDotName)) dot->SetActive(false);
}

void SetOnLock(engine::Node& node, std::shared_ptr<engine::Sprite> sprite) {
    // Unlike the red dot, the lock is also put on an inactive node.
    if (engine::Node* lock = Marker(node, kLockName)) return lock->SetActive(true);
    engine::Node* lock = engine::Node::Create(kLockName, &node);
    auto* image = lock->AddComponent<engine::Image>();
    image->sprite = SpriteOr(std::move(sprite), "etc_p/locked");
    image->raycastTarget = false;
    lock->pivot = {0.5f, 0.5f};
    lock->anchoredPosition = {0, 0};
    lock->localScale = {1, 1};
    image->SetNativeSize();
}

void SetLockOff(engine::Node& node) {
    if (engine::Node* lock = Marker(node, kLockName)) lock->SetActive(false);
}

}  // namespace Extend
