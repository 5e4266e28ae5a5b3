/*
 * Animates interface nodes with tweens. TextFly takes a text from a pool shared by the whole
 * program, starts its tweens, and the last one to finish hands the text back for the next flight.
 * Floating creates its endless tweens once in Start, and enabling or disabling the component only
 * plays or pauses them.
 */
#include "toolkit/floating_texts.h"

#include <deque>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "toolkit/conversion.h"

namespace {
std::deque<engine::Ref<engine::Text>>& textPool() {
    static std::deque<engine::Ref<engine::Text>> pool;
    return pool;
}
constexpr engine::Vec2 textPunchScale{0.012f, 0.012f};
constexpr double kDuration = 0.8;
}  // namespace

// A pooled text may have been cloned from another FlyText's template; it is moved under this
// parent, and TextFly sets its line, colour and position anew. Dead handles are discarded on the
// way, so the pool's size can include texts that no longer exist.
engine::Text* FlyText::GetHitText() {
    engine::Node* where = parent.Get();
    if (!where) return nullptr;
    auto& pool = textPool();
    while (!pool.empty()) {
        engine::Text* text = pool.front().Get();
        pool.pop_front();
        if (!text) continue;  // its node is gone
        text->GetNode().SetActive(true);
        text->GetNode().SetParent(where, true);
        return text;
    }
    engine::Node* shape = textTemplate.Get();
    if (!shape) return nullptr;
    engine::Node* copy = shape->Clone(where);
    copy->SetActive(true);
    return copy->GetComponent<engine::Text>();
}

void FlyText::PutHitText(engine::Text& text) {
    text.GetNode().SetActive(false);
    textPool().emplace_back(&text);
}

size_t FlyText::Pooled() { return textPool().size(); }

void FlyText::TextFly(std::string_view line, engine::Color color) {
    engine::Text* text = GetHitText();
    if (!text) return;
    text->text = std::string(line);
    text->color = color;
    const engine::Vec2 p = GetNode().LocalPosition();
    engine::Node& node = text->GetNode();
    node.SetLocalPosition({p.x, p.y + 10});
    // The tweens finish later, when the text may be gone, so their callbacks hold a checked handle
    // and not the raw pointer.
    const engine::Ref<engine::Text> ref = text;
    engine::PunchScale(node, textPunchScale, kDuration * 0.3, 10, 1).OnComplete([ref] {
        if (ref) engine::TweenAlpha(*ref.Get(), 0.001f, kDuration * 0.6);
    });
    // At 0.8 s this outlasts the pop and the fade, which together take 0.24 + 0.48 = 0.72 s, so
    // the text goes back to the pool only once it has faded.
    engine::TweenLocalPosition(node, {p.x + 20, p.y + 50}, kDuration).OnComplete([ref] {
        if (ref) PutHitText(*ref.Get());
    });
}

bool FlyText::SetField(std::string_view name, const engine::FieldValue& value) {
    // The field is assigned before the result is formed: a value without a node clears it and
    // returns false.
    if (name == "textTemplate") return textTemplate = value.node, value.node != nullptr;
    if (name == "parent") return parent = value.node, value.node != nullptr;
    return false;
}

// Random amounts keep several floating nodes from moving in step. With gap 10, time 1, a = 4 and r
// = 0.5, the node swings 14 units in 1.5 s and returns in another 1.5 s. Both axes share these
// amounts, so with x and y on it moves along a diagonal.
void Floating::Start() {
    const int a = UtilsExtend::RandomRange(0, 10);
    const float r = UtilsExtend::RandomRange(0.f, 2.f);
    engine::Node& node = GetNode();
    const float swing = static_cast<float>(gap + a);
    const double period = double(r + time);
    if (x) {
        ax = engine::TweenAnchoredX(node, node.anchoredPosition.x + swing, period)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (y) {
        ay = engine::TweenAnchoredY(node, node.anchoredPosition.y + swing, period)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void Floating::OnEnable() {
    // An axis that is off leaves its handle without a tween, and it is still played and paused
    // here.
    ax.Play();
    ay.Play();
}

void Floating::OnDisable() {
    ax.Pause();
    ay.Pause();
}

bool Floating::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "x") return x = value.Bool(), true;
    if (name == "y") return y = value.Bool(), true;
    if (name == "z") return z = value.Bool(), true;
    if (name == "gap") return gap = value.Int(), true;
    if (name == "time") return time = value.Float(), true;
    return false;
}
