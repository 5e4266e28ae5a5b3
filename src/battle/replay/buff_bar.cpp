// The main role's buff bar: a row per buff with its icon, name and countdown, and the tip of what it does while the
// pointer rests on a row.
#include <algorithm>

#include "battle/replay/battle_assets.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/buff_tip.h"
#include "battle/replay/role.h"
#include "engine/tween/tweens.h"
#include "tables/config_manager.h"
#include "toolkit/active_state_listener.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"

// Keeps one entry per bid: a buff applied again gets a new start time and duration in its old
// place in the list, and a new one goes to the end. Either way the bar is rebuilt at once, so
// callers need no refresh of their own.
void BattleInstance::MainRoleBuffInfo(int32_t bid, int32_t delayTime) {
    const BuffTime time{UtilsExtend::CurTimeOfMills(), delayTime};
    auto found = std::find_if(buffInfoMainRoleBattle.begin(), buffInfoMainRoleBattle.end(),
                              [bid](const auto& entry) { return entry.first == bid; });
    if (found != buffInfoMainRoleBattle.end())
        found->second = time;
    else
        buffInfoMainRoleBattle.emplace_back(bid, time);
    flashBuffList();
}

void BattleInstance::ClearMainRoleBuffList() {
    buffInfoMainRoleBattle.clear();
    flashBuffList();
}

// Builds the rows anew from buffInfoMainRoleBattle. Child 0 of the content serves as the row
// template, so a content without children leaves the bar as it is.
void BattleInstance::flashBuffList() {
    engine::Node* content = buffContentList.Get();
    if (!content || content->ChildCount() == 0) return;
    engine::Node* rowTemplate = content->Child(0);
    UtilsExtend::CloseAllChild(content, false);
    const int64_t now = UtilsExtend::CurTimeOfMills();
    // The rows are reused, so a fill left running would go on driving a mask that may now show
    // another buff.
    for (auto& fill : buffRowFills) fill.Kill();
    buffRowFills.clear();

    int index = 0;
    const engine::Ref<BattleInstance> self = this;
    for (const auto& [bid, time] : buffInfoMainRoleBattle) {
        // A buff the tables do not know keeps its entry but takes no row.
        const auto* buff = extendOfConfig::GetConfigById<PlanTable::Buff>(bid);
        if (!buff) continue;
        engine::Node* row = nullptr;
        // The callback delivers the row, and the returned index goes into the call for the next
        // buff. Skipped buffs leave the index alone, so they make no gap.
        index = UtilsExtend::ReloadViewListWithOldChild(content, index, rowTemplate,
                                                        [&row](engine::Node* taken) { row = taken; });
        if (!row) continue;
        if (auto* icon = row->GetComponent<engine::Image>())
            icon->sprite = BattleAssets::AtlasSprite(BattleAssets::kStatusAtlas, buff->Icon);
        if (engine::Node* name = row->Find("name"))
            if (auto* text = name->GetComponent<engine::Text>()) text->text = buff->Name;
        engine::Node* maskNode = row->Find("mask");
        auto* mask = maskNode ? maskNode->GetComponent<engine::Image>() : nullptr;
        if (mask) {
            // Both values are milliseconds. Elapsed time counts from the stored start, so a
            // rebuild carries a countdown on instead of restarting it.
            const double total = double(speedRate) * time.delayTime;
            const double elapsed = double(now - time.startTime);
            if (total <= 0) {
                // A buff without an end counts nothing down: its row stays until the bar is emptied.
                mask->fillAmount = 0;
            } else {
                // The mask opens at the share already spent and fills evenly to 1 in the time
                // left: with a total of 4000 and 1000 elapsed it starts at 0.25 and runs for 3
                // seconds. An overdue entry starts at 1 with a tween of 0 seconds.
                mask->fillAmount = float(std::clamp(elapsed / total, 0.0, 1.0));
                const int32_t id = bid;
                const int64_t start = time.startTime;
                buffRowFills.push_back(engine::TweenFill(*mask, 1, std::max(0.0, total - elapsed) / 1000.0)
                                           .SetEase(engine::Ease::Linear)
                                           .OnComplete([self, id, start] {
                                               if (!self) return;
                                               // The start time is compared as well as the id, so
                                               // the end of an older countdown cannot remove an
                                               // entry that was renewed later.
                                               std::erase_if(
                                                   self->buffInfoMainRoleBattle, [id, start](const auto& entry) {
                                                       return entry.first == id && entry.second.startTime == start;
                                                   });
                                               self->flashBuffList();
                                           }));
            }
        }
        const std::string tip = BuffTip::Text(*buff);
        UtilsExtend::OnEvent(row, engine::PointerKind::Exit, [self](engine::PointerEventData&) {
            if (self && self->buffTips) self->buffTips->SetActive(false);
        });
        UtilsExtend::OnEvent(row, engine::PointerKind::Enter, [self, tip](engine::PointerEventData&) {
            if (!self || !self->buffTips) return;
            self->buffTips->SetActive(true);
            if (engine::Node* textNode = self->buffTips->Find("Text"))
                if (auto* text = textNode->GetComponent<engine::Text>()) text->text = tip;
        });
        // A row can go inactive with the pointer still on it, for instance during a rebuild, so
        // hiding the row closes the tip too.
        _ActiveStateListener::ListenActiveEvent(*row, [self](bool active) {
            if (!active && self && self->buffTips) self->buffTips->SetActive(false);
        });
    }
}
