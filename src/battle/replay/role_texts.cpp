// The floating texts of a unit: hit texts that fan out and drift away, and the caption of the skill it strikes with.
#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "toolkit/conversion.h"
#include "toolkit/number_format.h"

namespace {

constexpr const char* kCaptionTemplate = "fly/skillText";
constexpr double kHitTextSeconds = 1;
constexpr double kHitFadeDelay = 0.8;
constexpr double kHitFadeSeconds = 0.2;
constexpr float kHitFadeAlpha = 0.1f;
constexpr double kCaptionSeconds = 1.5;
constexpr float kCaptionRise = 60;
constexpr float kCaptionDrift = 50;
constexpr float kCaptionFadeAlpha = 0.01f;

// How far apart the texts in flight on one unit start: each later one a little right and up, so that texts
// arriving together fan out.
constexpr float kHitTextFanX = 2;
constexpr float kHitTextFanY = 5;

// The point in the parent's units that lies at a canvas point.
engine::Vec2 LocalOf(const engine::Node& node, engine::Vec2 world) {
    return node.Parent() ? node.Parent()->WorldToLocal(world) : world;
}

}  // namespace

void Role::GetHitText(engine::Color color, const std::string& msg, bool) {
    BattleInstance* scene = manager.Get();
    if (!scene || !GetNode().ActiveInHierarchy() || hittextCnt > kMaxTextsInFlight || scene->mute) return;
    engine::Text* text = scene->GetTextNode();
    if (!text) return;
    // The words carry their colour in a tag as well, which gives them the ink outline that keeps red, green and blue
    // legible over paper and scenery; the text's own colour stays the one given, and its fade fades them.
    text->text = UtilsExtend::ColorText(msg, "#" + UtilsExtend::ColorToHex(color.WithAlpha(1)));
    text->color = color.WithAlpha(1);
    engine::Node& node = text->GetNode();
    const float n = float(hittextCnt);
    const engine::Vec2 start = GetNode().WorldPosition() + engine::Vec2(kHitTextFanX * n, kHitTextFanY * n);
    node.SetWorldPosition(start);
    const float c = float(UtilsExtend::RandomRange(0, 50));
    ++hittextCnt;
    engine::TweenAlpha(*text, kHitFadeAlpha, kHitFadeSeconds).SetDelay(kHitFadeDelay);
    const float side = isMainRole() ? -1.0f : 1.0f;
    const engine::Vec2 end = start + engine::Vec2(side * (c + 50), c + 10);
    const engine::Ref<Role> self = this;
    const engine::Ref<BattleInstance> origin = scene;
    const engine::Ref<engine::Text> flying = text;
    engine::TweenLocalPosition(node, LocalOf(node, end), kHitTextSeconds).OnComplete([self, origin, flying] {
        // Back to the pool of the scene the unit belongs to now, which may be another than it flew in.
        BattleInstance* home = self && self->manager ? self->manager.Get() : origin.Get();
        if (self) --self->hittextCnt;
        if (home && flying) home->RecycleTextNode(*flying);
    });
}

void Role::GetSkillText(engine::Color color, const std::string& skillName) {
    BattleInstance* scene = manager.Get();
    if (!scene || !GetNode().ActiveInHierarchy() || scene->mute) return;
    engine::Node* caption = nullptr;
    while (!caption && !scene->skillNameQueue.empty()) {
        caption = scene->skillNameQueue.front().Get();
        scene->skillNameQueue.pop_front();
    }
    if (caption) {
        engine::KillTweens(*caption);
        caption->SetAsLastSibling();
    } else if (engine::Node* pool = scene->getRecyclePool())
        caption = engine::Templates::Current().Instantiate(kCaptionTemplate, pool);
    if (!caption) return;
    caption->SetActive(true);
    engine::Text* text = nullptr;
    if (engine::Node* textNode = caption->Find("Text")) text = textNode->GetComponent<engine::Text>();
    if (text) {
        text->text = skillName;
        text->color = color;
    }
    engine::Image* plate = caption->GetComponent<engine::Image>();
    caption->SetWorldPosition(GetNode().WorldPosition());
    caption->localScale = {0.5f, 0.5f};
    const engine::Vec2 at = caption->anchoredPosition;
    engine::TweenScale(*caption, {1, 1}, kCaptionSeconds * 2 / 5);
    engine::TweenAnchoredY(*caption, at.y + kCaptionRise, kCaptionSeconds * 2 / 5);

    const engine::Ref<engine::Image> plateRef = plate;
    const engine::Ref<engine::Text> textRef = text;
    const auto fadeDelay = kCaptionSeconds * 2 / 3, fadeSeconds = kCaptionSeconds / 3;
    if (plate) {
        engine::TweenAlpha(*plate, kCaptionFadeAlpha, fadeSeconds).SetDelay(fadeDelay).OnComplete([plateRef, textRef] {
            if (plateRef) plateRef->color = {1, 1, 1, 1};
            if (textRef) textRef->color = {1, 1, 1, 1};
        });
    }
    if (text) engine::TweenAlpha(*text, kCaptionFadeAlpha, fadeSeconds).SetDelay(fadeDelay);

    const float side = isMainRole() ? -1.0f : 1.0f;
    const engine::Ref<Role> self = this;
    const engine::Ref<BattleInstance> origin = scene;
    const engine::Ref<engine::Node> captionRef = caption;
    engine::TweenAnchoredX(*caption, at.x + side * kCaptionDrift, kCaptionSeconds)
        .OnComplete([self, origin, captionRef] {
            if (!captionRef) return;
            const float far = rangeStore();
            captionRef->SetWorldPosition({far, far});
            BattleInstance* home = self && self->manager ? self->manager.Get() : origin.Get();
            if (home) home->skillNameQueue.push_back(captionRef);
        });
}
