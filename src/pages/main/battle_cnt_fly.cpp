/*
 * Plays the change of combat power as a chain of tweens, each started by the completion of the one
 * before. Show compares the new power with the static oldCnt, which SetBaseline can set beforehand
 * without a popup. A new Show kills the running tweens and restarts the chain, and funcId keeps a
 * hide left over from an earlier showing from closing the later one.
 */
#include "pages/main/battle_cnt_fly.h"

#include <cstdint>

#include "engine/controls/text.h"
#include "engine/tween/tweens.h"
#include "items/rules/battle_power.h"
#include "protocol/protocol.h"
#include "toolkit/motion_helpers.h"
#include "toolkit/number_format.h"
#include "ui/ui_manager.h"

namespace {

void SetText(const engine::Ref<engine::Node>& node, const std::string& text) {
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

void BattleCntFly::SetBaseline(const LogicSer::Attribute& attribute) {
    oldCnt = Extend::GetRoleBattleCnt(attribute, false);
}

void BattleCntFly::Awake() {
    instance = this;
    val = GetNode().Find("val");
    add = GetNode().Find("add");
    up = GetNode().Find("add/up");
    down = GetNode().Find("add/down");
    GetNode().SetActive(false);
}

void BattleCntFly::Start() {
    // A copy of the main screen's template comes up active after its components woke: the popup hides on its
    // first frame unless a change of power is already showing.
    if (funcId == 0) GetNode().SetActive(false);
}

void BattleCntFly::OnDestroy() {
    // A newer popup may have taken over instance in its Awake, and destroying the older one must
    // not clear that.
    if (instance.Get() == this) instance = nullptr;
}

void BattleCntFly::RemapRefs(const engine::RefRemap& remap) {
    for (auto* ref : {&down, &up, &val, &add}) remap(*ref);
}

void BattleCntFly::Show(const LogicSer::Attribute& attribute) {
    const int64_t now = Extend::GetRoleBattleCnt(attribute, false);
    if (now == oldCnt) return;
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    SetText(val, UtilsExtend::NumSplit(oldCnt));
    // Powers at the ends of the range, from attributes no honest server sends, leave a difference that stops there.
    int64_t diff = 0;
    if (__builtin_sub_overflow(now, oldCnt, &diff)) diff = now < oldCnt ? INT64_MIN : INT64_MAX;
    if (down) down->SetActive(diff < 0);
    if (up) up->SetActive(diff > 0);
    SetText(add, UtilsExtend::NumShowChinese(diff));
    // Stored before the animation ends, so a change that arrives halfway is measured from this
    // power and not from the number on screen.
    oldCnt = now;
    if (!add || !val) return;
    engine::KillTweens(*add);
    engine::KillTweens(*val);
    // The count runs on the number's text.
    if (auto* number = val->GetComponent<engine::Text>()) engine::KillTweens(*number);
    add->SetLocalPosition({150, 0});
    add->SetActive(true);
    // Each showing keeps its own number. If a second Show raises funcId from 1 to 2 while the
    // first one's hide is pending, that hide compares 2 with 1 and leaves the popup open.
    const int32_t shown = ++funcId;
    engine::Ref<BattleCntFly> self = this;
    engine::PunchScale(*add, {0.1f, 0.1f}, kPunchSeconds, 10, 1).OnComplete([self, now, shown] {
        // The nodes may be destroyed between the steps, so each callback tests its refs again.
        if (!self || !self->add || !self->val) return;
        self->add->localScale = {1, 1};
        engine::TweenLocalPosition(*self->add, self->val->LocalPosition(), kFoldSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, now, shown] {
                if (!self || !self->add || !self->val) return;
                self->add->SetActive(false);
                auto* number = self->val->GetComponent<engine::Text>();
                if (!number) return;
                UtilsExtend::NumTo(*number, now, static_cast<float>(kCountSeconds))
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self, shown] {
                        // The hide waits kHideMills after the count ends, which is 0.5 + 0.3 + 0.5
                        // seconds of tweens after Show.
                        UIManager::NewTask(kHideMills, [self, shown] {
                            if (self && self->funcId == shown) self->GetNode().SetActive(false);
                        });
                    });
            });
    });
}
